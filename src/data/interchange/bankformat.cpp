/*
 * Reads and writes the plain-text question bank: optional bank and edition header lines, then
 * items separated by blank lines. Each item is a fixed run of 'name: value' lines in kFieldOrder,
 * then an optional explanation line and identity line, then trailing filler notes. readBankSource
 * first checks every raw line for bytes or text that cannot become stored text, and decodes only a
 * source with no such line. parseBank then splits the text into blocks, and parseBlock turns each
 * block into a QuestionRecord. Errors carry a line number, and a block with any error adds no item
 * while other blocks still do; formatBank writes records in the same layout so that parseBank
 * reads them back.
 */
#include "bankformat.h"

#include "data/itemidentity.h"
#include "data/questionstore.h"
#include "data/storednames.h"
#include "sourcetext.h"

#include <QHash>
#include <optional>

namespace tq::bank {

namespace {

struct Line {
    int number;
    QString text;
};

// The length of the well-formed UTF-8 sequence that starts at `at` (RFC 3629:
// no overlong form, no surrogate, nothing beyond U+10FFFF); 0 when none does.
int sequenceLength(const QByteArray& bytes, qsizetype at)
{
    // Past the end reads as 0, which is never a continuation byte.
    const auto byte = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes.at(i)) : uchar(0); };
    const uchar lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    uchar low = 0x80;    // the range of the second byte
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of at least A0, or the sequence would be an overlong form of a
        // shorter one; ED stops at 9F, since ED A0..BF would encode the surrogates U+D800..U+DFFF.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // Likewise F0 needs a second byte of at least 90 to rule out overlong forms, and F4 allows
        // at most 8F to stay at or below U+10FFFF; F4 90 80 80, which would be U+110000, yields 0.
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    // A sequence cut short by the end of the data fails here or in the check above, because each
    // missing byte reads as 0.
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

// The first thing on one line of the source that cannot become stored text:
// the text rule of every item source (sourcetext.h).
std::optional<SourceError> unreadableText(const QByteArray& line, int number)
{
    // Faults that lineFault finds in the raw bytes are reported first, with the column it gives;
    // only a line that passes is decoded.
    if (const std::optional<interchange::Note> fault = interchange::lineFault(line, number))
        return SourceError{number, fault->message, fault->column};
    const QString text = QString::fromUtf8(line);
    if (text.startsWith(QLatin1Char('#')))
        return std::nullopt;   // a comment becomes no item
    // The fault's position is an index into the decoded string; counting the characters before it
    // with characterCount and adding one gives the 1-based column shown to the user.
    if (const std::optional<interchange::TextFault> fault = interchange::longRunFault(text))
        return SourceError{number, fault->message, interchange::characterCount(text.left(fault->at)) + 1};
    return std::nullopt;
}

void setField(QuestionRecord& r, int index, const QString& value)
{
    // Positions follow the value order formatBank writes: number, level, topic group, topic key,
    // order key, sentence, a to d, answer, solution. The null slots are the numeric fields, which
    // parseBlock stores itself, as it does the explanation and identity, so only text positions
    // reach the assignment.
    QString* const texts[] = {nullptr, nullptr, &r.topicGroup, &r.topicKey, nullptr, &r.sentence,
                              &r.a, &r.b, &r.c, &r.d, &r.answer, &r.solution};
    *texts[index] = value;
}

bool toNumber(const QString& value, int& out)
{
    // Text that QString::toInt cannot take as a whole, such as "3.0" or "12a", fails, and so does
    // a number outside the stored range.
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok || v < kSmallestStoredNumber || v > kLargestStoredNumber)
        return false;
    out = v;
    return true;
}

// The names of a block's lines: the twelve fields, then the explanation
// and the identity where the block has them.
QStringList blockFieldNames(const std::vector<Line>& block)
{
    // A line past the twelve fields is the explanation unless it is named as the identity, and any
    // line after that is the identity. So 13 lines ending in an identity line read as the fields
    // plus the identity, and 14 lines as the fields, explanation and identity; a wrong name on
    // either line is then reported by parseBlock.
    QStringList names = kFieldOrder;
    const auto named = [&block](size_t k, const QString& name) {
        const QString& text = block[k].text;
        const int colon = text.indexOf(QLatin1Char(':'));
        // Requiring colon > 0 keeps a line that starts with ':' from matching any name.
        return colon > 0 && text.left(colon).trimmed() == name;
    };
    size_t k = size_t(kFieldOrder.size());
    if (k < block.size() && !named(k, kIdentityField)) {
        names << kExplanationField;
        ++k;
    }
    if (k < block.size())
        names << kIdentityField;
    return names;
}

// For each sorszam, sorrend2 and identity already taken, holds the first line of the item that
// took it, so that a duplicate can name where the first use is.
struct SeenLines {
    QHash<int, int> sorszam;
    QHash<int, int> sorrend;
    QHash<QString, int> identity;
};

// The letter of a "note x:" line, 0..3; none for any other line.
std::optional<int> noteLetter(const QString& text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    // simplified() folds runs of blanks, so "note   C :" gives the two words "note" and "C"; the
    // letter is compared without case, giving 'C' as 2, while 'e' gives 4 and so no letter.
    const QStringList words = text.left(colon).simplified().split(QLatin1Char(' '));
    if (words.size() != 2 || words.at(0) != kNoteField || words.at(1).size() != 1)
        return std::nullopt;
    const int letter = words.at(1).at(0).toLower().unicode() - 'a';
    return letter >= 0 && letter < 4 ? std::optional<int>(letter) : std::nullopt;
}

// Takes the block's trailing note lines into `notes`; false when one is
// malformed or repeats a letter, with its error told at its line.
bool takeNotes(std::vector<Line>& block, FillerNotes& notes, ParsedBank& bank)
{
    const auto isNoteLine = [](const Line& line) {
        // A line that starts like a note but has no valid letter still counts as a note line, so
        // "note e: x" is reported here as malformed rather than as a wrong field name.
        return noteLetter(line.text) || line.text.trimmed().startsWith(kNoteField + QLatin1Char(' '));
    };
    size_t first = block.size();
    // Only the run of note lines at the end of the block counts; a note line among the fields
    // stays in the block and fails its field check.
    while (first > 0 && isNoteLine(block[first - 1]))
        --first;
    bool ok = true;
    std::array<bool, 4> seen{};
    for (size_t k = first; k < block.size(); ++k) {
        const Line& line = block[k];
        const std::optional<int> letter = noteLetter(line.text);
        // With no colon, indexOf gives -1 and the whole line is read as the value; such a line has
        // no letter and is reported in any case.
        const QString value = line.text.mid(line.text.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (!letter) {
            bank.errors.push_back({line.number, QStringLiteral("a note line reads 'note a:' to 'note d:'")});
            ok = false;
        } else if (seen[std::size_t(*letter)]) {
            bank.errors.push_back({line.number, QStringLiteral("filler %1 has a second note").arg(QChar(u'a' + *letter))});
            ok = false;
        } else if (value.size() > kLongestValue) {
            bank.errors.push_back({line.number, QStringLiteral("the note has %1 characters; a value has at most %2")
                                                    .arg(value.size()).arg(kLongestValue)});
            ok = false;
        } else {
            seen[std::size_t(*letter)] = true;
            notes[std::size_t(*letter)] = value;
        }
    }
    // The note lines are cut off even when one of them failed, leaving only the field lines in the
    // block.
    block.resize(first);
    return ok;
}

void parseBlock(std::vector<Line> block, ParsedBank& bank, SeenLines& seen)
{
    // Read before takeNotes shortens the block, which keeps it valid even for a block made only of
    // note lines.
    const int first = block.front().number;
    FillerNotes notes;
    if (!takeNotes(block, notes, bank))
        return;
    const int fieldCount = int(kFieldOrder.size());
    // Once the notes are removed, a block holds the twelve fields and at most the explanation and
    // the identity.
    if (int(block.size()) < fieldCount || int(block.size()) > fieldCount + 2) {
        bank.errors.push_back({first, QStringLiteral("an item has %1 lines, not %2 (%3), then %4 and %5 where it has them")
                                          .arg(block.size()).arg(fieldCount)
                                          .arg(kFieldOrder.join(QLatin1String(", ")), kExplanationField, kIdentityField)});
        return;
    }
    const QStringList names = blockFieldNames(block);
    QuestionRecord r;
    r.notes = notes;
    bool ok = true;
    // Every line is checked even after an error, so one pass reports all the bad lines of the
    // item.
    for (int i = 0; i < int(block.size()); ++i) {
        const Line& line = block[size_t(i)];
        const QString& name = names.at(i);
        const int colon = line.text.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.text.left(colon).trimmed() != name) {
            bank.errors.push_back({line.number, QStringLiteral("expected '%1:'").arg(name)});
            ok = false;
            continue;
        }
        const QString value = line.text.mid(colon + 1).trimmed();
        if (value.size() > kLongestValue) {
            bank.errors.push_back({line.number, QStringLiteral("the value of %1 has %2 characters; a value has at most %3")
                                                    .arg(name).arg(value.size()).arg(kLongestValue)});
            ok = false;
            continue;
        }
        if (name == QLatin1String(stored::number) || name == QLatin1String(stored::level) || name == QLatin1String(stored::orderKey)) {
            int number = 0;
            if (!toNumber(value, number)) {
                bank.errors.push_back({line.number, QStringLiteral("%1 must be a whole number from %2 to %3")
                                                        .arg(name).arg(kSmallestStoredNumber).arg(kLargestStoredNumber)});
                ok = false;
                continue;
            }
            (name == QLatin1String(stored::number) ? r.number : name == QLatin1String(stored::level) ? r.level : r.orderKey)
                = number;
        } else if (name == kExplanationField) {
            r.explanation = value;
        } else if (name == kIdentityField) {
            if (!isValidIdentity(value)) {
                bank.errors.push_back({line.number, QStringLiteral("an id has 1 to 64 letters, digits, '-', '_' or '.'")});
                ok = false;
                continue;
            }
            r.identity = value;
        } else {
            setField(r, i, value);
        }
    }
    // Any bad line drops the whole item; the seen tables are left untouched, so its numbers stay
    // free for later blocks.
    if (!ok)
        return;
    if (seen.sorszam.contains(r.number)) {
        bank.errors.push_back({first, QStringLiteral("sorszam %1 is already used by the item at line %2")
                                          .arg(r.number).arg(seen.sorszam.value(r.number))});
        return;
    }
    if (seen.sorrend.contains(r.orderKey)) {
        // block[4] is the fifth field line, the one holding sorrend2, so the duplicate is reported
        // where that value stands.
        bank.errors.push_back({block[4].number, QStringLiteral("sorrend2 %1 is already used by the item at line %2")
                                                    .arg(r.orderKey).arg(seen.sorrend.value(r.orderKey))});
        return;
    }
    if (!r.identity.isEmpty() && seen.identity.contains(r.identity)) {
        // With the notes cut off, the identity line is the last line left, so the error points at
        // it.
        bank.errors.push_back({block.back().number, QStringLiteral("id %1 is already used by the item at line %2")
                                                        .arg(r.identity).arg(seen.identity.value(r.identity))});
        return;
    }
    // Values are recorded only for an accepted item, so a later duplicate always names the line of
    // the first item that was kept.
    seen.sorszam.insert(r.number, first);
    seen.sorrend.insert(r.orderKey, first);
    if (!r.identity.isEmpty())
        seen.identity.insert(r.identity, first);
    bank.items.push_back(r);
    // itemLines runs parallel to items and gives the first line of each kept item.
    bank.itemLines.push_back(first);
}

bool isHeaderLine(const QString& line, const QString& field)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    return colon > 0 && line.left(colon).trimmed() == field;
}

void readBankId(const Line& line, bool itemsBegun, ParsedBank& bank)
{
    const QString value = line.text.mid(line.text.indexOf(QLatin1Char(':')) + 1).trimmed();
    // A bank line after the first item line is refused wherever it appears, even inside a block;
    // before that line, a later valid bank line replaces an earlier one.
    if (itemsBegun)
        bank.errors.push_back({line.number, QStringLiteral("the bank line belongs at the start, before the first item")});
    else if (!isValidIdentity(value))
        bank.errors.push_back({line.number, QStringLiteral("a bank id has 1 to 64 letters, digits, '-', '_' or '.'")});
    else
        bank.bankId = value;
}

void readEdition(const Line& line, bool itemsBegun, ParsedBank& bank)
{
    if (itemsBegun) {
        bank.errors.push_back({line.number, QStringLiteral("the edition line belongs at the start, before the first item")});
        return;
    }
    int edition = 0;
    // toNumber already limits the range from above, and the edition must also be at least 1.
    if (!toNumber(line.text.mid(line.text.indexOf(QLatin1Char(':')) + 1).trimmed(), edition) || edition < 1)
        bank.errors.push_back({line.number, QStringLiteral("the edition must be a whole number from 1 to %1")
                                                    .arg(kLargestStoredNumber)});
    else
        bank.edition = edition;
}

} // namespace

ParsedBank parseBank(const QString& text)
{
    ParsedBank bank;
    SeenLines seen;
    // The text is split on '\n' alone; the trailing '\r' of CRLF text is removed line by line
    // below.
    QStringList lines = text.split(QLatin1Char('\n'));
    // Without this, a leading byte-order mark would become part of the first line's field name.
    if (!lines.isEmpty() && lines.front().startsWith(QChar(0xFEFF)))
        lines.front().remove(0, 1);
    std::vector<Line> block;
    bool itemsBegun = false;
    // One extra pass past the end, with an empty line, parses the last block when the text does
    // not end in a blank line.
    for (int i = 0; i <= lines.size(); ++i) {
        QString line = i < lines.size() ? lines.at(i) : QString();
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // A comment line neither ends a block nor joins it; only a '#' in the first column counts,
        // because the test runs before trimming.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            if (!block.empty())
                parseBlock(block, bank, seen);
            block.clear();
            continue;
        }
        // Header lines are recognized anywhere, even between an item's lines, and never join a
        // block; after the first item line they are reported as misplaced.
        if (isHeaderLine(line, kEditionField)) {
            readEdition({i + 1, line}, itemsBegun, bank);
            continue;
        }
        if (isHeaderLine(line, kBankField)) {
            readBankId({i + 1, line}, itemsBegun, bank);
            continue;
        }
        itemsBegun = true;
        block.push_back({i + 1, line});
    }
    // This error is added only when nothing else was reported, because a source whose items all
    // failed already carries their errors.
    if (bank.items.empty() && bank.errors.empty())
        bank.errors.push_back({1, QStringLiteral("the source holds no items: a question bank needs at least one")});
    return bank;
}

// Returns the byte offset of the first ill-formed sequence, or -1 when there is none. For 'A', C3
// A9, FF the walk steps 1 and then 2 bytes and stops at offset 3.
qsizetype firstInvalidUtf8(const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = sequenceLength(bytes, at);
        if (length == 0)
            return at;
        at += length;
    }
    return -1;
}

ParsedBank readBankSource(const QByteArray& bytes)
{
    ParsedBank bank;
    // Splitting on '\n' here, as parseBank does, numbers the lines the same way, so errors from
    // either step point at the same line.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (const std::optional<SourceError> error = unreadableText(lines.at(i), i + 1))
            bank.errors.push_back(*error);
    }
    // Any unreadable line stops the parse, and the bank then holds only those errors and no items.
    return bank.errors.empty() ? parseBank(QString::fromUtf8(bytes)) : bank;
}

QString formatBank(const std::vector<QuestionRecord>& items, const QString& bankId)
{
    QString out;
    // The bank line comes first, and the blank line written before the first item separates it, so
    // it precedes every item as parseBank requires.
    if (!bankId.isEmpty())
        out += kBankField + QStringLiteral(": ") + bankId + QLatin1Char('\n');
    for (const QuestionRecord& r : items) {
        const QStringList values = {QString::number(r.number), QString::number(r.level), r.topicGroup, r.topicKey,
                                    QString::number(r.orderKey), r.sentence, r.a, r.b, r.c, r.d, r.answer,
                                    r.solution};
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        for (int i = 0; i < kFieldOrder.size(); ++i) {
            out += kFieldOrder.at(i) + QLatin1Char(':');
            // An empty value is written as a bare 'name:', which parseBank reads back as empty.
            if (!values.at(i).isEmpty())
                out += QLatin1Char(' ') + values.at(i);
            out += QLatin1Char('\n');
        }
        // The explanation comes before the identity, each only when set, which is the order
        // blockFieldNames expects; an identity without an explanation is still recognized by its
        // name.
        if (!r.explanation.isEmpty())
            out += kExplanationField + QStringLiteral(": ") + r.explanation + QLatin1Char('\n');
        if (!r.identity.isEmpty())
            out += kIdentityField + QStringLiteral(": ") + r.identity + QLatin1Char('\n');
        // Notes go last because takeNotes reads only the trailing run of a block, and empty notes
        // are left out.
        for (int k = 0; k < 4; ++k)
            if (!r.notes[std::size_t(k)].isEmpty())
                out += kNoteField + QLatin1Char(' ') + QChar(u'a' + k) + QStringLiteral(": ") + r.notes[std::size_t(k)]
                       + QLatin1Char('\n');
    }
    return out;
}

} // namespace tq::bank
