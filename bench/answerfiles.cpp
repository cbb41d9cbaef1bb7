/*
 * Builds and caches a results store filled with generated answers for the benchmarks. saveAnswer
 * creates the file and its tables, then a raw connection adds every other row in one transaction:
 * tests with twenty items each, then loose practice answers. Each shape maps to one file, so a
 * repeated call returns the same path at once.
 */
#include "answerfiles.h"

#include "benchfiles.h"
#include "results/resultsstore.h"

#include <QDir>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <random>

namespace tq::bench {

namespace {

constexpr int kItemsPerTest = 20;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

QString stamp(qint64 moment)
{
    return QDateTime::fromMSecsSinceEpoch(moment, Qt::UTC).toString(Qt::ISODateWithMs);
}

} // namespace

QString answersFile(int items, int answers, const QString& bankFileName)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    // The shape key doubles as the folder name, so each results file sits alone in its own folder.
    const QString key = QStringLiteral("%1-%2-%3").arg(items).arg(answers).arg(bankFileName);
    if (made.contains(key))
        return made.value(key);
    QDir(dir.path()).mkdir(key);
    const QString path = resultsStorePath(dir.filePath(key) + QLatin1Char('/'));
    // The store makes the file and its tables; the rest goes in as one transaction.
    saveAnswer(path, {QDateTime::currentDateTimeUtc().addDays(-201), bankFileName, AnswerTask::Practice, 1, "A", true});
    // Seeded from the shape alone, so a shape gets the same rows on every run.
    std::mt19937 random(unsigned(items * 7 + answers));
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - 200 * kDayMs;
    // Two fifths of the answers go into tests. For example, 1,000 answers give 400 / 20 = 20
    // tests.
    const int inTests = answers * 2 / 5 / kItemsPerTest;
    RawConnection raw(path);
    raw.db().transaction();
    QSqlQuery test(raw.db());
    // Rows name the bench banks' items by identity, as the program writes them.
    test.prepare(QStringLiteral("INSERT INTO tests VALUES (NULL, ?, ?, 'random', '', 0, 20, 15, 75, 300, 'count', ?)"));
    QSqlQuery item(raw.db());
    item.prepare(QStringLiteral("INSERT INTO items VALUES (?, ?, ?, '1', 'a', 1, 'A', ?, 7.5, ?)"));
    for (int t = 0; t < inTests; ++t) {
        // Tests are spread evenly from 200 days back. With 20 tests, there is one every ten days.
        test.addBindValue(stamp(start + qint64(t) * 200 * kDayMs / inTests));
        test.addBindValue(bankFileName);
        test.addBindValue(QString::fromLatin1(kBenchBankId));
        test.exec();
        const qint64 id = test.lastInsertId().toLongLong();
        for (int k = 1; k <= kItemsPerTest; ++k) {
            const int number = int(random() % unsigned(items)) + 1;
            item.addBindValue(id);
            item.addBindValue(k);
            item.addBindValue(number);
            // About three items in four are judged right.
            item.addBindValue(random() % 4 != 0 ? 1 : 0);
            item.addBindValue(benchItemId(number));
            item.exec();
        }
    }
    QSqlQuery answer(raw.db());
    answer.prepare(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                                  " bank_id, item_id) VALUES (?, ?, 'practice', ?, 'A', ?, ?, ?)"));
    // Subtract the answer saved first. For example, 1,000 − 400 − 1 = 599.
    const int rest = answers - inTests * kItemsPerTest - 1;
    for (int k = 0; k < rest; ++k) {
        // A random whole hour within the 200 days. An hour is kDayMs / 24.
        answer.addBindValue(stamp(start + qint64(random() % unsigned(200 * 24)) * kDayMs / 24));
        const int number = int(random() % unsigned(items)) + 1;
        answer.addBindValue(bankFileName);
        answer.addBindValue(number);
        answer.addBindValue(random() % 4 != 0 ? 1 : 0);
        answer.addBindValue(QString::fromLatin1(kBenchBankId));
        answer.addBindValue(benchItemId(number));
        answer.exec();
    }
    raw.db().commit();
    made.insert(key, path);
    return path;
}

} // namespace tq::bench
