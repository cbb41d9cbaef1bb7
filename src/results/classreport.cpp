/*
 * Reads hand-in results files into one record per learner, then turns those records into item,
 * topic and learner figures. classFilePaths expands folders into file paths. readClassFiles reads
 * each path through readOne, keeps the newest file per learner id, and records every rejected file
 * with its reason. classReport works only on the resulting ClassFiles and the teacher's bank: it
 * reduces each learner's answers to one first answer per item identity, so the item, topic and
 * learner figures all rest on the same answers. correlation gives an item's discrimination.
 */
#include "classreport.h"

#include "resultsfile.h"
#include "schedule.h"

#include "data/itemidentity.h"
#include "data/sqlutil.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

namespace tq {

namespace {

// Maps a one-character guess to 0..3 for A..D, ignoring case. An empty or longer string, or a
// letter past D, gives -1, which classReport leaves out of the option counts.
int letterOf(const QString& guess)
{
    const QString letters = QStringLiteral("ABCD");
    return guess.size() == 1 ? int(letters.indexOf(guess.toUpper())) : -1;
}

// Converts the stored ISO timestamp to ms since the epoch. An unparsable or NULL value gives 0,
// which sorts before every real answer.
qint64 momentOf(const QString& stored)
{
    const QDateTime at = QDateTime::fromString(stored, Qt::ISODateWithMs);
    return at.isValid() ? at.toMSecsSinceEpoch() : 0;
}

// One file, whole or not at all: every answer and test on the bank.
HandedIn readOne(const QString& path, const QString& bankId, const QString& bankPath, const QDateTime& now)
{
    HandedIn learner;
    learner.path = path;
    // A file with no hand-in record, or one handed in on other banks only, throws. readClassFiles
    // then leaves it out whole rather than keeping part of it.
    const std::optional<HandIn> who = readHandIn(path);
    if (!who)
        throw DbError(DbError::Kind::Open, QStringLiteral("a results file, but no hand-in: it names no learner"));
    learner.who = *who;
    if (std::none_of(who->banks.begin(), who->banks.end(), [&](const HandInBank& b) { return b.bankId == bankId; }))
        throw DbError(DbError::Kind::Open, QStringLiteral("handed in on another question bank"));
    const ResultsConnection c(path, ResultsConnection::Use::Read);
    // Percents come in start order, with ties broken by id, so testPercents.back() is the latest
    // test.
    QSqlQuery tests = c.run(QStringLiteral("SELECT percent FROM tests WHERE bank_id = ? ORDER BY started, id"),
                            DbError::Kind::Open, {bankId});
    while (sql::next(tests))
        learner.testPercents.push_back(tests.value(0).toDouble());
    // Each query is finished before the same connection runs the next one.
    tests.finish();
    // The first answer to each item, of the Test's judged items and the other
    // tasks' answers: one row per item, however long the history (SQLite
    // takes the bare columns from the row of the min()).
    const QString given = QStringLiteral(
        "SELECT answered, guess, correct, item_id FROM answers WHERE bank_id = ? AND item_id IS NOT NULL"
        " UNION ALL"
        " SELECT t.started, i.guess, i.correct, i.item_id FROM items AS i JOIN tests AS t ON t.id = i.test_id"
        " WHERE t.bank_id = ? AND i.item_id IS NOT NULL");
    // Both halves of the union filter on the bank, hence bankId bound twice. A Test's items take
    // the test's start as their answered moment.
    QSqlQuery answers = c.run(QStringLiteral("SELECT min(answered), guess, correct, item_id FROM (%1) GROUP BY item_id")
                                  .arg(given),
                              DbError::Kind::Open, {bankId, bankId});
    while (sql::next(answers))
        learner.answers.push_back({answers.value(3).toString(), letterOf(answers.value(1).toString()),
                                   answers.value(2).toInt() != 0, momentOf(answers.value(0).toString())});
    answers.finish();
    // The stable sort puts answers in the order given. Rows with equal moments, including
    // unparsable ones at 0, keep the query's order.
    std::stable_sort(learner.answers.begin(), learner.answers.end(),
                     [](const ClassAnswer& x, const ClassAnswer& y) { return x.moment < y.moment; });
    // Runs over the same union, tests' starts included. With no rows, max() is NULL and momentOf
    // gives 0, so lastActive is the epoch; classReport shows it only when answers is non-empty.
    QSqlQuery last = c.run(QStringLiteral("SELECT max(answered) FROM (%1)").arg(given), DbError::Kind::Open,
                           {bankId, bankId});
    if (sql::next(last))
        learner.lastActive = QDateTime::fromMSecsSinceEpoch(momentOf(last.value(0).toString()), Qt::UTC);
    last.finish();
    // Items due are counted only when a bank path is given; otherwise dueNow stays empty.
    if (!bankPath.isEmpty())
        learner.dueNow = dueItemCount(path, bankPath, now);
    return learner;
}

// An empty series gives 0 rather than dividing by zero; averageTestPercent relies on this for
// learners without tests.
double mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// Each learner's first answer to each item, by item identity.
using FirstAnswers = std::vector<QHash<QString, const ClassAnswer*>>;

// Keeps the first occurrence per item id. The pointers point into files.learners' answers, so
// files must outlive the result.
FirstAnswers firstAnswers(const ClassFiles& files)
{
    FirstAnswers out(files.learners.size());
    for (size_t l = 0; l < files.learners.size(); ++l)
        for (const ClassAnswer& a : files.learners[l].answers)
            if (!out[l].contains(a.itemId))
                out[l].insert(a.itemId, &a);
    return out;
}

// The "group/key" form that weakestTopic holds and the table code splits at the first slash.
QString topicOf(const QuestionRecord& r)
{
    return r.topicGroup + QLatin1Char('/') + r.topicKey;
}

} // namespace

// A path that is not a directory, even one that does not exist, is passed on as given so that
// readClassFiles reports it. A folder adds only its files with the hand-in extension, in name
// order, without subfolders.
QStringList classFilePaths(const QStringList& filesOrFolders)
{
    QStringList paths;
    for (const QString& given : filesOrFolders) {
        const QFileInfo info(given);
        if (!info.isDir()) {
            paths << given;
            continue;
        }
        const QDir folder(given);
        for (const QString& name : folder.entryList({QStringLiteral("*.") + QLatin1String(kHandInExtension)},
                                                    QDir::Files, QDir::Name))
            paths << folder.filePath(name);
    }
    return paths;
}

ClassFiles readClassFiles(const QStringList& paths, const QString& bankId, const QString& bankPath, const QDateTime& now,
                          const std::function<void(int, int)>& progress, const std::atomic_bool* cancel)
{
    ClassFiles files;
    // Keyed by learner id, so each learner is kept once. filesOf counts every readable file per
    // id, including the ones superseded.
    std::map<QString, HandedIn> byLearner;
    std::map<QString, int> filesOf;
    for (int k = 0; k < paths.size(); ++k) {
        // Cancel is checked before each file, so a file already begun is finished. Later paths are
        // neither read nor listed as left out.
        if (cancel && cancel->load()) {
            files.cancelled = true;
            break;
        }
        const QString& path = paths.at(k);
        try {
            if (!QFileInfo(path).isFile())
                throw DbError(DbError::Kind::Open, QStringLiteral("no such file"));
            HandedIn learner = readOne(path, bankId, bankPath, now);
            const QString id = learner.who.learnerId;
            ++filesOf[id];
            auto found = byLearner.find(id);
            // The file with the later `made` wins; on equal times the file read first stays.
            if (found == byLearner.end() || found->second.who.made < learner.who.made)
                byLearner[id] = std::move(learner);
        } catch (const DbError& error) {
            // Any DbError, whether from the file check, readOne or its queries, drops the whole
            // file with its message.
            files.leftOut.push_back({path, error.message()});
        }
        // Counts every path, whether read or left out, so done reaches total unless the reading is
        // cancelled.
        if (progress)
            progress(k + 1, int(paths.size()));
    }
    for (auto& [id, learner] : byLearner) {
        if (filesOf[id] > 1)
            files.sameLearnerTwice << QStringLiteral("%1 handed in %2 files: the newest, made %3, counts")
                                          .arg(learner.who.learnerName)
                                          .arg(filesOf[id])
                                          .arg(learner.who.made.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        files.learners.push_back(std::move(learner));
    }
    // The map gave id order; the final order is by name, locale-aware. Learners with equal names
    // have no fixed order between them.
    std::sort(files.learners.begin(), files.learners.end(), [](const HandedIn& x, const HandedIn& y) {
        return QString::localeAwareCompare(x.who.learnerName, y.who.learnerName) < 0;
    });
    return files;
}

// Example: x = {1,0,1}, y = {0.8,0.2,0.6} gives mx = 0.667 and my = 0.533, so sxy = 0.333, sxx =
// 0.667, syy = 0.187, and r = 0.333 / sqrt(0.1245) = 0.945.
std::optional<double> correlation(const std::vector<double>& x, const std::vector<double>& y)
{
    const size_t n = x.size();
    if (n < 3 || y.size() != n)
        return std::nullopt;
    const double mx = mean(x), my = mean(y);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t k = 0; k < n; ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
        syy += (y[k] - my) * (y[k] - my);
    }
    // A series with no spread (everyone right, everyone wrong, or equal rest shares) gives none
    // rather than a division by zero.
    if (sxx <= 0 || syy <= 0)
        return std::nullopt;
    return sxy / std::sqrt(sxx * syy);
}

ClassReport classReport(const ClassFiles& files, const std::vector<QuestionRecord>& bank, const ItemIdentities& ids)
{
    ClassReport report;
    // Items are keyed by identity. Answers to ids outside the bank are ignored in every figure
    // below.
    QHash<QString, const QuestionRecord*> itemOf;
    for (const QuestionRecord& r : bank)
        itemOf.insert(ids.itemId(r.number), &r);
    const FirstAnswers first = firstAnswers(files);

    // Each learner's marks on the bank's items, and their totals.
    const size_t learners = files.learners.size();
    std::vector<int> rightOf(learners, 0), answeredOf(learners, 0);
    for (size_t l = 0; l < learners; ++l)
        for (auto it = first[l].cbegin(); it != first[l].cend(); ++it)
            if (itemOf.contains(it.key())) {
                // Totals cover bank items only. They feed the rest score below and each learner's
                // percent right.
                ++answeredOf[l];
                rightOf[l] += it.value()->right ? 1 : 0;
            }

    // Items, by number.
    std::vector<const QuestionRecord*> answered;
    // Only items that at least one learner answered get figures and topic entries.
    for (const QuestionRecord& r : bank) {
        const QString id = ids.itemId(r.number);
        if (std::any_of(first.begin(), first.end(), [&id](const auto& marks) { return marks.contains(id); }))
            answered.push_back(&r);
    }
    // Puts the items in number order whatever the bank's order.
    std::sort(answered.begin(), answered.end(),
              [](const QuestionRecord* x, const QuestionRecord* y) { return x->number < y->number; });
    for (const QuestionRecord* r : answered) {
        ItemFigures f;
        f.itemId = ids.itemId(r->number);
        f.number = r->number;
        // An answer not among A..D gives -1, which is clamped to 0, so such an item is keyed A.
        f.key = std::max(0, int(QStringLiteral("ABCD").indexOf(r->answer)));
        std::vector<double> marks, rest;
        std::array<int, 4> chosen{};
        for (size_t l = 0; l < learners; ++l) {
            const ClassAnswer* a = first[l].value(f.itemId);
            if (!a)
                continue;
            ++f.answers;
            if (a->letter >= 0)
                ++chosen[size_t(a->letter)];
            marks.push_back(a->right ? 1 : 0);
            // The learner's share right on the other items: the item's own mark left out.
            const int others = answeredOf[l] - 1;
            // Example: a learner who is right on this item and has 8 right of 10 answered gets (8
            // - 1) / 9 = 0.778. A learner whose only answer is this item gets 0.
            rest.push_back(others > 0 ? double(rightOf[l] - (a->right ? 1 : 0)) / others : 0);
        }
        f.facility = mean(marks);
        for (int k = 0; k < 4; ++k)
            f.shares[size_t(k)] = f.answers ? double(chosen[size_t(k)]) / f.answers : 0;
        f.discrimination = correlation(marks, rest);
        // Under kFewestAnswersForFigures answers, no flag at all is set.
        if (!f.tooFewAnswers()) {
            if (f.facility > kTooEasy)
                f.flags.push_back(ItemFlag::TooEasy);
            if (f.facility < kTooHard)
                f.flags.push_back(ItemFlag::TooHard);
            // A negative value takes precedence, so at most one of the two discrimination flags is
            // set, and neither is set when there is no value.
            if (f.discrimination && *f.discrimination < 0)
                f.flags.push_back(ItemFlag::DiscriminatesTheWrongWay);
            else if (f.discrimination && *f.discrimination < kLowDiscrimination)
                f.flags.push_back(ItemFlag::DoesNotDiscriminate);
            // Only options chosen strictly more often than the key count; a tie with the key does
            // not.
            bool beaten = false;
            for (int k = 0; k < 4; ++k)
                if (k != f.key && chosen[size_t(k)] > chosen[size_t(f.key)]) {
                    beaten = true;
                    f.flaggedOptions.push_back(k);
                }
            if (beaten)
                f.flags.push_back(ItemFlag::WrongOptionBeatsKey);
            // Dead options are appended after beaten ones in flaggedOptions; flagsText tells them
            // apart by share.
            if (f.answers >= kFewestAnswersForDeadOption) {
                bool dead = false;
                for (int k = 0; k < 4; ++k)
                    if (k != f.key && chosen[size_t(k)] == 0) {
                        dead = true;
                        f.flaggedOptions.push_back(k);
                    }
                if (dead)
                    f.flags.push_back(ItemFlag::DeadOption);
            }
        }
        report.items.push_back(f);
    }

    // Topics, and each learner's share right in each.
    std::map<QString, ClassTopicFigures> topics;
    // For each learner and topic, the count right and the count answered, over first answers to
    // bank items.
    std::vector<std::map<QString, std::pair<int, int>>> learnerTopics(learners);   // right, answered
    for (const QuestionRecord* r : answered) {
        // One entry per topic with an answered item; itemIds follow the items' number order.
        ClassTopicFigures& t = topics[topicOf(*r)];
        t.group = r->topicGroup;
        t.key = r->topicKey;
        t.itemIds.push_back(ids.itemId(r->number));
    }
    for (size_t l = 0; l < learners; ++l)
        for (auto it = first[l].cbegin(); it != first[l].cend(); ++it)
            if (const QuestionRecord* r = itemOf.value(it.key())) {
                auto& [right, count] = learnerTopics[l][topicOf(*r)];
                right += it.value()->right ? 1 : 0;
                ++count;
            }
    // std::map yields topics by name, so the stable sort below keeps name order among equal
    // percents.
    for (auto& [name, t] : topics) {
        int right = 0;
        for (size_t l = 0; l < learners; ++l) {
            const auto found = learnerTopics[l].find(name);
            if (found == learnerTopics[l].end())
                continue;
            right += found->second.first;
            t.answers += found->second.second;
            // Example: 1 right of 3 is 0.33, below 0.6, so that learner is weak. Fewer than 3
            // answers in a topic never count as weak.
            if (found->second.second >= kFewestAnswersForATopic
                && double(found->second.first) / found->second.second < kWeakShare)
                ++t.weakLearners;
        }
        // Pooled over all answers in the topic, so learners who answered more weigh more.
        t.percentRight = t.answers ? 100.0 * right / t.answers : 0;
        report.topics.push_back(t);
    }
    // Weakest first.
    std::stable_sort(report.topics.begin(), report.topics.end(),
                     [](const ClassTopicFigures& x, const ClassTopicFigures& y) { return x.percentRight < y.percentRight; });

    // Learners, by name.
    for (size_t l = 0; l < learners; ++l) {
        const HandedIn& in = files.learners[l];
        LearnerFigures f;
        f.name = in.who.learnerName;
        f.id = in.who.learnerId;
        f.tests = int(in.testPercents.size());
        f.answers = answeredOf[l];
        f.percentRight = answeredOf[l] ? 100.0 * rightOf[l] / answeredOf[l] : 0;
        f.averageTestPercent = mean(in.testPercents);
        // The last test in start order.
        if (!in.testPercents.empty())
            f.lastTestPercent = in.testPercents.back();
        if (!in.answers.empty())
            f.lastActive = in.lastActive;
        f.dueNow = in.dueNow;
        // Starts above any possible share, so the first topic with enough answers is taken. The
        // strict < keeps the earliest name on ties. With no topic of 3 or more answers,
        // weakestTopic stays empty.
        double weakest = 2;
        for (const auto& [name, counts] : learnerTopics[l]) {
            if (counts.second < kFewestAnswersForATopic)
                continue;
            const double share = double(counts.first) / counts.second;
            if (share < weakest) {
                weakest = share;
                f.weakestTopic = name;
            }
        }
        report.learners.push_back(f);
    }
    return report;
}

} // namespace tq
