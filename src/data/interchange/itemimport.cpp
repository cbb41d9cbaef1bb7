/*
 * Reads an item file into the database. importFile opens the file, checks its size and refuses an
 * SQLite database. It then picks the format, either given or guessed from the name and the start
 * of the content, streams Moodle XML, and sends other formats to importBytes to be decoded whole.
 * importRead then works through the read items one by one. Items overlapping lines the decoder
 * refused, items whose values break the text rule, and items checkedItem rejects all become
 * refused notes. Unless skipInvalid is set, any refusal means nothing is written. Otherwise the
 * valid items go to appendQuestions, and both left-out items and changed answer letters are
 * reported by line.
 */
#include "itemimport.h"

#include "gaps.h"
#include "itemrows.h"
#include "moodlexmlformat.h"
#include "sourcetext.h"
#include "data/letterruns.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace tq::interchange {

namespace {

// Enough of a file's start to tell Moodle XML, which says so at its start.
constexpr qint64 kFormatEvidence = 4096;

// A filler's position is its letter here; callers stay within four because checkFillers runs only
// on exactly four fillers and textFault stops at this string's size.
const QString kLetters = QStringLiteral("ABCD");

// parts(1) gives "1 part" and parts(3) gives "3 parts".
QString parts(int count)
{
    return QStringLiteral("%1 part%2").arg(count).arg(count == 1 ? "" : "s");
}

// The range is inclusive at both ends, so a refused line equal to the item's first or last line
// counts.
bool spansBadLine(const SourceItem& item, const std::vector<Note>& badLines)
{
    return std::any_of(badLines.begin(), badLines.end(),
                       [&](const Note& bad) { return bad.line >= item.line && bad.line <= item.lastLine; });
}

// Gathers every problem rather than stopping at the first. For each option, only the first of
// empty, too long or wrong part count is reported. Each nonempty option is compared with every
// earlier one after whitespace is simplified, so "a  b" and "a b" clash. If A, B and C are equal,
// three pairs are reported: A/B, A/C and B/C.
void checkFillers(const QStringList& fillers, const QString& sentence, QStringList& problems)
{
    const bool hasGap = sentence.contains(kGap);
    for (int i = 0; i < fillers.size(); ++i) {
        const QString& filler = fillers.at(i);
        const QChar letter = kLetters.at(i);
        if (filler.isEmpty())
            problems << QStringLiteral("option %1 is empty").arg(letter);
        else if (characterCount(filler) > kLongestFiller)
            problems << QStringLiteral("option %1 has %2 characters; its field holds %3")
                            .arg(letter).arg(characterCount(filler)).arg(kLongestFiller);
        else if (hasGap && fillGaps(sentence, filler).isEmpty())
            problems << QStringLiteral("option %1 does not have one part per gap: %2 for the %3 gaps found in the "
                                       "sentence (parts are joined by \" / \")")
                            .arg(letter).arg(parts(fillerParts(sentence, filler))).arg(gapCount(sentence));
        for (int j = 0; j < i; ++j)
            if (!filler.isEmpty() && filler.simplified() == fillers.at(j).simplified())
                problems << QStringLiteral("options %1 and %2 are the same").arg(kLetters.at(j), letter);
    }
}

// The caller's level overrides the file, and an item without one gets 2. An unparsable value
// returns 0 and an out-of-range value returns as it is, but either adds a problem, so the item is
// refused before the level is used.
int checkedLevel(const SourceItem& item, const ImportOptions& options, QStringList& problems)
{
    if (options.level)
        return *options.level;
    if (item.level.isEmpty())
        return 2;
    bool ok = false;
    const int level = item.level.toInt(&ok);
    if (!ok || level < 1 || level > 3)
        problems << QStringLiteral("level '%1' is not 1, 2 or 3").arg(item.level);
    return level;
}

// The caller's topic overrides the file. Both no topic and an unknown topic give empty keys, and
// only the unknown one adds a problem.
TopicKeys checkedTopic(const SourceItem& item, const ImportOptions& options, QStringList& problems)
{
    if (options.topic)
        return *options.topic;
    if (item.topic.isEmpty())
        return {};
    const std::optional<TopicKeys> topic = topicNamed(item.topic);
    if (!topic)
        problems << QStringLiteral("unknown topic '%1'").arg(item.topic);
    return topic.value_or(TopicKeys{});
}

// An item of a file as test1 stores it (sorszam and sorrend2 still 0), or
// the reasons it is refused, joined by "; ".
std::optional<QuestionRecord> checkedItem(const SourceItem& item, const ImportOptions& options, QString& reasons)
{
    QStringList problems;
    QuestionRecord r;
    // Gaps are converted to the stored form first, so the length and gap checks see the sentence
    // as it will be stored.
    r.sentence = withStoredGaps(item.sentence).trimmed();
    if (r.sentence.isEmpty())
        problems << QStringLiteral("no sentence");
    else if (characterCount(r.sentence) > kLongestSentence)
        problems << QStringLiteral("the sentence has %1 characters; its field holds %2")
                        .arg(characterCount(r.sentence)).arg(kLongestSentence);
    else if (!r.sentence.contains(kGap))
        problems << QStringLiteral("no gap (\"...\" or a run of underscores) in the sentence");
    QStringList fillers;
    for (const QString& filler : item.fillers)
        fillers << filler.trimmed();
    // checkFillers indexes letters by position, so it runs only on exactly four fillers; any other
    // count gives this single problem.
    if (fillers.size() != 4)
        problems << QStringLiteral("%1 options, not four").arg(fillers.size());
    else
        checkFillers(fillers, r.sentence, problems);
    const QString letter = item.answer.trimmed().toUpper();
    // After trimming and upper-casing, "b" gives 1, while "AB" or "E" gives -1; an empty answer
    // also gives -1 but is reported differently below.
    const int right = letter.size() == 1 ? int(kLetters.indexOf(letter)) : -1;
    if (letter.isEmpty())
        problems << QStringLiteral("no right answer");
    else if (right < 0)
        problems << QStringLiteral("the answer '%1' is not one of A, B, C, D").arg(item.answer.trimmed());
    r.explanation = item.explanation.trimmed();
    // Kept where no item of the bank has it yet (appendQuestions); a new one otherwise.
    r.identity = item.identity.trimmed();
    if (characterCount(r.explanation) > kLongestExplanation)
        problems << QStringLiteral("the explanation has %1 characters; its field holds %2")
                        .arg(characterCount(r.explanation)).arg(kLongestExplanation);
    // Notes past the fourth are ignored, and empty ones leave their slot untouched. When the
    // answer is invalid, right is -1, so no note counts as the right answer's.
    for (int k = 0; k < item.notes.size() && k < 4; ++k) {
        const QString note = item.notes.at(k).trimmed();
        if (note.isEmpty())
            continue;
        if (k == right)
            problems << QStringLiteral("option %1 is the right answer and has a note of its own; "
                                       "its explanation says why it is right").arg(kLetters.at(k));
        else if (characterCount(note) > kLongestFillerNote)
            problems << QStringLiteral("the note on option %1 has %2 characters; its field holds %3")
                            .arg(kLetters.at(k)).arg(characterCount(note)).arg(kLongestFillerNote);
        r.notes[std::size_t(k)] = note;
    }
    // Level and topic are checked last, so their problems join the same list as the rest.
    r.level = checkedLevel(item, options, problems);
    const TopicKeys topic = checkedTopic(item, options, problems);
    if (!problems.isEmpty()) {
        reasons = problems.join(QLatin1String("; "));
        return std::nullopt;
    }
    // Reached only with no problems, so there are exactly four fillers and right lies in 0..3.
    r.a = fillers.at(0);
    r.b = fillers.at(1);
    r.c = fillers.at(2);
    r.d = fillers.at(3);
    r.answer = letter;
    // The solution is the sentence with the right option's parts filled into its gaps.
    r.solution = fillGaps(r.sentence, fillers.at(right));
    r.topicGroup = topic.group;
    r.topicKey = topic.key;
    return r;
}

// Where `needle` stands in the item's lines of the file: its line and column;
// the item's first line alone when the file writes it otherwise (escaped).
Note located(const SourceItem& item, const QStringList& lines, const QString& needle, const QString& message)
{
    for (int line = std::max(item.line, 1); line <= item.lastLine && line <= lines.size(); ++line) {
        const qsizetype at = lines.at(line - 1).indexOf(needle);
        if (at >= 0)
            return {line, message, characterCount(lines.at(line - 1).left(at)) + 1};
    }
    return {item.line, message};
}

// The text rule (sourcetext.h) for the values an item brings: escapes and
// entities can make characters that the file's bytes do not show.
std::optional<Note> textFault(const SourceItem& item, const QStringList& lines)
{
    // Values are tried in a fixed order (sentence, options, explanation, notes), and only the
    // first fault found is returned.
    std::vector<std::pair<QString, QString>> values = {{QStringLiteral("the sentence"), item.sentence}};
    for (int i = 0; i < item.fillers.size() && i < kLetters.size(); ++i)
        values.push_back({QStringLiteral("option ") + kLetters.at(i), item.fillers.at(i)});
    values.push_back({QStringLiteral("the explanation"), item.explanation});
    for (int i = 0; i < item.notes.size() && i < kLetters.size(); ++i)
        values.push_back({QStringLiteral("the note on option ") + kLetters.at(i), item.notes.at(i)});
    for (const auto& [name, value] : values) {
        // A character fault is placed at the item's first line only; reference and long-run faults
        // search the lines for their text to give a column.
        if (const std::optional<TextFault> fault = characterFault(value))
            return Note{item.line, name + QStringLiteral(" has ") + fault->message};
        if (const std::optional<TextFault> fault = referenceFault(value))
            return located(item, lines, value.mid(fault->at, value.indexOf(QLatin1Char(';'), fault->at) - fault->at + 1),
                           name + QStringLiteral(" has ") + fault->message);
        if (const std::optional<TextFault> fault = longRunFault(value))
            return located(item, lines, value.mid(fault->at, kLongestRun + 1), name + QStringLiteral(" has ") + fault->message);
    }
    return std::nullopt;
}

void sortByLine(std::vector<Note>& notes)
{
    // The sort is stable, so notes on one line keep the order they were added in: decoder notes,
    // then the reader's, then the checks'.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& x, const Note& y) { return x.line < y.line; });
}

QString unplacedReason(const QuestionRecord& r)
{
    const QString reason = QStringLiteral("no free order key keeps %1 from being the right letter more than %2 times "
                                          "in a row in the orders the screens show")
                               .arg(r.answer)
                               .arg(kLongestLetterRun);
    // Says why no reordering helped: either the options must stay put because the explanation
    // names one by its letter, or no letter for the right option would do.
    return namesAnOptionLetter(r.explanation)
               ? reason + QStringLiteral(", and the options keep their places because the explanation names one by its "
                                         "letter")
               : reason + QStringLiteral(", whichever letter the right option takes");
}

// The items a format read from a file, checked and written. `badLines` were
// refused by the text rule already; `lines`, the file's lines, place a fault
// at its column where they are at hand.
ImportReport importRead(Database& db, ReadResult read, const std::vector<Note>& badLines, const QStringList& lines,
                        const ImportOptions& options, const std::function<double()>& draw)
{
    ImportReport report;
    // Decoder notes come first and the reader's next, so that order survives the stable sort on
    // equal lines.
    report.refused = badLines;
    report.refused.insert(report.refused.end(), read.refused.begin(), read.refused.end());
    report.warnings = std::move(read.warnings);
    std::vector<QuestionRecord> valid;
    // validLines runs parallel to valid, so an index into the appended items maps back to the
    // item's source line.
    std::vector<int> validLines;
    for (const SourceItem& item : read.items) {
        if (spansBadLine(item, badLines))
            continue;   // refused by its bad line already
        if (const std::optional<Note> fault = textFault(item, lines)) {
            report.refused.push_back(*fault);
            continue;
        }
        QString reasons;
        if (const auto record = checkedItem(item, options, reasons)) {
            valid.push_back(*record);
            validLines.push_back(item.line);
        } else {
            report.refused.push_back({item.line, reasons});
        }
    }
    // A file with no items and nothing refused gets a note for the whole file; a file whose items
    // were all refused keeps just those reasons.
    if (valid.empty() && report.refused.empty())
        report.refused.push_back({0, QStringLiteral("the file holds no items")});
    // Nothing is written when no item is valid, or when anything was refused and the caller did
    // not ask to skip invalid items.
    if (valid.empty() || (!report.refused.empty() && !options.skipInvalid)) {
        sortByLine(report.refused);
        report.outcome = ImportReport::Outcome::NothingWritten;
        return report;
    }
    // The answer letters before appending, kept so that changes made by appendQuestions can be
    // detected.
    std::vector<QString> letters;
    for (const QuestionRecord& r : valid)
        letters.push_back(r.answer);
    const AppendedItems appended =
        appendQuestions(db, std::move(valid), draw, options.skipInvalid ? UnplacedItems::LeaveOut : UnplacedItems::RefuseAll);
    // This code relies on appended.items keeping the order of valid, and on unplaced holding
    // indexes into it, as with validLines and letters.
    for (const size_t i : appended.unplaced)
        report.refused.push_back({validLines[i], unplacedReason(appended.items[i])});
    sortByLine(report.refused);
    // Without skipInvalid, a single unplaced item turns the whole import into NothingWritten.
    if (!appended.unplaced.empty() && !options.skipInvalid) {
        report.outcome = ImportReport::Outcome::NothingWritten;
        return report;
    }
    for (size_t i = 0; i < appended.items.size(); ++i) {
        const QuestionRecord& r = appended.items[i];
        // Number 0 marks an item that received no number; it is neither counted nor checked for a
        // moved answer.
        if (r.number == 0)
            continue;
        ++report.imported;
        // A changed letter means two options swapped; e.g. B becoming D warns that options B and D
        // changed places.
        if (r.answer != letters[i])
            report.warnings.push_back({validLines[i], QStringLiteral("the right answer moved from %1 to %2 (options %1 and "
                                                                     "%2 changed places), so that no letter is right more "
                                                                     "than %3 times in a row")
                                                          .arg(letters[i], r.answer)
                                                          .arg(kLongestLetterRun)});
    }
    sortByLine(report.warnings);
    // Any refusal that remains, even an unplaced item with skipInvalid set, turns a successful
    // import into SomeLeftOut.
    report.outcome = report.refused.empty() ? ImportReport::Outcome::Imported : ImportReport::Outcome::SomeLeftOut;
    return report;
}

ImportReport formatUnknown()
{
    ImportReport report;
    report.outcome = ImportReport::Outcome::FormatUnknown;
    report.refused.push_back({0, QStringLiteral("the format cannot be told from the name or the content")});
    return report;
}

// importFile on a file's bytes; `fileName` helps tell the format.
ImportReport importBytes(Database& db, const QByteArray& bytes, const QString& fileName,
                         const ImportOptions& options, const std::function<double()>& draw)
{
    const DecodedText decoded = decodeSource(bytes);
    // A format the caller gives wins; otherwise the guess uses the file name and the whole decoded
    // text.
    const std::optional<Format> format = options.format ? options.format : guessFormat(fileName, decoded.text);
    if (!format)
        return formatUnknown();
    // The decoder's bad lines and the text's lines go along, so that faults can be placed at a
    // line and column.
    return importRead(db, formatRow(*format).read(decoded.text), decoded.badLines, sourceLines(decoded.text), options,
                      draw);
}

} // namespace

ImportReport importFile(Database& db, const QString& path, const ImportOptions& options,
                        const std::function<double()>& draw)
{
    QFile file(path);
    ImportReport report;
    report.outcome = ImportReport::Outcome::Unreadable;
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        report.refused.push_back({0, QStringLiteral("the file cannot be read")});
        return report;
    }
    // kLargestSource >> 20 turns bytes into megabytes, here 32.
    if (file.size() > kLargestSource) {
        report.refused.push_back({0, QStringLiteral("the file is larger than %1 MB").arg(kLargestSource >> 20)});
        return report;
    }
    // peek leaves the read position at the start, so readAll and the streaming reader still see
    // the whole file.
    const QByteArray head = file.peek(kFormatEvidence);
    // The explicit length of 16 makes the trailing NUL part of the SQLite header being compared.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16))) {
        report.refused.push_back({0, QStringLiteral("a database file, not an item file")});
        return report;
    }
    const QString fileName = QFileInfo(path).fileName();
    // Moodle XML is read as it streams in: a quiz of many megabytes never
    // stands in memory whole, as bytes, text and lines would.
    const std::optional<Format> streamed = options.format ? options.format : guessFormat(fileName, QString::fromUtf8(head));
    // Moodle XML passes no bad lines and no source lines, so located finds nothing and its faults
    // fall back to the item's first line without a column.
    if (streamed == Format::MoodleXml)
        return importRead(db, readMoodleXmlFile(file), {}, {}, options, draw);
    // Other formats are read whole, and importBytes guesses again on the full decoded text when no
    // format was given.
    return importBytes(db, file.readAll(), fileName, options, draw);
}

} // namespace tq::interchange
