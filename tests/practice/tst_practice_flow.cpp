// The Practice screen as a learner meets it: opening, Start, answering,
// Solution, Next in both orders, leaving, and files that hold nothing to practise.
#include "practicebench.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/storednames.h"
#include "text/texttable.h"

#include <QRadioButton>
#include <QTest>

using namespace tq;
using namespace tq::test;

namespace {

// Items on the given numbers with fixture::item's defaults for everything else.
std::vector<QuestionRecord> numbered(std::initializer_list<int> numbers)
{
    std::vector<QuestionRecord> rows;
    for (int n : numbers)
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
    // Only the last part of the caption follows the language. The program part stays the same in
    // all four languages.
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
    // The window offers no title-bar close button, so leaving must go through Close or the Tasks
    // menu.
    QVERIFY(!(b.window()->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(b.find<QPushButton>("startButton")->text(), loadText(TextId::StartButton, langBase));
    QCOMPARE(b.action("topicAction_7")->text(), loadText(TextId::TopicPassiveVoice, langBase));
    QCOMPARE(b.action("startingPointMenu")->text(), loadText(TextId::StartingPointMenu, langBase));

    // Waiting: only Start and Close; nothing is shown or marked yet.
    QVERIFY(b.shown("startButton") && b.shown("closeButton"));
    for (const char* hidden : {"solutionButton", "sequentialNextButton", "randomNextButton", "firstButton",
                               "lastButton", "answerFrame", "sentenceLabel", "fillerLabelA", "rightBox",
                               "wrongBox", "itemNumberLabel", "recordNumberLink", "levelLabel", "topicLabel",
                               "positionLabel", "browseCaptionLabel"})
        QVERIFY2(!b.shown(hidden), hidden);
    // The four levels and 23 topics start unmarked, and no starting point is checked either, as
    // the loop below checks.
    QVERIFY(b.marked("levelAction", 4).isEmpty());
    QVERIFY(b.marked("topicAction", 23).isEmpty());
    for (const QAction* point : b.window()->findChildren<QAction*>())
        QVERIFY2(!point->objectName().startsWith("startingPointAction_") || !point->isChecked(),
                 qPrintable(point->objectName()));
    QVERIFY(!b.action("parametersMenu")->isEnabled());
    QVERIFY(!b.action("databaseAction")->isEnabled());
    QVERIFY(!b.action("practiceAction")->isEnabled());
    QVERIFY(b.action("testAction")->isEnabled());
    // The fourth level entry exists but is both hidden and disabled.
    QVERIFY(!b.action("levelAction_3")->isVisible() && !b.action("levelAction_3")->isEnabled());
    QVERIFY(b.services.messages.empty());
}

void TestPracticeFlow::unusableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextId>("message");
    // Only the unlevelled bank has an item that Start can show, because Start ignores the level.
    QTest::addColumn<bool>("itemAtStart");   // Start draws from the whole bank, levelled or not
    QTest::addRow("missing file") << "missing" << TextId::DatabaseFileMissing << false;
    QTest::addRow("another program's database") << "foreign" << TextId::NotAQuestionDatabase << false;
    QTest::addRow("not a database at all") << "corrupt" << TextId::NotAQuestionDatabase << false;
    QTest::addRow("no items") << "empty" << TextId::DatabaseEmpty << false;
    QTest::addRow("no item with a level") << "unlevelled" << TextId::SelectionEmpty << true;
}

void TestPracticeFlow::unusableFiles()
{
    QFETCH(QString, kind);
    QFETCH(TextId, message);
    QFETCH(bool, itemAtStart);
    PracticeBench b;
    // An item with level 0, so the file holds items but none with a level.
    QuestionRecord unlevelled = fixture::item(1, 0);
    const QString path = kind == "missing"  ? b.files.path("en_data1.mdb")
                         : kind == "foreign" ? b.files.foreignDb("en_data1.mdb")
                         : kind == "corrupt" ? b.files.corruptFile("en_data1.mdb")
                         : kind == "empty"   ? b.files.questionDb("en_data1.mdb", {})
                                             : b.files.questionDb("en_data1.mdb", {unlevelled});
    b.open(path);

    QVERIFY(b.window());
    // Opening tells exactly one message, built for English because open() defaults to language
    // base 16.
    QCOMPARE(b.textsTold(), QList<TextId>{message});
    QCOMPARE(b.services.messages.front().prompt, testing::openFailureTold(message, English, path));
    QCOMPARE(b.services.messages.front().style, 48);
    QCOMPARE(b.services.messages.front().title, "Practice");
    // Start shows no item where there is none, and says again why; a key
    // judges nothing.
    b.click("startButton");
    // With an item, Start shows it and tells nothing new. Otherwise Start repeats the same message
    // and the waiting controls stay.
    if (itemAtStart) {
        QVERIFY(b.shown("sentenceLabel") && b.shown("randomNextButton"));
        QCOMPARE(b.textsTold(), QList<TextId>{message});
    } else {
        QCOMPARE(b.textsTold(), (QList<TextId>{message, message}));
        QVERIFY(b.shown("startButton"));
        for (const char* control : {"itemNumberLabel", "sentenceLabel", "answerFrame", "randomNextButton"})
            QVERIFY2(!b.shown(control), control);
        // Typing a choice with no item on screen lights neither box.
        b.type("a");
        QVERIFY(!b.shown("rightBox") && !b.shown("wrongBox"));
    }
    const std::size_t told = b.services.messages.size();
    b.click("closeButton");
    QCOMPARE(b.services.messages.size(), told);
    QVERIFY(b.windowOf("MainMenu")->isVisible());
}

void TestPracticeFlow::randomStart()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(5)));
    // Two queued values: 0.5 picks item 3 of the five at Start, and 0.0 picks item 1 at Next.
    b.services.rng.queueDraws({0.5, 0.0});
    b.click("startButton");

    QVERIFY(b.shown("randomNextButton") && !b.shown("sequentialNextButton"));
    for (const char* hidden : {"startButton", "firstButton", "previousButton", "browseNextButton",
                               "lastButton", "browseCaptionLabel"})
        QVERIFY2(!b.shown(hidden), hidden);
    for (const char* visible : {"solutionButton", "answerFrame", "sentenceLabel", "fillerLabelB",
                                "letterLabelA", "itemNumberLabel", "recordNumberLink"})
        QVERIFY2(b.shown(visible), visible);
    QVERIFY(!b.action("startingPointMenu")->isEnabled());
    QCOMPARE(b.text("itemNumberLabel"), "1");
    // Texts drawn at random are shown after one leading blank.
    QCOMPARE(b.text("sentenceLabel"), " Sentence 3 has a ... here.");
    QCOMPARE(b.text("fillerLabelA"), " alpha3");
    QCOMPARE(b.text("fillerLabelD"), " delta3");
    QCOMPARE(b.shownNumber(), "3");

    b.click("randomNextButton");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("itemNumberLabel"), "2");
    // Start and Next each reseed once, giving two reseeds.
    QCOMPARE(b.services.rng.reseeds, 2);
}

void TestPracticeFlow::randomPick_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("shown");   // empty: the pick ends without an item
    QTest::addRow("gaps are never drawn: lowest") << QList<int>{2, 5, 9} << 0.0 << "2";
    QTest::addRow("gaps are never drawn: middle") << QList<int>{2, 5, 9} << 0.375 << "5";
    // 0.5 falls on 6, a gap: the rest of the draw (0) picks from 2, 5 and 9.
    QTest::addRow("a draw on a gap goes on among the items") << QList<int>{2, 5, 9} << 0.5 << "2";
    // Each row opens a bank holding only the listed numbers, so every other number in its range is
    // a gap.
    QTest::addRow("gaps are never drawn: highest") << QList<int>{2, 5, 9} << 0.9 << "9";
    QTest::addRow("numbers below 1 are not drawn") << QList<int>{-3, 0, 4} << 0.1 << "4";
    // With no number of 1 or more, the pick ends and no item number is shown.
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
    b.click("startButton");
    QCOMPARE(b.shownNumber(), shown);
    // A pick that lands on a gap still uses only the one queued value. deletedItemIsNotPicked, by
    // contrast, takes a second value.
    QCOMPARE(b.services.rng.draws, 1);
}

void TestPracticeFlow::highestNumberFollowsTheFile()
{
    PracticeBench b;
    const QString small = b.files.questionDb("en_data1.mdb", numbered({1, 2, 3}));
    const QString large = b.files.questionDb("en_data2.mdb", numbered({1, 4, 7, 10}));
    b.open(small);
    // 0.99 reaches the top of each bank: 3 in the first file, then 10 in the second. This shows
    // the upper bound is read from the file opened, not kept from the first.
    b.services.rng.queueDraws({0.99});
    b.click("startButton");
    QCOMPARE(b.shownNumber(), "3");
    b.click("closeButton");

    b.open(large);
    b.services.rng.queueDraws({0.99});
    b.click("startButton");
    QCOMPARE(b.shownNumber(), "10");
}

void TestPracticeFlow::deletedItemIsNotPicked()
{
    PracticeBench b;
    const QString path = b.files.questionDb("en_data1.mdb", numbered({1, 2, 3}));
    b.open(path);
    b.services.rng.queueDraws({0.0});
    b.click("startButton");
    QCOMPARE(b.shownNumber(), "1");
    {
        // Deletes item 3 through a separate connection while the screen is open. The block closes
        // that table before Next reads the file.
        auto table = Database::open(path)->openTable(stored::questionTable);
        table->setIndex(stored::number);
        table->seek("=", 3);
        table->deleteRecord();
    }
    // The first draw falls on the deleted item; the pick draws again among
    // the items that are left.
    b.services.rng.queueDraws({0.9, 0.6});
    b.click("randomNextButton");
    QCOMPARE(b.shownNumber(), "2");
    // The item number counts items shown, so it is 2 here even though the number shown is 2 by
    // chance.
    QCOMPARE(b.text("itemNumberLabel"), "2");
}

// Every item's right option is A. Only lower-case letters a to d judge, the last key decides which
// box is lit, and noAnswerButton stays checked when nothing is chosen.
void TestPracticeFlow::answering_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("box");        // the lit box, or empty
    QTest::addColumn<QString>("selected");
    QTest::addRow("right key") << true << "a" << "" << "rightBox" << "answerButtonA";
    QTest::addRow("wrong key") << true << "c" << "" << "wrongBox" << "answerButtonC";
    QTest::addRow("wrong, then right") << true << "da" << "" << "rightBox" << "answerButtonA";
    QTest::addRow("right, then wrong") << true << "ab" << "" << "wrongBox" << "answerButtonB";
    QTest::addRow("upper case is left alone") << true << "A" << "" << "" << "noAnswerButton";
    QTest::addRow("click on the right option")
        << true << "" << "answerButtonA" << "rightBox" << "answerButtonA";
    QTest::addRow("click on a wrong option")
        << true << "" << "answerButtonD" << "wrongBox" << "answerButtonD";
    QTest::addRow("a key before Start: no item, nothing lit") << false << "a" << "" << "" << "noAnswerButton";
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
        b.click("startButton");
    b.type(keys);
    if (!clicked.isEmpty())
        QTest::mouseClick(b.find<QRadioButton>(clicked), Qt::LeftButton);

    QCOMPARE(b.shown("rightBox"), box == "rightBox");
    QCOMPARE(b.shown("wrongBox"), box == "wrongBox");
    QVERIFY(b.find<QRadioButton>(selected)->isChecked());
    // After any judged answer, focus moves to the random Next button so Enter goes on.
    if (started && !box.isEmpty())
        QCOMPARE(b.window()->focusWidget(), b.find("randomNextButton"));
}

void TestPracticeFlow::solution()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(2)));
    // 0.0 picks item 1 at Start, and 0.9 picks item 2 at Next.
    b.services.rng.queueDraws({0.0, 0.9});
    b.click("startButton");
    b.type("c");
    b.click("solutionButton");
    QVERIFY(b.shown("solutionSentenceLabel") && b.shown("solutionLetterLabel"));
    QCOMPARE(b.text("solutionSentenceLabel"), "Sentence 1 has a alpha1 here.");
    QCOMPARE(b.text("solutionLetterLabel"), "A");
    QCOMPARE(b.window()->focusWidget(), b.find("randomNextButton"));

    b.click("randomNextButton");
    QCOMPARE(b.shownNumber(), "2");
    for (const char* hidden : {"solutionSentenceLabel", "solutionLetterLabel", "rightBox", "wrongBox"})
        QVERIFY2(!b.shown(hidden), hidden);
    // Next clears the solution, both boxes and the chosen option.
    QVERIFY(b.find<QRadioButton>("noAnswerButton")->isChecked());
}

void TestPracticeFlow::sequentialNextRestarts()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", numbered({1, 2, 3})));
    // With a topic chosen, Start runs the items in number order with the browsing strip instead of
    // random picks.
    b.trigger("topicAction_1");
    b.click("startButton");
    QVERIFY(b.shown("sequentialNextButton") && !b.shown("randomNextButton"));
    QVERIFY(b.shown("firstButton") && b.shown("browseCaptionLabel"));
    QCOMPARE(b.window()->focusWidget(), b.find("sequentialNextButton"));
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("itemNumberLabel"), "1");

    // Enter acts on the focused sequential Next button.
    b.enter();
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("positionLabel"), "2");
    b.click("sequentialNextButton");
    QCOMPARE(b.shownNumber(), "3");
    QCOMPARE(b.text("itemNumberLabel"), "3");
    QVERIFY(b.services.messages.empty());

    // Past the last item: the restart message, then the first item under
    // the same item number.
    b.click("sequentialNextButton");
    // Going past the last item tells the restart message once and shows item 1 again. The item
    // number stays at 3 and goes on counting, while the position starts again at 1 of 3.
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::ExerciseRestarts});
    QCOMPARE(b.services.messages.back().style, 16);
    QCOMPARE(b.services.messages.back().title, "Practice");
    QCOMPARE(b.shownNumber(), "1");
    QCOMPARE(b.text("itemNumberLabel"), "3");
    QCOMPARE(b.text("positionLabel"), "1");
    QCOMPARE(b.text("totalLabel"), "3");
    b.click("sequentialNextButton");
    QCOMPARE(b.shownNumber(), "2");
    QCOMPARE(b.text("itemNumberLabel"), "4");
}

void TestPracticeFlow::leaving_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::addRow("Close") << "closeButton" << "MainMenu";
    QTest::addRow("Tasks: Tetraquiz") << "mainMenuAction" << "MainMenu";
    // Going to Test leaves a Review window loaded but hidden, as checked below.
    QTest::addRow("Tasks: Test") << "testAction" << "Test";
}

void TestPracticeFlow::leaving()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(3)));
    b.click("startButton");
    QVERIFY(!b.action("startingPointMenu")->isEnabled());
    if (how.endsWith("Button"))
        b.click(how);
    else
        b.trigger(how);

    // The Practice window is gone in every case, not just hidden.
    QVERIFY(!b.window());
    QVERIFY(b.windowOf(target)->isVisible());
    if (target == "Test") {
        QVERIFY(b.windowOf("Review"));
        QVERIFY(!b.windowOf("Review")->isVisible());
    }
    // The next opening starts from the design values again.
    b.open(b.ctx.state.databasePath);
    QVERIFY(b.shown("startButton") && !b.shown("randomNextButton") && !b.shown("sentenceLabel"));
    QVERIFY(b.action("startingPointMenu")->isEnabled());
}

QTEST_MAIN(TestPracticeFlow)
#include "tst_practice_flow.moc"
