// What a learner waits for between pressing Start and seeing the first item,
// on the real screens (offscreen unless a display is chosen): Practice and
// the Test drawing at random, and the due review from its opening to its
// first due item (every item's memory worked out from the stored answers, the
// bank opened and checked, the item read, the window built). Each with a
// bank of 550 items and of 30,000, the larger set beside the smaller.
#include "answerfiles.h"
#include "benchfiles.h"
#include "benchreport.h"
#include "data/database.h"
#include "practice/register.h"
#include "review/register.h"
#include "scriptedservices.h"
#include "testscreen/register.h"
#include "toolkit/appcontext.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace tq;

namespace {

// The due review's history is the same over both banks: ten thousand answers.
constexpr int kAnswers = 10000;

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(550);
    b->Arg(30000);
    b->Unit(benchmark::kMillisecond);
}

void shapes(benchmark::internal::Benchmark* b)
{
    b->Args({550, kAnswers});
    b->Args({30000, kAnswers});
    b->Unit(benchmark::kMillisecond);
}

// One run of the program's screens on a bank of `items`, in a folder of its
// own that also takes the results file.
struct Screens {
    explicit Screens(int items)
        : bank(bench::bankFile(items)),
          results(bench::answersFile(items, kAnswers, QFileInfo(bank).fileName())),
          ctx(services, QFileInfo(results).absolutePath() + QLatin1Char('/'))
    {
        ctx.state.langBase = English;
        ctx.state.databasePath = bank;
        registerPracticeScreens(ctx);
        registerTestScreens(ctx);
        registerReviewScreens(ctx);
    }

    QWidget* window(const QString& screen) const { return ctx.screens.find(screen)->window(); }

    // The window as the learner sees it, and the sentence on it.
    QString painted(const QString& screen) const
    {
        QWidget* shown = window(screen);
        shown->repaint();
        return shown->findChild<QLabel*>(QStringLiteral("sentenceLabel"))->text();
    }

    void close(const QString& screen)
    {
        ctx.screens.unload(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString bank;
    QString results;
    ScriptedServices services;
    AppContext ctx;
};

// Start pressed on a window just opened, as the learner does. Every round
// works on a copy of the bank new to the run, checked before the window
// opens as start-up checks it, so that nothing the screens keep from one
// Start to the next (the running numbers read for the draw) shortens it.
void firstItemAfterStart(benchmark::State& state, const QString& screen)
{
    const int items = int(state.range(0));
    Screens screens(items);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = bench::freshCopy(items);
        Database::open(copy);
        screens.ctx.state.databasePath = copy;
        screens.ctx.screens.show(screen);
        QApplication::processEvents();
        auto* start = screens.window(screen)->findChild<QPushButton*>(QStringLiteral("startButton"));
        state.ResumeTiming();
        start->click();
        benchmark::DoNotOptimize(screens.painted(screen));
        state.PauseTiming();
        screens.close(screen);
        QFile::remove(copy);
        state.ResumeTiming();
    }
    if (!screens.services.messages.empty())
        state.SkipWithError("a message box was shown");
}

// The window itself, from the main menu's choice to the window painted.
void opening(benchmark::State& state, const QString& screen)
{
    Screens screens(int(state.range(0)));
    for (auto _ : state) {
        screens.ctx.screens.show(screen);
        screens.window(screen)->repaint();
        state.PauseTiming();
        screens.close(screen);
        state.ResumeTiming();
    }
    if (!screens.services.messages.empty())
        state.SkipWithError("a message box was shown");
}

void PracticeOpening_BySize(benchmark::State& state) { opening(state, QStringLiteral("Practice")); }

void TestOpening_BySize(benchmark::State& state) { opening(state, QStringLiteral("Test")); }

void PracticeFirstItem_BySize(benchmark::State& state) { firstItemAfterStart(state, QStringLiteral("Practice")); }

void TestFirstItem_BySize(benchmark::State& state) { firstItemAfterStart(state, QStringLiteral("Test")); }

// The due review shows its first item as its window opens.
void DueReviewFirstItem_BySize(benchmark::State& state)
{
    Screens screens(int(state.range(0)));
    const QString screen = QStringLiteral("DueReview");
    for (auto _ : state) {
        screens.ctx.screens.show(screen);
        benchmark::DoNotOptimize(screens.painted(screen));
        state.PauseTiming();
        screens.close(screen);
        state.ResumeTiming();
    }
    if (!screens.services.messages.empty())
        state.SkipWithError("a message box was shown");
}

} // namespace

BENCHMARK(PracticeOpening_BySize)->Apply(sizes);
BENCHMARK(TestOpening_BySize)->Apply(sizes);
BENCHMARK(PracticeFirstItem_BySize)->Apply(sizes);
BENCHMARK(TestFirstItem_BySize)->Apply(sizes);
BENCHMARK(DueReviewFirstItem_BySize)->Apply(shapes);

// A window needs a widget application; offscreen unless a display is chosen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    return tq::bench::runBenchmarks(argc, argv);
}
