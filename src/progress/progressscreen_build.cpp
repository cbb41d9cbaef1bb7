// The Progress window's controls, menus and localized captions.
#include "progressscreen.h"

#include "progresslooks.h"
#include "scorechart.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tq {

namespace {

// A column sized to its contents needs room for the heading's longest word
// only: the rest of the heading wraps below it.
class WrappingHeader : public QHeaderView {
public:
    explicit WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        int longestWord = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, fontMetrics().horizontalAdvance(word));
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        size.setWidth(std::min(size.width(), longestWord + 2 * margin + 2));
        return size;
    }
};

// The header as tall as its tallest heading at the present column widths,
// so that a long heading wraps instead of widening the table.
void fitHeadingHeight(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int tallest = header->fontMetrics().height();
    for (int column = 0; column < header->count(); ++column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        if (!item)
            continue;
        const int width = std::max(1, header->sectionSize(column) - 2 * margin);
        tallest = std::max(tallest, header->fontMetrics()
                                        .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, item->text())
                                        .height());
    }
    const int height = tallest + 2 * margin + 2;
    if (header->minimumHeight() != height) {
        header->setMinimumHeight(height);
        QMetaObject::invokeMethod(table, "updateGeometries");
    }
}

QTableWidget* namedTable(const QString& name, int columns)
{
    auto* table = named(new QTableWidget(0, columns), name, true);
    table->setHorizontalHeader(new WrappingHeader(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    // Long headings ("Moyenne des cinq derniers (%)") wrap instead of widening the table.
    table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, table,
                     [table] { fitHeadingHeight(table); });
    progress::useReadableSelection(table);
    return table;
}

// A heading that names its table, also for a screen reader.
QWidget* headedTable(QLabel* heading, QTableWidget* table)
{
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    heading->setBuddy(table);
    column->addWidget(heading);
    column->addWidget(table, 1);
    return area;
}

} // namespace

QWidget* ProgressScreen::build()
{
    // No close box: the window is left through Close or the Tasks menu.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    emptyHistoryLabel = namedLabel(QStringLiteral("emptyHistoryLabel"), false, true);
    layout->addWidget(emptyHistoryLabel);
    historyArea = named(new QWidget, QStringLiteral("historyArea"), true);
    auto* history = new QVBoxLayout(historyArea);
    history->setContentsMargins(0, 0, 0, 0);
    history->addWidget(buildTotals());
    history->addWidget(buildChart(), 3);
    auto* tables = new QHBoxLayout;
    tables->addWidget(buildTestsArea(), 1);
    tables->addWidget(buildTopicsArea(), 1);
    history->addLayout(tables, 2);
    layout->addWidget(historyArea, 1);
    layout->addWidget(buildMemoryArea());
    layout->addWidget(buildButtonRow());
    window->setCentralWidget(central);
    window->resize(860, 680);
    buildMenus(window);
    setDefaultButton(window, practiseButton);
    return window;
}

QWidget* ProgressScreen::buildTotals()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(row->spacing() * 4);
    testsTakenLabel = namedLabel(QStringLiteral("testsTakenLabel"), true);
    itemsAnsweredLabel = namedLabel(QStringLiteral("itemsAnsweredLabel"), true);
    daysInARowLabel = namedLabel(QStringLiteral("daysInARowLabel"), true);
    for (QLabel* total : {testsTakenLabel, itemsAnsweredLabel, daysInARowLabel})
        row->addWidget(total);
    row->addStretch(1);
    return area;
}

QWidget* ProgressScreen::buildChart()
{
    scoreChart = named(new progress::ScoreChart, QStringLiteral("scoreChart"), true);
    // The keyboard goes to the table of tests, which holds the same figures.
    scoreChart->setFocusPolicy(Qt::NoFocus);
    return scoreChart;
}

QWidget* ProgressScreen::buildTestsArea()
{
    testsHeadingLabel = namedLabel(QStringLiteral("testsHeadingLabel"), true);
    testsTable = namedTable(QStringLiteral("testsTable"), 5);
    return headedTable(testsHeadingLabel, testsTable);
}

QWidget* ProgressScreen::buildTopicsArea()
{
    topicsHeadingLabel = namedLabel(QStringLiteral("topicsHeadingLabel"), true);
    topicsTable = namedTable(QStringLiteral("topicsTable"), 4);
    // A long topic name wraps within its column, so the figures beside it stay
    // in sight on a small screen in every language.
    topicsTable->horizontalHeader()->setStretchLastSection(false);
    topicsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    topicsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    topicsTable->setWordWrap(true);
    QObject::connect(topicsTable, &QTableWidget::currentCellChanged, topicsTable,
                     [this] { updatePractiseButton(); });
    QObject::connect(topicsTable, &QTableWidget::cellDoubleClicked, topicsTable,
                     [this] { practiseChosenTopic(); });
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(headedTable(topicsHeadingLabel, topicsTable), 1);
    practiseHintLabel = namedLabel(QStringLiteral("practiseHintLabel"), true, true);
    practiseButton = namedButton(QStringLiteral("practiseButton"), true);
    QObject::connect(practiseButton, &QPushButton::clicked, practiseButton, [this] { practiseChosenTopic(); });
    auto* row = new QHBoxLayout;
    row->addWidget(practiseHintLabel, 1);
    row->addWidget(practiseButton);
    column->addLayout(row);
    return area;
}

QWidget* ProgressScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    closeButton = namedButton(QStringLiteral("closeButton"), true);
    QObject::connect(closeButton, &QPushButton::clicked, closeButton,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    row->addStretch(1);
    row->addWidget(closeButton);
    return area;
}

void ProgressScreen::buildMenus(QMainWindow* window)
{
    tasksMenu = window->menuBar()->addMenu(QString());
    tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    mainMenuAction = namedItem(tasksMenu, QStringLiteral("mainMenuAction"), QStringLiteral("&Tetraquiz"));
    practiceAction = namedItem(tasksMenu, QStringLiteral("practiceAction"));
    testAction = namedItem(tasksMenu, QStringLiteral("testAction"));
    progressAction = namedItem(tasksMenu, QStringLiteral("progressAction"));
    progressAction->setEnabled(false);   // the window in use
    QObject::connect(mainMenuAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(practiceAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Practice")); });
    QObject::connect(testAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Test")); });
}

void ProgressScreen::applyProgressTexts()
{
    screenTitle = ctx.text(TextId::ProgressTitle);
    window()->setWindowTitle(taskWindowCaption(screenTitle));
    tasksMenu->setTitle(ctx.text(TextId::TasksMenu));
    practiceAction->setText(ctx.text(TextId::PracticeTask));
    testAction->setText(ctx.text(TextId::TestTask));
    progressAction->setText(ctx.text(TextId::ProgressTask));
    closeButton->setText(ctx.text(TextId::CloseButton));
    practiseButton->setText(ctx.text(TextId::PractiseButton));
    practiseHintLabel->setText(ctx.text(TextId::PractiseHint));
    testsHeadingLabel->setText(ctx.text(TextId::YourTestsHeading));
    topicsHeadingLabel->setText(ctx.text(TextId::WeakestTopicsHeading));
    testsTable->setAccessibleName(ctx.text(TextId::YourTestsHeading));
    topicsTable->setAccessibleName(ctx.text(TextId::WeakestTopicsHeading));
    testsTable->setHorizontalHeaderLabels({ctx.text(TextId::TestColumn), ctx.text(TextId::DateColumn),
                                           ctx.text(TextId::RightAnswersColumn), ctx.text(TextId::ScoreColumn),
                                           ctx.text(TextId::AverageOfFiveColumn)});
    topicsTable->setHorizontalHeaderLabels({ctx.text(TextId::TopicColumn), ctx.text(TextId::AnsweredColumn),
                                            ctx.text(TextId::RightColumn), ctx.text(TextId::TrendColumn)});
    topicsTable->horizontalHeaderItem(3)->setToolTip(ctx.text(TextId::TrendExplanation));
    fitHeadingHeight(testsTable);
    fitHeadingHeight(topicsTable);
    scoreChart->setTexts(ctx.text(TextId::ScoreColumn), ctx.text(TextId::AverageOfFiveColumn),
                         ctx.text(TextId::TestColumn), QStringLiteral("%"));
    scoreChart->setAccessibleName(screenTitle);
    scoreChart->setAccessibleDescription(ctx.text(TextId::ScoreChartDescription));
}

} // namespace tq
