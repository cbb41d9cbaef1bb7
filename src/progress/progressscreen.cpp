// The Progress window's figures, filled from the stored history at every
// opening, and its handlers.
#include "progressscreen.h"

#include "scorechart.h"
#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "results/progressfigures.h"
#include "results/resultsstore.h"
#include "data/dberror.h"
#include "data/selections.h"
#include "text/accesskey.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace tq {

namespace {

// Kept in a topic cell's UserRole for a row with no topic row, and read back by chosenTopicRow as
// no choice.
constexpr int kNoTopicRow = -1;

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    // The table takes ownership of the item once fillRow passes it to setItem. Numbers are
    // right-aligned unless the caller asks otherwise.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

void fillRow(QTableWidget* table, int row, std::initializer_list<QTableWidgetItem*> cells)
{
    int column = 0;
    // Cells fill the row from column 0 in list order.
    for (QTableWidgetItem* item : cells)
        table->setItem(row, column++, item);
}

} // namespace

ProgressScreen::ProgressScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Progress")) {}

ProgressScreen::~ProgressScreen() = default;

void ProgressScreen::unload() { ui.reset(); }

void ProgressScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyProgressTexts();
    // A history that cannot be read shows its own sentence in place of the figures. The memory
    // area below is filled in either case.
    try {
        showHistory(readHistory(resultsStorePath(ctx.folder)));
    } catch (const DbError&) {
        showEmptyHistory(TextId::ResultsUnreadable);
    }
    showMemory();
    // The figures at the top are no stop of the keyboard's: they are heard as the window opens.
    QStringList figures;
    // Only labels visible in the window and not empty are spoken. The empty-history sentence shows
    // only when there is no history, and the totals are hidden with the history area then.
    for (QLabel* figure : {ui->testsTakenLabel, ui->itemsAnsweredLabel, ui->daysInARowLabel, ui->emptyHistoryLabel,
                           ui->dueNowLabel, ui->dueWeekLabel, ui->learntLabel, ui->inLearningLabel})
        if (figure->isVisibleTo(window()) && !figure->text().isEmpty())
            figures << figure->text();
    // The call is queued, so the announcement runs after load returns, once the event loop is
    // running again. The text is captured by value.
    QMetaObject::invokeMethod(
        ui->openingAnnouncer, [announcer = ui->openingAnnouncer, said = figures.join(QLatin1Char('\n'))] {
            announcer->announce(said);
        },
        Qt::QueuedConnection);
}

void ProgressScreen::showHistory(const History& history)
{
    // With no tests, the chart and both tables are left unfilled.
    if (history.tests.empty()) {
        showEmptyHistory(TextId::NoTestsYet);
        return;
    }
    // The percents and averages are computed once and given to both the chart and the tests table,
    // so the two show the same figures.
    const std::vector<double> percents = testPercents(history.tests);
    const std::vector<double> averages = movingAverage(percents);
    // Today's date comes from the services' clock, not from the system directly.
    showTotals(totalsOf(history, ctx.services.now().date()));
    showChart(percents, averages);
    showTests(history.tests, percents, averages);
    showTopics(topicFigures(history.items));
    ui->topicsTable->setFocus();
}

void ProgressScreen::showEmptyHistory(TextId text)
{
    ui->emptyHistoryLabel->setText(ctx.text(text));
    ui->emptyHistoryLabel->show();
    ui->historyArea->hide();
    // Without a history there is no topic to practise.
    ui->practiseButton->setEnabled(false);
}

void ProgressScreen::showTotals(const Totals& totals)
{
    const auto total = [this](QLabel* label, TextId text, int value) {
        // Each total reads as its caption, a space and the number.
        label->setText(ctx.text(text) + QLatin1Char(' ') + QString::number(value));
    };
    total(ui->testsTakenLabel, TextId::TestsTakenCaption, totals.tests);
    total(ui->itemsAnsweredLabel, TextId::ItemsAnsweredCaption, totals.items);
    total(ui->daysInARowLabel, TextId::DaysInARowCaption, totals.daysInARow);
}

void ProgressScreen::showChart(const std::vector<double>& percents, const std::vector<double>& averages)
{
    ui->scoreChart->setLines(progress::scoreLines(percents, averages));
    // The chart's figures in words too, for a learner who cannot see it.
    const auto spoken = [this](TextId name, const std::vector<double>& figures) {
        QStringList words;
        for (double figure : figures)
            words << percentFigure(figure);
        return ctx.text(name) + QStringLiteral(": ") + words.join(QStringLiteral(", "));
    };
    // The description is three lines: the chart's description, then every score, then every
    // five-test average, in the order of the tests.
    ui->scoreChart->setAccessibleDescription(ctx.text(TextId::ScoreChartDescription) + QLatin1Char('\n')
                                         + spoken(TextId::ScoreColumn, percents) + QLatin1Char('\n')
                                         + spoken(TextId::AverageOfFiveColumn, averages));
}

void ProgressScreen::showTests(const std::vector<TestResult>& tests, const std::vector<double>& percents,
                               const std::vector<double>& averages)
{
    // Row k is the k-th test and is numbered k + 1.
    ui->testsTable->setRowCount(int(tests.size()));
    for (int k = 0; k < int(tests.size()); ++k) {
        const TestResult& t = tests[std::size_t(k)];
        fillRow(ui->testsTable, k,
                {cell(QString::number(k + 1)),
                 cell(t.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), Qt::AlignLeft | Qt::AlignVCenter),
                 cell(QStringLiteral("%1/%2").arg(t.rightCount).arg(t.itemCount)),
                 cell(percentFigure(percents[std::size_t(k)])),
                 cell(percentFigure(averages[std::size_t(k)]))});
    }
    // The last rows, the end of the tests list, are brought into view.
    ui->testsTable->scrollToBottom();
}

void ProgressScreen::showTopics(const std::vector<TopicFigures>& topics)
{
    ui->topicsTable->setRowCount(int(topics.size()));
    for (int k = 0; k < int(topics.size()); ++k) {
        const TopicFigures& f = topics[std::size_t(k)];
        // A row with a topic row is named by that topic's caption from topicTable. Any other row
        // is named "other items".
        const QString name = f.topicRow ? withoutAccessKey(ctx.text(topicTable()[std::size_t(*f.topicRow)].caption))
                                        : ctx.text(TextId::OtherItems);
        QTableWidgetItem* topic = cell(name, Qt::AlignLeft | Qt::AlignVCenter);
        // The topic row travels with the cell, so chosenTopicRow can read it back from the current
        // row.
        topic->setData(Qt::UserRole, f.topicRow.value_or(kNoTopicRow));
        fillRow(ui->topicsTable, k,
                {topic, cell(QString::number(f.answered)), cell(percentFigure(f.percent)), cell(trendFigure(f.trend))});
    }
    // The weakest topic that Practice can narrow to is the one to practise next.
    int weakest = 0;
    // The current row becomes the first row that has a topic row, or the last row if none has. For
    // example, rows of "other", A and B give row 1, which is A.
    while (weakest + 1 < int(topics.size()) && !topics[std::size_t(weakest)].topicRow)
        ++weakest;
    ui->topicsTable->setCurrentCell(weakest, 0);
    // Practise is enabled only when the current row has a topic.
    updatePractiseButton();
}

std::optional<int> ProgressScreen::chosenTopicRow() const
{
    // The current row is -1 when there is none, so no cell is read.
    const int row = ui->topicsTable->currentRow();
    const QTableWidgetItem* topic = row >= 0 ? ui->topicsTable->item(row, 0) : nullptr;
    if (!topic || topic->data(Qt::UserRole).toInt() == kNoTopicRow)
        return std::nullopt;
    return topic->data(Qt::UserRole).toInt();
}

void ProgressScreen::updatePractiseButton()
{
    ui->practiseButton->setEnabled(chosenTopicRow().has_value());
}

void ProgressScreen::practiseChosenTopic()
{
    const std::optional<int> topic = chosenTopicRow();
    if (!topic)
        return;
    // The topic row is left in the shared state before the screens switch.
    ctx.state.practiceTopicRequest = topic;
    leaveTo(QStringLiteral("Practice"));
}

void ProgressScreen::leaveTo(const QString& screen)
{
    // The next screen is shown before this one is unloaded. After the unload, which resets ui,
    // nothing here touches the controls.
    ctx.screens.show(screen);
    ctx.screens.unload(name());
}

} // namespace tq
