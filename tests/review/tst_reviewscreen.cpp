#include "review/register.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "data/database.h"
#include "data/filecheck.h"
#include "data/recordset.h"
#include "data/storednames.h"
#include "fixture.h"
#include "screenharness.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace tq;

// Registers the vector of failed-item records with the meta-type system, so that QTest::addColumn
// and QFETCH can carry whole hiba1 contents as one data column in nothingToReview_data.
Q_DECLARE_METATYPE(std::vector<tq::FailedItemRecord>)

namespace {

// The review on a database file whose hiba1 holds the placeholder and three
// failed items, with the Test screen standing in below it.
// The results file goes beside the question database files, as in the program.
struct Harness : testing::ScreenHarness {
    // Path of the database the screen works on; tests reopen it by this path to append, alter or
    // read rows behind the screen.
    QString db;

    // Delegates with an empty path, so a fresh file is built; by default it holds the placeholder
    // and three failed items.
    explicit Harness(const std::vector<FailedItemRecord>& failed = threeFailed())
        : Harness(QString(), failed)
    {
    }
    // On `path` when one is given, else on a file with `failed` in hiba1;
    // `beforeOpening` runs once the file is there (a lock, say).
    Harness(const QString& path, const std::vector<FailedItemRecord>& failed,
            const std::function<void(const QString&)>& beforeOpening = {})
        : ScreenHarness("Review")
    {
        // An empty path builds review.mdb from fixture::items(1) and the failed rows; a given path
        // is used as it stands, as with the hostile files in unusableTableAtStart.
        db = path.isEmpty() ? files.questionDb("review.mdb", fixture::items(1), failed) : path;
        // The hook runs before the state is filled and the screens open, so a lock placed here is
        // already held when Start first reads the table.
        if (beforeOpening)
            beforeOpening(db);
        ctx.state.langBase = English;
        ctx.state.databasePath = db;
        registerReviewScreens(ctx);
        testing::addStandIns(ctx, {"Test"});
        ctx.screens.show(QStringLiteral("Test"));
        ctx.screens.show(QStringLiteral("Review"));
    }

    // Four rows in order: the placeholder, then S1 to S3 with guesses A, 0 and C. Only S1 to S3
    // are listed, so the position reads 1/3 up to 3/3.
    static std::vector<FailedItemRecord> threeFailed()
    {
        return {placeholderFailedItem(), fixture::failedItem("A", "S1"), fixture::failedItem("0", "S2"),
                fixture::failedItem("C", "S3")};
    }

    // Joins the two labels as the tests write them, e.g. "2/3" on the second of three listed
    // items.
    QString position() const { return text("positionLabel") + "/" + text("failedCountLabel"); }
    // Reads hiba1 afresh from the file in table order, so the list shows what Close really
    // deleted, not what the screen holds.
    QStringList sentences() const
    {
        QStringList out;
        for (const FailedItemRecord& row : fixture::storedFailedItems(db))
            out << row.sentence;
        return out;
    }
};

// Writes one row with guess D, answer B and the given sentence straight into the table, outside
// the screen, to test when the screen reads hiba1.
void appendFailedItem(const QString& db, const QString& sentence)
{
    auto rs = Database::open(db)->openTable(stored::failedTable);
    rs->addNew();
    rs->setField(stored::guess, "D");
    rs->setField(stored::sentence, sentence);
    rs->setField(stored::answer, "B");
    rs->update();
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestReviewScreen : public QObject {
    Q_OBJECT

private slots:
    void replayOfThreeFailedItems();
    void browsingNeverReachesThePlaceholder_data();
    void browsingNeverReachesThePlaceholder();
    void newTryAndSolution();
    void closeDeletesOnlyTheShownItems_data();
    void closeDeletesOnlyTheShownItems();
    void startReadsTheTableAgain();
    void aRefusedDeleteKeepsEveryItem();
    void nothingToReview_data();
    void nothingToReview();
    void foreignTableWithoutPlaceholder();
    void unusableTableAtStart_data();
    void unusableTableAtStart();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
};

// Before Start only Start and Close show. Each Next moves one item, and the item number follows
// the replay position. One Next past S3 gives a single message and brings back the opening
// buttons, with Start renamed and focused; pressing it replays from S1.
void TestReviewScreen::replayOfThreeFailedItems()
{
    Harness h;
    QVERIFY(h.shown("startButton") && h.shown("closeButton"));
    QVERIFY(!h.shown("nextButton") && !h.shown("answerFrame") && !h.shown("sentenceLabel"));
    QCOMPARE(h.window()->windowTitle(), QString("Tetraquiz English  ----  Failed items"));

    h.click("startButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S1"));
    QCOMPARE(h.position(), QString("1/3"));
    QCOMPARE(h.text("itemNumberLabel"), QString("1"));
    QCOMPARE(h.text("guessLabel"), QString("A"));

    // Enter presses the replay's Next.
    QTest::keyClick(h.window(), Qt::Key_Return);
    QCOMPARE(h.text("sentenceLabel"), QString("S2"));
    QCOMPARE(h.position(), QString("2/3"));
    // The log keeps "0" for a guess without a letter; the learner reads a word.
    QCOMPARE(h.text("guessLabel"), h.ctx.text(TextId::NoLetterChosen));
    h.click("nextButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S3"));
    QCOMPARE(h.position(), QString("3/3"));
    QCOMPARE(h.text("itemNumberLabel"), QString("3"));
    QVERIFY(h.services.messages.empty());

    h.click("nextButton");
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, QString("You have reached the last item."));
    QCOMPARE(h.services.messages[0].style, 64);
    QCOMPARE(h.services.messages[0].title, h.ctx.text(TextId::FailedItems));
    QVERIFY(h.shown("startButton") && h.shown("closeButton"));
    QCOMPARE(h.find<QPushButton>("startButton")->text(), h.ctx.text(TextId::RestartButton));
    QCOMPARE(h.window()->focusWidget(), h.find("startButton"));
    for (const char* gone : {"firstButton", "previousButton", "nextButton", "browseNextButton", "lastButton",
                             "solutionButton", "answerFrame", "sentenceLabel", "guessLabel"})
        QVERIFY2(!h.shown(gone), gone);

    h.click("startButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S1"));
    QCOMPARE(h.position(), QString("1/3"));
    QCOMPARE(h.text("itemNumberLabel"), QString("1"));
}

// Each row lists buttons clicked in turn after Start and the sentence expected at the end. First
// and last clamp rather than wrap: repeated Previous stays on S1, repeated Next on S3.
void TestReviewScreen::browsingNeverReachesThePlaceholder_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("sentence");

    QTest::addRow("first") << QStringList{"browseNextButton", "firstButton"} << "S1";
    QTest::addRow("previous on the first") << QStringList{"previousButton", "previousButton"} << "S1";
    QTest::addRow("first from the first") << QStringList{"firstButton", "previousButton"} << "S1";
    QTest::addRow("last") << QStringList{"lastButton"} << "S3";
    QTest::addRow("next on the last") << QStringList{"lastButton", "browseNextButton", "browseNextButton"} << "S3";
    QTest::addRow("previous from the last") << QStringList{"lastButton", "previousButton"} << "S2";
    QTest::addRow("next") << QStringList{"browseNextButton"} << "S2";
}

void TestReviewScreen::browsingNeverReachesThePlaceholder()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, sentence);

    Harness h;
    h.click("startButton");
    for (const QString& b : buttons) {
        h.click(b);
        // Checked after every click, not only at the end, so the placeholder is never reached even
        // for a moment.
        QVERIFY(h.text("sentenceLabel").startsWith("S"));
        QVERIFY(h.text("positionLabel").toInt() >= 1);
    }
    QCOMPARE(h.text("sentenceLabel"), sentence);
    // With sentences S1 to S3 the digit after S equals the position, so ending on S2 must read
    // position 2.
    QCOMPARE(h.text("positionLabel"), sentence.mid(1));
    QCOMPARE(h.text("itemNumberLabel"), QString("1"));   // browsing does not count
}

// Lower-case letters are tries. On S1, whose solution letter is B, 'a' lights wrongBox and 'b'
// rightBox, while 'B' changes nothing. Solution shows the letter and sentence; moving on by
// browsing or by Next hides them again.
void TestReviewScreen::newTryAndSolution()
{
    Harness h;
    h.key('b');   // before Start no item is shown, and nothing lights
    QVERIFY(!h.shown("rightBox") && !h.shown("wrongBox"));
    h.click("startButton");
    QVERIFY(!h.shown("rightBox") && !h.shown("wrongBox"));

    h.key('a');
    QVERIFY(h.shown("wrongBox") && !h.shown("rightBox"));
    h.key('b');
    QVERIFY(h.shown("rightBox") && !h.shown("wrongBox"));
    h.key('B');   // upper case is no answer
    QVERIFY(h.shown("rightBox"));

    h.click("solutionButton");
    QVERIFY(h.shown("solutionLetterLabel") && h.shown("solutionSentenceLabel"));
    QCOMPARE(h.text("solutionLetterLabel"), QString("B"));
    QCOMPARE(h.text("solutionSentenceLabel"), QString("S1"));
    // The item browsed to comes without its solution: nothing of it shows before a try.
    h.click("browseNextButton");
    QVERIFY(!h.shown("rightBox") && !h.shown("solutionLetterLabel") && !h.shown("solutionSentenceLabel"));
    h.click("solutionButton");
    QCOMPARE(h.text("solutionSentenceLabel"), QString("S2"));
    h.click("nextButton");
    QVERIFY(!h.shown("solutionLetterLabel") && !h.shown("solutionSentenceLabel"));
    // Tries and shown solutions change no row: the placeholder and all three items stay.
    QCOMPARE(h.sentences(), QStringList({placeholderFailedItem().sentence, "S1", "S2", "S3"}));
}

// replaySteps counts Next clicks after Start. Close deletes each item up to the one on screen: 0
// steps deletes S1, 1 deletes S1 and S2, and 3, which passes the end message, deletes all three.
void TestReviewScreen::closeDeletesOnlyTheShownItems_data()
{
    QTest::addColumn<int>("replaySteps");   // -1: closed before Start
    QTest::addColumn<QStringList>("kept");

    const QString placeholder = placeholderFailedItem().sentence;
    QTest::addRow("before Start: none was listed") << -1 << QStringList{placeholder, "S1", "S2", "S3"};
    QTest::addRow("on the first item: two never shown") << 0 << QStringList{placeholder, "S2", "S3"};
    QTest::addRow("on the second item") << 1 << QStringList{placeholder, "S3"};
    QTest::addRow("after the end message") << 3 << QStringList{placeholder};
}

void TestReviewScreen::closeDeletesOnlyTheShownItems()
{
    QFETCH(int, replaySteps);
    QFETCH(QStringList, kept);

    Harness h;
    // The stays-on-top flag is cleared first, so the check after Close shows that closing Review
    // sets it again.
    keepOnTop(h.ctx.screens.find("Test")->window(), false);
    if (replaySteps >= 0)
        h.click("startButton");
    for (int i = 0; i < replaySteps; ++i)
        h.click("nextButton");
    h.click("closeButton");

    QVERIFY(!h.screen().isLoaded());
    QCOMPARE(h.sentences(), kept);
    QVERIFY(h.ctx.screens.find("Test")->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Rows written before Start are replayed and deleted; rows written after it stay.
void TestReviewScreen::startReadsTheTableAgain()
{
    Harness h;
    appendFailedItem(h.db, "S4");
    h.click("startButton");
    QCOMPARE(h.position(), QString("1/4"));
    appendFailedItem(h.db, "S5");
    // Last shows S4 and the two Previous clicks show S3 and S2. With S1 from Start, every listed
    // row has been shown and is deleted; S5 was written after Start and stays.
    h.click("lastButton");
    h.click("previousButton");
    h.click("previousButton");
    h.click("closeButton");
    QCOMPARE(h.sentences(), QStringList({placeholderFailedItem().sentence, "S5"}));
}

// The trigger makes deleting S3 fail. The screen still unloads, and the final read shows that S1
// and S2 survive too, so one failed delete keeps all rows.
void TestReviewScreen::aRefusedDeleteKeepsEveryItem()
{
    Harness h;
    h.click("startButton");
    h.click("nextButton");
    h.click("nextButton");
    // Added after the file was opened and checked: a file that carries it does not open.
    fixture::alter(h.db, {"CREATE TRIGGER keep_s3 BEFORE DELETE ON hiba1 WHEN old.mondat = 'S3' "
                          "BEGIN SELECT RAISE(ABORT, 'kept'); END"});
    h.click("closeButton");
    QVERIFY(!h.screen().isLoaded());
    // The engine opens no file that carries a trigger: gone again, the rows can be read.
    fixture::alter(h.db, {"DROP TRIGGER keep_s3"});
    QCOMPARE(h.sentences(), QStringList({placeholderFailedItem().sentence, "S1", "S2", "S3"}));
}

// Both rows leave nothing to list: an empty hiba1, or one holding only the placeholder.
void TestReviewScreen::nothingToReview_data()
{
    QTest::addColumn<std::vector<FailedItemRecord>>("failed");

    QTest::addRow("no row at all") << std::vector<FailedItemRecord>{};
    QTest::addRow("the placeholder only") << std::vector<FailedItemRecord>{placeholderFailedItem()};
}

// Start says that there is nothing to review and shows no empty item.
void TestReviewScreen::nothingToReview()
{
    QFETCH(std::vector<FailedItemRecord>, failed);

    Harness h(failed);
    const QStringList before = h.sentences();
    h.click("startButton");
    // Exactly one message, no item fields shown, and Close afterwards deletes nothing.
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::NoFailedItems));
    QCOMPARE(h.services.messages[0].style, 64);
    QCOMPARE(h.services.messages[0].title, h.ctx.text(TextId::FailedItems));
    QVERIFY(h.shown("startButton") && h.shown("closeButton"));
    for (const char* empty : {"itemNumberLabel", "itemDotLabel", "sentenceLabel", "answerFrame", "guessLabel",
                              "positionLabel", "failedCountLabel", "nextButton", "firstButton"})
        QVERIFY2(!h.shown(empty), empty);
    h.click("closeButton");
    QCOMPARE(h.sentences(), before);
}

// A hiba1 made elsewhere may begin with a failed item: every row is shown
// and counted, and Close deletes them all.
void TestReviewScreen::foreignTableWithoutPlaceholder()
{
    Harness h({fixture::failedItem("A", "S1"), fixture::failedItem("C", "S2"), fixture::failedItem("0", "S3"),
               fixture::failedItem("D", "S4")});
    h.click("startButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S1"));
    QCOMPARE(h.position(), QString("1/4"));
    // Previous on the first row stays on S1, so here the first row counts as an item and is not
    // skipped.
    h.click("previousButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S1"));
    h.click("lastButton");
    QCOMPARE(h.position(), QString("4/4"));
    h.click("firstButton");
    QCOMPARE(h.position(), QString("1/4"));
    for (int i = 0; i < 3; ++i)
        h.click("nextButton");
    QCOMPARE(h.text("sentenceLabel"), QString("S4"));
    QVERIFY(h.services.messages.empty());
    // Next past S4 brings the end message, as the replay did with three items.
    h.click("nextButton");
    QCOMPARE(int(h.services.messages.size()), 1);
    h.click("closeButton");
    QVERIFY(h.sentences().isEmpty());
}

// kind names the hostile file the fixture builds; text is the message expected at Start. In the
// damaged row the tag and the kind differ.
void TestReviewScreen::unusableTableAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextId>("text");
    QTest::addRow("hiba1 of another shape") << "hiba1 of another shape" << TextId::NotAQuestionDatabase;
    QTest::addRow("trigger on hiba1") << "trigger on hiba1" << TextId::NotAQuestionDatabase;
    QTest::addRow("damaged hiba1") << "scrambled hiba1" << TextId::DatabaseDamaged;
    QTest::addRow("locked") << "locked" << TextId::DatabaseInUse;
}

// Start says why the table cannot be replayed and changes nothing; a lock
// that is gone lets the next Start replay it.
void TestReviewScreen::unusableTableAtStart()
{
    QFETCH(QString, kind);
    QFETCH(TextId, text);

    // Shortens the lock wait to 50 ms, so the locked case reports quickly instead of waiting long.
    filecheck::setLockWaitMs(50);
    fixture::Fixture files;
    std::optional<fixture::FileLock> lock;
    // The lock is taken inside the hook, before the screens open, and only for the locked kind.
    Harness h(files.hostileDb(kind), {}, [&](const QString& path) {
        if (kind == "locked")
            lock.emplace(path);
    });
    // Raw bytes before Start; in every case but the lock they must match after Close.
    const QByteArray before = fixture::fileBytes(h.db);
    h.click("startButton");
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(text));
    QVERIFY(!h.shown("positionLabel"));
    // Only the locked case recovers: the lock is dropped, and a second Start reads the table.
    if (lock) {
        lock.reset();
        h.click("startButton");
        QCOMPARE(int(h.services.messages.size()), 2);   // the placeholder alone: nothing to review
        QCOMPARE(h.services.messages[1].prompt, h.ctx.text(TextId::NoFailedItems));
        return;
    }
    h.click("closeButton");
    QCOMPARE(fixture::fileBytes(h.db), before);
}

// Each row gives a language's langBase and the title word expected after the dashes.
void TestReviewScreen::captionsInEveryLanguage_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("titleWord");

    QTest::addRow("English") << int(English) << "Failed items";
    QTest::addRow("Hungarian") << int(Hungarian) << QString::fromUtf8("Hibás feleletek");
    QTest::addRow("Spanish") << int(Spanish) << QString::fromUtf8("Soluciones erróneas");
    QTest::addRow("French") << int(French) << "Erreurs";
}

// The window's title word is fixed; the end message is titled with FailedItems.
void TestReviewScreen::captionsInEveryLanguage()
{
    QFETCH(int, langBase);
    QFETCH(QString, titleWord);

    Harness h;
    // Review is unloaded and shown again, so it is built with the new langBase; the part of the
    // title before the dashes stays the same for every base.
    h.ctx.screens.unload("Review");
    h.ctx.state.langBase = langBase;
    h.ctx.screens.show("Review");
    QCOMPARE(h.window()->windowTitle(), "Tetraquiz English  ----  " + titleWord);
    QCOMPARE(h.find<QPushButton>("solutionButton")->text(), loadText(TextId::SolutionButton, langBase));
    QCOMPARE(h.text("guessCaptionLabel"), loadText(TextId::GuessCaption, langBase));
    h.click("startButton");
    // Last, then Next past the end, brings the end message, whose title and prompt are checked in
    // the working language.
    h.click("lastButton");
    h.click("nextButton");
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].title, loadText(TextId::FailedItems, langBase));
    QCOMPARE(h.services.messages[0].prompt, loadText(TextId::LastItemReached, langBase));
}

QTEST_MAIN(TestReviewScreen)
#include "tst_reviewscreen.moc"
