/*
 * Reports a results file for a teacher. reportHistory reads the test history and any hand-in
 * record, then either prints them or writes the tests to a CSV. The printout shows the hand-in
 * header when there is one, a count line, one tab-separated row per test, and then per-topic
 * figures in the order topicFigures gives. The CSV holds only the test rows. testFields builds the
 * test row for both outputs, which differ only in the time format.
 */
#include "historyreport.h"
#include "commandtable.h"

#include "results/handin.h"
#include "results/progressfigures.h"
#include "results/resultsstore.h"
#include "data/dberror.h"
#include "data/selections.h"
#include "data/interchange/csvformat.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QFileInfo>
#include <QSaveFile>

namespace tq::bank {

namespace {

// Columns of a test row, in the order testFields fills them; the printout and the CSV header share
// them.
const QStringList kTestColumns = {QStringLiteral("started"), QStringLiteral("database"),
                                  QStringLiteral("order"), QStringLiteral("starting point"),
                                  QStringLiteral("delay s"), QStringLiteral("items"),
                                  QStringLiteral("right"), QStringLiteral("percent"),
                                  QStringLiteral("duration s"), QStringLiteral("ending")};

// A teacher reads local time, in the CSV too, where spreadsheets take
// "2024-05-01 09:05:00" for a date and time.
QStringList testFields(const TestResult& t, const QString& startedFormat)
{
    // The caller picks the format: minutes for the printout, seconds for the CSV.
    const QDateTime local = t.started.toLocalTime();
    return {local.toString(startedFormat),
            t.databaseFile, storedWord(t.order), t.startingPoint, QString::number(t.delaySeconds),
            QString::number(t.itemCount), QString::number(t.rightCount), percentFigure(t.percent),
            QString::number(t.durationSeconds), storedWord(t.ending)};
}

// A topic row index picks that row's caption from the topic table, in English and with its access
// key removed; figures that have no topic row go under the text for other items.
QString topicName(const TopicFigures& f)
{
    return f.topicRow ? withoutAccessKey(loadText(topicTable()[std::size_t(*f.topicRow)].caption, English))
                      : loadText(TextId::OtherItems, English);
}

void print(const QString& path, const History& history, const std::optional<HandIn>& handIn, QTextStream& out)
{
    const QChar tab = QLatin1Char('\t');
    // The hand-in header and its bank lines appear only when readHandIn found a hand-in record in
    // the file.
    if (handIn) {
        out << "handed in by " << handIn->learnerName << " (" << handIn->learnerId << ") on "
            << handIn->made.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) << "\n";
        for (const HandInBank& bank : handIn->banks)
            out << "bank " << bank.databaseFile << ", edition " << bank.edition << " (" << bank.bankId << ")\n";
    }
    out << path << ": " << counted(qint64(history.tests.size()), "test") << ", "
        << counted(qint64(history.items.size()), "item") << " answered\n";
    out << kTestColumns.join(tab) << "\n";
    for (const TestResult& t : history.tests)
        out << testFields(t, QStringLiteral("yyyy-MM-dd HH:mm")).join(tab) << "\n";
    // The topic table follows after a blank line, under its own header.
    out << "\n" << QStringList({"topic", "answered", "right", "percent", "trend"}).join(tab) << "\n";
    for (const TopicFigures& f : topicFigures(history.items))
        out << QStringList({topicName(f), QString::number(f.answered), QString::number(f.right),
                            percentFigure(f.percent), trendFigure(f.trend)}).join(tab)
            << "\n";
}

// Returns false when the file cannot be opened or the commit fails. QSaveFile replaces csvPath
// only on a successful commit, so a failure leaves any existing file as it was.
bool writeCsv(const QString& csvPath, const History& history)
{
    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The convention of every CSV the tool writes (csvformat.h): a byte-order mark, CRLF.
    QString text = QChar(0xFEFF) + interchange::csvRecord(kTestColumns);
    for (const TestResult& t : history.tests)
        text += interchange::csvRecord(testFields(t, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

// Both reads sit in one try, so a DbError from either one gives exit 2 before anything is printed.
int reportHistory(const QString& path, const QString& csvPath, QTextStream& out, QTextStream& err)
{
    if (!QFileInfo::exists(path)) {
        err << "error: no results file " << path << "\n";
        return 2;
    }
    History history;
    std::optional<HandIn> handIn;
    try {
        history = readHistory(path);
        handIn = readHandIn(path);
    } catch (const DbError& e) {
        err << "error: " << path << " cannot be read as a results file: " << e.message() << "\n";
        return 2;
    }
    // An empty csvPath means the printout; otherwise only a one-line count goes to out.
    if (csvPath.isEmpty()) {
        print(path, history, handIn, out);
        return 0;
    }
    if (!writeCsv(csvPath, history)) {
        err << "error: cannot write " << csvPath << "\n";
        return 2;
    }
    out << csvPath << ": " << counted(qint64(history.tests.size()), "test") << "\n";
    return 0;
}

} // namespace tq::bank
