#include "fixture.h"

#include "data/schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace tq::fixture {

Fixture::Fixture()
{
    if (!dir_.isValid())
        qFatal("cannot make a temporary folder");
}

QString Fixture::dir() const { return dir_.path(); }
QString Fixture::path(const QString& fileName) const { return dir_.filePath(fileName); }

QString Fixture::questionDb(const QString& fileName, const std::vector<QuestionRecord>& items,
                            const std::vector<FailedItemRecord>& failed) const
{
    const QString p = path(fileName);
    createQuestionDatabase(p, items, failed);
    return p;
}

QString Fixture::readOnlyCopy(const QString& source, const QString& fileName) const
{
    const QString p = path(fileName);
    QFile::copy(source, p);
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return p;
}

QString Fixture::foreignDb(const QString& fileName) const
{
    static std::atomic<int> counter{0};
    const QString p = path(fileName);
    const QString name = QStringLiteral("tq-fixture-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(p);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE songs (title TEXT, year INTEGER)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO songs VALUES ('Yesterday', 1965)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return p;
}

QString Fixture::corruptFile(const QString& fileName) const
{
    const QString p = path(fileName);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write("This is a shopping list, not a database.\nmilk\nbread\n");
    return p;
}

QuestionRecord item(int number, int level, const QString& topicGroup, const QString& topicKey,
                    int orderKey)
{
    QuestionRecord r;
    r.number = number;
    r.level = level;
    r.sentence = QStringLiteral("Sentence %1 has a ... here.").arg(number);
    r.a = QStringLiteral("alpha%1").arg(number);
    r.b = QStringLiteral("beta%1").arg(number);
    r.c = QStringLiteral("gamma%1").arg(number);
    r.d = QStringLiteral("delta%1").arg(number);
    r.solution = QStringLiteral("Sentence %1 has a alpha%1 here.").arg(number);
    r.answer = QStringLiteral("A");
    r.topicGroup = topicGroup;
    r.topicKey = topicKey;
    r.orderKey = orderKey < 0 ? 10 * number : orderKey;
    return r;
}

std::vector<QuestionRecord> items(int n)
{
    std::vector<QuestionRecord> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(item(i, (i - 1) % 3 + 1));
    return out;
}

FailedItemRecord failedItem(const QString& guess, const QString& sentence)
{
    FailedItemRecord r;
    r.guess = guess;
    r.sentence = sentence;
    r.a = QStringLiteral("one");
    r.b = QStringLiteral("two");
    r.c = QStringLiteral("three");
    r.d = QStringLiteral("four");
    r.solution = sentence;
    r.answer = QStringLiteral("B");
    return r;
}

std::vector<QVariantMap> rows(const QString& dbPath, const QString& table)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("tq-fixture-read-%1").arg(++counter);
    std::vector<QVariantMap> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            while (q.next()) {
                QVariantMap row;
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i)
                    row.insert(rec.fieldName(i), q.value(i));
                out.push_back(row);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace tq::fixture
