/*
 * Lists the topic rows with their key pairs and their menu names in four languages, and finds the
 * names nearest to a topic that no row has. Both walk topicTable in order and read names through
 * topicName, which removes the access key. nearestTopicNames scores each row by its closest name
 * in any language, using editDistance only when neither name contains the other.
 */
#include "topiclist.h"

#include "data/interchange/topicnames.h"
#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace tq::bank {

namespace {

// The languages of the listing's name columns, in the order of the header line that listTopics
// prints.
constexpr int kLanguages[] = {English, Hungarian, Spanish, French};

QString topicName(const TopicRow& row, int langBase)
{
    return withoutAccessKey(loadText(row.caption, langBase));
}

// Letters to add, drop or change to turn one word into the other.
int editDistance(const QString& a, const QString& b)
{
    // Levenshtein distance kept in two rows of the table. previous starts as the cost of building
    // each prefix of b from nothing; "cat" against "cut", for example, gives 1.
    std::vector<int> previous(std::size_t(b.size()) + 1);
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change = previous[std::size_t(j - 1)] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            current[std::size_t(j)] = std::min({previous[std::size_t(j)] + 1, current[std::size_t(j - 1)] + 1, change});
        }
        // After the swap, previous holds row i, so once the loop ends its last cell is the answer.
        std::swap(previous, current);
    }
    return previous.back();
}

} // namespace

int listTopics(QTextStream& out)
{
    out << "keys\tEnglish\tMagyar\tEspa\u00f1ol\tFran\u00e7ais\n";
    for (const TopicRow& row : topicTable()) {
        out << interchange::topicPairText(row.topicGroup, row.topicKey);
        for (const int langBase : kLanguages)
            out << '\t' << topicName(row, langBase);
        out << '\n';
    }
    return 0;
}

QString nearestTopicNames(const QString& typed)
{
    // Spaces are collapsed and case is folded, so " NOUNS " matches "Nouns"; a blank entry gets no
    // suggestion.
    const QString wanted = typed.simplified().toCaseFolded();
    if (wanted.isEmpty())
        return QString();
    // Each row by its nearest name in any language; a name that holds what
    // was typed, or is held in it, is nearest of all.
    struct Candidate {
        int distance;
        QString name;
    };
    std::vector<Candidate> candidates;
    for (const TopicRow& row : topicTable()) {
        // 1 << 30 is above any real distance, so the first language's name always replaces it.
        Candidate best{1 << 30, QString()};
        for (const int langBase : kLanguages) {
            const QString name = topicName(row, langBase);
            const QString folded = name.toCaseFolded();
            const int distance = folded.contains(wanted) || wanted.contains(folded) ? 0 : editDistance(wanted, folded);
            if (distance < best.distance)
                best = {distance, name};
        }
        candidates.push_back(best);
    }
    // stable_sort keeps table order among equal distances, so tied names are listed in topic-table
    // order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.distance < y.distance; });
    // Nothing is near when every name needs more than half its letters changed.
    QStringList near;
    // At most three names are kept, each within max(2, half the typed length) edits: a typed
    // 9-letter name allows 4 edits, a 3-letter one allows 2.
    for (const Candidate& c : candidates)
        if (near.size() < 3 && c.distance <= std::max<qsizetype>(2, wanted.size() / 2))
            near << QStringLiteral("\"%1\"").arg(c.name);
    // No names give empty text and a single name stands alone; three names join as "A", "B" or
    // "C".
    if (near.size() <= 1)
        return near.join(QString());
    const QString last = near.takeLast();
    return near.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace tq::bank
