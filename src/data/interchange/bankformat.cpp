#include "bankformat.h"
#include "data/storednames.h"

#include <QHash>

namespace tq::bank {

namespace {

struct Line {
    int number;
    QString text;
};

void setField(QuestionRecord& r, int index, const QString& value)
{
    QString* const texts[] = {nullptr, nullptr, &r.topicGroup, &r.topicKey, nullptr, &r.sentence,
                              &r.a, &r.b, &r.c, &r.d, &r.answer, &r.solution};
    *texts[index] = value;
}

bool toNumber(const QString& value, int& out)
{
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok || v < -32768 || v > 32767)
        return false;
    out = v;
    return true;
}

void parseBlock(const std::vector<Line>& block, ParsedBank& bank, QHash<int, int>& sorszamLines,
                QHash<int, int>& sorrendLines)
{
    const int first = block.front().number;
    if (int(block.size()) != kFieldOrder.size()) {
        bank.errors.push_back({first, QStringLiteral("an item has %1 lines, not %2 (%3)")
                                          .arg(block.size()).arg(kFieldOrder.size())
                                          .arg(kFieldOrder.join(QLatin1String(", ")))});
        return;
    }
    QuestionRecord r;
    bool ok = true;
    for (int i = 0; i < kFieldOrder.size(); ++i) {
        const Line& line = block[size_t(i)];
        const QString& name = kFieldOrder.at(i);
        const int colon = line.text.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.text.left(colon).trimmed() != name) {
            bank.errors.push_back({line.number, QStringLiteral("expected '%1:'").arg(name)});
            ok = false;
            continue;
        }
        const QString value = line.text.mid(colon + 1).trimmed();
        if (name == QLatin1String(stored::number) || name == QLatin1String(stored::level) || name == QLatin1String(stored::orderKey)) {
            int number = 0;
            if (!toNumber(value, number)) {
                bank.errors.push_back({line.number, QStringLiteral("%1 must be a whole number from -32768 to 32767")
                                                        .arg(name)});
                ok = false;
                continue;
            }
            (name == QLatin1String(stored::number) ? r.number : name == QLatin1String(stored::level) ? r.level : r.orderKey)
                = number;
        } else {
            setField(r, i, value);
        }
    }
    if (!ok)
        return;
    if (sorszamLines.contains(r.number)) {
        bank.errors.push_back({first, QStringLiteral("sorszam %1 is already used by the item at line %2")
                                          .arg(r.number).arg(sorszamLines.value(r.number))});
        return;
    }
    if (sorrendLines.contains(r.orderKey)) {
        bank.errors.push_back({block[4].number, QStringLiteral("sorrend2 %1 is already used by the item at line %2")
                                                    .arg(r.orderKey).arg(sorrendLines.value(r.orderKey))});
        return;
    }
    sorszamLines.insert(r.number, first);
    sorrendLines.insert(r.orderKey, first);
    bank.items.push_back(r);
    bank.itemLines.push_back(first);
}

} // namespace

ParsedBank parseBank(const QString& text)
{
    ParsedBank bank;
    QHash<int, int> sorszamLines;
    QHash<int, int> sorrendLines;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF)))
        lines.front().remove(0, 1);
    std::vector<Line> block;
    for (int i = 0; i <= lines.size(); ++i) {
        QString line = i < lines.size() ? lines.at(i) : QString();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!block.empty())
                parseBlock(block, bank, sorszamLines, sorrendLines);
            block.clear();
            continue;
        }
        block.push_back({i + 1, line});
    }
    return bank;
}

QString formatBank(const std::vector<QuestionRecord>& items)
{
    QString out;
    for (const QuestionRecord& r : items) {
        const QStringList values = {QString::number(r.number), QString::number(r.level), r.topicGroup, r.topicKey,
                                    QString::number(r.orderKey), r.sentence, r.a, r.b, r.c, r.d, r.answer,
                                    r.solution};
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        for (int i = 0; i < kFieldOrder.size(); ++i) {
            out += kFieldOrder.at(i) + QLatin1Char(':');
            if (!values.at(i).isEmpty())
                out += QLatin1Char(' ') + values.at(i);
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace tq::bank
