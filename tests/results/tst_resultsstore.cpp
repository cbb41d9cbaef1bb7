/*
 * Checks that a test saved to the results store reads back exactly, and that the store refuses
 * writes it cannot or should not make, leaving the file byte for byte as it was. A Store gives
 * each slot its own fixture folder and results path, and controls whether the folder can be
 * written. The TestRecorder slots call begin, itemJudged and finish in that order and check what
 * each step leaves on disk, including items held back while writing failed.
 */
#include "results/resultsstore.h"
#include "results/testrecorder.h"

#include "data/dberror.h"
#include "fixture.h"
#include "historyfixture.h"

#include <QFile>
#include <QtTest>

using namespace tq;

namespace {

// Grants read and execute to everyone, so the folder can still be listed and entered, but nothing
// can be created or removed in it.
const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther;
const QFileDevice::Permissions kWritable = kReadOnly | QFileDevice::WriteOwner;

struct Store {
    fixture::Fixture fx;
    QString path = resultsStorePath(fx.dir() + QLatin1Char('/'));

    // Gives the folder back its write permission, whatever state the slot left it in.
    ~Store() { QFile::setPermissions(fx.dir(), kWritable); }
    void setFolderWritable(bool writable) const { QFile::setPermissions(fx.dir(), writable ? kWritable : kReadOnly); }
};

// Builds an item of topic 1/e at level 2. The number defaults to 7; passing nullopt leaves it
// unset.
ItemResult judged(const QString& guess, bool right, std::optional<int> number = 7)
{
    ItemResult i;
    i.number = number;
    i.topicGroup = QStringLiteral("1");
    i.topicKey = QStringLiteral("e");
    i.level = 2;
    i.guess = guess;
    i.right = right;
    return i;
}

// Flattens an item into position, number, topic, level, guess, verdict and seconds, with '-' for a
// missing number or level, so one QCOMPARE checks them all.
QStringList describe(const ItemResult& i)
{
    return {QString::number(i.position), i.number ? QString::number(*i.number) : QStringLiteral("-"),
            i.topicGroup + i.topicKey, i.level ? QString::number(*i.level) : QStringLiteral("-"), i.guess,
            i.right ? QStringLiteral("right") : QStringLiteral("wrong"), QString::number(i.seconds)};
}

} // namespace

class TestResultsStore : public QObject {
    Q_OBJECT

private slots:
    void savedTestReadsBackExactly();
    void missingFileIsAnEmptyHistory();
    void unwritableStoreRefusesAndKeepsItsFile_data();
    void unwritableStoreRefusesAndKeepsItsFile();
    void foreignFileIsNeitherWrittenNorRead_data();
    void foreignFileIsNeitherWrittenNorRead();
    void recorderWritesEveryItemAndTheEnd();
    void recorderKeepsWhatItCouldNotWrite();
    void testWithoutJudgedItemIsNotKept();
};

void TestResultsStore::savedTestReadsBackExactly()
{
    Store s;
    // A local start time with milliseconds, which reads back below as its UTC equivalent.
    TestResult t = fixture::storedTest(1, 2, QDateTime(QDate(2024, 5, 1), QTime(9, 15, 30, 250)));
    t.order = TestOrder::Sequential;
    t.startingPoint = QStringLiteral("101");
    t.delaySeconds = 20;
    t.ending = TestEnding::Running;
    ItemResult first = judged(QStringLiteral("B"), false, std::nullopt);
    first.position = 1;
    first.level.reset();
    first.seconds = 4.5;
    // The first save has no id yet, so it creates the test with one item whose number and level
    // are both unset.
    t.id = saveTest(s.path, t, {first});
    QVERIFY(t.id > 0);

    ItemResult second = judged(QStringLiteral("A"), true);
    second.position = 2;
    second.seconds = 12.25;
    t.ending = TestEnding::Evaluation;
    t.durationSeconds = 16.75;
    // Saving again with the stored id returns that id. It updates the ending and duration and adds
    // the second item to the same test, without making a new test.
    QCOMPARE(saveTest(s.path, t, {second}), t.id);

    const History h = readHistory(s.path);
    QCOMPARE(int(h.tests.size()), 1);
    const TestResult& back = h.tests[0];
    QCOMPARE(back.started, t.started.toUTC());
    QCOMPARE(back.databaseFile, QString("en_data1.mdb"));
    QCOMPARE(back.order, TestOrder::Sequential);
    QCOMPARE(back.startingPoint, QString("101"));
    QCOMPARE(back.delaySeconds, 20);
    QCOMPARE(back.itemCount, 2);
    QCOMPARE(back.rightCount, 1);
    QCOMPARE(back.percent, 50.0);
    QCOMPARE(back.durationSeconds, 16.75);
    QCOMPARE(back.ending, TestEnding::Evaluation);
    QCOMPARE(int(h.items.size()), 2);
    QCOMPARE(describe(h.items[0]), QStringList({"1", "-", "1e", "-", "B", "wrong", "4.5"}));
    QCOMPARE(describe(h.items[1]), QStringList({"2", "7", "1e", "2", "A", "right", "12.25"}));
    QCOMPARE(h.items[1].testId, t.id);
}

void TestResultsStore::missingFileIsAnEmptyHistory()
{
    Store s;
    const History h = readHistory(s.path);
    QVERIFY(h.tests.empty() && h.items.empty());
    QVERIFY(!QFile::exists(s.path));
}

void TestResultsStore::unwritableStoreRefusesAndKeepsItsFile_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("folderWritable");

    // Three ways a store can be unwritable: no file and a folder that cannot hold one, a file in a
    // read-only folder, and a read-only file in a writable folder.
    QTest::addRow("read-only folder, no file yet") << false << false;
    QTest::addRow("read-only folder, file there") << true << false;
    QTest::addRow("read-only file") << true << true;
}

void TestResultsStore::unwritableStoreRefusesAndKeepsItsFile()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, folderWritable);

    Store s;
    if (fileExists) {
        fixture::storeHistory(s.path, {{fixture::storedTest(1, 1)}, {}});
        if (folderWritable)
            QFile::setPermissions(s.path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }
    const QByteArray before = fixture::fileBytes(s.path);
    s.setFolderWritable(folderWritable);

    // The store reports itself unwritable before any write is tried. The write then fails with the
    // Refused kind, not some other DbError.
    QVERIFY(!resultsStoreWritable(s.path));
    try {
        saveTest(s.path, fixture::storedTest(2, 2), {judged("A", true)});
        QFAIL("the write went through");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Refused);
    }
    // A refused write neither creates nor changes the file, and an existing history stays
    // readable.
    QCOMPARE(QFile::exists(s.path), fileExists);
    QCOMPARE(fixture::fileBytes(s.path), before);
    QCOMPARE(int(readHistory(s.path).tests.size()), fileExists ? 1 : 0);
}

void TestResultsStore::foreignFileIsNeitherWrittenNorRead_data()
{
    QTest::addColumn<bool>("sqlite");

    QTest::addRow("another program's SQLite file") << true;
    QTest::addRow("not SQLite at all") << false;
}

void TestResultsStore::foreignFileIsNeitherWrittenNorRead()
{
    QFETCH(bool, sqlite);

    Store s;
    const QString name = QFileInfo(s.path).fileName();
    // The fixture places the foreign or corrupt file at the store's own path, which this
    // comparison confirms.
    QCOMPARE(sqlite ? s.fx.foreignDb(name) : s.fx.corruptFile(name), s.path);
    const QByteArray before = fixture::fileBytes(s.path);

    QVERIFY_THROWS_EXCEPTION(DbError, saveTest(s.path, fixture::storedTest(1, 1), {}));
    QVERIFY_THROWS_EXCEPTION(DbError, readHistory(s.path));
    QCOMPARE(fixture::fileBytes(s.path), before);
}

void TestResultsStore::recorderWritesEveryItemAndTheEnd()
{
    Store s;
    const QDateTime start(QDate(2024, 5, 1), QTime(10, 0));
    TestResult setup;
    setup.databaseFile = QStringLiteral("en_data1.mdb");
    setup.delaySeconds = 10;
    TestRecorder recorder;
    // begin writes nothing. The file first appears when an item is judged.
    recorder.begin(s.path, setup, start);
    QVERIFY(!QFile::exists(s.path));

    const int judgedAt[] = {3, 13, 20};
    const bool rights[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        // Each item is written as soon as it is judged, so after the k-th judgment the history
        // holds k items and the test is still Running.
        QCOMPARE(recorder.itemJudged(judged("A", rights[k]), start.addSecs(judgedAt[k])),
                 TestRecorder::Outcome::Stored);
        const History h = readHistory(s.path);
        QCOMPARE(int(h.items.size()), k + 1);
        QCOMPARE(h.tests[0].itemCount, k + 1);
        QCOMPARE(h.tests[0].ending, TestEnding::Running);
    }
    // finish stores the ending and the time since start, 25 s. A second finish finds no running
    // test and returns Idle.
    QCOMPARE(recorder.finish(TestEnding::Left, start.addSecs(25)), TestRecorder::Outcome::Stored);
    QVERIFY(!recorder.running());
    QCOMPARE(recorder.finish(TestEnding::Count, start.addSecs(30)), TestRecorder::Outcome::Idle);

    const History h = readHistory(s.path);
    QCOMPARE(int(h.tests.size()), 1);
    QCOMPARE(h.tests[0].rightCount, 2);
    QCOMPARE(h.tests[0].delaySeconds, 10);
    QCOMPARE(h.tests[0].durationSeconds, 25.0);
    QCOMPARE(h.tests[0].ending, TestEnding::Left);
    QCOMPARE(h.items[0].seconds, 3.0);
    // Each item's seconds are counted from the previous judgment: 3 − 0 = 3, 13 − 3 = 10, 20 − 13
    // = 7.
    QCOMPARE(h.items[1].seconds, 10.0);
    QCOMPARE(h.items[2].seconds, 7.0);
    QCOMPARE(h.items[2].position, 3);
}

void TestResultsStore::recorderKeepsWhatItCouldNotWrite()
{
    Store s;
    const QDateTime start = QDateTime::currentDateTime();
    TestRecorder recorder;
    recorder.begin(s.path, {}, start);
    // While the folder is read-only, the first two items fail to store and stay with the recorder.
    s.setFolderWritable(false);
    QCOMPARE(recorder.itemJudged(judged("B", false), start.addSecs(5)), TestRecorder::Outcome::Failed);
    QCOMPARE(recorder.itemJudged(judged("C", false), start.addSecs(9)), TestRecorder::Outcome::Failed);
    s.setFolderWritable(true);
    // Once the folder is writable again the next store succeeds. As the history read after finish
    // shows, the two held items are kept as well, in judging order B, C, A.
    QCOMPARE(recorder.itemJudged(judged("A", true), start.addSecs(10)), TestRecorder::Outcome::Stored);
    QCOMPARE(recorder.finish(TestEnding::Evaluation, start.addSecs(11)), TestRecorder::Outcome::Stored);

    const History h = readHistory(s.path);
    QCOMPARE(int(h.tests.size()), 1);
    QCOMPARE(h.tests[0].itemCount, 3);
    QCOMPARE(h.tests[0].rightCount, 1);
    QStringList guesses;
    for (const ItemResult& i : h.items)
        guesses << i.guess;
    QCOMPARE(guesses, QStringList({"B", "C", "A"}));
}

void TestResultsStore::testWithoutJudgedItemIsNotKept()
{
    Store s;
    TestRecorder recorder;
    // Before begin there is no test to add to, so the item is ignored and the call returns Idle.
    QCOMPARE(recorder.itemJudged(judged("A", true), QDateTime::currentDateTime()), TestRecorder::Outcome::Idle);
    recorder.begin(s.path, {}, QDateTime::currentDateTime());
    QVERIFY(recorder.running());
    // A test that ends with no judged item is not stored, and no file is created.
    QCOMPARE(recorder.finish(TestEnding::Left, QDateTime::currentDateTime()), TestRecorder::Outcome::Idle);
    QVERIFY(!QFile::exists(s.path));
}

QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_resultsstore.moc"
