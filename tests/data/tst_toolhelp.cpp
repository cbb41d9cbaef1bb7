// What tetraquiz-db says about itself: each command's help, a one-line
// reason for a usage error, and documents that name every command.
#include "commandtable.h"
#include "toolrun.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace tq;
using testing::tool;

namespace {

// Reads a source-tree file under the TQ_SOURCE_DIR prefix. A file that cannot be opened yields an
// empty string, which documentsNameEveryCommand reports.
QString readSource(const QString& relative)
{
    QFile file(QStringLiteral(TQ_SOURCE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The commands the overall help lists, read from its "Commands:" block.
QStringList commandsInHelp()
{
    const QString help = tool({"--help"}).out;
    // Keeps the text after the first "Commands:" line up to the next blank line. Each line in that
    // block is indented and starts with a command name.
    const QString block = help.section(QStringLiteral("Commands:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList names;
    for (const QString& line : block.split('\n', Qt::SkipEmptyParts))
        names << line.trimmed().section(' ', 0, 0);
    return names;
}

} // namespace

class ToolHelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyCommandHasItsHelp_data();
    void everyCommandHasItsHelp();
    void usageErrorsSayWhatWasWrong_data();
    void usageErrorsSayWhatWasWrong();
    void documentsNameEveryCommand_data();
    void documentsNameEveryCommand();
    void doubleDashEndsTheOptions();
};

void ToolHelpTest::everyCommandHasItsHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("helpOption");
    for (const bank::CommandHelp& c : bank::commandTable()) {
        // Each command in the table gets one row for the long help option and one for the short
        // one.
        QTest::addRow("%s --help", c.name) << QString(c.name) << "--help";
        QTest::addRow("%s -h", c.name) << QString(c.name) << "-h";
    }
    // For this row the test puts some.mdb before --help, to show help is still honoured after an
    // argument.
    QTest::addRow("help after arguments") << "validate" << "--help";
}

void ToolHelpTest::everyCommandHasItsHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, helpOption);
    const bank::CommandHelp* c = bank::findCommand(command);
    QVERIFY(c);
    QStringList args{command, helpOption};
    if (QString(QTest::currentDataTag()) == "help after arguments")
        args.insert(1, "some.mdb");

    const testing::ToolRun run = tool(args);

    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QByteArray printed = run.out.toUtf8();
    // The usage line names the command, followed by either a space or a line end.
    QVERIFY2(run.out.startsWith("usage: tetraquiz-db " + command + ' ') ||
                 run.out.startsWith("usage: tetraquiz-db " + command + '\n'),
             printed.constData());
    // Each option the table lists for this command must appear somewhere after two spaces.
    for (const bank::OptionHelp& o : c->options)
        QVERIFY2(run.out.contains(QString("  ") + o.name), o.name);
    QVERIFY(run.out.contains("Exit status: 0 "));
    QVERIFY(run.out.contains("Files: "));
    // The command must also appear in the overall help's command list.
    QVERIFY(commandsInHelp().contains(command));
}

void ToolHelpTest::usageErrorsSayWhatWasWrong_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    // Each message names the tool, plus the command when it was recognised, and then points to the
    // matching help.
    QTest::addRow("nothing") << QStringList{} << "tetraquiz-db: no command given\nsee tetraquiz-db --help\n";
    QTest::addRow("unknown command") << QStringList{"check", "a.mdb"}
                                     << "tetraquiz-db: unknown command 'check'\nsee tetraquiz-db --help\n";
    // Counts are reported against the command's expected form, with "argument" singular for one.
    QTest::addRow("validate without a file")
        << QStringList{"validate"}
        << "tetraquiz-db validate: expected FILE.mdb, got 0 arguments\nsee tetraquiz-db validate --help\n";
    QTest::addRow("build with one file")
        << QStringList{"build", "bank.txt"}
        << "tetraquiz-db build: expected SOURCE.txt OUT.mdb, got 1 argument\nsee tetraquiz-db build --help\n";
    QTest::addRow("select with an option it does not take")
        << QStringList{"select", "a.mdb", "szint = 1", "--csv", "x.csv"}
        << "tetraquiz-db select: unknown option --csv\nsee tetraquiz-db select --help\n";
    QTest::addRow("topics with a file")
        << QStringList{"topics", "a.mdb"}
        << "tetraquiz-db topics: expected no argument, got 1 argument\nsee tetraquiz-db topics --help\n";
    QTest::addRow("failed with three files")
        << QStringList{"failed", "a.mdb", "b.csv", "c.csv"}
        << "tetraquiz-db failed: expected DB.mdb [FILE.csv], got 3 arguments\nsee tetraquiz-db failed --help\n";
}

void ToolHelpTest::usageErrorsSayWhatWasWrong()
{
    QFETCH(QStringList, args);
    QFETCH(QString, error);

    const testing::ToolRun run = tool(args);

    // A usage error exits with status 2 and writes only to stderr.
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, error);
    QCOMPARE(run.out, QString());
}

void ToolHelpTest::documentsNameEveryCommand_data()
{
    QTest::addColumn<QString>("document");
    QTest::addRow("man page") << "packaging/man/tetraquiz-db.1";
    QTest::addRow("README") << "README.md";
    QTest::addRow("guide for teachers") << "docs/teachers.md";
}

void ToolHelpTest::documentsNameEveryCommand()
{
    QFETCH(QString, document);
    const QString text = readSource(document);
    QVERIFY2(!text.isEmpty(), qPrintable(document));
    const QStringList commands = commandsInHelp();
    // The overall listing must have as many names as the command table has entries.
    QCOMPARE(commands.size(), int(bank::commandTable().size()));
    for (const QString& command : commands) {
        // "tetraquiz-db validate" in the README and the guide; the man page's
        // ".B validate" heading may set it apart with markup.
        const QRegularExpression named(QStringLiteral("tetraquiz-db (\\\\fB)?%1\\b|^\\.B %1\\b|^\\.TP\\n\\.B %1\\b")
                                           .arg(command), QRegularExpression::MultilineOption);
        QVERIFY2(text.contains(named), qPrintable(document + " does not name " + command));
    }
    // A man page must also show every option of every command with its hyphens escaped for troff,
    // so --level is searched for as \-\-level.
    if (document.endsWith(".1"))
        for (const bank::CommandHelp& c : bank::commandTable())
            for (const bank::OptionHelp& o : c.options)
                QVERIFY2(text.contains(QString(o.name).replace("-", "\\-")), o.name);
}

// Files whose names look like options come after "--".
void ToolHelpTest::doubleDashEndsTheOptions()
{
    const bank::ParsedArguments parsed =
        bank::parseArguments(*bank::findCommand("import"), {"--level", "2", "--", "--topic", "-h"});
    QCOMPARE(parsed.error, QString());
    QVERIFY(!parsed.help);
    QCOMPARE(parsed.positional, (QStringList{"--topic", "-h"}));
    QCOMPARE(parsed.values.value("--level"), QString("2"));
}

QTEST_GUILESS_MAIN(ToolHelpTest)
#include "tst_toolhelp.moc"
