// The Practice screen as a learner meets it: opening, Start, answering,
// Solution, Next in both orders, leaving, and files that hold nothing to practise.
#include "practicebench.h"

#include "data/database.h"
#include "data/recordset.h"
#include "text/texttable.h"

#include <QRadioButton>
#include <QTest>

using namespace tq;
using namespace tq::test;

namespace {

std::vector<QuestionRecord> numbered(std::initializer_list<int> sorszams)
{
    std::vector<QuestionRecord> rows;
    for (int n : sorszams)
        rows.push_back(fixture::item(n));
    return rows;
}

} // namespace

class TestPracticeFlow : public QObject {
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void unusableFiles_data();
    void unusableFiles();
    void randomStart();
    void randomPick_data();
    void randomPick();
    void highestNumberFollowsTheFile();
    void deletedItemIsNotPicked();
    void answering_data();
    void answering();
    void solution();
    void sequentialNextRestarts();
    void leaving_data();
    void leaving();
};

void TestPracticeFlow::opening_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("caption");
    QTest::addRow("English") << 16 << "Tetraquiz English  ----  Practice";
    QTest::addRow("Hungarian") << 116 << QString::fromUtf8("Tetraquiz English  ----  Gyakorlás");
    QTest::addRow("Spanish") << 216 << "Tetraquiz English  ----  Ejercicio";
    QTest::addRow("French") << 316 << "Tetraquiz English  ----  Exercice";
}

void TestPracticeFlow::opening()
{
    QFETCH(int, langBase);
    QFETCH(QString, caption);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(3)), langBase);

    QCOMPARE(b.window()->windowTitle(), caption);
    QVERIFY(!(b.window()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(b.find<QPushButton>("Command3")->text(), loadText(2, langBase));
    QCOMPARE(b.action("mnuTopicItem_7")->text(), loadText(91, langBase));
    QCOMPARE(b.action("mnustart")->text(), loadText(38, langBase));

    // Waiting: only Start and Close; nothing is shown or marked yet.
    QVERIFY(b.shown("Command3") && b.shown("Command6"));
    for (const char* hidden : {"Command1", "Command2", "Command10", "Command5", "Command9", "Frame3D1",
                               "Label13", "Label14", "Label19", "Label20", "Label22", "Label24",
                               "Label27", "Label21", "Label30", "Label23"})
        QVERIFY2(!b.shown(hidden), hidden);
    QVERIFY(b.marked("mnuNivelItem", 4).isEmpty());
    QVERIFY(b.marked("mnuTopicItem", 23).isEmpty());
    QVERIFY(b.marked("beg", 11).isEmpty());
    QVERIFY(!b.action("mnuParameters")->isEnabled());
    QVERIFY(!b.action("mnuDatabase")->isEnabled());
    QVERIFY(!b.action("mnuPractice")->isEnabled());
    QVERIFY(b.action("mnuTest")->isEnabled());
    QVERIFY(!b.action("mnuNivelItem_3")->isVisible() && !b.action("mnuNivelItem_3")->isEnabled());
    QVERIFY(b.services.messages.empty());
}

void TestPracticeFlow::unusableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("message");
    QTest::addRow("missing file") << "missing" << 17;
    QTest::addRow("another program's database") << "foreign" << 18;
    QTest::addRow("not a database at all") << "corrupt" << 18;
    QTest::addRow("no items") << "empty" << 20;
    QTest::addRow("no item with a level") << "unlevelled" << 19;
}

void TestPracticeFlow::unusableFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, message);
    PracticeBench b;
    QuestionRecord unlevelled = fixture::item(1, 0);
    const QString path = kind == "missing"  ? b.files.path("en_data1.mdb")
                         : kind == "foreign" ? b.files.foreignDb("en_data1.mdb")
                         : kind == "corrupt" ? b.files.corruptFile("en_data1.mdb")
                         : kind == "empty"   ? b.files.questionDb("en_data1.mdb", {})
                                             : b.files.questionDb("en_data1.mdb", {unlevelled});
    b.open(path);

    QVERIFY(b.window());
    QCOMPARE(b.messageTexts(), QList<int>{message});
    QCOMPARE(b.services.messages.front().style, 48);
    QCOMPARE(b.services.messages.front().title, "Practice");
    // Still usable: every step fails quietly and nothing hangs.
    b.click("Command3");
    QVERIFY(b.shown("Command10"));
    b.click("Command10");
    b.click("Command6");
    QCOMPARE(b.services.messages.size(), std::size_t(1));
    QVERIFY(b.windowOf("MainMenu")->isVisible());
}

void TestPracticeFlow::randomStart()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(5)));
    b.services.rng.queueDraws({0.5, 0.0});
    b.click("Command3");

    QVERIFY(b.shown("Command10") && !b.shown("Command2"));
    for (const char* hidden : {"Command3", "Command5", "Command7", "Command8", "Command9", "Label23"})
        QVERIFY2(!b.shown(hidden), hidden);
    for (const char* visible : {"Command1", "Frame3D1", "Label13", "Label12", "Label1", "Label22", "Label24"})
        QVERIFY2(b.shown(visible), visible);
    QVERIFY(!b.action("mnustart")->isEnabled());
    QCOMPARE(b.text("Label22"), "1");
    QCOMPARE(b.text("Label13"), " Sentence 3 has a ... here.");
    QCOMPARE(b.text("Label14"), " alpha3");
    QCOMPARE(b.text("Label16"), " delta3");
    QCOMPARE(b.shownNumber(), "3");
    QCOMPARE(b.ctx.state.randomRecordNumber, 3.0f);
    QVERIFY(b.ctx.state.randomPickTable);

    b.click("Command10");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("Label22"), "2");
    QCOMPARE(b.services.rng.reseeds, 2);
}

void TestPracticeFlow::randomPick_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("shown");   // empty: the pick ends without an item
    QTest::addRow("gaps are never drawn: lowest") << QList<int>{2, 5, 9} << 0.0 << "2";
    QTest::addRow("gaps are never drawn: middle") << QList<int>{2, 5, 9} << 0.5 << "5";
    QTest::addRow("gaps are never drawn: highest") << QList<int>{2, 5, 9} << 0.9 << "9";
    QTest::addRow("numbers below 1 are not drawn") << QList<int>{-3, 0, 4} << 0.1 << "4";
    QTest::addRow("no number to draw ends the pick") << QList<int>{-3, 0} << 0.5 << "";
}

void TestPracticeFlow::randomPick()
{
    QFETCH(QList<int>, numbers);
    QFETCH(double, draw);
    QFETCH(QString, shown);
    PracticeBench b;
    std::vector<QuestionRecord> rows;
    for (int n : numbers)
        rows.push_back(fixture::item(n, 1, "1", "a", 100 + n));
    b.open(b.files.questionDb("en_data1.mdb", rows));
    b.services.rng.queueDraws({draw});
    b.click("Command3");
    QCOMPARE(b.shownNumber(), shown);
    QCOMPARE(b.services.rng.draws, 1);
}

void TestPracticeFlow::highestNumberFollowsTheFile()
{
    PracticeBench b;
    const QString small = b.files.questionDb("en_data1.mdb", numbered({1, 2, 3}));
    const QString large = b.files.questionDb("en_data2.mdb", numbered({1, 4, 7, 10}));
    b.open(small);
    b.services.rng.queueDraws({0.99});
    b.click("Command3");
    QCOMPARE(b.shownNumber(), "3");
    b.click("Command6");

    b.open(large);
    b.services.rng.queueDraws({0.99});
    b.click("Command3");
    QCOMPARE(b.shownNumber(), "10");
}

void TestPracticeFlow::deletedItemIsNotPicked()
{
    PracticeBench b;
    const QString path = b.files.questionDb("en_data1.mdb", numbered({1, 2, 3}));
    b.open(path);
    b.services.rng.queueDraws({0.0});
    b.click("Command3");
    QCOMPARE(b.shownNumber(), "1");
    {
        auto table = Database::open(path)->openTable("test1");
        table->setIndex("sorszam");
        table->seek("=", 3);
        table->deleteRecord();
    }
    // The first draw falls on the deleted item; the pick draws again among
    // the items that are left.
    b.services.rng.queueDraws({0.9, 0.6});
    b.click("Command10");
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("Label22"), "2");
}

void TestPracticeFlow::answering_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("box");        // the lit box, or empty
    QTest::addColumn<QString>("selected");
    QTest::addRow("right key") << true << "a" << "" << "Label19" << "Option3D2";
    QTest::addRow("wrong key") << true << "c" << "" << "Label20" << "Option3D4";
    QTest::addRow("wrong, then right") << true << "da" << "" << "Label19" << "Option3D2";
    QTest::addRow("right, then wrong") << true << "ab" << "" << "Label20" << "Option3D3";
    QTest::addRow("upper case is left alone") << true << "A" << "" << "" << "Option3D1";
    QTest::addRow("click on the right option") << true << "" << "Option3D2" << "Label19" << "Option3D2";
    QTest::addRow("click on a wrong option") << true << "" << "Option3D5" << "Label20" << "Option3D5";
    QTest::addRow("a key before Start: no item, red") << false << "a" << "" << "Label20" << "Option3D2";
}

void TestPracticeFlow::answering()
{
    QFETCH(bool, started);
    QFETCH(QString, keys);
    QFETCH(QString, clicked);
    QFETCH(QString, box);
    QFETCH(QString, selected);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(2)));
    if (started)
        b.click("Command3");
    b.type(keys);
    if (!clicked.isEmpty())
        QTest::mouseClick(b.find<QRadioButton>(clicked), Qt::LeftButton);

    QCOMPARE(b.shown("Label19"), box == "Label19");
    QCOMPARE(b.shown("Label20"), box == "Label20");
    QVERIFY(b.find<QRadioButton>(selected)->isChecked());
    if (started && !box.isEmpty())
        QCOMPARE(b.window()->focusWidget(), b.find("Command10"));
}

void TestPracticeFlow::solution()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(2)));
    b.services.rng.queueDraws({0.0, 0.9});
    b.click("Command3");
    b.type("c");
    b.click("Command1");
    QVERIFY(b.shown("Label17") && b.shown("Label18"));
    QCOMPARE(b.text("Label17"), "Sentence 1 has a alpha1 here.");
    QCOMPARE(b.text("Label18"), "A");
    QCOMPARE(b.window()->focusWidget(), b.find("Command10"));

    b.click("Command10");
    QCOMPARE(b.shownNumber(), "2");
    for (const char* hidden : {"Label17", "Label18", "Label19", "Label20"})
        QVERIFY2(!b.shown(hidden), hidden);
    QVERIFY(b.find<QRadioButton>("Option3D1")->isChecked());
}

void TestPracticeFlow::sequentialNextRestarts()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", numbered({1, 2, 3})));
    b.trigger("mnuTopicItem_1");
    b.click("Command3");
    QVERIFY(b.shown("Command2") && !b.shown("Command10"));
    QVERIFY(b.shown("Command5") && b.shown("Label23"));
    QCOMPARE(b.window()->focusWidget(), b.find("Command2"));
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("Label22"), "1");

    b.pressEnter();
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("Label30"), "2");
    b.click("Command2");
    QCOMPARE(b.shownNumber(), "3");
    QCOMPARE(b.text("Label22"), "3");
    QVERIFY(b.services.messages.empty());

    // Past the last item: the restart message, then the first item under
    // the same item number.
    b.click("Command2");
    QCOMPARE(b.messageTexts(), QList<int>{80});
    QCOMPARE(b.services.messages.back().style, 16);
    QCOMPARE(b.services.messages.back().title, "Practice");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("Label22"), "3");
    QCOMPARE(b.text("Label30"), "1");
    QCOMPARE(b.text("Label31"), "3");
    b.click("Command2");
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("Label22"), "4");
}

void TestPracticeFlow::leaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::addRow("Close") << "Command6" << "MainMenu";
    QTest::addRow("Tasks: Tetraquiz") << "mnuTetraquiz" << "MainMenu";
    QTest::addRow("Tasks: Test") << "mnuTest" << "Test";
}

void TestPracticeFlow::leaving()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(3)));
    b.click("Command3");
    QVERIFY(!b.action("mnustart")->isEnabled());
    if (how.startsWith("Command"))
        b.click(how);
    else
        b.trigger(how);

    QVERIFY(!b.window());
    QVERIFY(b.windowOf(target)->isVisible());
    if (target == "Test") {
        QVERIFY(b.windowOf("Review"));
        QVERIFY(!b.windowOf("Review")->isVisible());
    }
    // The next opening starts from the design values again.
    b.open(b.ctx.state.databasePath);
    QVERIFY(b.shown("Command3") && !b.shown("Command10") && !b.shown("Label13"));
    QVERIFY(b.action("mnustart")->isEnabled());
}

QTEST_MAIN(TestPracticeFlow)
#include "tst_practice_flow.moc"
