#include "bankcheck.h"

#include "data/bankedition.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/letterruns.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"
#include "data/interchange/itemrows.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>

namespace tq::bank {

namespace {

// What a teacher sees of a stored field, followed by the name the bank text
// gives it: "the right letter (felelet2)".
QString fieldWords(const QString& field)
{
    static const QHash<QString, QString> words = {
        {QLatin1String(stored::sentence), QStringLiteral("the sentence")},
        {QLatin1String(stored::fillerA), QStringLiteral("filler A")},
        {QLatin1String(stored::fillerB), QStringLiteral("filler B")},
        {QLatin1String(stored::fillerC), QStringLiteral("filler C")},
        {QLatin1String(stored::fillerD), QStringLiteral("filler D")},
        {QLatin1String(stored::solution), QStringLiteral("the whole correct sentence")},
        {QLatin1String(stored::answer), QStringLiteral("the right letter")},
        {QLatin1String(stored::topicGroup), QStringLiteral("the first topic key")},
        {QLatin1String(stored::topicKey), QStringLiteral("the second topic key")},
        {QLatin1String(stored::number), QStringLiteral("the item number")},
        {QLatin1String(stored::orderKey), QStringLiteral("the order key")},
        {QLatin1String(stored::guess), QStringLiteral("the learner's letter")},
        {QLatin1String(stored::explanation), QStringLiteral("the explanation")},
        {QLatin1String(stored::fillerNotes), QStringLiteral("a note on a wrong filler")}};
    const QString name = words.value(field.toLower());
    if (name.isEmpty())
        return field;
    return field.compare(QLatin1String(stored::explanation), Qt::CaseInsensitive) == 0
                   || field.compare(QLatin1String(stored::fillerNotes), Qt::CaseInsensitive) == 0
               ? name
               : QStringLiteral("%1 (%2)").arg(name, field);
}

// What no stored text may hold: a NUL cuts it short where it is shown, a
// replacement character stands where text was lost, and a megabyte freezes
// the screens that lay it out.
void checkText(const QString& field, const QString& value, const std::function<void(const QString&)>& problem)
{
    const QString name = fieldWords(field);
    if (value.contains(QChar(0)))
        problem(QStringLiteral("%1 holds a NUL character").arg(name));
    if (value.contains(QChar::ReplacementCharacter))
        problem(QStringLiteral("%1 holds a replacement character U+FFFD: some text was lost").arg(name));
    if (value.size() > kLongestValue)
        problem(QStringLiteral("%1 has %2 characters; a value has at most %3").arg(name).arg(value.size()).arg(kLongestValue));
}

void checkItem(const QuestionRecord& r, std::vector<Problem>& out)
{
    const std::function<void(const QString&)> problem = [&](const QString& message) {
        out.push_back({r.number, message});
    };
    const std::pair<const char*, const QString*> texts[] = {
        {stored::sentence, &r.sentence}, {stored::fillerA, &r.a},       {stored::fillerB, &r.b},
        {stored::fillerC, &r.c},         {stored::fillerD, &r.d},       {stored::solution, &r.solution},
        {stored::answer, &r.answer},     {stored::topicGroup, &r.topicGroup}, {stored::topicKey, &r.topicKey},
        {stored::explanation, &r.explanation}};
    for (const auto& [field, value] : texts)
        checkText(QLatin1String(field), *value, problem);
    for (const QString& note : r.notes)
        checkText(QLatin1String(stored::fillerNotes), note, problem);
    if (r.number < 1)
        problem(QStringLiteral("the item number (sorszam) must be positive"));
    if (r.level < 1 || r.level > 3)
        problem(QStringLiteral("level %1 is not 1, 2 or 3").arg(r.level));
    static const QStringList letters = {"A", "B", "C", "D"};
    const int answer = letters.indexOf(r.answer);
    if (answer < 0)
        problem(QStringLiteral("the right letter (felelet2) '%1' is not one of A, B, C, D").arg(r.answer));
    const QStringList fillers = {r.a, r.b, r.c, r.d};
    QSet<QString> seen;
    for (int i = 0; i < 4; ++i) {
        const QString filler = fillers.at(i).simplified();
        if (filler.isEmpty())
            problem(QStringLiteral("filler %1 is empty").arg(letters.at(i)));
        else if (seen.contains(filler))
            problem(QStringLiteral("filler %1 repeats another filler").arg(letters.at(i)));
        seen.insert(filler);
    }
    if (!r.sentence.contains(kGap)) {
        problem(QStringLiteral("the sentence (mondat) has no gap \"...\""));
    } else {
        for (int i = 0; i < 4; ++i)
            if (!fillers.at(i).trimmed().isEmpty() && fillGaps(r.sentence, fillers.at(i)).isEmpty())
                problem(QStringLiteral("filler %1 does not have one part per gap: %2 for the %3 gaps found")
                            .arg(letters.at(i)).arg(fillerParts(r.sentence, fillers.at(i))).arg(gapCount(r.sentence)));
        if (answer >= 0) {
            const QString filled = fillGaps(r.sentence, fillers.at(answer));
            if (!filled.isEmpty() && filled.simplified() != r.solution.simplified())
                problem(QStringLiteral("the whole correct sentence (felelet1) is not the sentence filled with filler %1: "
                                       "expected \"%2\"")
                            .arg(r.answer, filled.simplified()));
        }
    }
    // An item without a topic is sound: validate notes it (dbtool.cpp).
    if (!(r.topicGroup.isEmpty() && r.topicKey.isEmpty()) && !topicRowForKeys(r.topicGroup, r.topicKey))
        problem(QStringLiteral("topic keys '%1', '%2' belong to no topic").arg(r.topicGroup, r.topicKey));
}

// An explanation says why, in room the screens keep for it; one that only
// repeats the solution says nothing. A bank without any explanation (made
// before they existed) is sound; one that has them should have them all.
void checkExplanation(const QuestionRecord& r, int explainedItems, bool shipped, std::vector<Problem>& out)
{
    const QString text = r.explanation.simplified();
    if (text.isEmpty()) {
        // A teacher's imported item may come without one.
        if (explainedItems > 0 && shipped)
            out.push_back({r.number, explainedItems == 1
                                         ? QStringLiteral("the explanation is empty, while 1 other item of the bank has one")
                                         : QStringLiteral("the explanation is empty, while %1 other items of the bank have one")
                                               .arg(explainedItems)});
        return;
    }
    if (r.explanation.size() > kLongestExplanation)
        out.push_back({r.number, QStringLiteral("the explanation has %1 characters; an explanation has at most %2")
                                     .arg(r.explanation.size()).arg(kLongestExplanation)});
    if (text.compare(r.solution.simplified(), Qt::CaseInsensitive) == 0)
        out.push_back({r.number, QStringLiteral("the explanation only repeats the whole correct sentence (felelet1)")});
    if (text.contains(QLatin1String("...")))
        out.push_back({r.number, QStringLiteral("the explanation holds \"...\", which reads as a gap; write \"the gap\"")});
}

// A wrong filler's note says why that filler fails, in the room the screens
// keep under the red box; the right filler's reason is the explanation. The
// fillers may be shown in other places, so no note names a letter. As with
// explanations, a bank with notes should have one on every wrong filler of
// its shipped items; a teacher's items may come without.
void checkNotes(const QuestionRecord& r, bool bankHasNotes, bool shipped, std::vector<Problem>& out)
{
    static const QString letters = QStringLiteral("ABCD");
    const int right = int(letters.indexOf(r.answer));
    for (int k = 0; k < 4; ++k) {
        const QString note = r.notes[std::size_t(k)].simplified();
        const QChar letter = letters.at(k);
        const auto problem = [&](const QString& message) { out.push_back({r.number, message.arg(letter)}); };
        if (k == right) {
            if (!note.isEmpty())
                problem(QStringLiteral("the right filler %1 has a note; its explanation says why it is right"));
            continue;
        }
        if (note.isEmpty()) {
            if (bankHasNotes && shipped && right >= 0)
                problem(QStringLiteral("the wrong filler %1 has no note"));
            continue;
        }
        const int length = int(note.size());
        if (length < kShortestFillerNote || length > kLongestFillerNote)
            problem(QStringLiteral("the note on filler %1 has %2 characters; a note has %3 to %4")
                        .arg(QStringLiteral("%1"), QString::number(length), QString::number(kShortestFillerNote),
                             QString::number(kLongestFillerNote)));
        if (namesAnOptionLetter(note))
            problem(QStringLiteral("the note on filler %1 names an option by its letter; the fillers may be shown "
                                   "in another order"));
        if (note.compare(r.explanation.simplified(), Qt::CaseInsensitive) == 0)
            problem(QStringLiteral("the note on filler %1 repeats the explanation"));
        if (note.contains(QLatin1String("...")))
            problem(QStringLiteral("the note on filler %1 holds \"...\"; write \"the gap\""));
    }
}

// Within a topic row each letter is right in 15 % to 35 % of the items, so that
// no letter is a good guess for the topic. Rows smaller than kSmallestSharedRow
// are left out of this rule: there one item moves a share by five points or
// more, and a row of seven items or fewer cannot meet it for all four letters.
// The rule is the bank's: items imported later (numbered above the bank's
// shipped items) keep the letters their teacher gave them and are not counted.
constexpr int kLeastLetterShare = 15;
constexpr int kMostLetterShare = 35;
constexpr int kSmallestSharedRow = 20;

// Walks one shown order: reports every run longer than kLongestLetterRun at
// its first item too many, and, when asked, each letter whose share of the
// order's items up to number `sharedUpTo` is out of bounds. `set` is null for
// an order with no items.
void checkShownOrder(Recordset* set, const QString& order, std::optional<int> sharedUpTo, std::vector<Problem>& out)
{
    static const QStringList letters = {"A", "B", "C", "D"};
    int count = 0;
    int perLetter[4] = {0, 0, 0, 0};
    LetterRunWalk runs;
    for (; set && !set->eof(); set->moveNext()) {
        const QString answer = set->field(QLatin1String(stored::answer)).toString();
        const int number = set->field(QLatin1String(stored::number)).toInt();
        if (sharedUpTo && number <= *sharedUpTo) {
            ++count;
            if (const int k = letters.indexOf(answer); k >= 0)
                ++perLetter[k];
        }
        if (runs.tooLongAt(answer))
            out.push_back({number,
                           QStringLiteral("%1: %2 is the right letter more than %3 times in a row in the bank's order (sorrend2)")
                               .arg(order, answer)
                               .arg(kLongestLetterRun)});
    }
    if (!sharedUpTo || count < kSmallestSharedRow)
        return;
    for (int k = 0; k < 4; ++k) {
        const int share = perLetter[k] * 100;
        if (share < kLeastLetterShare * count || share > kMostLetterShare * count)
            out.push_back({0, QStringLiteral("%1: %2 is the right letter of %3 of %4 items (%5 %); each letter "
                                             "should be right in %6 % to %7 % of a topic's items")
                                  .arg(order, letters.at(k))
                                  .arg(perLetter[k])
                                  .arg(count)
                                  .arg(qRound(double(share) / count))
                                  .arg(kLeastLetterShare)
                                  .arg(kMostLetterShare)});
    }
}

// The selection exactly as the program opens it; null when it has no items.
std::unique_ptr<Recordset> shownItems(const std::function<std::unique_ptr<Recordset>()>& open)
{
    try {
        return open();
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::NoCurrentRow)
            return nullptr;
        throw;
    }
}

// Every order a learner meets: each topic row and each level as Practice
// selects them, and the whole bank in order-key order (Practice's start and an
// in-order Test).
void checkLetterOrders(Database& db, std::vector<Problem>& out)
{
    const BankEdition edition = readBankEdition(db);
    const int sharedUpTo = edition.recorded && edition.shippedUpTo > 0 ? edition.shippedUpTo : kLargestStoredNumber;
    const auto& topics = topicTable();
    for (std::size_t row = 0; row < topics.size(); ++row) {
        const QString name = QStringLiteral("topic row %1 (%2)")
                                 .arg(row)
                                 .arg(withoutAccessKey(loadText(topics[row].caption, English)));
        auto set = shownItems([&] { return applySelection(db, topics[row].filter); });
        checkShownOrder(set.get(), name, sharedUpTo, out);
    }
    const auto& levels = levelTable();
    for (const LevelRow& level : levels) {
        if (level.filter.isEmpty())
            continue;
        auto set = shownItems([&] { return applySelection(db, level.filter); });
        checkShownOrder(set.get(), QStringLiteral("level %1").arg(level.label), std::nullopt, out);
    }
    auto all = shownItems([&] { return itemsInOrder(db); });
    checkShownOrder(all.get(), QStringLiteral("the whole bank"), std::nullopt, out);
}

} // namespace

std::vector<Problem> checkItems(const std::vector<QuestionRecord>& items, int shippedUpTo)
{
    std::vector<Problem> out;
    QSet<int> numbers;
    QSet<int> orders;
    const int explained = int(std::count_if(items.begin(), items.end(), [](const QuestionRecord& r) {
        return !r.explanation.simplified().isEmpty();
    }));
    const bool noted = std::any_of(items.begin(), items.end(), [](const QuestionRecord& r) { return hasAnyNote(r.notes); });
    for (const QuestionRecord& r : items) {
        checkItem(r, out);
        checkExplanation(r, explained, r.number <= shippedUpTo, out);
        checkNotes(r, noted, r.number <= shippedUpTo, out);
        if (numbers.contains(r.number))
            out.push_back({r.number, QStringLiteral("the item number (sorszam) %1 is used twice").arg(r.number)});
        if (orders.contains(r.orderKey))
            out.push_back({r.number, QStringLiteral("the order key (sorrend2) %1 is used twice").arg(r.orderKey)});
        numbers.insert(r.number);
        orders.insert(r.orderKey);
    }
    return out;
}

std::vector<QuestionRecord> readItems(const QString& path)
{
    auto db = Database::openReadOnly(path);
    return readQuestions(*db);
}

std::vector<Problem> checkDatabase(const QString& path, int* itemCount)
{
    const std::vector<QuestionRecord> items = readItems(path);
    if (itemCount)
        *itemCount = int(items.size());
    auto db = Database::openReadOnly(path);
    const BankEdition edition = readBankEdition(*db);
    std::vector<Problem> out = checkItems(items, edition.recorded ? edition.shippedUpTo : kEveryItemShipped);
    auto failed = db->createSnapshot(QLatin1String(stored::failedTable));
    if (failed->eof() || !isPlaceholder(failedItemOf(*failed)))
        out.push_back({0, QStringLiteral("the list of failed items (hiba1) does not begin with its placeholder "
                                         "row (hiba \"0\", every other field empty)")});
    const std::function<void(const QString&)> failedProblem = [&out](const QString& message) {
        out.push_back({0, QStringLiteral("the list of failed items (hiba1): ") + message});
    };
    for (; !failed->eof(); failed->moveNext())
        for (const QString& field : failed->fieldNames())
            checkText(field, failed->field(field).toString(), failedProblem);
    checkLetterOrders(*db, out);
    return out;
}

} // namespace tq::bank
