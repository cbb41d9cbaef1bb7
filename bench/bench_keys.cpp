// Key to screen for an answer: a letter pressed on the real Practice screen
// (the letter's option checked, the verdict box lit; the answer goes to the
// results file after that paint) and on the Test screen (the option
// checked), each key after the same pause (pause()), from the key
// event to the end of the window's next paint, each beside a plain Qt
// window that does the same for the same key: four options and two verdict
// boxes, nothing else. Offscreen unless a display is chosen: under Xvfb
// (scripts/keylatency --xvfb) a paint ends with the picture sent to the X
// server.
#include "benchfiles.h"
#include "benchreport.h"
#include "practice/register.h"
#include "scriptedservices.h"
#include "testscreen/register.h"
#include "toolkit/appcontext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace tq;

namespace {

// Notes when a watched window has finished a paint: the paint and its flush
// run in the top-level widget's UpdateRequest.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool watchedPaint = event->type() == QEvent::UpdateRequest && receiver == watched;
        const bool done = QApplication::notify(receiver, event);
        if (watchedPaint)
            paintedAt = clock.nsecsElapsed();
        return done;
    }
    QObject* watched = nullptr;
    QElapsedTimer clock;
    qint64 paintedAt = -1;
};

TimingApplication& timing() { return *static_cast<TimingApplication*>(QCoreApplication::instance()); }

// Presses `key` on `window` and waits for its next paint: the seconds in between.
double keyToPaint(QWidget* window, Qt::Key key)
{
    TimingApplication& app = timing();
    app.watched = window;
    app.paintedAt = -1;
    const qint64 pressed = app.clock.nsecsElapsed();
    QTest::keyClick(window, key);
    while (app.paintedAt < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(app.paintedAt - pressed) / 1e9;
}

// Lets everything posted after the paint run, as the event loop would before the next key.
void settle()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

// Every key, on either window, comes after the same idle pause, as a
// learner's key comes after a look at the item. Without it the plain
// window's keys came straight after its last, with everything warm in the
// processor's caches, while the screens' came after a wait for the disk
// (the answer or the failed item kept between two keys): the same key path
// measured twice as slow for that alone.
void pause()
{
    QThread::msleep(20);
}

// The plain window: a sentence, four options and the two verdict boxes.
class PlainWindow : public QWidget {
public:
    explicit PlainWindow(bool verdicts) : verdicts_(verdicts)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Item 1: the learner ... the right word into this sentence.")));
        for (const char* filler : {"puts", "put", "putting", "to put"}) {
            options_.push_back(new QRadioButton(QString::fromLatin1(filler)));
            layout->addWidget(options_.back());
        }
        auto* boxes = new QHBoxLayout;
        right_ = new QLabel(QStringLiteral("Right"));
        wrong_ = new QLabel(QStringLiteral("Wrong"));
        right_->setStyleSheet(QStringLiteral("background: #00c000; color: black"));
        wrong_->setStyleSheet(QStringLiteral("background: #e00000; color: white"));
        boxes->addWidget(right_);
        boxes->addWidget(wrong_);
        layout->addLayout(boxes);
        next_ = new QPushButton(QStringLiteral("Next"));
        layout->addWidget(next_);
        clear();
    }
    void clear()
    {
        right_->hide();
        wrong_->hide();
        for (QRadioButton* option : options_) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int k = event->key() - Qt::Key_A;
        if (k < 0 || k > 3)
            return QWidget::keyPressEvent(event);
        options_[std::size_t(k)]->setChecked(true);
        if (verdicts_)
            (k == 0 ? right_ : wrong_)->show();
        next_->setFocus();
    }

private:
    bool verdicts_;
    std::vector<QRadioButton*> options_;
    QLabel* right_ = nullptr;
    QLabel* wrong_ = nullptr;
    QPushButton* next_ = nullptr;
};

void plainWindow(benchmark::State& state, bool verdicts)
{
    PlainWindow window(verdicts);
    window.show();
    settle();
    pause();
    for (auto _ : state) {
        state.SetIterationTime(keyToPaint(&window, Qt::Key_B));
        state.PauseTiming();
        settle();
        window.clear();
        settle();
        pause();
        state.ResumeTiming();
    }
}

// The program's screens on a bank of 550 items, their results file beside it.
struct Screens {
    Screens()
        : bank(bench::freshCopy(550)), ctx(services, QFileInfo(bank).absolutePath() + QLatin1Char('/'))
    {
        ctx.state.langBase = English;
        ctx.state.databasePath = bank;
        registerPracticeScreens(ctx);
        registerTestScreens(ctx);
    }
    QWidget* window(const QString& screen) const { return ctx.screens.find(screen)->window(); }
    void click(const QString& screen, const char* button)
    {
        window(screen)->findChild<QPushButton*>(QLatin1String(button))->click();
        settle();
    }

    QString bank;
    ScriptedServices services;
    AppContext ctx;
};

// A letter pressed on `screen`, then Next for a new item. A test of 20 items
// ends, and `restartsTests` has Start begin the next one.
void keyOnScreen(benchmark::State& state, const QString& screen, bool restartsTests)
{
    Screens screens;
    screens.ctx.screens.show(screen);
    screens.click(screen, "startButton");
    QWidget* window = screens.window(screen);
    auto* start = window->findChild<QPushButton*>(QStringLiteral("startButton"));
    pause();
    for (auto _ : state) {
        state.SetIterationTime(keyToPaint(window, Qt::Key_B));
        state.PauseTiming();
        settle();
        screens.click(screen, "randomNextButton");
        if (restartsTests && start->isVisible())
            screens.click(screen, "startButton");
        pause();
        state.ResumeTiming();
    }
    if (!screens.services.messages.empty())
        state.SkipWithError("a message box was shown");
}

// The first letter on each item is an answer, kept in the results file.
void PracticeKey_Screen(benchmark::State& state) { keyOnScreen(state, QStringLiteral("Practice"), false); }

void PracticeKey_Floor(benchmark::State& state) { plainWindow(state, true); }

// A letter in a test marks the guess; Next judges it.
void TestKey_Screen(benchmark::State& state) { keyOnScreen(state, QStringLiteral("Test"), true); }

void TestKey_Floor(benchmark::State& state) { plainWindow(state, false); }

// A fixed count of keys: between two keys the screens move to a new item and
// keep the answer on disk, and every key waits for its pause, so a count set
// by time would run for minutes.
void keys(benchmark::internal::Benchmark* b)
{
    b->UseManualTime();
    b->Iterations(300);
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(PracticeKey_Screen)->Apply(keys);
BENCHMARK(PracticeKey_Floor)->Apply(keys);
BENCHMARK(TestKey_Screen)->Apply(keys);
BENCHMARK(TestKey_Floor)->Apply(keys);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    TimingApplication app(argc, argv);
    app.clock.start();
    return tq::bench::runBenchmarks(argc, argv);
}
