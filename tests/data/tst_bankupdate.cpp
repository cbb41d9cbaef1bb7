/*
 * Tests that updateLearnerCopy brings a newer shipped question bank into a learner's copy. A
 * successful update adds new shipped items, takes mended shipped text, moves the learner's own
 * items above the shipped numbers, keeps order keys unique and the failed-items log intact, and
 * writes a byte-exact backup named after the old edition. In the refused, failed and killed cases
 * the copy is left unchanged. Install builds an edition-1 copy with six shipped and two own items,
 * plus an edition-2 bank to update from. Contents reads everything back read-only for comparison.
 * All random draws come from one seeded generator, so order-key placement repeats from run to run.
 */
#include "data/bankedition.h"
#include "data/bankupdate.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/itemrows.h"
#include "data/schema.h"
#include "data/selections.h"
#include "fixture.h"

#include <QFile>
#include <QtTest>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace tq;
using Outcome = BankUpdateReport::Outcome;

namespace {

// An item of the shipped bank as a later edition mends it.
QuestionRecord mended(QuestionRecord r)
{
    // The item number is written into both texts, so sentences() output shows which item carries
    // the mended text; the solution is the sentence with its "..." filled by alphaN.
    r.sentence = QStringLiteral("Mended sentence %1 has a ... here.").arg(r.number);
    r.solution = QStringLiteral("Mended sentence %1 has a alpha%1 here.").arg(r.number);
    return r;
}

// A teacher's own item: its text names it, whatever number it carries.
QuestionRecord ownItem(const QString& name)
{
    // The number given here is not what identifies the item; tests compare by sentence, and the
    // sentence carries the name.
    QuestionRecord r = fixture::item(0, 2, QStringLiteral("2"), QString());
    r.sentence = QStringLiteral("The teacher's %1 ... stays.").arg(name);
    r.a = name;
    r.solution = QStringLiteral("The teacher's %1 %1 stays.").arg(name);
    return r;
}

// The generator is static and seeded with 7, so every run of the binary draws the same sequence.
// The sequence carries on across calls, though, so the values a test gets depend on the tests that
// ran before it.
double fixedDraw()
{
    static std::mt19937 generator(7);
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

// Writes one "number:sentence" line per item, in the vector's order, so a failed QCOMPARE shows
// which items differ. Callers sort first wherever order is not part of the check.
QString sentences(const std::vector<QuestionRecord>& items)
{
    QStringList out;
    for (const QuestionRecord& r : items)
        out << QStringLiteral("%1:%2").arg(r.number).arg(r.sentence);
    return out.join(QLatin1Char('\n'));
}

// Everything the learner could lose: items, failed-items log and edition.
struct Contents {
    std::vector<QuestionRecord> items;
    std::vector<FailedItemRecord> failed;
    BankEdition edition;
};

// Opens read-only, so reading the contents back cannot change the file whose bytes other checks
// compare.
Contents contents(const QString& path)
{
    auto db = Database::openReadOnly(path);
    return {readQuestions(*db), readFailedItems(*db), readBankEdition(*db)};
}

// Compares only guess, sentence and answer, position by position; other fields of the records do
// not matter here.
bool sameFailed(const std::vector<FailedItemRecord>& x, const std::vector<FailedItemRecord>& y)
{
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].guess != y[i].guess || x[i].sentence != y[i].sentence || x[i].answer != y[i].answer)
            return false;
    return true;
}

// The longest run of one right letter in any order the screens show: the
// whole bank, each level and each topic row, in order-key order.
int longestLetterRun(const std::vector<QuestionRecord>& items)
{
    // The first predicate admits every item, giving the whole-bank order. Then one predicate is
    // added per level 1 to 3, and one per row of topicTable().
    std::vector<std::function<bool(const QuestionRecord&)>> orders = {[](const QuestionRecord&) { return true; }};
    for (int level = 1; level <= 3; ++level)
        orders.push_back([level](const QuestionRecord& r) { return r.level == level; });
    for (std::size_t row = 0; row < topicTable().size(); ++row)
        orders.push_back([row](const QuestionRecord& r) { return topicRowHolds(int(row), r.topicGroup, r.topicKey); });
    int longest = 0;
    for (const auto& holds : orders) {
        // A std::map keyed by orderKey walks keys in ascending order, which is the order-key order
        // being checked. If two items shared a key, only the later one would be kept.
        std::map<int, QString> letters;
        for (const QuestionRecord& r : items)
            if (holds(r))
                letters[r.orderKey] = r.answer;
        int run = 0;
        QString last;
        for (const auto& [key, letter] : letters) {
            // run and last restart for each order. Example: answers A, A, B, B, B give runs 1, 2,
            // 1, 2, 3, so the longest is 3.
            run = letter == last ? run + 1 : 1;
            last = letter;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// A learner's copy of an edition-1 bank of six items, with two failed items
// waiting and two own items imported after it was made.
struct Install {
    // fx is declared before copy, so its path() is called on an already constructed fixture;
    // in-class initialisers run in declaration order.
    fixture::Fixture fx;
    QString copy = fx.path("learner.mdb");
    // Three records, the first from placeholderFailedItem(); sameFailed later requires all three,
    // in this order, after an update.
    std::vector<FailedItemRecord> failed = {placeholderFailedItem(), fixture::failedItem("B", "I ... late."),
                                            fixture::failedItem("0", "She ... tea.")};

    explicit Install(bool recorded = true)
    {
        // When recorded is false the copy gets no edition number. The test still expects such a
        // copy to be reported as coming from edition 1.
        createQuestionDatabase(copy, fixture::items(6), failed, recorded ? std::optional<int>(1) : std::nullopt);
        auto db = Database::open(copy);
        // The own items are appended after the six shipped ones are written; fixedDraw decides the
        // order keys they get.
        appendQuestions(*db, {ownItem("first"), ownItem("second")}, fixedDraw);
    }

    // Edition 2: item 2 mended, items 7 to 9 new.
    QString secondEdition()
    {
        std::vector<QuestionRecord> items = fixture::items(9);
        items[1] = mended(items[1]);
        const QString path = fx.path("shipped-2.mdb");
        // A second call reuses the file already written rather than building it again.
        if (!QFile::exists(path))
            createQuestionDatabase(path, items, {placeholderFailedItem()}, 2);
        return path;
    }
};

} // namespace

class BankUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void newEditionReachesTheCopyAndKeepsTheLearnersWork_data();
    void newEditionReachesTheCopyAndKeepsTheLearnersWork();
    void secondRunChangesNothing();
    void onlyTheLastBackupIsKept();
    void copiesThatCannotBeUpdatedAreLeftAlone_data();
    void copiesThatCannotBeUpdatedAreLeftAlone();
    void interruptedUpdateLeavesTheCopyAsItWas_data();
    void interruptedUpdateLeavesTheCopyAsItWas();
    void newItemsMakeNoLongRunOfOneLetter();
    void newItemsMakeNoLongRunInTheBankOrALevel();
    void newItemsFitWhenEveryShuffleKeyIsTaken();
    void explanationsReachACopyMadeBeforeThem();
};

void BankUpdateTest::newEditionReachesTheCopyAndKeepsTheLearnersWork_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addRow("a copy that records its edition") << true;
    QTest::addRow("a copy made before editions were recorded") << false;
}

void BankUpdateTest::newEditionReachesTheCopyAndKeepsTheLearnersWork()
{
    QFETCH(bool, recorded);
    Install install(recorded);
    const QByteArray before = fixture::fileBytes(install.copy);
    const Contents old = contents(install.copy);

    // Expected counts: three added (items 7 to 9), one changed (item 2), and two renumbered (the
    // own items, which must end up as 10 and 11, above shipped 9).
    const BankUpdateReport report = updateLearnerCopy(install.secondEdition(), install.copy, fixedDraw);

    QCOMPARE(report.outcome, Outcome::Updated);
    QCOMPARE(report.fromEdition, 1);
    QCOMPARE(report.toEdition, 2);
    QCOMPARE(report.added, 3);
    QCOMPARE(report.changed, 1);
    QCOMPARE(report.renumbered, 2);
    const Contents now = contents(install.copy);
    QCOMPARE(now.edition.edition, 2);
    // shippedUpTo records the highest shipped item number, here 9.
    QCOMPARE(now.edition.shippedUpTo, 9);
    QVERIFY(sameFailed(now.failed, install.failed));
    // The shipped items 1 to 9 with the mended text, then the own items above them.
    std::vector<QuestionRecord> expected = fixture::items(9);
    expected[1] = mended(expected[1]);
    expected.push_back(ownItem("first"));
    expected.back().number = 10;
    expected.push_back(ownItem("second"));
    expected.back().number = 11;
    std::vector<QuestionRecord> got = now.items;
    // Sorted by number, so the comparison does not rely on the order readQuestions returns.
    std::sort(got.begin(), got.end(), [](const auto& x, const auto& y) { return x.number < y.number; });
    QCOMPARE(sentences(got), sentences(expected));
    // Order keys stay the learner's for the items the copy had, and stay unique.
    QCOMPARE(got[1].orderKey, old.items[1].orderKey);
    std::set<int> keys;
    for (const QuestionRecord& r : got)
        keys.insert(r.orderKey);
    // The set drops duplicates, so equal sizes mean every order key is distinct.
    QCOMPARE(keys.size(), got.size());
    // The backup name is the copy path plus ".edition-<old edition>.bak", and the file holds the
    // copy's bytes from before the update.
    QCOMPARE(report.backupPath, install.copy + ".edition-1.bak");
    QCOMPARE(fixture::fileBytes(report.backupPath), before);
}

void BankUpdateTest::secondRunChangesNothing()
{
    Install install;
    const QString shipped = install.secondEdition();
    QCOMPARE(updateLearnerCopy(shipped, install.copy, fixedDraw).outcome, Outcome::Updated);
    const QByteArray updated = fixture::fileBytes(install.copy);

    // Same shipped file again: the outcome must be UpToDate and the copy's bytes must not change.
    const BankUpdateReport again = updateLearnerCopy(shipped, install.copy, fixedDraw);

    QCOMPARE(again.outcome, Outcome::UpToDate);
    QCOMPARE(fixture::fileBytes(install.copy), updated);
}

void BankUpdateTest::onlyTheLastBackupIsKept()
{
    Install install;
    QCOMPARE(updateLearnerCopy(install.secondEdition(), install.copy, fixedDraw).outcome, Outcome::Updated);
    const QByteArray secondEdition = fixture::fileBytes(install.copy);
    // Edition 3 is ten plain fixture items. Updating from edition 2 must leave only the edition-2
    // backup and remove the edition-1 one.
    std::vector<QuestionRecord> items = fixture::items(10);
    const QString third = install.fx.path("shipped-3.mdb");
    createQuestionDatabase(third, items, {placeholderFailedItem()}, 3);

    const BankUpdateReport report = updateLearnerCopy(third, install.copy, fixedDraw);

    QCOMPARE(report.outcome, Outcome::Updated);
    QCOMPARE(report.fromEdition, 2);
    QVERIFY(!QFile::exists(install.copy + ".edition-1.bak"));
    QCOMPARE(fixture::fileBytes(install.copy + ".edition-2.bak"), secondEdition);
}

void BankUpdateTest::copiesThatCannotBeUpdatedAreLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Outcome>("outcome");
    QTest::addRow("the copy is of the shipped edition") << "same" << Outcome::UpToDate;
    QTest::addRow("the copy is of a newer edition") << "newer" << Outcome::CopyNewer;
    QTest::addRow("the copy is damaged") << "damaged" << Outcome::CopyUnusable;
    QTest::addRow("the copy is no database") << "foreign" << Outcome::CopyUnusable;
    QTest::addRow("the copy cannot be written") << "read-only" << Outcome::CopyUnusable;
    QTest::addRow("the copy carries a trigger on bank_edition") << "trigger" << Outcome::CopyUnusable;
    QTest::addRow("the copy carries a view") << "view" << Outcome::CopyUnusable;
    QTest::addRow("the copy's edition does not fit its field") << "edition 99999999999" << Outcome::CopyUnusable;
    QTest::addRow("the copy's edition is a real number") << "edition 1.5" << Outcome::CopyUnusable;
    QTest::addRow("the shipped bank cannot be read") << "no shipped bank" << Outcome::ShippedUnusable;
    QTest::addRow("the shipped bank carries a trigger") << "shipped trigger" << Outcome::ShippedUnusable;
}

void BankUpdateTest::copiesThatCannotBeUpdatedAreLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(Outcome, outcome);
    fixture::Fixture fx;
    QString shipped = fx.path("shipped.mdb");
    // The shipped bank holds five more items than the copy, so a completed update would have
    // something to add; each case here must stop before changing anything.
    createQuestionDatabase(shipped, fixture::items(fixture::kHostileItems + 5), {placeholderFailedItem()}, 2);
    QString copy = fx.path("copy.mdb");
    // "newer" gets edition 3, "same" gets 2, and every other kind gets 1, below the shipped
    // edition 2.
    const int copyEdition = kind == "newer" ? 3 : kind == "same" ? 2 : 1;
    createQuestionDatabase(copy, fixture::items(fixture::kHostileItems), {placeholderFailedItem()}, copyEdition);
    if (kind == "damaged")
        fixture::damage(copy, "test1", fixture::Damage::DataPageZeroed);
    if (kind == "foreign")
        copy = fx.foreignDb("foreign.mdb");
    if (kind == "read-only")
        copy = fx.readOnlyCopy(copy, "readonly.mdb");
    if (kind == "no shipped bank")
        shipped = fx.path("missing.mdb");
    // Code that would delete the failed items waiting and overwrite the
    // learner's own items once the edition record is written.
    const QStringList code = {"CREATE TRIGGER wipe AFTER UPDATE ON bank_edition BEGIN DELETE FROM hiba1;"
                              " UPDATE test1 SET mondat = 'gone ...'; END"};
    if (kind == "trigger")
        fixture::alter(copy, code);
    if (kind == "view")
        fixture::alter(copy, {"CREATE VIEW bank_items AS SELECT * FROM test1"});
    if (kind == "shipped trigger")
        fixture::alter(shipped, code);
    // mid(8) drops the eight characters of "edition ", leaving the raw value written into the
    // edition field, such as "1.5".
    if (kind.startsWith("edition "))
        fixture::alter(copy, {"UPDATE bank_edition SET edition = " + kind.mid(8)});
    const QByteArray before = fixture::fileBytes(copy);

    const BankUpdateReport report = updateLearnerCopy(shipped, copy, fixedDraw);

    QCOMPARE(report.outcome, outcome);
    // Every outcome except UpToDate must carry a problem text.
    QCOMPARE(report.problem.isEmpty(), outcome == Outcome::UpToDate);
    if (kind.endsWith("trigger") || kind == "view")
        QVERIFY2(report.problem.contains(kind == "view" ? "view bank_items" : "trigger wipe on bank_edition"),
                 qPrintable(report.problem));
    if (kind.startsWith("edition "))
        QVERIFY2(report.problem.contains("edition in bank_edition is " + kind.mid(8)), qPrintable(report.problem));
    // The copy must be byte-identical, and no .bak file may exist in the fixture directory, so
    // each refusal happens before any backup is written.
    QCOMPARE(fixture::fileBytes(copy), before);
    QVERIFY(QDir(fx.dir()).entryList({"*.bak"}).isEmpty());
}

void BankUpdateTest::interruptedUpdateLeavesTheCopyAsItWas_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addRow("a write refused inside the transaction") << false;
    QTest::addRow("the process killed before the commit") << true;
}

void BankUpdateTest::interruptedUpdateLeavesTheCopyAsItWas()
{
    QFETCH(bool, killed);
    Install install;
    const QString shipped = install.secondEdition();
    const QByteArray before = fixture::fileBytes(install.copy);
    const Contents old = contents(install.copy);

    if (killed) {
        // The child runs the update with a hook that raises SIGKILL, so the process dies without
        // any cleanup. The parent checks that it died of that signal.
        const pid_t child = fork();
        if (child == 0) {
            updateLearnerCopy(shipped, install.copy, fixedDraw, [] { ::raise(SIGKILL); });
            ::_exit(0);   // never reached: the update ends with the process
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
        // The hook throws a Refused DbError. The update must report Failed with the error's
        // message, keep the bytes and write no backup.
        const BankUpdateReport report = updateLearnerCopy(shipped, install.copy, fixedDraw, [] {
            throw DbError(DbError::Kind::Refused, QStringLiteral("disk full"));
        });
        QCOMPARE(report.outcome, Outcome::Failed);
        QCOMPARE(report.problem, QStringLiteral("disk full"));
        QCOMPARE(fixture::fileBytes(install.copy), before);
        QVERIFY(!QFile::exists(bankBackupPath(install.copy, 1)));
    }

    // In the killed case only contents are compared, not bytes; the items, failed log and edition
    // must be as before.
    const Contents now = contents(install.copy);
    QCOMPARE(sentences(now.items), sentences(old.items));
    QVERIFY(sameFailed(now.failed, old.failed));
    QCOMPARE(now.edition.edition, 1);
    // The next start finishes what the interrupted one began.
    QCOMPARE(updateLearnerCopy(shipped, install.copy, fixedDraw).outcome, Outcome::Updated);
    // 11 is the nine shipped items of edition 2 plus the two own items.
    QCOMPARE(contents(install.copy).items.size(), std::size_t(11));
}

void BankUpdateTest::newItemsMakeNoLongRunOfOneLetter()
{
    fixture::Fixture fx;
    // One topic whose letters alternate, and a new edition that adds twelve
    // items of one letter: drawn at random, runs of four would be likely.
    std::vector<QuestionRecord> items;
    for (int n = 1; n <= 12; ++n) {
        // Order keys 100, 200, ... leave gaps of 99 between existing items for new keys to fall
        // into. Answers alternate A, B.
        QuestionRecord r = fixture::item(n, 1, "1", "a", 100 * n);
        r.answer = n % 2 ? "A" : "B";
        items.push_back(r);
    }
    const QString copy = fx.path("copy.mdb");
    createQuestionDatabase(copy, items, {placeholderFailedItem()}, 1);
    for (int n = 13; n <= 24; ++n)
        items.push_back(fixture::item(n, 1, "1", "a", n));
    const QString shipped = fx.path("shipped.mdb");
    createQuestionDatabase(shipped, items, {placeholderFailedItem()}, 2);

    QCOMPARE(updateLearnerCopy(shipped, copy, fixedDraw).outcome, Outcome::Updated);

    const std::vector<QuestionRecord> now = contents(copy).items;
    QCOMPARE(now.size(), std::size_t(24));
    QVERIFY(longestLetterRun(now) <= 3);
}

// New items of one letter, two in each of eight topics of their own: each
// topic row alone is never at risk, the whole bank and the level are.
void BankUpdateTest::newItemsMakeNoLongRunInTheBankOrALevel()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> items;
    for (int n = 1; n <= 12; ++n) {
        QuestionRecord r = fixture::item(n, 1, "1", "a", 100 * n);
        r.answer = n % 2 ? "B" : "C";
        items.push_back(r);
    }
    const QString copy = fx.path("copy.mdb");
    createQuestionDatabase(copy, items, {placeholderFailedItem()}, 1);
    for (int n = 13; n <= 28; ++n)
        items.push_back(fixture::item(n, 1, QString::number(2 + (n - 13) / 2), "", n));
    const QString shipped = fx.path("shipped.mdb");
    createQuestionDatabase(shipped, items, {placeholderFailedItem()}, 2);

    QCOMPARE(updateLearnerCopy(shipped, copy, fixedDraw).outcome, Outcome::Updated);

    const std::vector<QuestionRecord> now = contents(copy).items;
    QCOMPARE(now.size(), std::size_t(28));
    QVERIFY(longestLetterRun(now) <= 3);
}

// A copy whose items hold every key of the shuffle's range: the new items
// count up above it, one key each, however their letters fall.
void BankUpdateTest::newItemsFitWhenEveryShuffleKeyIsTaken()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> items;
    // Each of items 1 to 3000 takes the order key equal to its number.
    for (int n = 1; n <= 3000; ++n)
        items.push_back(fixture::item(n, 1, "1", "a", n));
    const QString copy = fx.path("copy.mdb");
    createQuestionDatabase(copy, items, {placeholderFailedItem()}, 1);
    for (int n = 3001; n <= 3600; ++n)
        items.push_back(fixture::item(n, 1, "1", "a", n));
    const QString shipped = fx.path("shipped.mdb");
    createQuestionDatabase(shipped, items, {placeholderFailedItem()}, 2);

    const BankUpdateReport report = updateLearnerCopy(shipped, copy, fixedDraw);

    QCOMPARE(report.outcome, Outcome::Updated);
    QCOMPARE(report.added, 600);
    int highest = 0;
    for (const QuestionRecord& r : contents(copy).items)
        highest = std::max(highest, r.orderKey);
    // 600 new items above key 3000 with a highest key of 3600 means they took 3001 to 3600, one
    // each.
    QCOMPARE(highest, 3600);
}

// Edition 2 brings an explanation with each item; a copy made before
// explanations gains their column and takes them, new items and old alike.
void BankUpdateTest::explanationsReachACopyMadeBeforeThem()
{
    fixture::Fixture fx;
    const std::vector<FailedItemRecord> failed = {placeholderFailedItem(), fixture::failedItem("B", "I ... late.")};
    // olderQuestionDb builds a copy without the explanation column; the check below confirms that
    // before the update.
    const QString copy = fx.olderQuestionDb("old.mdb", fixture::items(6), failed);
    appendQuestions(*Database::open(copy), {ownItem("first")}, fixedDraw);
    QVERIFY(!hasExplanationColumn(*Database::openReadOnly(copy)));
    std::vector<QuestionRecord> items = fixture::items(7);
    for (QuestionRecord& r : items)
        r.explanation = QStringLiteral("Item %1 takes 'alpha%1' here.").arg(r.number);
    const QString shipped = fx.path("explained.mdb");
    createQuestionDatabase(shipped, items, {placeholderFailedItem()}, 2);

    const BankUpdateReport report = updateLearnerCopy(shipped, copy, fixedDraw);

    QCOMPARE(report.outcome, Outcome::Updated);
    // Expected counts: item 7 added, items 1 to 6 changed because they gain explanations, and the
    // one own item renumbered to 8.
    QCOMPARE(report.added, 1);
    QCOMPARE(report.changed, 6);
    QCOMPARE(report.renumbered, 1);
    const Contents now = contents(copy);
    QVERIFY(sameFailed(now.failed, failed));
    QCOMPARE(now.items.size(), std::size_t(8));
    for (const QuestionRecord& r : now.items) {
        // Shipped items 1 to 7 carry their explanation; the own item, now number 8, has an empty
        // one.
        const QString expected = r.number <= 7 ? QStringLiteral("Item %1 takes 'alpha%1' here.").arg(r.number) : QString();
        QCOMPARE(r.explanation, expected);
    }
}

QTEST_GUILESS_MAIN(BankUpdateTest)
#include "tst_bankupdate.moc"
