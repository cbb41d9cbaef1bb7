/*
 * ClassScreen shows a class's results across tabs for learners, topics, items and charts, with a
 * row of save buttons. load opens the bank read-only, takes the class file list from ctx.state and
 * reads the files on a QThread that reports progress through queued calls. When the thread
 * finishes, showReport builds report_ from files_, bank_ and ids_, fills the tables and charts and
 * enables the buttons, whose actions then use report_ and bank_. cancel_ and reader_ are shared by
 * startReading, unload and the destructor, which raise the cancel flag and join the thread before
 * the window parts are released.
 */
#include "classscreen.h"

#include "barchart.h"

#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/interchange.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemrows.h"
#include "data/interchange/topicnames.h"
#include "data/selections.h"
#include "text/accesskey.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QThread>
#include <QVBoxLayout>
#include <set>

namespace tq {

namespace {

// Sorts by the number behind the text, where the column holds figures.
class FigureItem : public QTableWidgetItem {
public:
    // The figure is kept in UserRole and compared there, so "10" sorts after "9". In fillTable the
    // other cells get a UserRole too.
    FigureItem(const QString& text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Each table is read-only and selects single whole rows, with no row numbers. Tab moves focus out
// of the table rather than from cell to cell.
QTableWidget* classTable(const QString& name)
{
    auto* table = named(new QTableWidget, name, true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false);
    return table;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// One header row comes first, then one tr per row. Every cell is escaped, so a "<" or "&" in a
// name prints as itself.
QString htmlTable(const ClassTable& table)
{
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const QString& heading : table.header)
        html += QStringLiteral("<th>%1</th>").arg(escaped(heading));
    html += QStringLiteral("</tr>");
    for (const QStringList& row : table.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>%1</td>").arg(escaped(cell));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

ClassScreen::ClassScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Class")) {}

// The flag tells the reading function, which holds cancel.get(), to stop. Waiting before delete
// means the thread has returned before it is freed.
ClassScreen::~ClassScreen()
{
    if (cancel_)
        cancel_->store(true);
    if (reader_) {
        reader_->wait();
        delete reader_;
    }
}

QString ClassScreen::text(TextId id) const
{
    return ctx.text(id);
}

// Column titles come in the working language, while the grade columns stay English.
ClassWords ClassScreen::words() const
{
    ClassWords w;
    w.learnerColumns = {text(TextId::LearnerColumn),      text(TextId::TestsColumn),   text(TextId::AnswersColumn),
                        text(TextId::PercentRightColumn), text(TextId::LastActiveColumn), text(TextId::DueNowColumn),
                        text(TextId::WeakestTopicColumn)};
    w.topicColumns = {text(TextId::ClassTopicColumn), text(TextId::AnswersColumn), text(TextId::PercentRightColumn),
                      text(TextId::WeakLearnersColumn), text(TextId::ItemNumbersColumn)};
    w.itemColumns = {text(TextId::ItemColumn), text(TextId::AnswersColumn), text(TextId::FacilityColumn),
                     text(TextId::DiscriminationColumn), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                     QStringLiteral("D"), text(TextId::KeyColumn), text(TextId::FlagsColumn)};
    const ClassWords english = ClassWords::english();
    w.gradeColumns = english.gradeColumns;   // read by spreadsheets and grade imports: kept as they are
    w.tooEasy = text(TextId::FlagTooEasy);
    w.tooHard = text(TextId::FlagTooHard);
    w.noDiscrimination = text(TextId::FlagNoDiscrimination);
    w.wrongWay = text(TextId::FlagWrongWay);
    w.optionBeatsKey = text(TextId::FlagOptionBeatsKey);
    w.deadOption = text(TextId::FlagDeadOption);
    w.fewAnswers = text(TextId::FewAnswers);
    // A topic by its name in the Topics menu of the working language; keys
    // that no menu row holds, as the tool writes them.
    w.topicName = [this, keys = english.topicName](const QString& group, const QString& key) {
        // When no Topics menu row matches, the English naming captured by value is used instead.
        if (const std::optional<int> row = topicRowForKeys(group, key))
            return withoutAccessKey(text(topicTable()[size_t(*row)].caption));
        return keys(group, key);
    };
    w.date = english.date;
    return w;
}

QWidget* ClassScreen::build()
{
    ui = std::make_unique<Ui>();
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(name());
    auto* layout = new QVBoxLayout(window);
    ui->summaryLabel = namedLabel(QStringLiteral("summaryLabel"), true, true);
    ui->leftOutLabel = namedLabel(QStringLiteral("leftOutLabel"), false, true);
    ui->leftOutLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui->readingBar = named(new QProgressBar, QStringLiteral("readingBar"), false);
    layout->addWidget(ui->summaryLabel);
    layout->addWidget(ui->leftOutLabel);
    layout->addWidget(ui->readingBar);
    layout->addWidget(buildTabs(), 1);
    layout->addWidget(buildButtonRow());
    // The window is 900x640, capped at 90% of the screen's available size. For example, 1024x600
    // available gives 921x540, so the window becomes 900x540.
    window->resize(QSize(900, 640).boundedTo(window->screen()->availableGeometry().size() * 9 / 10));
    return window;
}

QWidget* ClassScreen::buildTabs()
{
    ui->tabs = named(new QTabWidget, QStringLiteral("tabs"), true);
    ui->learnersTable = classTable(QStringLiteral("learnersTable"));
    ui->topicsTable = classTable(QStringLiteral("topicsTable"));
    ui->itemsTable = classTable(QStringLiteral("itemsTable"));
    ui->tabs->addTab(ui->learnersTable, QString());
    ui->tabs->addTab(ui->topicsTable, QString());
    ui->tabs->addTab(ui->itemsTable, QString());
    ui->tabs->addTab(buildCharts(), QString());
    // Activating a row opens the details of that learner or item. Each connection has its table as
    // context.
    QObject::connect(ui->learnersTable, &QTableWidget::cellActivated, ui->learnersTable,
                     [this](int row, int) { showLearner(row); });
    QObject::connect(ui->itemsTable, &QTableWidget::cellActivated, ui->itemsTable, [this](int row, int) { showItem(row); });
    return ui->tabs;
}

QWidget* ClassScreen::buildCharts()
{
    auto* page = new QWidget;
    auto* grid = new QVBoxLayout(page);
    // The chart gets three parts of the width and the table two, and each row takes the spare
    // height.
    const auto chartRow = [grid](QLabel* label, classreport::BarChart* chart, QTableWidget* table) {
        grid->addWidget(label);
        auto* row = new QHBoxLayout;
        row->addWidget(chart, 3);
        row->addWidget(table, 2);
        grid->addLayout(row, 1);
        // The chart's figures, for a screen reader and the keyboard, in the table beside it.
        label->setBuddy(table);
    };
    ui->spreadLabel = namedLabel(QStringLiteral("spreadLabel"), true, true);
    ui->spreadChart = named(new classreport::BarChart, QStringLiteral("spreadChart"), true);
    ui->spreadTable = classTable(QStringLiteral("spreadTable"));
    ui->topicsChartLabel = namedLabel(QStringLiteral("topicsChartLabel"), true, true);
    ui->topicsChart = named(new classreport::BarChart, QStringLiteral("topicsChart"), true);
    ui->topicsChartTable = classTable(QStringLiteral("topicsChartTable"));
    chartRow(ui->spreadLabel, ui->spreadChart, ui->spreadTable);
    chartRow(ui->topicsChartLabel, ui->topicsChart, ui->topicsChartTable);
    return page;
}

QWidget* ClassScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    ui->saveCsvButton = namedButton(QStringLiteral("saveCsvButton"), true);
    ui->saveGradesButton = namedButton(QStringLiteral("saveGradesButton"), true);
    ui->savePdfButton = namedButton(QStringLiteral("savePdfButton"), true);
    ui->practiceBankButton = namedButton(QStringLiteral("practiceBankButton"), true);
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    for (QPushButton* b : {ui->saveCsvButton, ui->saveGradesButton, ui->savePdfButton, ui->practiceBankButton})
        row->addWidget(b);
    row->addStretch(1);
    row->addWidget(ui->closeButton);
    QObject::connect(ui->saveCsvButton, &QPushButton::clicked, area, [this] { saveCsv(); });
    QObject::connect(ui->saveGradesButton, &QPushButton::clicked, area, [this] { saveGradeSheet(); });
    QObject::connect(ui->savePdfButton, &QPushButton::clicked, area, [this] { savePdf(); });
    QObject::connect(ui->practiceBankButton, &QPushButton::clicked, area, [this] { makePracticeBank(); });
    // Close unloads this screen through the registry by its name.
    QObject::connect(ui->closeButton, &QPushButton::clicked, area, [this] { ctx.screens.unload(name()); });
    return area;
}

void ClassScreen::applyTexts()
{
    window()->setWindowTitle(text(TextId::ClassResultsTitle));
    ui->tabs->setTabText(0, text(TextId::LearnersTab));
    ui->tabs->setTabText(1, text(TextId::TopicsTab));
    ui->tabs->setTabText(2, text(TextId::ItemsTab));
    ui->tabs->setTabText(3, text(TextId::PicturesTab));
    ui->spreadLabel->setText(text(TextId::SpreadChartName));
    ui->topicsChartLabel->setText(text(TextId::TopicsChartName));
    // The charts' accessible names match their visible labels.
    ui->spreadChart->setAccessibleName(text(TextId::SpreadChartName));
    ui->topicsChart->setAccessibleName(text(TextId::TopicsChartName));
    ui->saveCsvButton->setText(text(TextId::SaveCsvButton));
    ui->saveGradesButton->setText(text(TextId::SaveGradesButton));
    ui->savePdfButton->setText(text(TextId::SavePdfButton));
    ui->practiceBankButton->setText(text(TextId::MakePracticeBankButton));
    ui->closeButton->setText(text(TextId::CloseButton));
}

void ClassScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyTexts();
    // The buttons stay disabled until showReport finishes with a report.
    for (QPushButton* b : {ui->saveCsvButton, ui->saveGradesButton, ui->savePdfButton, ui->practiceBankButton})
        b->setEnabled(false);
    // std::exchange takes the file list and leaves it empty in ctx.state, so a later load does not
    // read it again.
    const QStringList paths = classFilePaths(std::exchange(ctx.state.classReportFiles, {}));
    try {
        auto db = Database::openReadOnly(ctx.state.databasePath);
        bank_ = readQuestions(*db);
        ids_ = readItemIdentities(*db);
    } catch (const DbError&) {
        // On a read error only bank_ is cleared and ids_ keeps what it held. With an empty bank,
        // showReport reports that nothing was read.
        bank_.clear();
    }
    startReading(paths);
}

// Each call makes a fresh cancel flag and a fresh ClassFiles. The thread writes into that
// ClassFiles, which files_ shares, and the window reads it only after the finished signal.
void ClassScreen::startReading(const QStringList& paths)
{
    cancel_ = std::make_shared<std::atomic_bool>(false);
    auto files = std::make_shared<ClassFiles>();
    files_ = files;
    ui->readingBar->setRange(0, int(paths.size()));
    ui->readingBar->setValue(0);
    // The bar shows only when there is more than one file.
    ui->readingBar->setVisible(paths.size() > 1);
    ui->summaryLabel->setText(text(TextId::ClassReading).arg(0).arg(paths.size()));
    QPointer<QWidget> shown = window();
    const QString bankId = ids_.bankId;
    const QString bankPath = ctx.state.databasePath;
    const QDateTime now = ctx.services.now().toUTC();
    const std::shared_ptr<std::atomic_bool> cancel = cancel_;
    // Everything is captured by value, so the thread owns its own copies of the paths, ids, time
    // and flag. The progress callback runs on the reader thread and posts each update to the
    // window's thread; the QPointer check drops updates that arrive once the window has gone.
    reader_ = QThread::create([=] {
        *files = readClassFiles(paths, bankId, bankPath, now, [shown, this](int done, int total) {
            QMetaObject::invokeMethod(shown, [shown, this, done, total] {
                if (shown)
                    showProgress(done, total);
            }, Qt::QueuedConnection);
        }, cancel.get());
    });
    // The window is the context, so the call runs on the GUI thread and is dropped if the window
    // is destroyed.
    QObject::connect(reader_, &QThread::finished, window(), [this] { showReport(); });
    reader_->start();
}

void ClassScreen::showProgress(int done, int total)
{
    ui->readingBar->setValue(done);
    ui->summaryLabel->setText(text(TextId::ClassReading).arg(done).arg(total));
}

void ClassScreen::showReport()
{
    // reader_ is null once unload has joined the thread, and ui is null after unload, so a late
    // signal does nothing.
    if (!reader_ || !ui)
        return;
    reader_->wait();
    delete std::exchange(reader_, nullptr);
    ui->readingBar->hide();
    const ClassFiles& files = *files_;
    QStringList notes;
    // The notes list each skipped file with its reason, followed by the names seen twice.
    for (const LeftOutFile& left : files.leftOut)
        notes << text(TextId::ClassFileLeftOut).arg(QFileInfo(left.path).fileName(), left.reason);
    for (const QString& twice : files.sameLearnerTwice)
        notes << twice;
    ui->leftOutLabel->setText(notes.join(QLatin1Char('\n')));
    ui->leftOutLabel->setVisible(!notes.isEmpty());
    // With no learners or no bank, the buttons stay disabled and the tables keep their old
    // contents.
    if (files.learners.empty() || bank_.empty()) {
        ui->summaryLabel->setText(text(TextId::ClassNothingRead));
        return;
    }
    report_ = classReport(files, bank_, ids_);
    ui->summaryLabel->setText(text(TextId::ClassSummary).arg(report_.learners.size()).arg(report_.items.size()));
    const ClassWords w = words();
    // Each list names the columns that sort by figure rather than by text.
    fillTable(ui->learnersTable, learnersTable(report_, w), {1, 2, 3, 5});
    fillTable(ui->topicsTable, topicsTable(report_, w, ids_), {1, 2, 3});
    fillTable(ui->itemsTable, itemsTable(report_, w), {0, 1, 2, 3, 4, 5, 6, 7});
    // Under ten answers the figures say little: shown, greyed and in italics, and without flags.
    for (int row = 0; row < ui->itemsTable->rowCount(); ++row) {
        // Items are matched by the number kept in column 0, not by row, because sorting moves the
        // rows.
        const int number = ui->itemsTable->item(row, 0)->data(Qt::UserRole).toInt();
        for (const ItemFigures& item : report_.items) {
            if (item.number != number || !item.tooFewAnswers())
                continue;
            for (int column = 0; column < ui->itemsTable->columnCount(); ++column) {
                QTableWidgetItem* cell = ui->itemsTable->item(row, column);
                cell->setForeground(QColor(0x59, 0x59, 0x59));   // 7:1 on white: greyed, still read
                QFont italic = cell->font();
                italic.setItalic(true);
                cell->setFont(italic);
            }
        }
    }
    // The charts and, beside each, their figures.
    const std::array<int, 10> spread = percentSpread(report_);
    QStringList bands;
    std::vector<double> counts;
    // The '&' access key marker is removed from the tab text used as a heading.
    ClassTable spreadRows{{text(TextId::PercentRightColumn), text(TextId::LearnersTab).remove(QLatin1Char('&'))}, {}};
    for (int k = 0; k < 10; ++k) {
        bands << QStringLiteral("%1").arg(k * 10);
        counts.push_back(spread[size_t(k)]);
        spreadRows.rows.push_back({text(TextId::SpreadRow).arg(k * 10).arg(k == 9 ? 100 : k * 10 + 9),
                                   QString::number(spread[size_t(k)])});
    }
    // The fullest band sets the top. When every count is zero the top is 0, and setBars turns that
    // into 1.
    ui->spreadChart->setBars(bands, counts, *std::max_element(counts.begin(), counts.end()));
    fillTable(ui->spreadTable, spreadRows, {1});
    QStringList topics;
    std::vector<double> percents;
    ClassTable topicRows{{text(TextId::ClassTopicColumn), text(TextId::PercentRightColumn)}, {}};
    for (const ClassTopicFigures& t : report_.topics) {
        topics << w.topicName(t.group, t.key);
        percents.push_back(t.percentRight);
        topicRows.rows.push_back({topics.back(), percentText(t.percentRight)});
    }
    // Topic bars use a fixed scale of 0 to 100 percent.
    ui->topicsChart->setBars(topics, percents, 100);
    fillTable(ui->topicsChartTable, topicRows, {1});
    for (QPushButton* b : {ui->saveCsvButton, ui->saveGradesButton, ui->savePdfButton, ui->practiceBankButton})
        b->setEnabled(true);
    ui->learnersTable->setFocus();
}

void ClassScreen::fillTable(QTableWidget* table, const ClassTable& rows, const std::vector<int>& numericColumns)
{
    // Sorting is off while the cells are set, so rows do not move during filling. clear() also
    // removes the old headers.
    table->setSortingEnabled(false);
    table->clear();
    table->setColumnCount(int(rows.header.size()));
    table->setHorizontalHeaderLabels(rows.header);
    table->setRowCount(int(rows.rows.size()));
    const std::set<int> numeric(numericColumns.begin(), numericColumns.end());
    for (int r = 0; r < int(rows.rows.size()); ++r) {
        const QStringList& row = rows.rows[size_t(r)];
        for (int c = 0; c < row.size(); ++c) {
            QTableWidgetItem* item = numeric.count(c) ? new FigureItem(row.at(c), row.at(c).toDouble())
                                                      : new QTableWidgetItem(row.at(c));
            // Text columns keep their text as an integer in UserRole, or 0 when the text is not a
            // number.
            if (!numeric.count(c))
                item->setData(Qt::UserRole, row.at(c).toInt());
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    // Turning sorting back on re-sorts by the header's current sort indicator.
    table->setSortingEnabled(true);
    table->sortItems(-1);
}

void ClassScreen::showLearner(int row)
{
    // The learner is found by the name in column 0, because sorting changes row order; the first
    // learner with that name is the one shown.
    const QString name = ui->learnersTable->item(row, 0)->text();
    for (const HandedIn& learner : files_->learners) {
        if (learner.who.learnerName != name)
            continue;
        QStringList lines;
        for (size_t k = 0; k < learner.testPercents.size(); ++k)
            lines << text(TextId::LearnerTestsLine).arg(k + 1).arg(percentText(learner.testPercents[k]));
        tell(lines.isEmpty() ? text(TextId::NoTestsTaken) : lines.join(QLatin1Char('\n')), Information);
        return;
    }
}

void ClassScreen::showItem(int row)
{
    // The item is found through column 0's UserRole number. Each option's share is shown as a
    // rounded percent, the key is marked with a check, and flags appear only when there are enough
    // answers.
    const int number = ui->itemsTable->item(row, 0)->data(Qt::UserRole).toInt();
    for (const ItemFigures& item : report_.items) {
        if (item.number != number)
            continue;
        for (const QuestionRecord& r : bank_) {
            if (r.number != number)
                continue;
            QStringList lines = {QStringLiteral("%1. %2").arg(r.number).arg(r.sentence)};
            for (int k = 0; k < 4; ++k)
                lines << text(TextId::OptionShareLine)
                             .arg(QString(QLatin1Char(char('A' + k))) + (k == item.key ? QStringLiteral(" \u2713") : QString()),
                                  r.filler(k), QString::number(qRound(item.shares[size_t(k)] * 100)));
            const QString flags = flagsText(item, words());
            if (!flags.isEmpty() && !item.tooFewAnswers())
                lines << flags;
            tell(lines.join(QLatin1Char('\n')), Information);
            return;
        }
    }
}

void ClassScreen::tell(const QString& message, int style)
{
    ctx.services.messageBox(window(), message, style, text(TextId::ClassResultsTitle));
}

void ClassScreen::saveCsv()
{
    const auto chosen = ctx.services.saveFileDialog(window(), text(TextId::ClassResultsTitle), QStringLiteral("class.csv"),
                                                    {FileType{text(TextId::CsvFileType), {QStringLiteral("csv")}}});
    if (!chosen)
        return;
    // One file a table, named after the one chosen: class-learners.csv, ...
    const QFileInfo base(chosen->path);
    // completeBaseName keeps everything before the last dot, so "my.class.csv" gives
    // my.class-learners.csv, my.class-topics.csv and my.class-items.csv in the same folder. The
    // loop stops at the first failure, and files already written stay.
    const QString stem = base.absolutePath() + QLatin1Char('/') + base.completeBaseName();
    const ClassWords w = words();
    const std::pair<const char*, ClassTable> tables[] = {{"learners", learnersTable(report_, w)},
                                                         {"topics", topicsTable(report_, w, ids_)},
                                                         {"items", itemsTable(report_, w)}};
    QStringList saved;
    for (const auto& [suffix, table] : tables) {
        const QString path = stem + QLatin1Char('-') + QLatin1String(suffix) + QStringLiteral(".csv");
        if (!writeClassCsv(path, table))
            return tell(text(TextId::ClassNotSaved).arg(path), Exclamation);
        saved << path;
    }
    tell(text(TextId::ClassSaved).arg(saved.join(QStringLiteral(", "))), Information);
}

void ClassScreen::saveGradeSheet()
{
    const auto chosen = ctx.services.saveFileDialog(window(), text(TextId::ClassResultsTitle), QStringLiteral("grades.csv"),
                                                    {FileType{text(TextId::CsvFileType), {QStringLiteral("csv")}}});
    if (!chosen)
        return;
    // The grade sheet uses English headings from words().
    if (!writeClassCsv(chosen->path, gradeSheet(report_, words())))
        return tell(text(TextId::ClassNotSaved).arg(chosen->path), Exclamation);
    tell(text(TextId::ClassSaved).arg(chosen->path), Information);
}

void ClassScreen::savePdf()
{
    const auto chosen = ctx.services.saveFileDialog(window(), text(TextId::ClassResultsTitle),
                                                    QStringLiteral("class report.pdf"),
                                                    {FileType{text(TextId::PdfFileType), {QStringLiteral("pdf")}}});
    if (!chosen)
        return;
    const ClassWords w = words();
    QTextDocument document;
    // The charts as pictures, drawn at a print size whatever the window's.
    const auto picture = [&document](classreport::BarChart* chart, const QString& url) {
        const QSize size(720, 300);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        const QSize was = chart->size();
        chart->resize(size);
        chart->render(&image);
        chart->resize(was);
        document.addResource(QTextDocument::ImageResource, QUrl(url), image);
    };
    picture(ui->spreadChart, QStringLiteral("spread.png"));
    picture(ui->topicsChart, QStringLiteral("topics.png"));
    QString html = QStringLiteral("<h1>%1</h1><p>%2</p>")
                       .arg(escaped(text(TextId::ClassResultsTitle)), escaped(ui->summaryLabel->text()));
    // The skipped-files notes go in only while that label is visible, with their line breaks
    // turned into <br>.
    if (ui->leftOutLabel->isVisibleTo(window()))
        html += QStringLiteral("<p>%1</p>").arg(escaped(ui->leftOutLabel->text()).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    const auto section = [&html](const QString& title, const QString& body) {
        html += QStringLiteral("<h2>%1</h2>%2").arg(escaped(title), body);
    };
    section(text(TextId::LearnersTab).remove(QLatin1Char('&')), htmlTable(learnersTable(report_, w)));
    section(text(TextId::TopicsTab).remove(QLatin1Char('&')), htmlTable(topicsTable(report_, w, ids_)));
    section(text(TextId::ItemsTab).remove(QLatin1Char('&')), htmlTable(itemsTable(report_, w)));
    section(text(TextId::SpreadChartName), QStringLiteral("<img src=\"spread.png\" width=\"600\">"));
    section(text(TextId::TopicsChartName), QStringLiteral("<img src=\"topics.png\" width=\"600\">"));
    // The grades heading drops the '&' and "..." from the button text.
    section(text(TextId::SaveGradesButton).remove(QLatin1Char('&')).remove(QStringLiteral("...")),
            htmlTable(gradeSheet(report_, w)));
    document.setHtml(html);
    QPdfWriter writer(chosen->path);
    writer.setTitle(text(TextId::ClassResultsTitle));
    writer.setCreator(QStringLiteral("Tetraquiz English"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&writer);
    // A missing or empty file reads as size 0 and counts as not saved.
    if (!QFileInfo(chosen->path).size())
        return tell(text(TextId::ClassNotSaved).arg(chosen->path), Exclamation);
    tell(text(TextId::ClassSaved).arg(chosen->path), Information);
}

// The flagged items and those of the class's weakest topic, as a file of
// items to hand out for practice.
void ClassScreen::makePracticeBank()
{
    // The set removes duplicates. Items with too few answers are left out even when flagged.
    std::set<int> numbers;
    for (const ItemFigures& item : report_.items)
        if (!item.flags.empty() && !item.tooFewAnswers())
            numbers.insert(item.number);
    // The topic's items are added only when it has at least one weak learner, and ids with no item
    // number are skipped.
    if (!report_.topics.empty() && report_.topics.front().weakLearners > 0)
        for (const QString& id : report_.topics.front().itemIds)
            if (const std::optional<int> number = ids_.number(id))
                numbers.insert(*number);
    if (numbers.empty())
        return tell(text(TextId::NothingToPractise), Information);
    QList<FileType> types;
    std::vector<interchange::Format> formats;
    // Aiken and CSV are not offered. The file type chosen in the dialog is clamped into formats,
    // and the default file name uses the first extension of the first type.
    for (const interchange::FormatRow& row : interchange::formatTable()) {
        if (row.format == interchange::Format::Aiken || row.format == interchange::Format::Csv)
            continue;
        types << FileType{row.labelText ? text(*row.labelText) : QString::fromLatin1(row.label),
                          QString::fromLatin1(row.extensions).split(QLatin1Char(' '))};
        formats.push_back(row.format);
    }
    const auto chosen = ctx.services.saveFileDialog(window(), text(TextId::MakePracticeBankButton).remove(QLatin1Char('&')),
                                                    QStringLiteral("practice.") + types.front().extensions.front(), types);
    if (!chosen)
        return;
    std::vector<QuestionRecord> items;
    for (const QuestionRecord& r : bank_)
        if (numbers.count(r.number))
            items.push_back(r);
    QStringList warnings;
    const QString written = interchange::itemsText(formats[size_t(std::clamp(chosen->fileType, 0, int(formats.size()) - 1))],
                                                   items, warnings);
    const QString problem = interchange::writeTextFile(chosen->path, written, ctx.state.databasePath);
    // Any text that writeTextFile returns counts as a failure.
    if (!problem.isEmpty())
        return tell(text(TextId::ClassNotSaved).arg(chosen->path), Exclamation);
    tell(text(TextId::PracticeBankMade).arg(items.size()).arg(chosen->path), Information);
}

void ClassScreen::unload()
{
    if (cancel_)
        cancel_->store(true);
    if (reader_) {
        reader_->wait();
        delete std::exchange(reader_, nullptr);
    }
    // The thread is joined before ui is dropped, so any showReport that comes later returns at its
    // checks.
    ui.reset();
}

} // namespace tq
