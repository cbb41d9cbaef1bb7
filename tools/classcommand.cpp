#include "classcommand.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/csvformat.h"
#include "data/interchange/itemrows.h"
#include "data/interchange/topicnames.h"
#include "data/itemidentity.h"
#include "results/classreport.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace tq::bank {

namespace {

using interchange::topicCaption;
using interchange::topicPairText;

QString programBank()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tetraquiz/en_data1.mdb"));
}

QString percent(double value)
{
    return QString::number(value, 'f', 1);
}

QString share(double value)
{
    return QString::number(value, 'f', 2);
}

QString topicName(const QString& group, const QString& key)
{
    const QString caption = topicCaption(group, key);
    return caption.isEmpty() ? topicPairText(group, key) : caption;
}

QString topicName(const QString& pair)
{
    return pair.isEmpty() ? QString() : topicName(pair.section(QLatin1Char('/'), 0, 0), pair.section(QLatin1Char('/'), 1));
}

QString letters(const std::vector<int>& options)
{
    QStringList out;
    for (int k : options)
        out << QString(QLatin1Char(char('A' + k)));
    return out.join(QLatin1String(", "));
}

// A flag in words, as the report and the teachers' guide name it.
QString flagWords(ItemFlag flag, const ItemFigures& item)
{
    std::vector<int> beaten, dead;
    for (int k : item.flaggedOptions)
        (item.shares[size_t(k)] > item.shares[size_t(item.key)] ? beaten : dead).push_back(k);
    switch (flag) {
    case ItemFlag::TooEasy: return QStringLiteral("too easy");
    case ItemFlag::TooHard: return QStringLiteral("too hard");
    case ItemFlag::DoesNotDiscriminate: return QStringLiteral("does not discriminate");
    case ItemFlag::DiscriminatesTheWrongWay:
        return QStringLiteral("discriminates the wrong way: check the key, or a second right answer");
    case ItemFlag::WrongOptionBeatsKey:
        return QStringLiteral("wrong option %1 chosen more often than the key").arg(letters(beaten));
    case ItemFlag::DeadOption: return QStringLiteral("wrong option %1 chosen by nobody").arg(letters(dead));
    }
    return QString();
}

QString flagsText(const ItemFigures& item)
{
    QStringList words;
    for (ItemFlag flag : item.flags)
        words << flagWords(flag, item);
    return words.join(QLatin1String("; "));
}

QString dateText(const QDateTime& at)
{
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

struct Table {
    QStringList header;
    std::vector<QStringList> rows;
};

Table learnersTable(const ClassReport& report)
{
    Table t{{"learner", "tests", "answers", "percent right", "last active", "due now", "weakest topic"}, {}};
    for (const LearnerFigures& l : report.learners)
        t.rows.push_back({l.name, QString::number(l.tests), QString::number(l.answers), percent(l.percentRight),
                          dateText(l.lastActive), l.dueNow ? QString::number(*l.dueNow) : QString(),
                          topicName(l.weakestTopic)});
    return t;
}

Table topicsTable(const ClassReport& report, const QHash<QString, int>& numbers)
{
    Table t{{"topic", "answers", "percent right", "weak learners", "items"}, {}};
    for (const TopicFigures& topic : report.topics) {
        QStringList items;
        for (const QString& id : topic.itemIds)
            items << QString::number(numbers.value(id));
        t.rows.push_back({topicName(topic.group, topic.key), QString::number(topic.answers),
                          percent(topic.percentRight), QString::number(topic.weakLearners), items.join(QLatin1Char(' '))});
    }
    return t;
}

Table itemsTable(const ClassReport& report)
{
    Table t{{"item", "answers", "facility", "discrimination", "A", "B", "C", "D", "key", "flags"}, {}};
    for (const ItemFigures& item : report.items) {
        QStringList row = {QString::number(item.number), QString::number(item.answers), share(item.facility),
                           item.discrimination ? share(*item.discrimination) : QString()};
        for (double s : item.shares)
            row << share(s);
        row << QString(QLatin1Char(char('A' + item.key)))
            << (item.tooFewAnswers() ? QStringLiteral("fewer than %1 answers: no flags").arg(kFewestAnswersForFigures)
                                     : flagsText(item));
        t.rows.push_back(row);
    }
    return t;
}

// Learner, tests, average and last test's percent: what a spreadsheet and a
// learning platform's grade import take.
Table gradeSheet(const ClassReport& report)
{
    Table t{{"learner", "tests", "average percent", "last test percent"}, {}};
    for (const LearnerFigures& l : report.learners)
        t.rows.push_back({l.name, QString::number(l.tests), l.tests ? percent(l.averageTestPercent) : QString(),
                          l.lastTestPercent ? percent(*l.lastTestPercent) : QString()});
    return t;
}

void print(QTextStream& out, const QString& title, const Table& table)
{
    out << "\n" << title << "\n" << table.header.join(QLatin1Char('\t')) << "\n";
    for (const QStringList& row : table.rows)
        out << row.join(QLatin1Char('\t')) << "\n";
}

bool writeCsv(const QString& path, const Table& table)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text = QChar(0xFEFF) + interchange::csvRecord(table.header);
    for (const QStringList& row : table.rows)
        text += interchange::csvRecord(row);
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

int reportClass(const ParsedArguments& parsed, QTextStream& out, QTextStream& err)
{
    const QString bankPath = parsed.values.value(QStringLiteral("--bank"), programBank());
    std::vector<QuestionRecord> bank;
    ItemIdentities ids;
    {
        auto db = Database::openReadOnly(bankPath);
        bank = readQuestions(*db);
        ids = readItemIdentities(*db);
    }
    const QStringList paths = classFilePaths(parsed.positional);
    const ClassFiles files = readClassFiles(paths, ids.bankId, bankPath, QDateTime::currentDateTimeUtc());
    for (const LeftOutFile& left : files.leftOut)
        err << "left out: " << QDir::toNativeSeparators(left.path) << ": " << left.reason << "\n";
    for (const QString& twice : files.sameLearnerTwice)
        err << "note: " << twice << "\n";
    if (files.learners.empty()) {
        err << "error: no hand-in file on this bank could be read\n";
        return 2;
    }
    const ClassReport report = classReport(files, bank, ids);
    QHash<QString, int> numbers;
    for (const QuestionRecord& r : bank)
        numbers.insert(ids.itemId(r.number), r.number);
    const std::pair<const char*, Table> tables[] = {{"learners", learnersTable(report)},
                                                    {"topics", topicsTable(report, numbers)},
                                                    {"items", itemsTable(report)},
                                                    {"grades", gradeSheet(report)}};
    const QString csvFolder = parsed.values.value(QStringLiteral("--csv"));
    if (csvFolder.isEmpty()) {
        out << counted(qint64(files.learners.size()), "learner") << ", "
            << counted(qint64(report.items.size()), "item") << " answered, "
            << counted(qint64(files.leftOut.size()), "file") << " left out\n";
        for (const auto& [name, table] : tables)
            print(out, QString::fromLatin1(name), table);
        return 0;
    }
    if (!QDir().mkpath(csvFolder)) {
        err << "error: cannot make the folder " << csvFolder << "\n";
        return 2;
    }
    for (const auto& [name, table] : tables) {
        const QString path = QDir(csvFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".csv"));
        if (!writeCsv(path, table)) {
            err << "error: cannot write " << path << "\n";
            return 2;
        }
        out << QDir::toNativeSeparators(path) << "\n";
    }
    return 0;
}

} // namespace tq::bank
