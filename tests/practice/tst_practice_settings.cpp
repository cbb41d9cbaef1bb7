// The Practice screen's browsing bar, record-number link and Settings menus:
// level, topic, starting point and the level-caption shortcut.
#include "practicebench.h"

#include "text/texttable.h"

#include <QDir>
#include <QRadioButton>
#include <QTest>

using namespace tq;
using namespace tq::test;

namespace {

// Items 1..n of one topic (1, a), in order of sorszam.
std::vector<QuestionRecord> oneTopic(int n)
{
    std::vector<QuestionRecord> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(fixture::item(i));
    return rows;
}

// Items of several topics, their order keys out of step with their numbers.
std::vector<QuestionRecord> mixedTopics()
{
    return {fixture::item(1, 1, "1", "a", 100), fixture::item(2, 2, "2", "x", 200),
            fixture::item(3, 3, "1", "g", 300), fixture::item(4, 1, "1", "f", 50),
            fixture::item(5, 1, "1", "a", 400)};
}

} // namespace

class TestPracticeSettings : public QObject {
    Q_OBJECT

private slots:
    void browsing_data();
    void browsing();
    void recordNumberLink();
    void topics_data();
    void topics();
    void topicWithoutItems();
    void levelThenStart();
    void levelKeepsSolutionAndRedBox();
    void levelWithoutItems();
    void startingPoints_data();
    void startingPoints();
    void startingPointWithinTopicAndFindingNothing();
    void levelCaptionShortcut_data();
    void levelCaptionShortcut();
};

void TestPracticeSettings::browsing_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("itemNumber");
    const QString next = "Command8", previous = "Command7", first = "Command5", last = "Command9",
                  sequentialNext = "Command2";
    QTest::addRow("on and back") << QStringList{next, next, previous} << "2" << "2" << QList<int>{} << "1";
    QTest::addRow("last, then first") << QStringList{last, first} << "1" << "1" << QList<int>{} << "1";
    QTest::addRow("previous on the first, twice")
        << QStringList{previous, previous} << "1" << "1" << QList<int>{78} << "1";
    QTest::addRow("previous on the first, then next")
        << QStringList{previous, next} << "1" << "1" << QList<int>{78} << "1";
    QTest::addRow("previous on the first, then the sequential next")
        << QStringList{previous, sequentialNext} << "1" << "1" << QList<int>{78} << "2";
    QTest::addRow("first before the first") << QStringList{previous, first} << "1" << "1" << QList<int>{78} << "1";
    QTest::addRow("next on the last") << QStringList{last, next} << "3" << "3" << QList<int>{77} << "1";
    QTest::addRow("next on the last, then previous")
        << QStringList{last, next, previous} << "3" << "3" << QList<int>{77} << "1";
    QTest::addRow("last past the last") << QStringList{last, next, last} << "3" << "3" << QList<int>{77} << "1";
    QTest::addRow("next on the last, then the sequential next restarts")
        << QStringList{last, next, sequentialNext} << "1" << "1" << QList<int>{77, 80} << "1";
}

void TestPracticeSettings::browsing()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, number);
    QFETCH(QString, position);
    QFETCH(QList<int>, messages);
    QFETCH(QString, itemNumber);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", oneTopic(3)));
    b.trigger("mnuTopicItem_1");
    b.click("Command3");
    b.type("b");
    for (const QString& c : clicks)
        b.click(c);

    QCOMPARE(b.shownNumber(), number);
    QCOMPARE(b.text("Label30"), position);
    QCOMPARE(b.text("Label31"), "3");
    QCOMPARE(b.messageTexts(), messages);
    for (const auto& m : b.services.messages) {
        QCOMPARE(m.style, m.prompt == b.ctx.text(80) ? 16 : 64);
        QCOMPARE(m.title, "Practice");
    }
    QCOMPARE(b.text("Label22"), itemNumber);
    QVERIFY(b.find<QRadioButton>("Option3D1")->isChecked());
}

void TestPracticeSettings::recordNumberLink()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("mnuTopicItem_1");
    b.click("Command3");
    QVERIFY(b.shown("Label24") && !b.shown("Label26"));
    b.clickLabel("Label24");
    QVERIFY(!b.shown("Label24"));
    QVERIFY(b.shown("Label25") && b.shown("Label26"));
    QCOMPARE(b.text("Label25"), "The record number is:");
    QCOMPARE(b.shownNumber(), "1");

    b.trigger("mnuTopicItem_11");
    QVERIFY(b.shown("Label26"));
    QCOMPARE(b.shownNumber(), "2");
}

void TestPracticeSettings::topics_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("total");
    QTest::addRow("tenses") << 1 << "Use of tenses" << "1" << "2";
    QTest::addRow("verbs: all of group 1 but relative clauses") << 0 << "Verbs" << "1" << "3";
    QTest::addRow("relative clauses") << 10 << "Relative clauses" << "4" << "1";
    QTest::addRow("nouns, whatever the second key") << 11 << "Nouns" << "2" << "1";
}

void TestPracticeSettings::topics()
{
    QFETCH(int, row);
    QFETCH(QString, topic);
    QFETCH(QString, first);
    QFETCH(QString, total);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("mnuNivelItem_0");
    b.trigger(QStringLiteral("mnuTopicItem_%1").arg(row));

    QCOMPARE(b.text("Label21"), topic);
    QVERIFY(b.shown("Label21") && b.shown("Label29"));
    QVERIFY(!b.shown("Label27") && !b.shown("Label28"));
    QVERIFY(b.shown("Command2") && b.shown("Command9") && b.shown("Label23"));
    QCOMPARE(b.shownNumber(), first);
    QCOMPARE(b.text("Label30"), "1");
    QCOMPARE(b.text("Label31"), total);
    QCOMPARE(b.marked("mnuTopicItem", 23), QList<int>{row});
    QVERIFY(b.marked("mnuNivelItem", 4).isEmpty());
    // The sentence waits for Start; a topic chosen first makes Start sequential.
    QVERIFY(!b.shown("Label13"));
    b.click("Command3");
    QVERIFY(b.shown("Command2") && !b.shown("Command10"));
    QCOMPARE(b.shownNumber(), first);
}

void TestPracticeSettings::topicWithoutItems()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("mnuTopicItem_1");
    b.click("Command3");
    b.type("c");
    b.trigger("mnuTopicItem_21");

    QCOMPARE(b.messageTexts(), QList<int>{82});
    QCOMPARE(b.services.messages.back().style, 48);
    QCOMPARE(b.services.messages.back().title, "Practice");
    QCOMPARE(b.marked("mnuTopicItem", 23), QList<int>{21});
    QCOMPARE(b.text("Label21"), "Use of tenses");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("Label31"), "2");
    QVERIFY(!b.shown("Label19") && !b.shown("Label20"));

    // Nothing to step through: every Next announces the restart and stays.
    b.click("Command2");
    QCOMPARE(b.messageTexts(), (QList<int>{82, 80}));
    QCOMPARE(b.shownNumber(), "1");
}

void TestPracticeSettings::levelThenStart()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(6)));
    b.ctx.state.itemCount = 9;
    b.trigger("mnuNivelItem_1");
    QCOMPARE(b.text("Label22"), "1");
    QCOMPARE(b.text("Label27"), "2");
    QVERIFY(b.shown("Label27") && b.shown("Label28") && !b.shown("Label29"));
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("Label30"), "1");
    QCOMPARE(b.text("Label31"), "2");
    QCOMPARE(b.marked("mnuNivelItem", 4), QList<int>{1});
    QVERIFY(b.shown("Command2") && !b.shown("Command10"));

    // A level alone leaves the order random.
    b.services.rng.queueDraws({0.0});
    b.click("Command3");
    QVERIFY(b.shown("Command10") && !b.shown("Command2"));
    QVERIFY(b.shown("Label27") && b.shown("Label28"));
    QCOMPARE(b.shownNumber(), "1");
    QVERIFY(!b.action("mnustart")->isEnabled());

    b.trigger("mnuTopicItem_1");
    QVERIFY(b.marked("mnuNivelItem", 4).isEmpty());
    QVERIFY(b.shown("Command2") && !b.shown("Command10"));
}

void TestPracticeSettings::levelKeepsSolutionAndRedBox()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(6)));
    b.services.rng.queueDraws({0.0});
    b.click("Command3");
    b.type("c");
    b.click("Command1");
    b.trigger("mnuNivelItem_2");
    QCOMPARE(b.shownNumber(), "3");
    QVERIFY(b.shown("Label17") && !b.shown("Label18"));
    QCOMPARE(b.text("Label17"), "Sentence 3 has a alpha3 here.");
    QVERIFY(b.shown("Label20") && !b.shown("Label19"));
    QVERIFY(b.find<QRadioButton>("Option3D1")->isChecked());
}

void TestPracticeSettings::levelWithoutItems()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(2)));
    b.trigger("mnuNivelItem_2");
    QCOMPARE(b.messageTexts(), QList<int>{19});
    QCOMPARE(b.services.messages.back().style, 48);
    QCOMPARE(b.marked("mnuNivelItem", 4), QList<int>{2});

    b.trigger("mnuNivelItem_0");
    QCOMPARE(b.services.messages.size(), std::size_t(1));
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("Label31"), "1");
}

void TestPracticeSettings::startingPoints_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("marked");
    QTest::addRow("&1 moves past the first item") << 0 << "2" << QList<int>{0};
    QTest::addRow("51: order key above 250") << 1 << "2" << QList<int>{1};
    QTest::addRow("1&01: order key above 500") << 2 << "3" << QList<int>{2};
    QTest::addRow("151 finds nothing") << 3 << "1" << QList<int>{};
}

void TestPracticeSettings::startingPoints()
{
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(QList<int>, marked);
    PracticeBench b;
    std::vector<QuestionRecord> rows {fixture::item(1, 1, "1", "a", 100), fixture::item(2, 1, "1", "a", 300),
                                      fixture::item(3, 1, "1", "a", 600)};
    b.open(b.files.questionDb("en_data1.mdb", rows));
    b.trigger(QStringLiteral("beg_%1").arg(row));
    QCOMPARE(b.marked("beg", 11), marked);
    QVERIFY(!b.shown("Label30") && !b.shown("Label31"));

    b.click("Command3");
    QVERIFY(b.shown("Command2") && !b.shown("Command10"));
    QCOMPARE(b.window()->focusWidget(), b.find("Command2"));
    QCOMPARE(b.shownNumber(), shown);
    QVERIFY(b.action("mnustart")->isEnabled());
}

void TestPracticeSettings::startingPointWithinTopicAndFindingNothing()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("mnuTopicItem_1");
    b.click("Command3");
    QCOMPARE(b.shownNumber(), "1");

    // Within the topic (items 1 and 5), not the next item of the table (3).
    b.trigger("beg_1");
    QCOMPARE(b.shownNumber(), "5");
    QCOMPARE(b.marked("beg", 11), QList<int>{1});

    // Nothing beyond 2500: the item stays, and so does the set's place.
    b.trigger("beg_10");
    QCOMPARE(b.shownNumber(), "5");
    QCOMPARE(b.marked("beg", 11), QList<int>{1});
    b.click("Command2");
    QCOMPARE(b.messageTexts(), QList<int>{80});
    QCOMPARE(b.shownNumber(), "1");
    QVERIFY(b.shown("Label30"));
}

void TestPracticeSettings::levelCaptionShortcut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addRow("developer file missing") << "" << "1";
    QTest::addRow("no item of subtopic 9") << "unmatched" << "1";
    QTest::addRow("item of subtopic 9") << "matched" << "42";
}

void TestPracticeSettings::levelCaptionShortcut()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    PracticeBench b;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(b.files.dir());
    const QString developerFile = "c:\\lumenia\\en_data1.mdb";
    if (file == "unmatched")
        b.files.questionDb(developerFile, {fixture::item(42, 3, "1", "a")});
    else if (file == "matched")
        b.files.questionDb(developerFile, {fixture::item(41, 1, "1", "a"), fixture::item(42, 3, "1", "9")});

    b.open(b.files.questionDb("en_data1.mdb", fixture::items(3)));
    b.trigger("mnuNivelItem_0");
    b.clickLabel("Label28");
    QDir::setCurrent(previous);

    QCOMPARE(b.shownNumber(), shown);
    QVERIFY(b.services.messages.empty());
    if (file == "matched") {
        QCOMPARE(b.text("Label27"), "3");
        QVERIFY(b.marked("mnuNivelItem", 4).isEmpty());
    } else {
        QCOMPARE(b.marked("mnuNivelItem", 4), QList<int>{0});
    }
}

QTEST_MAIN(TestPracticeSettings)
#include "tst_practice_settings.moc"
