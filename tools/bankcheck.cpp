#include "bankcheck.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/selections.h"

#include <QSet>

namespace tq::bank {

namespace {

const QString kGap = QStringLiteral("...");

void checkItem(const QuestionRecord& r, std::vector<Problem>& out)
{
    auto problem = [&](const QString& message) { out.push_back({r.sorszam, message}); };
    if (r.sorszam < 1)
        problem(QStringLiteral("sorszam must be positive"));
    if (r.szint < 1 || r.szint > 3)
        problem(QStringLiteral("level %1 is not 1, 2 or 3").arg(r.szint));
    static const QStringList letters = {"A", "B", "C", "D"};
    const int answer = letters.indexOf(r.felelet2);
    if (answer < 0)
        problem(QStringLiteral("felelet2 '%1' is not one of A, B, C, D").arg(r.felelet2));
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
    if (!r.mondat.contains(kGap)) {
        problem(QStringLiteral("mondat has no gap \"...\""));
    } else {
        for (int i = 0; i < 4; ++i)
            if (!fillers.at(i).trimmed().isEmpty() && fillGaps(r.mondat, fillers.at(i)).isEmpty())
                problem(QStringLiteral("filler %1 does not have one part per gap").arg(letters.at(i)));
        if (answer >= 0) {
            const QString filled = fillGaps(r.mondat, fillers.at(answer));
            if (!filled.isEmpty() && filled.simplified() != r.felelet1.simplified())
                problem(QStringLiteral("felelet1 is not mondat filled with filler %1: expected \"%2\"")
                            .arg(r.felelet2, filled.simplified()));
        }
    }
    if (!topicRowForKeys(r.kulcs1, r.kulcs2))
        problem(QStringLiteral("topic keys '%1', '%2' belong to no topic").arg(r.kulcs1, r.kulcs2));
}

} // namespace

QString fillGaps(const QString& mondat, const QString& filler)
{
    const int gaps = mondat.count(kGap);
    const QStringList parts = gaps > 1 ? filler.split(QStringLiteral(" / ")) : QStringList{filler};
    if (gaps == 0 || parts.size() != gaps)
        return QString();
    QString out = mondat;
    int from = 0;
    for (const QString& part : parts) {
        const int at = out.indexOf(kGap, from);
        out.replace(at, kGap.size(), part.trimmed());
        from = at + int(part.trimmed().size());
    }
    return out;
}

std::vector<Problem> checkItems(const std::vector<QuestionRecord>& items)
{
    std::vector<Problem> out;
    QSet<int> numbers;
    QSet<int> orders;
    for (const QuestionRecord& r : items) {
        checkItem(r, out);
        if (numbers.contains(r.sorszam))
            out.push_back({r.sorszam, QStringLiteral("sorszam %1 is used twice").arg(r.sorszam)});
        if (orders.contains(r.sorrend2))
            out.push_back({r.sorszam, QStringLiteral("sorrend2 %1 is used twice").arg(r.sorrend2)});
        numbers.insert(r.sorszam);
        orders.insert(r.sorrend2);
    }
    return out;
}

std::vector<QuestionRecord> readItems(const QString& path)
{
    auto db = Database::openReadOnly(path);
    auto set = db->createSnapshot(QStringLiteral("test1"));
    std::vector<QuestionRecord> items;
    for (; !set->eof(); set->moveNext()) {
        QuestionRecord r;
        r.sorszam = set->field(QStringLiteral("sorszam")).toInt();
        r.szint = set->field(QStringLiteral("szint")).toInt();
        r.mondat = set->field(QStringLiteral("mondat")).toString();
        r.a = set->field(QStringLiteral("a")).toString();
        r.b = set->field(QStringLiteral("b")).toString();
        r.c = set->field(QStringLiteral("c")).toString();
        r.d = set->field(QStringLiteral("d")).toString();
        r.felelet1 = set->field(QStringLiteral("felelet1")).toString();
        r.felelet2 = set->field(QStringLiteral("felelet2")).toString();
        r.kulcs1 = set->field(QStringLiteral("kulcs1")).toString();
        r.kulcs2 = set->field(QStringLiteral("kulcs2")).toString();
        r.sorrend2 = set->field(QStringLiteral("sorrend2")).toInt();
        items.push_back(r);
    }
    return items;
}

std::vector<Problem> checkDatabase(const QString& path, int* itemCount)
{
    const std::vector<QuestionRecord> items = readItems(path);
    if (itemCount)
        *itemCount = int(items.size());
    std::vector<Problem> out = checkItems(items);
    auto db = Database::openReadOnly(path);
    auto failed = db->createSnapshot(QStringLiteral("hiba1"));
    if (failed->eof())
        out.push_back({0, QStringLiteral("hiba1 has no placeholder row")});
    return out;
}

} // namespace tq::bank
