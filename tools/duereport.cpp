/*
 * Lists the items due for review from a learner's results file. optionsOf turns the command's
 * arguments into a results path, a moment and an optional CSV path. reportDue then reads the
 * answers against the item identities of the bank beside the results file, derives each item's
 * memory with a calendar set at that moment, and keeps the items due then. sentencesBeside adds
 * each item's sentence by number from the same bank, and leaves the sentences empty when the bank
 * cannot be read. The rows go either to the terminal as tab-separated text under a count line, or
 * whole to a CSV file through QSaveFile, with only the count printed.
 */
#include "duereport.h"
#include "commandtable.h"

#include "results/resultsstore.h"
#include "results/schedule.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/csvformat.h"
#include "data/interchange/itemrows.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <map>
#include <optional>

namespace tq::bank {

namespace {

// The bank whose items the learner's answers name, as the program keeps it
// beside the results file.
const char* const kBankFile = "en_data1.mdb";

// Column heads shared by the terminal table and the CSV header row; each row built in reportDue
// fills them in this order.
const QStringList kColumns = {QStringLiteral("number"), QStringLiteral("sentence"), QStringLiteral("due"),
                              QStringLiteral("stability days"), QStringLiteral("reviews"), QStringLiteral("lapses")};

// What optionsOf reads: the results path (the one bare argument), the moment to judge due-ness at
// (the current time unless --at is given), and the CSV path, which stays empty for terminal
// output.
struct Options {
    QString results;
    QDateTime at;
    QString csv;
};

// A local date, or a local date and time to the minute.
std::optional<QDateTime> momentOf(const QString& text)
{
    // Each shape is taken only at its exact length: a 10-character YYYY-MM-DD becomes midnight of
    // that day, a 16-character YYYY-MM-DDTHH:MM keeps its minute, and anything else, seconds
    // included, gives no moment.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (text.size() == 10 && date.isValid())
        return QDateTime(date, QTime(0, 0));
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm"));
    if (text.size() == 16 && moment.isValid())
        return moment;
    return std::nullopt;
}

// Returns no options on a usage error. `problem` is set only when --at carries a malformed moment,
// so the caller prints the usage line whenever `problem` stays empty.
std::optional<Options> optionsOf(const QStringList& args, QString& problem)
{
    Options o;
    o.at = QDateTime::currentDateTime();
    for (int k = 0; k < args.size(); ++k) {
        const QString& a = args.at(k);
        // --at and --csv take the next argument as their value, and a later one replaces an
        // earlier one. Either of them as the last argument has no value and falls through to the
        // usage error.
        if ((a == QLatin1String("--at") || a == QLatin1String("--csv")) && k + 1 < args.size()) {
            const QString value = args.at(++k);
            if (a == QLatin1String("--csv")) {
                o.csv = value;
            } else if (const auto moment = momentOf(value)) {
                o.at = *moment;
            } else {
                problem = QStringLiteral("--at takes YYYY-MM-DD or YYYY-MM-DDTHH:MM, not %1").arg(value);
                return std::nullopt;
            }
        } else if (!a.startsWith(QLatin1String("--")) && o.results.isEmpty()) {
            o.results = a;
        } else {
            return std::nullopt;
        }
    }
    // The results path is required, so an empty argument list ends here.
    if (o.results.isEmpty())
        return std::nullopt;
    return o;
}

// The sentences of the bank's items by number; none when the bank cannot be read.
std::map<int, QString> sentencesBeside(const QString& resultsPath, QTextStream& err)
{
    // The bank is looked up under its fixed name in the absolute folder of the results path, so a
    // relative results path resolves from the working directory.
    const QString bank = QFileInfo(resultsPath).absoluteDir().filePath(QLatin1String(kBankFile));
    std::map<int, QString> sentences;
    try {
        // A bank that cannot be opened or read costs only the sentences: the warning goes to err
        // and the report goes on. For a duplicated number, emplace keeps the first sentence.
        auto db = Database::openReadOnly(bank);
        for (const QuestionRecord& item : readQuestions(*db))
            sentences.emplace(item.number, item.sentence);
    } catch (const DbError& e) {
        err << "warning: the sentences are left out: " << bank << " cannot be read (" << e.message() << ")\n";
    }
    return sentences;
}

} // namespace

// Returns 2 for any usage, file or read failure, else 0; an empty due list still exits 0.
int reportDue(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString problem;
    const std::optional<Options> o = optionsOf(args, problem);
    if (!o) {
        err << (problem.isEmpty() ? QStringLiteral("usage: tetraquiz-db due RESULTS.db [--at YYYY-MM-DD[THH:MM]] "
                                                   "[--csv OUT.csv]")
                                  : QStringLiteral("error: ") + problem)
            << "\n";
        return 2;
    }
    if (!QFileInfo::exists(o->results)) {
        err << "error: no results file " << o->results << "\n";
        return 2;
    }
    std::vector<ItemMemory> due;
    try {
        // The same fixed-name bank supplies the item identities the answers are matched against.
        // Any DbError raised inside this try, from the bank or from the answers, ends with exit 2.
        const QString bank = QFileInfo(o->results).absoluteDir().filePath(QLatin1String(kBankFile));
        // Answers are trusted up to the clock's now, whatever moment the list is asked for.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Answers are read up to the real now, memories are derived with the calendar at the asked
        // moment, and dueItems keeps the items due at that moment's milliseconds.
        due = dueItems(itemMemories(readAnswers(o->results, readItemIdentities(bank), now), Calendar::at(o->at)),
                       o->at.toMSecsSinceEpoch());
    } catch (const DbError& e) {
        err << "error: " << o->results << " cannot be read as a results file: " << e.message() << "\n";
        return 2;
    }
    const std::map<int, QString> sentences = sentencesBeside(o->results, err);
    const bool csv = !o->csv.isEmpty();
    // The CSV keeps the convention of every CSV the tool writes (csvformat.h).
    QString text = csv ? QChar(0xFEFF) + interchange::csvRecord(kColumns) : QString();
    for (const ItemMemory& m : due) {
        const auto found = sentences.find(m.number);
        // Due times are stored as epoch milliseconds and shown in local time. The CSV carries
        // seconds and three decimals of stability, the terminal minutes and one decimal: a
        // stability of 12.3456 prints as 12.346 and 12.3.
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(m.due).toLocalTime();
        const QStringList fields = {QString::number(m.number), found == sentences.end() ? QString() : found->second,
                                    when.toString(csv ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                      : QStringLiteral("yyyy-MM-dd HH:mm")),
                                    QString::number(m.memory.stability, 'f', csv ? 3 : 1),
                                    QString::number(m.reviews), QString::number(m.lapses)};
        // CSV rows go through csvRecord; terminal rows are tab-joined and end with a newline.
        text += csv ? interchange::csvRecord(fields) : fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    const QString moment = o->at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Terminal output always prints the count line, and prints the table only when some item is
    // due.
    if (!csv) {
        out << o->results << ": " << counted(qint64(due.size()), "item") << " due at " << moment << "\n";
        if (!due.empty())
            out << kColumns.join(QLatin1Char('\t')) << "\n" << text;
        return 0;
    }
    // QSaveFile replaces the target only on a successful commit, so a failure leaves any earlier
    // file as it was. The comma expression writes first, then lets commit decide success.
    QSaveFile file(o->csv);
    if (!file.open(QIODevice::WriteOnly) || (file.write(text.toUtf8()), !file.commit())) {
        err << "error: cannot write " << o->csv << "\n";
        return 2;
    }
    out << o->csv << ": " << counted(qint64(due.size()), "item") << " due at " << moment << "\n";
    return 0;
}

} // namespace tq::bank
