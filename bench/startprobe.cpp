// Loaded into a program with LD_PRELOAD by scripts/startup, so that the
// program itself carries no measuring code. It prints two figures on one
// line and ends the process:
//   first-window <ms>   from TQ_STARTUP_T0 (microseconds since the epoch,
//                       taken just before the program was started) to the end
//                       of the first paint of the last of the windows shown
//                       at start (a window and a backdrop behind it, say);
//   rss-kib <KiB>       VmRSS one second after TQ_STARTUP_T0;
//   windows <names>     the names of those windows, in the order painted.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QStringList>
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
        if (event->type() != QEvent::Expose || !watched->isWindowType() || painted_.contains(watched))
            return false;
        // The window paints while it handles its expose; the figure counts that paint.
        painted_ << watched;
        watched->event(event);
        lastPaintMs_ = double(nowMicroseconds() - start_) / 1000.0;
        // A widget's window is named after the widget; a bare one has its title only.
        const QString name = watched->objectName();
        titles_ << QLatin1Char('"') + (name.isEmpty() ? watched->property("title").toString() : name) + QLatin1Char('"');
        return true;
    }

public:
    void report()
    {
        std::printf("first-window %.1f rss-kib %ld windows %s\n", lastPaintMs_, residentKiB(),
                    qPrintable(titles_.join(QLatin1Char(' '))));
        std::fflush(stdout);
        _exit(painted_.isEmpty() ? 3 : 0);
    }

private:
    long long start_;
    QList<QObject*> painted_;
    double lastPaintMs_ = -1;
    QStringList titles_;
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
