#pragma once

#include "answers.h"
#include "itemmemory.h"
#include "results.h"

#include "data/itemidentity.h"

#include <QString>
#include <limits>
#include <memory>
#include <vector>

namespace tq {

// The results file in the folder that holds the question database files:
// the learner's data folder, or the program's folder in portable mode. It is
// a file of its own, so replacing a question bank never touches the history.
QString resultsStorePath(const QString& folder);

// Whether the results file at `path` may be written: its folder (which takes
// SQLite's journal) and the file, if it exists, carry a write permission bit
// that the process may use. A folder or file without any write bit counts as
// read-only also for the superuser.
bool resultsStoreWritable(const QString& path);

// The words the file stores for a test's order ("random", "sequential") and
// ending ("count", "evaluation", "left"; empty while it runs).
QString storedWord(TestOrder order);
QString storedWord(TestEnding ending);

// The results file refers to an item by its bank's identity and its own
// (data/itemidentity.h), so that an item's history stays with it whatever
// its running number becomes. Writers take the identities from the bank the
// record names, which lies beside the results file; the records themselves
// carry the running number the learner saw.
//
// Writes to the results file at `path` through one connection kept while it
// lives, as long as a task's opening: the file is checked at the first write
// and after that only when something else has changed it (our own commits
// keep it checked), and its format and tables are set up once. Each write
// is one transaction, as saveTest and saveAnswer below describe; a write
// that fails closes the connection, so the next one starts afresh.
class ResultsWriter {
public:
    explicit ResultsWriter(QString path);
    ~ResultsWriter();
    ResultsWriter(ResultsWriter&&) noexcept;
    ResultsWriter& operator=(ResultsWriter&&) noexcept;

    const QString& path() const { return path_; }
    qint64 saveTest(const TestResult& test, const std::vector<ItemResult>& newItems);
    void saveAnswer(const AnswerRecord& answer);
    // Moves the tests and answers that name `bank` by its file name, and
    // its items by running number, onto its identities, in one transaction.
    void adopt(const ItemIdentities& bank);

private:
    template <class Write> auto inTransaction(Write write);
    QString path_;
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Writes `test` (inserted when its id is 0, updated otherwise) and `newItems`
// in one transaction, creating the file at its first write. Returns the
// test's id; the items are stored with it. Throws DbError(Refused) when the
// file cannot be written and DbError(Open) when it is not a results file;
// nothing is written then.
qint64 saveTest(const QString& path, const TestResult& test, const std::vector<ItemResult>& newItems);

// Every stored test, in the order taken, and every item, in the order
// answered. A missing file is an empty history. Throws DbError(Open) when the
// file cannot be read or is not a results file.
History readHistory(const QString& path);

// The word the file stores for a task ("practice", "failed-items", "due").
QString storedWord(AnswerTask task);

// Writes one first answer in a transaction of its own, creating the file at
// its first write. Throws as saveTest does; nothing is written then.
void saveAnswer(const QString& path, const AnswerRecord& answer);

// Every first answer to the items of one question bank, by the items'
// running numbers in `bank` now: the Test's judged items and the answers of
// the other tasks, in no particular order. Answers to items the bank no
// longer holds are left out. An answer stamped later than `now`, or than an
// answer written after it (a clock set back), counts as of that moment. A
// missing file has none; an older file without the answers table gives its
// tests' items. Throws DbError(Open) when the file cannot be read or is not
// a results file.
std::vector<ItemAnswer> readAnswers(const QString& path, const ItemIdentities& bank, qint64 now);
// The same for the bank named `databaseFile` beside the results file.
std::vector<ItemAnswer> readAnswers(const QString& path, const QString& databaseFile,
                                    qint64 now = std::numeric_limits<qint64>::max());

// Brings the results that name `bank` by its file name onto its identities
// (ResultsWriter::adopt), when there are any and the file can be written.
// Runs before anything may renumber the bank's items. Throws DbError.
void adoptBankIdentities(const QString& resultsPath, const ItemIdentities& bank);

} // namespace tq
