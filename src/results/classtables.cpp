/*
 * Turns a ClassReport into text tables, one row per learner, topic or item, using the labels and
 * formatters a ClassWords supplies, and writes such a table as CSV. Each table keeps the report's
 * own order. percentText and shareText fix the number format, and flagsText fixes the flag
 * wording. percentSpread counts learners into ten percent bands.
 */
#include "classtables.h"

#include "data/interchange/csvformat.h"
#include "data/interchange/topicnames.h"

#include <QSaveFile>
#include <algorithm>

namespace tq {

namespace {

// Option indexes as letters, 0 as A, joined by commas.
QString letters(const std::vector<int>& options)
{
    QStringList out;
    for (int k : options)
        out << QString(QLatin1Char(char('A' + k)));
    return out.join(QLatin1String(", "));
}

// Splits the "group/key" pair at the first slash. An empty pair gives an empty cell, not a topic
// name.
QString topicOf(const QString& pair, const ClassWords& words)
{
    return pair.isEmpty() ? QString() : words.topicName(pair.section(QLatin1Char('/'), 0, 0), pair.section(QLatin1Char('/'), 1));
}

} // namespace

ClassWords ClassWords::english()
{
    ClassWords w;
    w.learnerColumns = {"learner", "tests", "answers", "percent right", "last active", "due now", "weakest topic"};
    w.topicColumns = {"topic", "answers", "percent right", "weak learners", "items"};
    w.itemColumns = {"item", "answers", "facility", "discrimination", "A", "B", "C", "D", "key", "flags"};
    w.gradeColumns = {"learner", "tests", "average percent", "last test percent"};
    w.tooEasy = QStringLiteral("too easy");
    w.tooHard = QStringLiteral("too hard");
    w.noDiscrimination = QStringLiteral("does not discriminate");
    w.wrongWay = QStringLiteral("discriminates the wrong way: check the key, or a second right answer");
    w.optionBeatsKey = QStringLiteral("wrong option %1 chosen more often than the key");
    w.deadOption = QStringLiteral("wrong option %1 chosen by nobody");
    w.fewAnswers = QStringLiteral("fewer than %1 answers: no flags");
    // Falls back to the pair's text when the topic has no caption.
    w.topicName = [](const QString& group, const QString& key) {
        const QString caption = interchange::topicCaption(group, key);
        return caption.isEmpty() ? interchange::topicPairText(group, key) : caption;
    };
    // An invalid time gives an empty cell; a valid one is shown in local time.
    w.date = [](const QDateTime& at) {
        return at.isValid() ? at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
    };
    return w;
}

QString percentText(double percent)
{
    // Example: 66.666 gives "66.7".
    return QString::number(percent, 'f', 1);
}

QString shareText(double share)
{
    return QString::number(share, 'f', 2);
}

QString flagsText(const ItemFigures& item, const ClassWords& words)
{
    // flaggedOptions mixes both kinds. An option whose share is above the key's was beaten; a dead
    // option has share 0 and can never exceed the key's, so every other option is dead.
    std::vector<int> beaten, dead;
    for (int k : item.flaggedOptions)
        (item.shares[size_t(k)] > item.shares[size_t(item.key)] ? beaten : dead).push_back(k);
    QStringList out;
    for (ItemFlag flag : item.flags) {
        switch (flag) {
        case ItemFlag::TooEasy: out << words.tooEasy; break;
        case ItemFlag::TooHard: out << words.tooHard; break;
        case ItemFlag::DoesNotDiscriminate: out << words.noDiscrimination; break;
        case ItemFlag::DiscriminatesTheWrongWay: out << words.wrongWay; break;
        case ItemFlag::WrongOptionBeatsKey: out << words.optionBeatsKey.arg(letters(beaten)); break;
        case ItemFlag::DeadOption: out << words.deadOption.arg(letters(dead)); break;
        }
    }
    return out.join(QLatin1String("; "));
}

ClassTable learnersTable(const ClassReport& report, const ClassWords& words)
{
    ClassTable t{words.learnerColumns, {}};
    for (const LearnerFigures& l : report.learners)
        t.rows.push_back({l.name, QString::number(l.tests), QString::number(l.answers), percentText(l.percentRight),
                          words.date(l.lastActive), l.dueNow ? QString::number(*l.dueNow) : QString(),
                          topicOf(l.weakestTopic, words)});
    return t;
}

ClassTable topicsTable(const ClassReport& report, const ClassWords& words, const ItemIdentities& ids)
{
    ClassTable t{words.topicColumns, {}};
    for (const ClassTopicFigures& topic : report.topics) {
        QStringList items;
        for (const QString& id : topic.itemIds)
            items << QString::number(ids.number(id).value_or(0));
        t.rows.push_back({words.topicName(topic.group, topic.key), QString::number(topic.answers),
                          percentText(topic.percentRight), QString::number(topic.weakLearners), items.join(QLatin1Char(' '))});
    }
    return t;
}

ClassTable itemsTable(const ClassReport& report, const ClassWords& words)
{
    ClassTable t{words.itemColumns, {}};
    for (const ItemFigures& item : report.items) {
        QStringList row = {QString::number(item.number), QString::number(item.answers), shareText(item.facility),
                           item.discrimination ? shareText(*item.discrimination) : QString()};
        for (double s : item.shares)
            row << shareText(s);
        row << QString(QLatin1Char(char('A' + item.key)))
            << (item.tooFewAnswers() ? words.fewAnswers.arg(kFewestAnswersForFigures) : flagsText(item, words));
        t.rows.push_back(row);
    }
    return t;
}

ClassTable gradeSheet(const ClassReport& report, const ClassWords& words)
{
    ClassTable t{words.gradeColumns, {}};
    for (const LearnerFigures& l : report.learners)
        t.rows.push_back({l.name, QString::number(l.tests), l.tests ? percentText(l.averageTestPercent) : QString(),
                          l.lastTestPercent ? percentText(*l.lastTestPercent) : QString()});
    return t;
}

bool writeClassCsv(const QString& path, const ClassTable& table)
{
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The byte-order mark goes first and is written as UTF-8 with the rest.
    QString text = QChar(0xFEFF) + interchange::csvRecord(table.header);
    for (const QStringList& row : table.rows)
        text += interchange::csvRecord(row);
    file.write(text.toUtf8());
    return file.commit();
}

std::array<int, 10> percentSpread(const ClassReport& report)
{
    std::array<int, 10> bands{};
    for (const LearnerFigures& l : report.learners)
        ++bands[size_t(std::clamp(int(l.percentRight / 10), 0, 9))];
    return bands;
}

} // namespace tq
