// tetraquiz-db due: the items due at a moment, now or looked ahead with --at,
// with the sentences of the bank beside the results file, printed or as CSV.
#include "toolrun.h"

#include "results/resultsstore.h"
#include "fixture.h"
#include "historyfixture.h"

#include <QFile>
#include <QtTest>

using namespace tq;
using tq::testing::tool;

namespace {

// A results file beside en_data1.mdb with items 1..4, from a test taken
// yesterday at noon local time: 1 and 3 failed, 2 and 4 right.
struct Folder {
    // Declared first because the three members below read from it in their initializers, and
    // members are initialized in declaration order.
    fixture::Fixture fx;
    QString bank = fx.questionDb("en_data1.mdb", fixture::items(4));
    // The results store path is built from the fixture's directory, so the results file sits
    // beside en_data1.mdb, which is where the tool looks for the sentences.
    QString results = resultsStorePath(fx.dir() + QLatin1Char('/'));
    // Relative to today's date, so the expected due times stay the same whenever the test runs.
    QDateTime tested = QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0));

    Folder()
    {
        std::vector<ItemResult> items;
        // Even numbers count as right, so items 2 and 4 pass with guess "A", and items 1 and 3
        // fail with guess "0"; each item took 60 seconds.
        for (int number = 1; number <= 4; ++number) {
            ItemResult i;
            i.position = number;
            i.number = number;
            i.right = number % 2 == 0;
            i.guess = i.right ? "A" : "0";
            i.seconds = 60;
            items.push_back(i);
        }
        saveTest(results, fixture::storedTest(2, 4, tested), items);
    }
    // Today's date moved by fromToday, as yyyy-MM-dd, which is the form --at takes; day(-1) is the
    // day of the test.
    QString day(int fromToday) const { return QDate::currentDate().addDays(fromToday).toString(Qt::ISODate); }
};

// Empty parts are dropped, so the trailing newline of the tool's output adds no empty last entry.
QStringList lines(const QString& text)
{
    return text.split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestDueTool : public QObject {
    Q_OBJECT

private slots:
    void dueNow();
    void lookingAhead_data();
    void lookingAhead();
    void csvExport();
    void withoutTheBank();
    void refuses_data();
    void refuses();
};

void TestDueTool::dueNow()
{
    Folder f;
    const auto run = tool({"due", f.results});
    QCOMPARE(run.status, 0);
    const QStringList out = lines(run.out);
    // With no --at the moment is now: a summary line, the column heading, then one row for each of
    // the two failed items.
    QCOMPARE(out.size(), 4);
    QVERIFY2(out[0].startsWith(f.results + ": 2 items due at "), qPrintable(out[0]));
    QCOMPARE(out[1], QString("number\tsentence\tdue\tstability days\treviews\tlapses"));
    // Failed a minute and three minutes after the test began: due from then, stability w0.
    const QString when = f.tested.addSecs(60).toString("yyyy-MM-dd HH:mm");
    // The due column has minute precision; rows come in order of due time, so item 1 comes before
    // item 3.
    QCOMPARE(out[2], QString("1\t%1\t%2\t0.4\t1\t1").arg(fixture::item(1).sentence, when));
    // Only the number is checked for item 3, since its due time is a further two minutes on.
    QCOMPARE(out[3].section('\t', 0, 0), QString("3"));
    QVERIFY(run.err.isEmpty());
}

void TestDueTool::lookingAhead_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QStringList>("numbers");
    // The right answers (stability 3.173) fall due at the start of the third day after the test.
    QTest::addRow("the day before the test") << -2 << "" << QStringList{};
    QTest::addRow("tomorrow") << 1 << "" << QStringList{"1", "3"};
    // At midnight of the second day all four are due, still in due order: the failed pair first,
    // then 2 and 4.
    QTest::addRow("the morning they fall due") << 2 << "" << QStringList{"1", "3", "2", "4"};
    // At 23:59 tomorrow the right answers are still one minute short of falling due.
    QTest::addRow("a minute before") << 1 << "T23:59" << QStringList{"1", "3"};
}

void TestDueTool::lookingAhead()
{
    QFETCH(int, days);
    QFETCH(QString, time);
    QFETCH(QStringList, numbers);
    Folder f;
    // The optional time starts with "T", so the argument is the date alone or the date followed by
    // THH:mm.
    const auto run = tool({"due", f.results, "--at", f.day(days) + time});
    QCOMPARE(run.status, 0);
    QStringList listed;
    // mid(2) skips the summary line and the column heading.
    for (const QString& line : lines(run.out).mid(2))
        listed << line.section('\t', 0, 0);
    QCOMPARE(listed, numbers);
    // With no time given, the summary shows 00:00; time.mid(1) drops the "T", so "T23:59" becomes
    // "23:59".
    QVERIFY(lines(run.out)[0].endsWith(QString("%1 items due at %2 %3").arg(numbers.size()).arg(f.day(days),
                                                                                                  time.isEmpty() ? "00:00" : time.mid(1))));
}

void TestDueTool::csvExport()
{
    Folder f;
    const QString csv = f.fx.path("due.csv");
    const auto run = tool({"due", f.results, "--csv", csv, "--at", f.day(3)});
    QCOMPARE(run.status, 0);
    // With --csv, standard output holds only the summary, naming the CSV file instead of the
    // results file.
    QCOMPARE(run.out, csv + ": 4 items due at " + f.day(3) + " 00:00\n");
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // The heading plus the four items, all due by day 3.
    QCOMPARE(rows.size(), 5);
    // The convention of the history's and the failed items' CSV: a byte-order
    // mark, local date-times that spreadsheets read as dates.
    QCOMPARE(rows[0], QString("\uFEFFnumber,sentence,due,stability days,reviews,lapses"));
    // Unlike the printed table, the CSV due column carries seconds.
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(rows[3].section(',', 2, 2)).hasMatch(),
             qPrintable(rows[3]));
    // rows[3] is item 2, because the order after the heading is 1, 3, 2, 4; the field positions
    // hold because the fixture sentences contain no comma.
    QCOMPARE(rows[3].section(',', 0, 1), "2," + fixture::item(2).sentence);
    // section(',', 3) runs to the end of the row: stability, then one review and no lapse for a
    // right answer.
    QCOMPARE(rows[3].section(',', 3), QString("3.173,1,0"));
}

void TestDueTool::withoutTheBank()
{
    Folder f;
    QFile::remove(f.bank);
    const auto run = tool({"due", f.results});
    QCOMPARE(run.status, 0);
    // The number is still printed; the sentence field is empty, so sections 0 and 1 join to "1\t".
    QCOMPARE(lines(run.out)[2].section('\t', 0, 1), QString("1\t"));
    QVERIFY(run.err.startsWith("warning: the sentences are left out"));
}

void TestDueTool::refuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");
    QTest::addRow("no file named") << QStringList{"due"} << "tetraquiz-db due: expected RESULTS.db";
    QTest::addRow("a malformed moment") << QStringList{"due", "RESULTS", "--at", "tomorrow"} << "error: --at takes";
    // The date is well formed but names no real day.
    QTest::addRow("a moment out of range") << QStringList{"due", "RESULTS", "--at", "2026-02-30"} << "error: --at takes";
    QTest::addRow("an unknown option") << QStringList{"due", "RESULTS", "--soon"} << "tetraquiz-db due: unknown option --soon";
    QTest::addRow("no such file") << QStringList{"due", "MISSING"} << "error: no results file";
    // Only the prefix is checked, since the wording comes from whatever rejects the foreign file.
    QTest::addRow("not a results file") << QStringList{"due", "FOREIGN"} << "error: ";
}

void TestDueTool::refuses()
{
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    Folder f;
    const QString foreign = f.fx.foreignDb("foreign.db");
    // The placeholders become real paths: a valid results file, a path that is never created, and
    // a database that is not a results file.
    args.replaceInStrings("RESULTS", f.results).replaceInStrings("MISSING", f.fx.path("none.db"))
        .replaceInStrings("FOREIGN", foreign);
    const auto run = tool(args);
    // A refusal exits with 2, unlike a success (0), and prints nothing on standard output.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestDueTool)
#include "tst_duetool.moc"
