// What a learner waits for between pressing OK on Review and seeing the first
// due item: the due items worked out from every stored answer, the bank opened
// and checked, the first item read, the window built, laid out and painted.
// Banks of 550 items (1,000 answers) and 30,000 items (100,000 answers).
#include "answerfiles.h"
#include "benchfiles.h"
#include "benchreport.h"
#include "review/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/qtservices.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <benchmark/benchmark.h>

using namespace tq;

namespace {

void shapes(benchmark::internal::Benchmark* b)
{
    b->Args({550, 1000});
    b->Args({30000, 100000});
    b->Unit(benchmark::kMillisecond);
}

void DueReview_FirstItem(benchmark::State& state)
{
    const int items = int(state.range(0));
    const QString bank = bench::bankFile(items);
    const QString results = bench::answersFile(items, int(state.range(1)), QFileInfo(bank).fileName());
    QtServices services;
    AppContext ctx(services, QFileInfo(results).absolutePath() + QLatin1Char('/'));
    ctx.state.langBase = English;
    ctx.state.databasePath = bank;
    registerReviewScreens(ctx);
    const QString screen = QStringLiteral("DueReview");
    for (auto _ : state) {
        ctx.screens.show(screen);
        QWidget* window = ctx.screens.find(screen)->window();
        window->repaint();
        benchmark::DoNotOptimize(window->findChild<QLabel*>(QStringLiteral("sentenceLabel"))->text());
        state.PauseTiming();
        ctx.screens.unload(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(DueReview_FirstItem)->Apply(shapes);

// A window needs a widget application; offscreen unless a display is chosen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would bury the figures.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    return tq::bench::runBenchmarks(argc, argv);
}
