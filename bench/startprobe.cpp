// Loaded into a program with LD_PRELOAD by scripts/startup, so that the
// program itself carries no measuring code. It prints two figures on one
// line and ends the process:
//   first-window <ms>   from TQ_STARTUP_T0 (microseconds since the epoch,
//                       taken just before the program was started) to the end
//                       of the first paint of the first window shown;
//   rss-kib <KiB>       VmRSS one second after TQ_STARTUP_T0;
//   window <title>      the first window's title, to tell which one it was.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

long long nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

long long startMicroseconds()
{
    const char* t0 = std::getenv("TQ_STARTUP_T0");
    return t0 ? std::atoll(t0) : nowMicroseconds();
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class FirstWindowProbe : public QObject {
public:
    explicit FirstWindowProbe(long long start) : start_(start) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (firstWindowMs_ >= 0 || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        // The window paints while it handles its expose; the figure counts that paint.
        firstWindowMs_ = 0;
        watched->event(event);
        firstWindowMs_ = double(nowMicroseconds() - start_) / 1000.0;
        firstWindowTitle_ = watched->property("title").toString();
        return true;
    }

public:
    void report()
    {
        std::printf("first-window %.1f rss-kib %ld window %s\n", firstWindowMs_, residentKiB(),
                    qPrintable(firstWindowTitle_));
        std::fflush(stdout);
        _exit(firstWindowMs_ > 0 ? 0 : 3);
    }

private:
    long long start_;
    double firstWindowMs_ = -1;
    QString firstWindowTitle_;
};

void installProbe()
{
    const long long start = startMicroseconds();
    auto* probe = new FirstWindowProbe(start);
    QCoreApplication::instance()->installEventFilter(probe);
    const long long left = 1000 - (nowMicroseconds() - start) / 1000;
    QTimer::singleShot(std::max(0LL, left), probe, [probe] { probe->report(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
