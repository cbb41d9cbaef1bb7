/*
 * Drives the database editing screen through DatabaseHarness to check how New, Delete, the topic
 * actions, refused values, the explanation box and the font dialog change what is stored and what
 * is shown. The harness loads the given question records, clicks buttons and types into boxes by
 * object name, and reads the stored rows back. The two helpers build records with chosen numbers
 * and list the numbers stored. Each test makes its own harness and calls start() before acting on
 * the records; the one exception is the font row that checks focus before Start. Beeps, random
 * draws and font requests are read from the harness's scripted services.
 */
#include "databaseharness.h"

#include "database/databaselogic.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace tq;
using tq::test::DatabaseHarness;

namespace {

// Every record gets the same further arguments, with the topic pair "1" and "g", so the records
// differ only in their numbers. That pair is also the one topicAction_6 writes.
std::vector<QuestionRecord> numbered(const std::vector<int>& numbers)
{
    std::vector<QuestionRecord> items;
    for (int n : numbers)
        items.push_back(fixture::item(n, 1, "1", "g"));
    return items;
}

// Numbers come in the order h.rows() returns them, and the delete tests compare them against
// ascending lists, so those tests rely on that order.
std::vector<int> storedNumbers(const DatabaseHarness& h)
{
    std::vector<int> numbers;
    for (const QuestionRecord& r : h.rows())
        numbers.push_back(r.number);
    return numbers;
}

} // namespace

// Each slot that has a _data twin runs once for every row the twin adds, and reads that row's
// columns with QFETCH.
class TestDatabaseEdit : public QObject {
    Q_OBJECT

private slots:
    void newTakesTheNextNumberAndAFreeOrderKey_data();
    void newTakesTheNextNumberAndAFreeOrderKey();
    void pendingNewItemIsStoredByEveryWayOn_data();
    void pendingNewItemIsStoredByEveryWayOn();
    void newAfterDeletingTheHighestGivesItsNumberAgain();
    void deleteInTheMiddleKeepsTheGap();
    void deleteRemovesNothingStored_data();
    void deleteRemovesNothingStored();
    void topicWritesItsKeyPair_data();
    void topicWritesItsKeyPair();
    void topicWhileNewIsPendingGoesToTheNewItem();
    void refusedValueKeepsTheItemAndBeeps();
    void explanationIsShownAndEdited();
    void olderFileTakesNoExplanation();
    void fontsChangeOnlyTheFocusedBox_data();
    void fontsChangeOnlyTheFocusedBox();
};

void TestDatabaseEdit::newTakesTheNextNumberAndAFreeOrderKey_data()
{
    QTest::addColumn<std::vector<int>>("numbers");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("orderKey");
    // item(n) holds the order key 10 * n; the first draw maps onto the first
    // free key, so a key another item holds is never given.
    QTest::addRow("highest 57, not last") << std::vector<int>{3, 57, 12} << 0.0 << "58" << 1;
    // Items 1 and 2 hold keys 10 and 20, which leaves 2998 free keys. 9.5/2998 of 2998 gives index
    // 9. Keys 1 to 9 take indices 0 to 8 and key 10 is held, so index 9 lands on 11.
    QTest::addRow("free key past a held one") << std::vector<int>{1, 2} << (9.5 / 2998) << "3" << 11;
    // 0.99999 of 3000 free keys gives index 2999, which is the last key, 3000. The number is 1
    // because no record is stored.
    QTest::addRow("empty table") << std::vector<int>{} << 0.99999 << "1" << 3000;
}

void TestDatabaseEdit::newTakesTheNextNumberAndAFreeOrderKey()
{
    QFETCH(std::vector<int>, numbers);
    QFETCH(double, draw);
    QFETCH(QString, expected);
    QFETCH(int, orderKey);
    DatabaseHarness h(numbered(numbers));
    h.start();
    // The value is queued before New so that the order-key draw New makes takes this value and no
    // other.
    h.services.rng.queueDraws({draw});

    h.click("newButton");
    QCOMPARE(h.text("numberBox"), expected);
    for (const char* box : {"levelBox", "sentenceBox", "fillerBoxA", "fillerBoxD", "solutionBox", "answerBox"})
        QVERIFY2(h.text(box).isEmpty(), box);
    QCOMPARE(h.window()->focusWidget(), h.window()->findChild<QWidget*>("levelBox"));
    // New only prepares an item on screen and stores nothing yet; the count checked after First
    // shows when the item is written.
    QCOMPARE(h.rows().size(), numbers.size());

    h.type("levelBox", QStringLiteral("2"));
    h.type("sentenceBox", QStringLiteral("A new ... sentence."));
    // Moving away with First is what stores the pending item.
    h.click("firstButton");
    // The item is stored under the number New showed.
    const QuestionRecord stored = h.row(expected.toInt());
    QCOMPARE(stored.level, 2);
    QCOMPARE(stored.sentence, QStringLiteral("A new ... sentence."));
    QCOMPARE(stored.orderKey, orderKey);
    QCOMPARE(h.rows().size(), numbers.size() + 1);
    // Shown again, the new item has no topic yet.
    h.click("lastButton");
    QCOMPARE(h.text("numberBox"), expected);
    QCOMPARE(h.text("topicLabel"), QString());
    QCOMPARE(h.services.beeps, 0);
}

void TestDatabaseEdit::pendingNewItemIsStoredByEveryWayOn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shownAfter");   // record number on screen afterwards
    // Stored, the new item is the last record; the one shown before New is
    // current again and the step starts from there.
    QTest::addRow("First") << "firstButton" << "1";
    // Previous from record 1 moves before the first record, where the number box is empty.
    QTest::addRow("Previous") << "previousButton" << "";
    QTest::addRow("Next") << "nextButton" << "2";
    // Last goes to the stored new item, record 3.
    QTest::addRow("Last") << "lastButton" << "3";
    // A find that ends without moving leaves record 1 shown.
    QTest::addRow("Find first, cancelled") << "findFirstButton" << "1";
    QTest::addRow("Find next, no expression") << "findNextButton" << "1";
    // New again stores number 3 and opens another new item, which takes 4.
    QTest::addRow("New again") << "newButton" << "4";
}

void TestDatabaseEdit::pendingNewItemIsStoredByEveryWayOn()
{
    QFETCH(QString, control);
    QFETCH(QString, shownAfter);
    DatabaseHarness h(numbered({1, 2}));
    h.start();
    h.click("newButton");
    h.type("sentenceBox", QStringLiteral("Kept ... item."));

    // click looks controls up by object name, so the QString is turned into a C string.
    h.click(control.toLatin1().constData());
    QCOMPARE(h.row(3).sentence, QStringLiteral("Kept ... item."));
    QCOMPARE(h.rows().size(), size_t(3));
    QCOMPARE(h.text("numberBox"), shownAfter);
    QCOMPARE(h.services.beeps, 0);
}

void TestDatabaseEdit::newAfterDeletingTheHighestGivesItsNumberAgain()
{
    DatabaseHarness h(numbered({1, 2, 3}));
    h.start();
    h.click("lastButton");
    // Deleting the last record shows the record before it.
    h.click("deleteButton");
    QCOMPARE(h.text("numberBox"), QStringLiteral("2"));
    QCOMPARE(storedNumbers(h), (std::vector<int>{1, 2}));

    h.click("newButton");
    // New takes one above the highest stored number, so 3 is given out again once record 3 is
    // gone.
    QCOMPARE(h.text("numberBox"), QStringLiteral("3"));
}

void TestDatabaseEdit::deleteInTheMiddleKeepsTheGap()
{
    std::vector<QuestionRecord> items{fixture::item(1, 1, "1", "g"), fixture::item(2, 1, "7", "2"),
                                      fixture::item(3, 1, "a", "4")};
    DatabaseHarness h(items);
    h.start();
    h.click("nextButton");
    const QString deletedTopic = h.text("topicLabel");
    QCOMPARE(deletedTopic, withoutAccessKey(loadText(TextId::TopicPronouns, English)));

    h.click("deleteButton");
    // Numbers are not closed up: record 3 keeps its number.
    QCOMPARE(storedNumbers(h), (std::vector<int>{1, 3}));
    QCOMPARE(h.text("numberBox"), QStringLiteral("1"));
    QCOMPARE(h.text("sentenceBox"), items[0].sentence);
    // The screen shows record 1's text, yet the topic label still names the deleted record's
    // topic.
    QCOMPARE(h.text("topicLabel"), deletedTopic);
    h.click("nextButton");
    QCOMPARE(h.text("numberBox"), QStringLiteral("3"));
}

void TestDatabaseEdit::deleteRemovesNothingStored_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("shownAfter");
    QTest::addRow("before the first record") << QStringList{"previousButton"} << QString();
    // Last followed by Next moves past the end, where the number box is empty.
    QTest::addRow("after the last record") << QStringList{"lastButton", "nextButton"} << QString();
    // From record 2, New and then Delete discard the pending item and show record 1.
    QTest::addRow("new item being typed") << QStringList{"nextButton", "newButton"} << QStringLiteral("1");
}

void TestDatabaseEdit::deleteRemovesNothingStored()
{
    QFETCH(QStringList, before);
    QFETCH(QString, shownAfter);
    DatabaseHarness h(numbered({1, 2, 3}));
    h.start();
    for (const QString& b : before)
        h.click(b.toLatin1().constData());
    // Only the new-item row types a sentence; that text would reach the table if Delete left the
    // pending item behind.
    if (before.contains("newButton"))
        h.type("sentenceBox", QStringLiteral("a sentence to throw away"));
    // Snapshot of every stored row, compared after Delete and again after the moves that would
    // store any leftover item.
    const auto stored = h.rows();

    h.click("deleteButton");
    QVERIFY(h.rows() == stored);
    QCOMPARE(h.text("numberBox"), shownAfter);
    // Nothing is left over for a later move to store.
    h.click("lastButton");
    h.click("firstButton");
    QVERIFY(h.rows() == stored);
    QCOMPARE(h.services.beeps, 0);
}

void TestDatabaseEdit::topicWritesItsKeyPair_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("oldTopicGroup");
    QTest::addColumn<QString>("oldTopicKey");
    QTest::addColumn<QString>("topicGroup");
    QTest::addColumn<QString>("topicKey");
    QTest::addColumn<TextId>("topicName");
    // topicAction_6 writes the pair "1" and "g". Rows 14 and 22 write "7"/"2" and "a"/"4".
    QTest::addRow("reported speech") << 6 << "2" << "" << "1" << "g" << TextId::TopicReportedSpeech;
    // The key "2" is the same before and after, so only the group has to change.
    QTest::addRow("pronouns keep the second key") << 14 << "a" << "2" << "7" << "2" << TextId::TopicPronouns;
    QTest::addRow("comparatives") << 22 << "1" << "c" << "a" << "4" << TextId::TopicComparativeStructures;
}

void TestDatabaseEdit::topicWritesItsKeyPair()
{
    QFETCH(int, row);
    QFETCH(QString, oldTopicGroup);
    QFETCH(QString, oldTopicKey);
    QFETCH(QString, topicGroup);
    QFETCH(QString, topicKey);
    QFETCH(TextId, topicName);
    // Record 2 starts with the old pair; records 1 and 3 take fixture defaults.
    DatabaseHarness h({fixture::item(1), fixture::item(2, 1, oldTopicGroup, oldTopicKey), fixture::item(3)});
    h.start();
    h.click("nextButton");

    const QuestionRecord first = h.row(1);
    // Topic actions are named by their row number in the topic menu.
    h.trigger(QStringLiteral("topicAction_%1").arg(row).toLatin1().constData());
    QCOMPARE(h.row(2).topicGroup, topicGroup);
    QCOMPARE(h.row(2).topicKey, topicKey);
    QVERIFY(h.row(1) == first);
    QCOMPARE(h.text("topicLabel"), withoutAccessKey(loadText(topicName, English)));
    QCOMPARE(h.text("numberBox"), QStringLiteral("2"));
    // The check mark stays on the first item whatever is chosen.
    QVERIFY(h.window()->findChild<QAction*>("topicAction_0")->isChecked());
    QVERIFY(!h.window()->findChild<QAction*>(QStringLiteral("topicAction_%1").arg(row))->isChecked());
}

void TestDatabaseEdit::topicWhileNewIsPendingGoesToTheNewItem()
{
    DatabaseHarness h(numbered({1, 2}));
    h.start();
    h.click("nextButton");
    h.click("newButton");
    h.type("sentenceBox", QStringLiteral("Pending ... item."));

    // With a new item pending, the topic action first stores the item as number 3 and then writes
    // the "a"/"4" pair to it. Records 1 and 2 keep "g".
    h.trigger("topicAction_22");
    const QuestionRecord added = h.row(3);
    QCOMPARE(added.sentence, QStringLiteral("Pending ... item."));
    QCOMPARE(added.topicGroup, QStringLiteral("a"));
    QCOMPARE(added.topicKey, QStringLiteral("4"));
    for (int n : {1, 2})
        QCOMPARE(h.row(n).topicKey, QStringLiteral("g"));
    QCOMPARE(h.text("numberBox"), QStringLiteral("3"));
    QCOMPARE(h.text("topicLabel"), withoutAccessKey(loadText(TextId::TopicComparativeStructures, English)));

    // The item is stored: stepping away and back changes nothing more.
    const auto stored = h.rows();
    h.click("firstButton");
    h.click("lastButton");
    QVERIFY(h.rows() == stored);
    QCOMPARE(h.text("sentenceBox"), QStringLiteral("Pending ... item."));
}

void TestDatabaseEdit::refusedValueKeepsTheItemAndBeeps()
{
    DatabaseHarness h(numbered({1, 2}));
    h.start();
    const auto stored = h.rows();
    // "two" is refused as a level. The sentence edit shows that the whole edit is held back, not
    // only the refused field.
    h.type("levelBox", QStringLiteral("two"));
    h.type("sentenceBox", QStringLiteral("Edited ... sentence."));

    h.click("nextButton");
    // Each refused move beeps once and leaves the screen on record 1 with the typed text intact.
    QCOMPARE(h.services.beeps, 1);
    QVERIFY(h.rows() == stored);
    QCOMPARE(h.text("numberBox"), QStringLiteral("1"));
    QCOMPARE(h.text("levelBox"), QStringLiteral("two"));
    QCOMPARE(h.text("sentenceBox"), QStringLiteral("Edited ... sentence."));

    // Leaving is refused the same way; a good value then goes through.
    h.click("closeButton");
    QCOMPARE(h.services.beeps, 2);
    // The screen is still shown, so Close did not go through.
    QVERIFY(h.isShown(QStringLiteral("Database")));
    h.type("levelBox", QStringLiteral("3"));
    // With a valid level, Next stores both edits to record 1 and moves on to record 2.
    h.click("nextButton");
    QCOMPARE(h.row(1).level, 3);
    QCOMPARE(h.row(1).sentence, QStringLiteral("Edited ... sentence."));
    QCOMPARE(h.text("numberBox"), QStringLiteral("2"));
}

void TestDatabaseEdit::explanationIsShownAndEdited()
{
    std::vector<QuestionRecord> items = numbered({1, 2});
    // Only the first record carries an explanation, so the second must show an empty box.
    items[0].explanation = "The first one's reason.";
    DatabaseHarness h(items);
    h.start();
    QVERIFY(h.shown("explanationBox") && h.shown("explanationCaptionLabel"));
    QCOMPARE(h.text("explanationCaptionLabel"), QString("Explanation:"));
    QCOMPARE(h.text("explanationBox"), QString("The first one's reason."));
    h.type("explanationBox", "A better reason, typed here.");
    h.click("nextButton");
    QCOMPARE(h.text("explanationBox"), QString());   // the second has none
    h.type("explanationBox", "The second one's own.");
    // Moving to First stores the second record's explanation, as Next stored the first one's.
    h.click("firstButton");
    QCOMPARE(h.row(1).explanation, QString("A better reason, typed here."));
    QCOMPARE(h.row(2).explanation, QString("The second one's own."));
    // Editing the explanation leaves the other fields of the record as they were.
    QCOMPARE(h.row(1).sentence, items[0].sentence);
}

void TestDatabaseEdit::olderFileTakesNoExplanation()
{
    DatabaseHarness h(numbered({1, 2}));
    // Made older, then opened afresh, as a learner's old copy would be.
    h.ctx.screens.unload("Database");
    // Both tables, test1 and hiba1, lose their explanation column.
    fixture::alter(h.db, {"ALTER TABLE test1 DROP COLUMN explanation", "ALTER TABLE hiba1 DROP COLUMN explanation"});
    h.ctx.screens.show("Database");
    h.start();
    auto* box = h.window()->findChild<QPlainTextEdit*>("explanationBox");
    // The box stays visible but takes no input, and its placeholder tells why.
    QVERIFY(box->isVisible() && box->isReadOnly());
    QCOMPARE(box->placeholderText(), loadText(TextId::NoPlaceForExplanation, English));
    QVERIFY(h.services.messages.empty());   // the file itself can be written
    h.type("levelBox", "3");
    h.click("nextButton");
    QCOMPARE(h.row(1).level, 3);
    // Storing the level does not add the explanation column back.
    QVERIFY(!h.hasExplanations());
}

void TestDatabaseEdit::fontsChangeOnlyTheFocusedBox_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("started");
    QTest::addRow("sentence box") << true << true;
    QTest::addRow("cancel") << false << true;
    // Before Start, focus is on the start button, so the font must go to that button and leave the
    // sentence box alone.
    QTest::addRow("Start button, before Start") << true << false;
}

void TestDatabaseEdit::fontsChangeOnlyTheFocusedBox()
{
    QFETCH(bool, chosen);
    QFETCH(bool, started);
    DatabaseHarness h(numbered({1, 2}));
    auto* sentence = h.window()->findChild<QPlainTextEdit*>("sentenceBox");
    auto* option = h.window()->findChild<QLineEdit*>("fillerBoxA");
    QWidget* target = sentence;
    const QFont sentenceFont = sentence->font();
    const QFont optionFont = option->font();
    // The defaults are 12 points and bold; checking them first shows that the later "not bold"
    // comes from the pick.
    QCOMPARE(sentenceFont.pointSize(), 12);
    QVERIFY(sentenceFont.bold());
    if (started) {
        h.start();
        // QPlainTextEdit takes mouse input through its viewport, so clicking there gives the box
        // focus.
        QTest::mouseClick(sentence->viewport(), Qt::LeftButton);
    } else {
        target = h.window()->findChild<QWidget*>("startButton");
    }
    QCOMPARE(h.window()->focusWidget(), target);
    const QFont targetFont = target->font();

    QFont pick(QStringLiteral("DejaVu Sans"), 17);
    pick.setItalic(true);
    pick.setUnderline(true);
    pick.setStrikeOut(true);
    // With no font queued, the request ends as a cancel, and the font must stay as it was.
    if (chosen)
        h.services.queueFont(pick);
    h.trigger("fontsAction");
    // One request is made whether or not a font was chosen.
    QCOMPARE(h.services.fontRequests.size(), size_t(1));

    if (started)
        h.click("nextButton");
    const QFont now = target->font();
    if (chosen) {
        QCOMPARE(now.family(), pick.family());
        QCOMPARE(now.pointSize(), 17);
        // The pick has normal weight, which replaces the default bold.
        QVERIFY(!now.bold() && now.italic() && now.underline() && now.strikeOut());
    } else {
        QCOMPARE(now, targetFont);
    }
    // The option box keeps its font in every row.
    QCOMPARE(option->font(), optionFont);
    if (!started)
        QCOMPARE(sentence->font(), sentenceFont);
}

QTEST_MAIN(TestDatabaseEdit)
#include "tst_database_edit.moc"
