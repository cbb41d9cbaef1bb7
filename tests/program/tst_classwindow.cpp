// The Class results window as a teacher meets it: a folder of hand-in files
// with a damaged one among them, the tables sorted, an item opened, and
// every output saved: the tables as CSV, the grade sheet, the PDF with its
// pages and its text, and a practice bank of the items that need work.
#include "programharness.h"

#include "classfixture.h"

#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

// An unopened file reads as an empty string, so a missing output fails on its content checks
// instead of aborting.
QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs the slots in their declared order, and they share one harness. closesWhileItReads
// comes last because it unloads and reopens the Class window that the others use.
class TestClassWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheFolderAndNamesTheBadFile();
    void speaksTheWorkingLanguage();
    void sortsAndOpensAnItem();
    void savesEveryOutput();
    void closesWhileItReads();

private:
    // Set up once in initTestCase; sim's hand-in folder and bank feed both the shared harness and
    // the Hungarian one.
    std::unique_ptr<fixture::SimulatedClass> sim;
    std::unique_ptr<ProgramHarness> h;
};

void TestClassWindow::initTestCase()
{
    sim = std::make_unique<fixture::SimulatedClass>(11, 12, 34);
    QFile damaged(sim->handIns + QStringLiteral("damaged.tqresults"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The SQLite header text followed by 3000 junk bytes gives a file that looks like a database
    // but cannot be read. It must be listed as left out while the other hand-ins still load.
    damaged.write(QByteArray("SQLite format 3") + QByteArray(3000, 'x'));
    damaged.close();
    h = std::make_unique<ProgramHarness>(English);
    h->ctx.state.databasePath = sim->bankPath;
    h->ctx.state.classReportFiles = {sim->handIns};
    h->ctx.screens.show(QStringLiteral("Class"));
    // The folder is read while events are processed, so the row count is polled until 12 learners
    // are in or the timeout ends.
    QTRY_COMPARE(h->find<QTableWidget>("Class", "learnersTable")->rowCount(), 12);
}

void TestClassWindow::readsTheFolderAndNamesTheBadFile()
{
    const QLabel* leftOut = h->find<QLabel>("Class", "leftOutLabel");
    QVERIFY(leftOut->isVisible());
    QVERIFY2(leftOut->text().contains(QStringLiteral("damaged.tqresults")), qPrintable(leftOut->text()));
    QVERIFY(h->find<QLabel>("Class", "summaryLabel")->text().startsWith(QStringLiteral("12 learners")));
    QVERIFY(!h->find<QWidget>("Class", "readingBar")->isVisible());
    QCOMPARE(h->window("Class")->windowTitle(), QStringLiteral("Class results"));
    // The charts' figures are in tables a screen reader can walk.
    QCOMPARE(h->find<QTableWidget>("Class", "spreadTable")->rowCount(), 10);
    QVERIFY(h->find<QTableWidget>("Class", "topicsChartTable")->rowCount() > 0);
}

// In another working language the window speaks it, topic names too.
void TestClassWindow::speaksTheWorkingLanguage()
{
    ProgramHarness hungarian(Hungarian);
    hungarian.ctx.state.databasePath = sim->bankPath;
    hungarian.ctx.state.classReportFiles = {sim->handIns};
    hungarian.ctx.screens.show(QStringLiteral("Class"));
    auto* topics = hungarian.find<QTableWidget>("Class", "topicsTable");
    QTRY_VERIFY(topics->rowCount() > 0);
    QCOMPARE(hungarian.window("Class")->windowTitle(), loadText(TextId::ClassResultsTitle, Hungarian));
    QCOMPARE(topics->horizontalHeaderItem(0)->text(), loadText(TextId::ClassTopicColumn, Hungarian));
    QStringList captions;
    // The expected names are the topic captions in Hungarian with their access-key markers
    // removed. Every first-column cell must be one of them.
    for (const TopicRow& row : topicTable())
        captions << withoutAccessKey(loadText(row.caption, Hungarian));
    for (int r = 0; r < topics->rowCount(); ++r)
        QVERIFY2(captions.contains(topics->item(r, 0)->text()), qPrintable(topics->item(r, 0)->text()));
}

void TestClassWindow::sortsAndOpensAnItem()
{
    auto* learners = h->find<QTableWidget>("Class", "learnersTable");
    QHeaderView* header = learners->horizontalHeader();
    // A click on "% right" sorts by the figure, not by its text.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(3) + 4, 4));
    double last = -1;
    for (int row = 0; row < learners->rowCount(); ++row) {
        const double percent = learners->item(row, 3)->data(Qt::UserRole).toDouble();
        QVERIFY(percent >= last);
        last = percent;
    }
    auto* tabs = h->find<QTabWidget>("Class", "tabs");
    // Tab 2 holds the items table. Return on its first cell must add exactly one message, which
    // opens with that cell's text and ". " and marks the key with " ✓:".
    tabs->setCurrentIndex(2);
    auto* items = h->find<QTableWidget>("Class", "itemsTable");
    items->setFocus();
    items->setCurrentCell(0, 0);
    const size_t before = h->services.messages.size();
    QTest::keyClick(items, Qt::Key_Return);
    QCOMPARE(h->services.messages.size(), before + 1);
    const QString shown = h->services.messages.back().prompt;
    QVERIFY2(shown.startsWith(items->item(0, 0)->text() + QStringLiteral(". ")), qPrintable(shown));
    QVERIFY(shown.contains(QStringLiteral(" \u2713:")));   // the key is marked
}

void TestClassWindow::savesEveryOutput()
{
    const QString out = h->files.path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // queueFile answers the save dialog. One chosen name yields three CSV files, one per table.
    // The 13 CRLFs in each file are the header plus the 12 learners.
    h->services.queueFile({out + QStringLiteral("/class.csv"), 0});
    h->click("Class", "saveCsvButton");
    for (const char* table : {"learners", "topics", "items"})
        QVERIFY(QFile::exists(out + QStringLiteral("/class-%1.csv").arg(QLatin1String(table))));
    QCOMPARE(fileText(out + QStringLiteral("/class-learners.csv")).count(QStringLiteral("\r\n")), 13);

    h->services.queueFile({out + QStringLiteral("/grades.csv"), 0});
    h->click("Class", "saveGradesButton");
    const QString grades = fileText(out + QStringLiteral("/grades.csv"));
    QVERIFY(grades.startsWith(QStringLiteral("learner,tests,average percent,last test percent\r\n")));
    QCOMPARE(grades.count(QStringLiteral("\r\n")), 13);

    h->services.queueFile({out + QStringLiteral("/report.pdf"), 0});
    h->click("Class", "savePdfButton");
    QFile pdf(out + QStringLiteral("/report.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // At least two "/Type /Page" entries followed by a newline, a carriage return or a space pass.
    // Otherwise the regex, which skips "/Pages", must find a page object.
    QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page ") >= 2
            || QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(bytes)).hasNext());
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text check runs only where pdftotext is installed; elsewhere only the byte checks apply.
    if (!pdftotext.isEmpty()) {
        QProcess run;
        run.start(pdftotext, {pdf.fileName(), QStringLiteral("-")});
        QVERIFY(run.waitForFinished(30000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        for (const QString& expected : {QStringLiteral("Class results"), QStringLiteral("Learner 01"), QStringLiteral("Topics"),
                                        QStringLiteral("Items"), QStringLiteral("How many learners have each per cent right")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QVERIFY(text.count(QChar(QLatin1Char('\f'))) >= 2);   // more than one page
    }

    h->services.queueFile({out + QStringLiteral("/practice.gift"), 0});
    h->click("Class", "practiceBankButton");
    const QString gift = fileText(out + QStringLiteral("/practice.gift"));
    // A brace is required, the mark GIFT uses around answers, and the closing message must report
    // the items written.
    QVERIFY(gift.contains(QLatin1Char('{')));
    QVERIFY(h->services.messages.back().prompt.contains(QStringLiteral("items for practice written")));
}

// Closed while it reads, the window stops between files and goes.
void TestClassWindow::closesWhileItReads()
{
    // Unloading and showing again starts a fresh read. The close button is clicked at once, and
    // the window must then be gone rather than hidden.
    h->ctx.screens.unload(QStringLiteral("Class"));
    h->ctx.state.classReportFiles = {sim->handIns};
    h->ctx.screens.show(QStringLiteral("Class"));
    h->click("Class", "closeButton");
    QVERIFY(!h->window("Class"));
}

QTEST_MAIN(TestClassWindow)
#include "tst_classwindow.moc"
