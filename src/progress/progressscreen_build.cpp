// The Progress window's controls, menus and localized captions.
#include "progressscreen.h"

#include "progresslooks.h"
#include "scorechart.h"
#include "toolkit/appcontext.h"
#include "toolkit/accessibility.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
    // A horizontal header that narrows each column's content width to what its longest heading
    // word needs.
    explicit WrappingHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // Takes Qt's own size, then caps its width at the widest space-separated word plus both header
    // margins and 2 pixels. For example, with a margin of 4 and a longest word 52 pixels wide, the
    // width becomes 62 unless Qt's own width was already smaller. The height is left to
    // fitHeadingHeight.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        // With no model the text is empty, so the width shrinks to the margins plus 2.
        const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
        int longestWord = 0;
        // SkipEmptyParts keeps doubled spaces from adding empty words. A heading with no space
        // counts as one word and cannot narrow below that word.
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, fontMetrics().horizontalAdvance(word));
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        // std::min means the header never grows wider than Qt would make it. The extra 2 matches
        // the 2 added to the height in fitHeadingHeight.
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
    // Starting from one line's height keeps a header whose columns have no items one line tall.
    int tallest = header->fontMetrics().height();
    for (int column = 0; column < header->count(); ++column) {
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        if (!item)
            continue;
        // Never below 1, so a column narrower than its margins still gives boundingRect a positive
        // width to wrap within.
        const int width = std::max(1, header->sectionSize(column) - 2 * margin);
        tallest = std::max(tallest, header->fontMetrics()
                                        .boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, item->text())
                                        .height());
    }
    // Compares against the current minimum, so a call that changes nothing neither sets the height
    // nor relays out. That stops the sectionResized connection in namedTable from relaying the
    // table out again and again.
    const int height = tallest + 2 * margin + 2;
    if (header->minimumHeight() != height) {
        header->setMinimumHeight(height);
        // Called through the meta-object because updateGeometries is a protected slot of the view.
        // It re-places the header at its new height.
        QMetaObject::invokeMethod(table, "updateGeometries");
    }
}

// A read-only table that selects one whole row at a time. Tab leaves the table rather than moving
// between cells. Columns size to their contents, trimmed by WrappingHeader, and the last column
// takes what is left.
QTableWidget* namedTable(const QString& name, int columns)
{
    auto* table = named(new QTableWidget(0, columns), name, true);
    // Set before the resize mode and alignment calls below, which act on whichever header is
    // installed at the time.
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
    // Each column resize refits the header's height to the new widths. With the table as the
    // context, the connection ends with the table.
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
    // The label's mnemonic moves focus to the table.
    heading->setBuddy(table);
    column->addWidget(heading);
    // The table takes all spare height, and the heading keeps its own.
    column->addWidget(table, 1);
    return area;
}

} // namespace

// Builds a new Ui each time and returns a window without a close box. Its content is the
// empty-history line, the history area (totals, chart and the two tables), the memory area and the
// button row.
QWidget* ProgressScreen::build()
{
    ui = std::make_unique<Ui>();
    // No close box: the window is left through Close or the Tasks menu.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    ui->emptyHistoryLabel = namedLabel(QStringLiteral("emptyHistoryLabel"), false, true);
    layout->addWidget(ui->emptyHistoryLabel);
    ui->historyArea = named(new QWidget, QStringLiteral("historyArea"), true);
    auto* history = new QVBoxLayout(ui->historyArea);
    history->setContentsMargins(0, 0, 0, 0);
    history->addWidget(buildTotals());
    // The chart gets three shares of the history area's spare height and the tables row two. For
    // example, 500 spare pixels give about 300 and 200, subject to minimum sizes.
    history->addWidget(buildChart(), 3);
    auto* tables = new QHBoxLayout;
    // Equal stretch splits the width evenly between the tests and topics tables.
    tables->addWidget(buildTestsArea(), 1);
    tables->addWidget(buildTopicsArea(), 1);
    history->addLayout(tables, 2);
    layout->addWidget(ui->historyArea, 1);
    layout->addWidget(buildMemoryArea());
    layout->addWidget(buildButtonRow());
    // A screen too small for the figures (a large scale factor) scrolls them
    // rather than pushing the window's title bar off the screen.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    // The central widget fills the scroller while there is room, and scrolls only below its
    // minimum size.
    scroller->setWidgetResizable(true);
    scroller->setWidget(central);
    window->setCentralWidget(scroller);
    ui->openingAnnouncer = new Announcer(central);
    // Roomy where the screen allows, and within the screen's free area less a title bar.
    const QSize free = window->screen()->availableGeometry().size();
    // Integer percentages of the free area. On a 1920x1040 area the bound is 1728x884, so 860x680
    // stands. On a 1280x680 area the bound is 1152x578, giving 860x578.
    window->resize(QSize(860, 680).boundedTo(QSize(free.width() * 9 / 10, free.height() * 85 / 100)));
    buildMenus(window);
    // ui->practiseButton exists only once buildTopicsArea has run, so this follows the layout's
    // construction.
    setDefaultButton(window, ui->practiseButton);
    return window;
}

QWidget* ProgressScreen::buildTotals()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    // Four times the layout's spacing keeps the three totals visibly apart, and the stretch below
    // keeps them to the left.
    row->setSpacing(row->spacing() * 4);
    ui->testsTakenLabel = namedLabel(QStringLiteral("testsTakenLabel"), true);
    ui->itemsAnsweredLabel = namedLabel(QStringLiteral("itemsAnsweredLabel"), true);
    ui->daysInARowLabel = namedLabel(QStringLiteral("daysInARowLabel"), true);
    for (QLabel* total : {ui->testsTakenLabel, ui->itemsAnsweredLabel, ui->daysInARowLabel})
        row->addWidget(total);
    row->addStretch(1);
    return area;
}

QWidget* ProgressScreen::buildChart()
{
    ui->scoreChart = named(new progress::ScoreChart, QStringLiteral("scoreChart"), true);
    // A screen reader reads its figures when it has the focus.
    ui->scoreChart->setFocusPolicy(Qt::StrongFocus);
    return ui->scoreChart;
}

QWidget* ProgressScreen::buildTestsArea()
{
    ui->testsHeadingLabel = namedLabel(QStringLiteral("testsHeadingLabel"), true);
    // Five columns, matching the five headings set in applyProgressTexts.
    ui->testsTable = namedTable(QStringLiteral("testsTable"), 5);
    return headedTable(ui->testsHeadingLabel, ui->testsTable);
}

QWidget* ProgressScreen::buildTopicsArea()
{
    ui->topicsHeadingLabel = namedLabel(QStringLiteral("topicsHeadingLabel"), true);
    // Four columns. applyProgressTexts sets four headings and reads heading item 3, so the count
    // must stay at least four.
    ui->topicsTable = namedTable(QStringLiteral("topicsTable"), 4);
    // A long topic name wraps within its column, so the figures beside it stay
    // in sight on a small screen in every language.
    ui->topicsTable->horizontalHeader()->setStretchLastSection(false);
    ui->topicsTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Rows grow to the height of a wrapped topic name.
    ui->topicsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->topicsTable->setWordWrap(true);
    // Moving the current cell rechecks the practise button. A double-click practises the topic
    // just as the button does.
    QObject::connect(ui->topicsTable, &QTableWidget::currentCellChanged, ui->topicsTable,
                     [this] { updatePractiseButton(); });
    QObject::connect(ui->topicsTable, &QTableWidget::cellDoubleClicked, ui->topicsTable,
                     [this] { practiseChosenTopic(); });
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(headedTable(ui->topicsHeadingLabel, ui->topicsTable), 1);
    ui->practiseHintLabel = namedLabel(QStringLiteral("practiseHintLabel"), true, true);
    ui->practiseButton = namedButton(QStringLiteral("practiseButton"), true);
    QObject::connect(ui->practiseButton, &QPushButton::clicked, ui->practiseButton, [this] { practiseChosenTopic(); });
    auto* row = new QHBoxLayout;
    row->addWidget(ui->practiseHintLabel, 1);
    row->addWidget(ui->practiseButton);
    column->addLayout(row);
    return area;
}

QWidget* ProgressScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    QObject::connect(ui->closeButton, &QPushButton::clicked, ui->closeButton,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    // The stretch pushes Close to the right edge.
    row->addStretch(1);
    row->addWidget(ui->closeButton);
    return area;
}

void ProgressScreen::buildMenus(QMainWindow* window)
{
    // The title starts empty and is set by applyProgressTexts.
    ui->tasksMenu = window->menuBar()->addMenu(QString());
    ui->tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    ui->tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    // This item's text is fixed here and is not reset by applyProgressTexts.
    ui->mainMenuAction = namedItem(ui->tasksMenu, QStringLiteral("mainMenuAction"), QStringLiteral("&Tetraquiz"));
    ui->practiceAction = namedItem(ui->tasksMenu, QStringLiteral("practiceAction"));
    ui->testAction = namedItem(ui->tasksMenu, QStringLiteral("testAction"));
    ui->progressAction = namedItem(ui->tasksMenu, QStringLiteral("progressAction"));
    ui->progressAction->setEnabled(false);   // the window in use
    // Each enabled item leaves for the screen named in it, as Close does for the main menu.
    QObject::connect(ui->mainMenuAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(ui->practiceAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Practice")); });
    QObject::connect(ui->testAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Test")); });
}

// Needs build() to have run, since it writes into ui. screenTitle is set first because the window
// caption and the chart's accessible name use it.
void ProgressScreen::applyProgressTexts()
{
    screenTitle = ctx.text(TextId::ProgressTitle);
    window()->setWindowTitle(taskWindowCaption(screenTitle));
    ui->tasksMenu->setTitle(ctx.text(TextId::TasksMenu));
    ui->practiceAction->setText(ctx.text(TextId::PracticeTask));
    ui->testAction->setText(ctx.text(TextId::TestTask));
    ui->progressAction->setText(ctx.text(TextId::ProgressTask));
    ui->closeButton->setText(ctx.text(TextId::CloseButton));
    ui->practiseButton->setText(ctx.text(TextId::PractiseButton));
    ui->practiseHintLabel->setText(ctx.text(TextId::PractiseHint));
    ui->testsHeadingLabel->setText(ctx.text(TextId::YourTestsHeading));
    ui->topicsHeadingLabel->setText(ctx.text(TextId::WeakestTopicsHeading));
    ui->testsTable->setAccessibleName(ctx.text(TextId::YourTestsHeading));
    ui->topicsTable->setAccessibleName(ctx.text(TextId::WeakestTopicsHeading));
    // Each list must have as many entries as its table has columns.
    ui->testsTable->setHorizontalHeaderLabels({ctx.text(TextId::TestColumn), ctx.text(TextId::DateColumn),
                                           ctx.text(TextId::RightAnswersColumn), ctx.text(TextId::ScoreColumn),
                                           ctx.text(TextId::AverageOfFiveColumn)});
    ui->topicsTable->setHorizontalHeaderLabels({ctx.text(TextId::TopicColumn), ctx.text(TextId::AnsweredColumn),
                                            ctx.text(TextId::RightColumn), ctx.text(TextId::TrendColumn)});
    // Heading item 3 exists only once setHorizontalHeaderLabels has made the items, so this
    // follows the call above.
    ui->topicsTable->horizontalHeaderItem(3)->setToolTip(ctx.text(TextId::TrendExplanation));
    // Refitted explicitly because new heading text may not change any column width, and then
    // sectionResized would not fire.
    fitHeadingHeight(ui->testsTable);
    fitHeadingHeight(ui->topicsTable);
    // The legend and axes reuse the column headings. The percent axis title is a fixed "%".
    ui->scoreChart->setTexts(ctx.text(TextId::ScoreColumn), ctx.text(TextId::AverageOfFiveColumn),
                         ctx.text(TextId::TestColumn), QStringLiteral("%"));
    ui->scoreChart->setAccessibleName(screenTitle);
    ui->scoreChart->setAccessibleDescription(ctx.text(TextId::ScoreChartDescription));
}

} // namespace tq
