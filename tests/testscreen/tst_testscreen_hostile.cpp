// The Test screen on damaged, locked and hostile files: a clear message, no
// test on a file it must not use, nothing written to it, and no crash.
#include "testscreenharness.h"

#include "data/filecheck.h"
#include "data/questionstore.h"
#include "fixture.h"
#include "results/resultsstore.h"
#include "toolkit/fileproblem.h"

#include <QRadioButton>
#include <optional>

using namespace tq;
using tq::testing::TestScreenHarness;

namespace {

// The file's items, read while nothing holds the file.
using Items = std::vector<QuestionRecord>;

// The right letter of the item the learner sees. A sentence too long to show
// whole is cut and ends in an ellipsis: the item it begins is the one.
QString rightLetterShown(const TestScreenHarness& h, const Items& items)
{
    QString shown = h.text("sentenceLabel").trimmed();
    const bool cut = shown.endsWith(QChar(0x2026));
    if (cut)
        shown.chop(1);
    for (const QuestionRecord& item : items)
        if (cut ? item.sentence.startsWith(shown) : item.sentence == shown)
            return item.answer;
    return {};
}

// One wrong answer and Next: a failed item to write.
void failOneItem(const TestScreenHarness& h, const Items& items)
{
    const QString right = rightLetterShown(h, items);
    QVERIFY(!right.isEmpty());
    h.key(right == "A" ? 'b' : 'a');
    h.click("randomNextButton");
}

} // namespace

class TestTestScreenHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { filecheck::setLockWaitMs(50); }

    void hostileFileAtStart_data();
    void hostileFileAtStart();
    void fileSpoiledAfterOpening_data();
    void fileSpoiledAfterOpening();
    void lockedFileWorksOnceFree();
    void lockDuringATestKeepsTheItem();
    void evaluationWithALockedLogStoresTheScoreShown();
    void hugeValueShowsCut();
};

void TestTestScreenHostile::hostileFileAtStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<TextId>>("text");   // none: no message, the test runs

    for (const QString& kind : fixture::hostileKinds()) {
        QList<TextId> text;
        if (kind.startsWith("scrambled") || kind.startsWith("zeroed") || kind == "real sorrend2")
            text = {TextId::DatabaseDamaged};
        else if (kind.startsWith("trigger") || kind.endsWith("view") || kind == "hiba1 of another shape")
            text = {TextId::NotAQuestionDatabase};
        else if (kind == "locked")
            text = {TextId::DatabaseInUse};
        QTest::addRow("%s", qPrintable(kind)) << kind << text;
    }
}

void TestTestScreenHostile::hostileFileAtStart()
{
    QFETCH(QString, kind);
    QFETCH(QList<TextId>, text);

    fixture::Fixture fx;
    const QString path = fx.hostileDb(kind);
    std::optional<fixture::FileLock> lock = fixture::lockFor(kind, path);
    const QByteArray before = fixture::fileBytes(path);
    // Only a file the test can use is read beforehand: the others need not open.
    const std::size_t failedBefore = text.isEmpty() ? fixture::storedFailedItems(path).size() : 0;
    const Items items = text.isEmpty() ? fixture::storedItems(path) : Items();

    TestScreenHarness h(path);
    h.click("startButton");
    if (text.isEmpty()) {
        QCOMPARE(h.textsTold(), text);
        QVERIFY(h.shown("answerFrame") && !h.shown("startButton"));
        failOneItem(h, items);
        QCOMPARE(fixture::storedFailedItems(path).size(), failedBefore + 1);
        QCOMPARE(int(fixture::storedItems(path).size()), fixture::kHostileItems);
        return;
    }
    QCOMPARE(h.textsTold(), text);
    QVERIFY(h.shown("startButton") && !h.shown("answerFrame"));
    h.click("startButton");
    QCOMPARE(h.textsTold(), text + text);
    lock.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestTestScreenHostile::fileSpoiledAfterOpening_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("damage");
    QTest::addRow("test1 root page") << "test1" << int(fixture::Damage::RootPageScrambled);
    QTest::addRow("test1 data page") << "test1" << int(fixture::Damage::DataPageZeroed);
    QTest::addRow("hiba1") << "hiba1" << int(fixture::Damage::RootPageScrambled);
}

// The file went bad while the screen stood open: Start says so and runs no
// test, also after a starting point was chosen.
void TestTestScreenHostile::fileSpoiledAfterOpening()
{
    QFETCH(QString, table);
    QFETCH(int, damage);

    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    TestScreenHarness h(path);
    fixture::damage(path, table, fixture::Damage(damage));
    const QByteArray before = fixture::fileBytes(path);
    h.click("startButton");
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseDamaged});
    QVERIFY(h.shown("startButton") && !h.shown("answerFrame"));
    h.trigger("startingPointAction_0");
    h.click("startButton");
    QVERIFY(!h.shown("answerFrame"));
    QVERIFY(h.textsTold().size() >= 2 && h.textsTold().count(TextId::DatabaseDamaged) == h.textsTold().size());
    QCOMPARE(fixture::fileBytes(path), before);
}

// Locked at opening: Start says the file is in use; once the other program
// lets go, the next Start runs the test without reopening the screen.
void TestTestScreenHostile::lockedFileWorksOnceFree()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    const Items items = fixture::storedItems(path);
    fixture::FileLock lock(path);
    TestScreenHarness h(path);
    h.click("startButton");
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QCOMPARE(h.services.messages.front().style, int(Exclamation));
    QVERIFY(h.shown("startButton"));

    lock.release();
    h.click("startButton");
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QVERIFY(h.shown("answerFrame"));
    QVERIFY(h.text("sentenceLabel").startsWith(" Sentence "));
    failOneItem(h, items);
    QCOMPARE(int(fixture::storedFailedItems(path).size()), 2);
}

// Locked while an item is on screen: its Next says so and keeps the item
// and the guess; the next Next after the lock is gone judges it.
void TestTestScreenHostile::lockDuringATestKeepsTheItem()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    const Items items = fixture::storedItems(path);
    TestScreenHarness h(path);
    h.click("startButton");
    const QString sentence = h.text("sentenceLabel");
    auto lock = std::make_unique<fixture::FileLock>(path);
    failOneItem(h, items);
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QCOMPARE(h.text("sentenceLabel"), sentence);
    QCOMPARE(h.text("itemNumberLabel"), QString("1"));
    QVERIFY(!h.markedLetter().isEmpty());

    lock.reset();
    h.click("randomNextButton");
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QCOMPARE(h.text("itemNumberLabel"), QString("2"));
    const auto failed = fixture::storedFailedItems(path);
    QCOMPARE(int(failed.size()), 2);
    // Stored as the item holds it, without the blank the random order shows in front.
    QCOMPARE(failed.back().sentence, sentence.trimmed());
}

// Evaluation on a wrong item while another program locks the file: the
// learner is told, the item counts, and the stored test is the score shown.
void TestTestScreenHostile::evaluationWithALockedLogStoresTheScoreShown()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    const Items items = fixture::storedItems(path);
    const auto loggedBefore = fixture::storedFailedItems(path).size();
    TestScreenHarness h(path);
    h.click("startButton");
    h.key(rightLetterShown(h, items).at(0).toLower().toLatin1());
    h.click("randomNextButton");
    const QString right = rightLetterShown(h, items);
    h.key(right == "A" ? 'b' : 'a');
    fixture::FileLock lock(path);
    h.click("evaluationButton");
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QCOMPARE(h.text("scoreLabel"), QString("1/2"));
    lock.release();
    const History history = readHistory(resultsStorePath(h.ctx.folder));
    QCOMPARE(int(history.tests.size()), 1);
    QCOMPARE(history.tests[0].rightCount, 1);
    QCOMPARE(history.tests[0].itemCount, 2);
    QCOMPARE(fixture::storedFailedItems(path).size(), loggedBefore);   // the log could not take it
}

// A four-megabyte sentence shows at once, cut, in both orders.
void TestTestScreenHostile::hugeValueShowsCut()
{
    fixture::Fixture fx;
    TestScreenHarness h(fx.hostileDb("huge value"));
    h.services.rng.queueDraws({2.5 / fixture::kHostileItems});
    h.click("startButton");
    QCOMPARE(h.text("sentenceLabel").size(), 1 + kLongestValue + 1);
    QVERIFY(h.text("sentenceLabel").endsWith(QChar(0x2026)));

    h.click("evaluationButton");
    h.trigger("startingPointAction_0");
    h.click("startButton");
    for (int i = 0; i < 5 && h.text("sentenceLabel").size() < 100; ++i)
        h.click("sequentialNextButton");
    QCOMPARE(h.text("sentenceLabel").size(), kLongestValue + 1);
}

QTEST_MAIN(TestTestScreenHostile)
#include "tst_testscreen_hostile.moc"
