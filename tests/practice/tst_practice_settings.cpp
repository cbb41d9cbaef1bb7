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

// Items 1..n of one topic (1, a), in order of running number.
std::vector<QuestionRecord> oneTopic(int n)
{
    // Numbers run 1..n with no gaps, so the browsing rows can expect running number and position
    // to be the same.
    std::vector<QuestionRecord> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(fixture::item(i));
    return rows;
}

// Items of several topics, their order keys out of step with their numbers.
std::vector<QuestionRecord> mixedTopics()
{
    // The expected results tie these items to topic rows: row 1 matches items 1 and 5, row 0
    // matches items 1, 4 and 5, row 10 matches only item 4, row 11 matches only item 2, and row 21
    // matches none.
    return {fixture::item(1, 1, "1", "a", 100), fixture::item(2, 2, "2", "x", 200),
            fixture::item(3, 3, "1", "g", 300), fixture::item(4, 1, "1", "f", 50),
            fixture::item(5, 1, "1", "a", 400)};
}

} // namespace

// Each slot builds its own PracticeBench, so no screen state carries over from one test to the
// next.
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
    void levelHidesSolutionAndBoxes();
    void levelWithoutItems();
    void startingPoints_data();
    void startingPoints();
    void startingPointWithinTopicAndFindingNothing();
    void levelCaptionShortcut_data();
    void levelCaptionShortcut();
};

void TestPracticeSettings::browsing_data()
{
    // Each row clicks through the browsing bar on three items after Start and an answer letter,
    // then gives the shown record number, its position, every notice told, and the item counter.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QList<TextId>>("messages");
    QTest::addColumn<QString>("itemNumber");
    const QString next = "browseNextButton", previous = "previousButton", first = "firstButton",
                  last = "lastButton", sequentialNext = "sequentialNextButton";
    // Next, next, previous lands on the second item, yet the item counter stays at 1, because only
    // the sequential Next moves it.
    QTest::addRow("on and back") << QStringList{next, next, previous} << "2" << "2" << QList<TextId>{} << "1";
    QTest::addRow("last, then first") << QStringList{last, first} << "1" << "1" << QList<TextId>{} << "1";
    // Previous on the first is told only once, however often it is clicked.
    QTest::addRow("previous on the first, twice")
        << QStringList{previous, previous} << "1" << "1" << QList<TextId>{TextId::AtFirstRecord} << "1";
    // After a step off either end, the opposite move lands back on the end item, not one further
    // in.
    QTest::addRow("previous on the first, then next")
        << QStringList{previous, next} << "1" << "1" << QList<TextId>{TextId::AtFirstRecord} << "1";
    // The sequential Next from before the first shows item 1 and moves the counter to 2.
    QTest::addRow("previous on the first, then the sequential next")
        << QStringList{previous, sequentialNext} << "1" << "1" << QList<TextId>{TextId::AtFirstRecord} << "2";
    QTest::addRow("first before the first")
        << QStringList{previous, first} << "1" << "1" << QList<TextId>{TextId::AtFirstRecord} << "1";
    QTest::addRow("next on the last")
        << QStringList{last, next} << "3" << "3" << QList<TextId>{TextId::AtLastRecord} << "1";
    QTest::addRow("next on the last, then previous")
        << QStringList{last, next, previous} << "3" << "3" << QList<TextId>{TextId::AtLastRecord} << "1";
    QTest::addRow("last past the last")
        << QStringList{last, next, last} << "3" << "3" << QList<TextId>{TextId::AtLastRecord} << "1";
    // Past the last, the sequential Next gives the restart notice and returns to item 1 with the
    // counter reset.
    QTest::addRow("next on the last, then the sequential next restarts")
        << QStringList{last, next, sequentialNext} << "1" << "1"
        << QList<TextId>{TextId::AtLastRecord, TextId::ExerciseRestarts} << "1";
}

void TestPracticeSettings::browsing()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, number);
    QFETCH(QString, position);
    QFETCH(QList<TextId>, messages);
    QFETCH(QString, itemNumber);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", oneTopic(3)));
    b.trigger("topicAction_1");
    b.click("startButton");
    // Every row expects no answer chosen at the end, so whichever browsing clicks follow must
    // clear this letter.
    b.type("b");
    for (const QString& c : clicks)
        b.click(c);

    QCOMPARE(b.shownNumber(), number);
    QCOMPARE(b.text("positionLabel"), position);
    QCOMPARE(b.text("totalLabel"), "3");
    QCOMPARE(b.textsTold(), messages);
    // The restart notice carries a different message style from the boundary notices, and every
    // notice has the same title.
    for (const auto& m : b.services.messages) {
        QCOMPARE(m.style, m.prompt == b.ctx.text(TextId::ExerciseRestarts) ? 16 : 64);
        QCOMPARE(m.title, "Practice");
    }
    QCOMPARE(b.text("itemNumberLabel"), itemNumber);
    QVERIFY(b.find<QRadioButton>("noAnswerButton")->isChecked());
}

// The record number stays hidden behind a link until it is clicked. Once shown, it stays shown
// when a later topic choice moves to another item.
void TestPracticeSettings::recordNumberLink()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("topicAction_1");
    b.click("startButton");
    QVERIFY(b.shown("recordNumberLink") && !b.shown("recordNumberLabel"));
    b.clickLabel("recordNumberLink");
    QVERIFY(!b.shown("recordNumberLink"));
    QVERIFY(b.shown("recordNumberCaptionLabel") && b.shown("recordNumberLabel"));
    QCOMPARE(b.text("recordNumberCaptionLabel"), "The record number is:");
    QCOMPARE(b.shownNumber(), "1");

    // Row 11 matches only item 2, so the shown number changes while the label stays visible.
    b.trigger("topicAction_11");
    QVERIFY(b.shown("recordNumberLabel"));
    QCOMPARE(b.shownNumber(), "2");
}

// Row is the index of the topic action, and first and total are the item shown and the size of the
// topic's set.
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
    // A level is chosen first, so the test can check that the topic takes its place and clears its
    // mark.
    b.trigger("levelAction_0");
    b.trigger(QStringLiteral("topicAction_%1").arg(row));

    QCOMPARE(b.text("topicLabel"), topic);
    QVERIFY(b.shown("topicLabel") && b.shown("topicCaptionLabel"));
    QVERIFY(!b.shown("levelLabel") && !b.shown("levelCaptionLabel"));
    QVERIFY(b.shown("sequentialNextButton") && b.shown("lastButton") && b.shown("browseCaptionLabel"));
    QCOMPARE(b.shownNumber(), first);
    QCOMPARE(b.text("positionLabel"), "1");
    QCOMPARE(b.text("totalLabel"), total);
    // Only the chosen topic row is marked.
    QCOMPARE(b.marked("topicAction", 23), QList<int>{row});
    QVERIFY(b.marked("levelAction", 4).isEmpty());
    // The sentence waits for Start; a topic chosen first makes Start sequential.
    QVERIFY(!b.shown("sentenceLabel"));
    b.click("startButton");
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));
    QCOMPARE(b.shownNumber(), first);
}

// A topic that matches nothing is told, and its row is marked, but the previous topic, its item
// and its count stay in place.
void TestPracticeSettings::topicWithoutItems()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("topicAction_1");
    b.click("startButton");
    b.type("c");
    // Row 21 matches no item of mixedTopics, while the letter typed just before had lit a box.
    b.trigger("topicAction_21");

    QCOMPARE(b.textsTold(), QList<TextId>{TextId::NoTopicMatch});
    QCOMPARE(b.services.messages.back().style, 48);
    QCOMPARE(b.services.messages.back().title, "Practice");
    QCOMPARE(b.marked("topicAction", 23), QList<int>{21});
    QCOMPARE(b.text("topicLabel"), "Use of tenses");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("totalLabel"), "2");
    // Changing the choice hides the verdict boxes for the letter typed before, even though the
    // item stays.
    QVERIFY(!b.shown("rightBox") && !b.shown("wrongBox"));

    // Nothing to step through: every Next announces the restart and stays.
    b.click("sequentialNextButton");
    QCOMPARE(b.textsTold(), (QList<TextId>{TextId::NoTopicMatch, TextId::ExerciseRestarts}));
    QCOMPARE(b.shownNumber(), "1");
}

// Level row 1 in six fixture items selects two items, the first being item 2. It shows at once as
// item counter 1, position 1 of 2.
void TestPracticeSettings::levelThenStart()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(6)));
    b.trigger("levelAction_1");
    QCOMPARE(b.text("itemNumberLabel"), "1");
    QCOMPARE(b.text("levelLabel"), "2");
    QVERIFY(b.shown("levelLabel") && b.shown("levelCaptionLabel") && !b.shown("topicCaptionLabel"));
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("positionLabel"), "1");
    QCOMPARE(b.text("totalLabel"), "2");
    QCOMPARE(b.marked("levelAction", 4), QList<int>{1});
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));

    // Start keeps the level, in order.
    b.click("startButton");
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));
    QVERIFY(b.shown("levelLabel") && b.shown("levelCaptionLabel"));
    QCOMPARE(b.text("levelLabel"), "2");
    QCOMPARE(b.shownNumber(), "2");
    b.click("sequentialNextButton");
    QCOMPARE(b.text("levelLabel"), "2");
    QVERIFY(b.action("startingPointMenu")->isEnabled());

    // A topic choice clears the level mark, and stepping stays sequential.
    b.trigger("topicAction_1");
    QVERIFY(b.marked("levelAction", 4).isEmpty());
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));
}

// The queued draw fixes which item Start shows at random, so the test depends only on what the
// level choice does.
void TestPracticeSettings::levelHidesSolutionAndBoxes()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(6)));
    b.services.rng.queueDraws({0.0});
    b.click("startButton");
    b.type("c");
    b.click("solutionButton");
    b.trigger("levelAction_2");
    // A new item starts afresh: no solution, no box, no answer.
    QCOMPARE(b.shownNumber(), "3");
    QVERIFY(!b.shown("solutionSentenceLabel") && !b.shown("solutionLetterLabel"));
    // The hidden solution label already holds item 3's sentence, so it is filled for the new item
    // even while hidden.
    QCOMPARE(b.text("solutionSentenceLabel"), "Sentence 3 has a alpha3 here.");
    QVERIFY(!b.shown("wrongBox") && !b.shown("rightBox"));
    QVERIFY(b.find<QRadioButton>("noAnswerButton")->isChecked());
}

// Two fixture items leave level row 2 empty. The empty choice is told and still marked, and the
// next choice that has items adds no further notice.
void TestPracticeSettings::levelWithoutItems()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(2)));
    b.trigger("levelAction_2");
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::SelectionEmpty});
    QCOMPARE(b.services.messages.back().style, 48);
    QCOMPARE(b.marked("levelAction", 4), QList<int>{2});

    b.trigger("levelAction_0");
    // The message list still holds only the earlier notice.
    QCOMPARE(b.services.messages.size(), std::size_t(1));
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("totalLabel"), "1");
}

void TestPracticeSettings::startingPoints_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("marked");
    // Three items: one point for each, in the order of their order keys.
    QTest::addRow("the first point is the first item") << 0 << "1" << QList<int>{0};
    QTest::addRow("the second point") << 1 << "2" << QList<int>{1};
    QTest::addRow("the third point") << 2 << "3" << QList<int>{2};
}

void TestPracticeSettings::startingPoints()
{
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(QList<int>, marked);
    PracticeBench b;
    // Order keys 100, 300 and 600 put points 0, 1 and 2 on items 1, 2 and 3.
    std::vector<QuestionRecord> rows {fixture::item(1, 1, "1", "a", 100), fixture::item(2, 1, "1", "a", 300),
                                      fixture::item(3, 1, "1", "a", 600)};
    b.open(b.files.questionDb("en_data1.mdb", rows));
    b.trigger(QStringLiteral("startingPointAction_%1").arg(row));
    QCOMPARE(b.marked("startingPointAction", 3), marked);
    // Before Start, a starting point hides position and total.
    QVERIFY(!b.shown("positionLabel") && !b.shown("totalLabel"));

    b.click("startButton");
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));
    // Start from a starting point puts focus on the sequential Next, so Enter steps on.
    QCOMPARE(b.window()->focusWidget(), b.find("sequentialNextButton"));
    QCOMPARE(b.shownNumber(), shown);
    QVERIFY(b.action("startingPointMenu")->isEnabled());
}

void TestPracticeSettings::startingPointWithinTopicAndFindingNothing()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", mixedTopics()));
    b.trigger("topicAction_1");
    b.click("startButton");
    QCOMPARE(b.shownNumber(), "1");

    // The second item of the topic (items 1 and 5), not of the table (3).
    b.trigger("startingPointAction_1");
    QCOMPARE(b.shownNumber(), "5");
    QCOMPARE(b.marked("startingPointAction", 5), QList<int>{1});

    // The topic has no third item: the item stays, and so does the set's place.
    b.trigger("startingPointAction_2");
    QCOMPARE(b.shownNumber(), "5");
    QCOMPARE(b.marked("startingPointAction", 5), QList<int>{1});
    // From the topic's last item the sequential Next restarts at its first item and shows the
    // position again.
    b.click("sequentialNextButton");
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::ExerciseRestarts});
    QCOMPARE(b.shownNumber(), "1");
    QVERIFY(b.shown("positionLabel"));
}

// File names which developer file exists: none, one without a matching item, or one where item 42
// matches.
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
    // The working folder is switched to the fixture folder, so the developer file is looked up
    // there.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(b.files.dir());
    // The path is kept as this literal string, and the matched and unmatched rows create a file by
    // this name through the fixture files.
    const QString developerFile = "c:\\lumenia\\en_data1.mdb";
    if (file == "unmatched")
        b.files.questionDb(developerFile, {fixture::item(42, 3, "1", "a")});
    else if (file == "matched")
        b.files.questionDb(developerFile, {fixture::item(41, 1, "1", "a"), fixture::item(42, 3, "1", "9")});

    b.open(b.files.questionDb("en_data1.mdb", fixture::items(3)));
    b.trigger("levelAction_0");
    b.clickLabel("levelCaptionLabel");
    // The folder is restored before any check, so a failing comparison, which returns early,
    // cannot leave later tests in the fixture folder.
    QDir::setCurrent(previous);

    QCOMPARE(b.shownNumber(), shown);
    QVERIFY(b.services.messages.empty());
    // Only a matching item replaces the level choice. Otherwise level row 0 stays marked and item
    // 1 stays shown, and no case raises a message.
    if (file == "matched") {
        QCOMPARE(b.text("levelLabel"), "3");
        QVERIFY(b.marked("levelAction", 4).isEmpty());
    } else {
        QCOMPARE(b.marked("levelAction", 4), QList<int>{0});
    }
}

QTEST_MAIN(TestPracticeSettings)
#include "tst_practice_settings.moc"
