/*
 * Drives the database screen through DatabaseHarness over four fixture items. It covers the screen
 * before Start, leaving by Tasks actions or Close, unusable and read-only files, and stepping with
 * the navigation buttons past both ends. It also covers storing typed edits on the next move and
 * Find first or Find next with accepted and refused expressions. Each test builds its own harness;
 * message boxes, input prompts and beeps are read back from the harness services.
 */
#include "databaseharness.h"

#include "database/databaselogic.h"
#include "text/accesskey.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tq;
using tq::test::DatabaseHarness;

namespace {

// A topic's label, as the database screen shows it.
QString topic(TextId name, int langBase = English)
{
    // The localized topic text with its access-key marker removed.
    return withoutAccessKey(loadText(name, langBase));
}

// Items 1..4: levels 1, 2, 3, 2, each in a topic of its own.
std::vector<QuestionRecord> fourItems()
{
    // The tests expect these topic labels: 1 reported speech, 2 pronouns, 3 comparative
    // structures, 4 nouns.
    return {fixture::item(1, 1, "1", "g"), fixture::item(2, 2, "7", "2"), fixture::item(3, 3, "a", "4"),
            fixture::item(4, 2, "2", "x")};
}

} // namespace

class TestDatabaseBrowse : public QObject {
    Q_OBJECT

private slots:
    void loadShowsOnlyStartUnderLocalizedCaptions_data();
    void loadShowsOnlyStartUnderLocalizedCaptions();
    void tasksBeforeStartLeaveTheScreenOpen_data();
    void tasksBeforeStartLeaveTheScreenOpen();
    void startOnUnusableFileTellsAndStays_data();
    void startOnUnusableFileTellsAndStays();
    void readOnlyFileIsBrowsedWithoutTyping();
    void steppingToBothEndsAndBack();
    void typedChangeIsStoredByTheNextMove_data();
    void typedChangeIsStoredByTheNextMove();
    void findFirst_data();
    void findFirst();
    void findNextRunsOnToNoMatch();
    void leavingShowsTheTargetAndStoresTypedText_data();
    void leavingShowsTheTargetAndStoresTypedText();
};

void TestDatabaseBrowse::loadShowsOnlyStartUnderLocalizedCaptions_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("caption");
    // Only the part after "----" follows langBase; the "Tetraquiz English" prefix stays the same
    // in every row.
    QTest::addRow("English") << int(English) << QStringLiteral("Tetraquiz English  ----  Database");
    QTest::addRow("Hungarian") << int(Hungarian) << QStringLiteral("Tetraquiz English  ----  Adatbázis");
    QTest::addRow("French") << int(French) << QStringLiteral("Tetraquiz English  ----  Base de données");
}

void TestDatabaseBrowse::loadShowsOnlyStartUnderLocalizedCaptions()
{
    QFETCH(int, langBase);
    QFETCH(QString, caption);
    DatabaseHarness h(fourItems(), langBase);

    QCOMPARE(h.window()->windowTitle(), caption);
    QVERIFY(h.shown("startButton"));
    for (const char* hidden :
         {"numberBox", "sentenceBox", "topicLabel", "nextButton", "closeButton", "randomButton", "cancelButton"})
        QVERIFY2(!h.shown(hidden), hidden);
    QCOMPARE(h.window()->findChild<QPushButton*>("startButton")->text(), loadText(TextId::StartButton, langBase));
    QCOMPARE(h.window()->findChild<QAction*>("topicAction_6")->text(), loadText(TextId::TopicReportedSpeech, langBase));
    // The Tasks entry for the Database screen is disabled while that screen is open.
    QVERIFY(!h.window()->findChild<QAction*>("databaseAction")->isEnabled());
}

void TestDatabaseBrowse::tasksBeforeStartLeaveTheScreenOpen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addRow("Tetraquiz") << QStringLiteral("mainMenuAction");
    QTest::addRow("Practice") << QStringLiteral("practiceAction");
    QTest::addRow("Test") << QStringLiteral("testAction");
}

void TestDatabaseBrowse::tasksBeforeStartLeaveTheScreenOpen()
{
    QFETCH(QString, action);
    DatabaseHarness h(fourItems());
    // Before Start a Tasks action does not leave: the Database and Review screens stay shown, and
    // none of the targets gets loaded.
    h.trigger(action.toLatin1().constData());

    QVERIFY(h.isShown(QStringLiteral("Database")));
    for (const char* other : {"MainMenu", "Practice", "Test"})
        QVERIFY2(!h.isLoaded(QString::fromLatin1(other)), other);
    QVERIFY(h.isShown(QStringLiteral("Review")));
}

void TestDatabaseBrowse::startOnUnusableFileTellsAndStays_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextId>("text");
    QTest::addRow("missing") << "missing" << TextId::DatabaseFileMissing;
    QTest::addRow("foreign") << "foreign" << TextId::NotAQuestionDatabase;
    QTest::addRow("not a database at all") << "corrupt" << TextId::NotAQuestionDatabase;
}

void TestDatabaseBrowse::startOnUnusableFileTellsAndStays()
{
    QFETCH(QString, kind);
    QFETCH(TextId, text);
    DatabaseHarness h(fourItems());
    const QString name = QStringLiteral("unusable.mdb");
    // The missing case only builds a path and never creates the file. Unloading and showing again
    // makes the screen load anew with this path.
    h.ctx.state.databasePath = kind == "foreign" ? h.files.foreignDb(name)
                               : kind == "corrupt" ? h.files.corruptFile(name)
                                                   : h.files.path(name);
    h.ctx.screens.unload(QStringLiteral("Database"));
    h.ctx.screens.show(QStringLiteral("Database"));
    h.start();

    // One Stop message titled Database tells of the failure, and the screen stays on its Start
    // state.
    QCOMPARE(h.services.messages.size(), size_t(1));
    QCOMPARE(h.services.messages[0].prompt, testing::openFailureTold(text, English, h.files.path(name)));
    QCOMPARE(h.services.messages[0].style, int(Stop));
    QCOMPARE(h.services.messages[0].title, QStringLiteral("Database"));
    QVERIFY(h.shown("startButton"));
    QVERIFY(!h.shown("numberBox"));
}

void TestDatabaseBrowse::readOnlyFileIsBrowsedWithoutTyping()
{
    DatabaseHarness h(fourItems());
    h.ctx.state.databasePath = h.files.readOnlyCopy(h.db, QStringLiteral("readonly.mdb"));
    h.ctx.screens.unload(QStringLiteral("Database"));
    h.ctx.screens.show(QStringLiteral("Database"));
    h.start();

    QCOMPARE(h.services.messages.size(), size_t(1));
    // A read-only file gets one Exclamation warning, but browsing goes on.
    QCOMPARE(h.services.messages[0].prompt, loadText(TextId::DatabaseNotWritable, English));
    QCOMPARE(h.services.messages[0].style, int(Exclamation));
    h.type("sentenceBox", QStringLiteral("lost?"));
    // Typing has no effect, and Next still moves.
    QCOMPARE(h.text("sentenceBox"), fourItems()[0].sentence);
    h.click("nextButton");
    QCOMPARE(h.text("numberBox"), QStringLiteral("2"));
}

void TestDatabaseBrowse::steppingToBothEndsAndBack()
{
    DatabaseHarness h(fourItems());
    h.start();
    QVERIFY(!h.shown("startButton"));
    QVERIFY(h.shown("numberBox") && h.shown("findNextButton") && h.shown("topicLabel"));
    // After Start the browse controls appear, but the topic group and key boxes stay hidden.
    QVERIFY(!h.shown("topicGroupBox") && !h.shown("topicKeyBox"));
    QCOMPARE(h.text("numberBox"), QStringLiteral("1"));
    QCOMPARE(h.text("topicLabel"), topic(TextId::TopicReportedSpeech));

    // Before the first record: empty boxes, the label keeps the last topic,
    // First is guarded and does nothing, Next brings the first item back.
    struct Step { const char* button; QString number; QString label; };
    // Trace: Previous from 1 goes before the first record, where First does nothing and Next
    // brings back 1. Next gives 2 and Last gives 4. Next goes past the end, where Last also does
    // nothing, and then Previous gives 4 and 3, and First gives 1.
    const Step road[] = {
        {"previousButton", QString(), topic(TextId::TopicReportedSpeech)},
        {"firstButton", QString(), topic(TextId::TopicReportedSpeech)},
        {"nextButton", QStringLiteral("1"), topic(TextId::TopicReportedSpeech)},
        {"nextButton", QStringLiteral("2"), topic(TextId::TopicPronouns)},
        {"lastButton", QStringLiteral("4"), topic(TextId::TopicNouns)},
        {"nextButton", QString(), topic(TextId::TopicNouns)},
        {"lastButton", QString(), topic(TextId::TopicNouns)},
        {"previousButton", QStringLiteral("4"), topic(TextId::TopicNouns)},
        {"previousButton", QStringLiteral("3"), topic(TextId::TopicComparativeStructures)},
        {"firstButton", QStringLiteral("1"), topic(TextId::TopicReportedSpeech)},
    };
    for (const Step& s : road) {
        h.click(s.button);
        QCOMPARE(h.text("numberBox"), s.number);
        QCOMPARE(h.text("topicLabel"), s.label);
        // An empty number means no current record, so the sentence box must be blank too.
        if (s.number.isEmpty())
            QCOMPARE(h.text("sentenceBox"), QString());
    }
    // None of these steps, including the ones that do nothing, beeps.
    QCOMPARE(h.services.beeps, 0);
}

void TestDatabaseBrowse::typedChangeIsStoredByTheNextMove_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addRow("sentence") << "sentenceBox" << "sentence" << "She ... home." << QVariant("She ... home.");
    // The level is stored as the number 3 but compared as text through QString::number.
    QTest::addRow("level") << "levelBox" << "level" << "3" << QVariant(3);
    // The answer box takes a letter outside A to D without checking it.
    QTest::addRow("letter, unchecked") << "answerBox" << "answer" << "Q" << QVariant("Q");
}

void TestDatabaseBrowse::typedChangeIsStoredByTheNextMove()
{
    QFETCH(QString, box);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    DatabaseHarness h(fourItems());
    h.start();
    // The stored item's field this box edits.
    const auto storedField = [&field](const QuestionRecord& item) {
        return field == "sentence" ? item.sentence : field == "level" ? QString::number(item.level) : item.answer;
    };
    // Record 2 is captured before typing so the move can be shown to write only record 1.
    const QuestionRecord second = h.row(2);
    h.type(box.toLatin1().constData(), typed);
    // Typing alone stores nothing.
    QVERIFY(storedField(h.row(1)) != stored.toString());

    h.click("nextButton");
    QCOMPARE(storedField(h.row(1)), stored.toString());
    QVERIFY(h.row(2) == second);
    h.click("previousButton");
    // Going back shows the stored value in the box.
    QCOMPARE(h.text(box.toLatin1().constData()), typed);
}

void TestDatabaseBrowse::findFirst_data()
{
    QTest::addColumn<QStringList>("answers");      // empty: Cancel
    QTest::addColumn<QString>("number");           // record shown afterwards
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("beeps");

    // The search starts on item 2.
    QTest::addRow("proposed answer") << QStringList{"sorszam = 1"} << "1" << topic(TextId::TopicReportedSpeech) << 0;
    // Text values need single or double quotes, and two conditions can be joined with And. Find
    // first searches from the start, so sorszam = 1 is found even though the cursor is on 2.
    QTest::addRow("single quotes") << QStringList{"a = 'ALPHA3'"} << "3"
                                   << topic(TextId::TopicComparativeStructures) << 0;
    QTest::addRow("double quotes") << QStringList{"felelet1 = \"Sentence 4 has a alpha4 here.\""} << "4"
                                   << topic(TextId::TopicNouns) << 0;
    QTest::addRow("two fields") << QStringList{"szint = 2 And sorszam > 2"} << "4" << topic(TextId::TopicNouns) << 0;
    // A well-formed expression with no match beeps once, shows one message and leaves the cursor
    // on 2.
    QTest::addRow("no match") << QStringList{"sorszam = 99"} << "2" << topic(TextId::TopicPronouns) << 1;
    QTest::addRow("cancel") << QStringList{} << "2" << topic(TextId::TopicPronouns) << 0;
    // Malformed expressions, unknown fields, unquoted text, extra statements, Or and quote tricks
    // are all refused without a beep or message, and the cursor stays on 2.
    QTest::addRow("malformed") << QStringList{"sorszam ="} << "2" << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("unknown field") << QStringList{"nosuch = 1"} << "2" << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("unquoted text") << QStringList{"a = alpha3"} << "2" << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("statement") << QStringList{"sorszam = 1; DELETE FROM test1"} << "2"
                               << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("or") << QStringList{"sorszam = 9 Or 1 = 1"} << "2" << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("quote break") << QStringList{"a = '' OR '1'='1' --'"} << "2" << topic(TextId::TopicPronouns) << 0;
    QTest::addRow("drop") << QStringList{"sorszam = 1); DROP TABLE test1; --"} << "2"
                          << topic(TextId::TopicPronouns) << 0;
}

void TestDatabaseBrowse::findFirst()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, number);
    QFETCH(QString, label);
    QFETCH(int, beeps);
    DatabaseHarness h(fourItems());
    h.start();
    // Moving to 2 first lets a refused or failed search be seen to leave the cursor where it was.
    h.click("nextButton");
    // The file's bytes are kept so the test can check that no search, refused or not, changes the
    // file.
    const QByteArray before = fixture::fileBytes(h.db);
    for (const QString& a : answers)
        h.services.queueInput(a);

    h.click("findFirstButton");
    QCOMPARE(h.services.inputs.size(), size_t(1));
    QCOMPARE(h.services.inputs[0].prompt, loadText(TextId::SearchPrompt, English));
    QCOMPARE(h.services.inputs[0].title, QStringLiteral("Database"));
    QCOMPARE(h.services.inputs[0].defaultText, QStringLiteral("sorszam = 1"));
    QCOMPARE(h.text("numberBox"), number);
    QCOMPARE(h.text("topicLabel"), label);
    QCOMPARE(h.services.beeps, beeps);
    // Every beep comes with one message box, and refused expressions produce neither.
    QCOMPARE(h.services.messages.size(), size_t(beeps));
    QCOMPARE(fixture::fileBytes(h.db), before);

    // Find next goes on with the same expression; after Cancel or a malformed
    // one it does nothing at all.
    if (beeps == 0 && number == "2") {
        h.click("findNextButton");
        QCOMPARE(h.text("numberBox"), number);
        QCOMPARE(h.services.beeps, 0);
        QVERIFY(h.services.messages.empty());
    }
}

void TestDatabaseBrowse::findNextRunsOnToNoMatch()
{
    DatabaseHarness h(fourItems());
    h.start();
    h.click("findNextButton");      // before any Find first: nothing
    QCOMPARE(h.text("numberBox"), QStringLiteral("1"));
    QCOMPARE(h.services.beeps, 0);

    // szint = 2 matches items 2 and 4, so Find first lands on 2 and Find next lands on 4.
    h.services.queueInput(QStringLiteral("szint = 2"));
    h.click("findFirstButton");
    QCOMPARE(h.text("numberBox"), QStringLiteral("2"));
    h.click("findNextButton");
    QCOMPARE(h.text("numberBox"), QStringLiteral("4"));
    QCOMPARE(h.text("topicLabel"), topic(TextId::TopicNouns));
    QCOMPARE(h.services.beeps, 0);

    // Nothing after 4 matches, so the search beeps, shows one SearchNoMatch warning and stays on
    // 4.
    h.click("findNextButton");
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.services.messages.size(), size_t(1));
    QCOMPARE(h.services.messages[0].prompt, loadText(TextId::SearchNoMatch, English));
    QCOMPARE(h.services.messages[0].style, int(Exclamation));
    QCOMPARE(h.services.messages[0].title, QStringLiteral("Database"));
    QCOMPARE(h.text("numberBox"), QStringLiteral("4"));
    QCOMPARE(h.text("topicLabel"), topic(TextId::TopicNouns));
}

void TestDatabaseBrowse::leavingShowsTheTargetAndStoresTypedText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("isButton");
    QTest::addColumn<QString>("target");
    QTest::addRow("Close") << "closeButton" << true << "MainMenu";
    QTest::addRow("Tasks Tetraquiz") << "mainMenuAction" << false << "MainMenu";
    QTest::addRow("Tasks Practice") << "practiceAction" << false << "Practice";
    QTest::addRow("Tasks Test") << "testAction" << false << "Test";
}

void TestDatabaseBrowse::leavingShowsTheTargetAndStoresTypedText()
{
    QFETCH(QString, how);
    QFETCH(bool, isButton);
    QFETCH(QString, target);
    DatabaseHarness h(fourItems());
    h.start();
    h.click("nextButton");
    // The text goes into field a of record 2, the current record, and is never moved away from
    // before leaving.
    h.type("fillerBoxA", QStringLiteral("typed before leaving"));
    if (isButton)
        h.click(how.toLatin1().constData());
    else
        h.trigger(how.toLatin1().constData());

    QVERIFY(!h.isLoaded(QStringLiteral("Database")));
    QVERIFY(h.isShown(target));
    // Leaving for Test hides Review, while the other targets leave it shown.
    QCOMPARE(h.isShown(QStringLiteral("Review")), target != QStringLiteral("Test"));
    // Leaving stores the typed text even though no navigation button was pressed.
    QCOMPARE(h.row(2).a, QStringLiteral("typed before leaving"));

    // The next opening starts afresh from its load.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    h.ctx.screens.show(QStringLiteral("Database"));
    QVERIFY(h.shown("startButton") && !h.shown("numberBox"));
    h.start();
    // The reopened screen begins at its Start state, and Start goes to record 1 again rather than
    // to record 2.
    QCOMPARE(h.text("numberBox"), QStringLiteral("1"));
}

QTEST_MAIN(TestDatabaseBrowse)
#include "tst_database_browse.moc"
