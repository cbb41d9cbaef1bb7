#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/itemrows.h"
#include "data/itemidentity.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace tq;

// The bank a learner gets must stock every menu choice: each topic and level,
// each starting point, and an even spread of the correct letter; and every
// item says why its answer is right.
class TestQuestionBank : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::shared_ptr<Database> db_;

    // Rows of the selection, or 0 when the selection is empty.
    int count(const QString& filter)
    {
        try {
            auto set = applySelection(*db_, filter);
            set->moveLast();
            return set->recordCount();
        } catch (const DbError&) {
            return 0;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QString copy = dir_.filePath(QStringLiteral("en_data1.mdb"));
        QVERIFY(QFile::copy(QStringLiteral(TQ_BANK_FILE), copy));
        db_ = Database::openReadOnly(copy);
    }

    void everyTopicIsStockedOnEveryLevel_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(topicTable().size()); ++row)
            QTest::addRow("topic %d", row) << row;
    }
    void everyTopicIsStockedOnEveryLevel()
    {
        QFETCH(int, row);
        const QString filter = topicTable()[std::size_t(row)].filter;
        QMap<int, int> perLevel;
        QString letter;
        int run = 0;
        for (auto set = applySelection(*db_, filter); !set->eof(); set->moveNext()) {
            ++perLevel[set->field(QLatin1String(stored::level)).toInt()];
            // In the order the topic is shown, no right letter more than three times running.
            const QString answer = set->field(QLatin1String(stored::answer)).toString();
            run = answer == letter ? run + 1 : 1;
            letter = answer;
            QVERIFY2(run <= 3, qPrintable(QStringLiteral("%1: run of %2").arg(filter, answer)));
        }
        for (int level = 1; level <= 3; ++level)
            QVERIFY2(perLevel.value(level) >= 8, qPrintable(QStringLiteral("%1, level %2").arg(filter).arg(level)));
    }

    void everyLevelIsStocked()
    {
        for (int row = 0; row < 3; ++row)
            QVERIFY2(count(levelTable()[std::size_t(row)].filter) >= 150,
                     qPrintable(levelTable()[std::size_t(row)].filter));
    }

    // The points reach across the whole bank: the last leaves less than one step.
    void startingPointsSpanTheBank()
    {
        const int all = count(QString::fromLatin1(kInitialPracticeFilter));
        const std::vector<int> points = startingPoints(all);
        QVERIFY(points.size() >= 10 && int(points.size()) <= kMostStartingPoints);
        QCOMPARE(points.front(), 1);
        QVERIFY(all - points.back() < points[1] - points[0]);
    }

    void correctLetterIsSpreadEvenly()
    {
        const int all = count(QString::fromLatin1(kInitialPracticeFilter));
        QVERIFY(all >= 800);
        for (const char* letter : {"A", "B", "C", "D"}) {
            const int n = count(QStringLiteral("felelet2 = '%1'").arg(QLatin1String(letter)));
            QVERIFY2(n * 100 >= all * 23 && n * 100 <= all * 27, letter);
        }
    }

    // Each explanation is written for its item: one or two sentences that fit
    // the room the screens keep, never the solution again, never shared.
    void everyItemHasItsOwnExplanation()
    {
        const std::vector<QuestionRecord> items = readQuestions(*db_);
        QVERIFY(items.size() >= 800);
        QHash<QString, int> firstWith;
        for (const QuestionRecord& r : items) {
            const QString why = r.explanation;
            const QByteArray where = QByteArray::number(r.number);
            QVERIFY2(why.size() >= 20 && why.size() <= kLongestExplanation, where.constData());
            QVERIFY2(why == why.simplified(), where.constData());
            QVERIFY2(why.compare(r.solution, Qt::CaseInsensitive) != 0, where.constData());
            QVERIFY2(!firstWith.contains(why),
                     qPrintable(QStringLiteral("%1 repeats %2").arg(r.number).arg(firstWith.value(why))));
            firstWith.insert(why, r.number);
        }
    }

    // Every learner's record refers to the shipped items by these, in every
    // edition: each item has the identity its first number gave it.
    void everyItemHasItsLastingIdentity()
    {
        QCOMPARE(storedBankId(*db_), QStringLiteral("346dec13-fe24-450c-a2fc-33676a8d9b19"));
        for (const QuestionRecord& r : readQuestions(*db_))
            QVERIFY2(r.identity.startsWith(QLatin1String("tq-en1-")) && isValidIdentity(r.identity),
                     QByteArray::number(r.number).constData());
    }
};

QTEST_GUILESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
