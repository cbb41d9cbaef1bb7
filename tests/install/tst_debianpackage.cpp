// Builds the Debian package from this build and reads its control data and
// file list. Runs only where the Debian package tools are installed.

#include "processrun.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using tq::testing::runProgram;

// initTestCase builds the package once; the other slots read the package path, the control data
// and the file list that it keeps in the fields.
class DebianPackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlNamesTheLibrariesAndTheSqliteDriver_data();
    void controlNamesTheLibrariesAndTheSqliteDriver();
    void filesLieWhereADesktopLooks_data();
    void filesLieWhereADesktopLooks();
    void versionNamesTheProgramAndTheShippedEdition();
    void aBankOnlyReleaseUpgradesThisPackage();
    void versionRisesWithTheEditionAndTheProgram_data();
    void versionRisesWithTheEditionAndTheProgram();
    void lintianFindsNoHardeningGap();

private:
    QString controlField(const QString& field) const;
    QString versionForBank(const QString& programVersion, const QString& bankText);

    // The package is built here, and the directory is removed together with the test object.
    QTemporaryDir out_;
    QString deb_;
    // Output of dpkg-deb -I, the package's control data; controlField searches it.
    QString info_;
    // Output of dpkg-deb -c, one line per file, with the mode first and the path last.
    QString files_;
};

void DebianPackageTest::initTestCase()
{
    // QSKIP in initTestCase skips every test in the class.
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (packages dpkg, dpkg-dev)").arg(tool)));
    }
    // CPack builds only the DEB generator's package, from the build's configuration, into the
    // temporary directory.
    const auto made = runProgram(QStringLiteral(TQ_CPACK),
                                 {"-G", "DEB", "--config", TQ_BUILD_DIR "/CPackConfig.cmake", "-B", out_.path()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    // dpkg reports the machine's architecture, which is part of the package file name.
    const QString arch = runProgram("dpkg", {"--print-architecture"}).out.trimmed();
    // The * covers whatever follows the program version in the package version, such as an edition
    // suffix. Exactly one package must match.
    const QStringList debs = QDir(out_.path()).entryList({"tetraquiz_" TQ_VERSION "*_" + arch + ".deb"});
    QVERIFY2(debs.size() == 1, qPrintable(made.out));
    deb_ = out_.path() + '/' + debs.first();
    info_ = runProgram("dpkg-deb", {"-I", deb_}).out;
    files_ = runProgram("dpkg-deb", {"-c", deb_}).out;
}

void DebianPackageTest::controlNamesTheLibrariesAndTheSqliteDriver_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("holds");

    QTest::addRow("name") << "Package" << QStringList{"tetraquiz"};
    QTest::addRow("section") << "Section" << QStringList{"education"};
    // The space in "libqt6sql6 " stops it from matching inside "libqt6sql6-sqlite".
    QTest::addRow("libraries of the binaries and the SQLite driver")
        << "Depends"
        << QStringList{"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6sql6 ",
                       "libqt6sql6-sqlite"};
}

void DebianPackageTest::controlNamesTheLibrariesAndTheSqliteDriver()
{
    QFETCH(QString, field);
    QFETCH(QStringList, holds);

    // The added space lets the last name in the field end in a space too, so "libqt6sql6 " still
    // matches if it comes last.
    const QString value = controlField(field) + ' ';
    for (const QString& part : holds)
        QVERIFY2(value.contains(part), qPrintable(field + ": " + value));
}

void DebianPackageTest::filesLieWhereADesktopLooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mode");

    const QString id = QStringLiteral(TQ_APP_ID);
    QTest::addRow("program") << "./usr/bin/tetraquiz" << "-rwxr-xr-x";
    QTest::addRow("bank tool") << "./usr/bin/tetraquiz-db" << "-rwxr-xr-x";
    QTest::addRow("shipped bank") << "./usr/share/tetraquiz/databases/en_data1.mdb" << "-rw-r--r--";
    QTest::addRow("desktop entry") << "./usr/share/applications/" + id + ".desktop" << "-rw-r--r--";
    QTest::addRow("AppStream file") << "./usr/share/metainfo/" + id + ".metainfo.xml" << "-rw-r--r--";
    QTest::addRow("scalable icon") << "./usr/share/icons/hicolor/scalable/apps/" + id + ".svg"
                                   << "-rw-r--r--";
    QTest::addRow("large icon") << "./usr/share/icons/hicolor/256x256/apps/" + id + ".png" << "-rw-r--r--";
    QTest::addRow("small icon") << "./usr/share/icons/hicolor/16x16/apps/" + id + ".png" << "-rw-r--r--";
    QTest::addRow("man page") << "./usr/share/man/man1/tetraquiz.1.gz" << "-rw-r--r--";
    QTest::addRow("tool's man page") << "./usr/share/man/man1/tetraquiz-db.1.gz" << "-rw-r--r--";
    QTest::addRow("copyright") << "./usr/share/doc/tetraquiz/copyright" << "-rw-r--r--";
    QTest::addRow("change log") << "./usr/share/doc/tetraquiz/changelog.gz" << "-rw-r--r--";
    QTest::addRow("changes of each release") << "./usr/share/doc/tetraquiz/CHANGELOG.md.gz" << "-rw-r--r--";
    for (const char* document : {"teachers.md", "item-formats.md", "bank-format.md", "results-format.md"})
        QTest::addRow("%s", document) << QStringLiteral("./usr/share/doc/tetraquiz/") + document << "-rw-r--r--";
}

void DebianPackageTest::filesLieWhereADesktopLooks()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);

    // MultilineOption makes ^ and $ match at each line. The path is escaped because it contains
    // dots.
    const QRegularExpression entry("^(\\S+) .* " + QRegularExpression::escape(path) + "$",
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = entry.match(files_);
    QVERIFY2(found.hasMatch(), qPrintable(files_));
    QCOMPARE(found.captured(1), mode);
    // No file may lie under /usr/local in any row.
    QVERIFY(!files_.contains("./usr/local/"));
}

// The built bank's edition, as the bank tool reads it from the file shipped.
void DebianPackageTest::versionNamesTheProgramAndTheShippedEdition()
{
    // validate prints "edition N" for the built bank; the package version must end in "+e"
    // followed by that N.
    const auto checked = runProgram(TQ_BUILD_DIR "/tetraquiz-db", {"validate", TQ_BUILD_DIR "/en_data1.mdb"});
    const QRegularExpressionMatch edition = QRegularExpression("edition (\\d+)").match(checked.out);
    QVERIFY2(edition.hasMatch(), qPrintable(checked.out + checked.err));
    QCOMPARE(controlField("Version"), QStringLiteral(TQ_VERSION "+e") + edition.captured(1));
}

// The docs' bank-only release: the shipped bank text with its edition raised,
// the program's version unchanged. apt installs a package only when its
// version is higher than the installed one's, the first package's "1.0" too.
void DebianPackageTest::aBankOnlyReleaseUpgradesThisPackage()
{
    QFile shipped(QStringLiteral(TQ_BANK_SOURCE));
    QVERIFY(shipped.open(QIODevice::ReadOnly | QIODevice::Text));
    QString text = QString::fromUtf8(shipped.readAll());
    const QRegularExpression editionLine("^edition: (\\d+)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch edition = editionLine.match(text);
    QVERIFY(edition.hasMatch());
    // Only the first "edition:" line is rewritten, with its number raised by one.
    text.replace(edition.capturedStart(), edition.capturedLength(),
                 QStringLiteral("edition: %1").arg(edition.captured(1).toInt() + 1));

    const QString installed = controlField("Version");
    const QString next = versionForBank(TQ_VERSION, text);
    // dpkg --compare-versions exits with 0 only when the relation holds. The next release must
    // sort above the installed version, and the installed version above "1.0".
    for (const auto& [older, newer] : {std::pair{installed, next}, std::pair{QStringLiteral("1.0"), installed}}) {
        const auto compared = runProgram("dpkg", {"--compare-versions", newer, "gt", older});
        QVERIFY2(compared.exitCode == 0, qPrintable(newer + " does not sort above " + older));
    }
}

void DebianPackageTest::versionRisesWithTheEditionAndTheProgram_data()
{
    QTest::addColumn<QString>("olderProgram");
    QTest::addColumn<QString>("olderBankHead");
    QTest::addColumn<QString>("newerProgram");
    QTest::addColumn<QString>("newerBankHead");

    // Comparing 10 with 9 checks that editions sort as numbers, not as text.
    QTest::addRow("edition 10 after 9") << "1.0" << "edition: 9" << "1.0" << "edition: 10";
    QTest::addRow("a first edition line") << "1.0" << "" << "1.0" << "edition: 2";
    QTest::addRow("a new program, same bank") << "1.0" << "edition: 2" << "1.1" << "edition: 2";
    // A program version of 1.1 with edition 3 must sort above 1.0 with edition 12, so the program
    // version weighs more than the edition.
    QTest::addRow("a new program before a later bank") << "1.0" << "edition: 12" << "1.1" << "edition: 3";
    // Blanks around the word, the colon and the number must not stop the edition from being read.
    QTest::addRow("blanks around the edition") << "1.0" << "edition: 3" << "1.0" << "  edition :  4 ";
}

void DebianPackageTest::versionRisesWithTheEditionAndTheProgram()
{
    QFETCH(QString, olderProgram);
    QFETCH(QString, olderBankHead);
    QFETCH(QString, newerProgram);
    QFETCH(QString, newerBankHead);

    // Each bank text gets the same item lines after its head.
    const QString items = QStringLiteral("\nsorszam: 1\nszint: 1\n");
    const QString older = versionForBank(olderProgram, olderBankHead + items);
    const QString newer = versionForBank(newerProgram, newerBankHead + items);
    const auto compared = runProgram("dpkg", {"--compare-versions", newer, "gt", older});
    QVERIFY2(compared.exitCode == 0, qPrintable(newer + " does not sort above " + older));
}

QString DebianPackageTest::controlField(const QString& field) const
{
    // The control fields in dpkg-deb -I output start with one space. With no match, the captured
    // text is empty.
    const QRegularExpression line("^ " + field + ": (.*)$", QRegularExpression::MultilineOption);
    return line.match(info_).captured(1);
}

// The package version the build gives for a bank text, from the same script.
QString DebianPackageTest::versionForBank(const QString& programVersion, const QString& bankText)
{
    QTemporaryDir dir;
    QFile bank(dir.filePath("bank.txt"));
    // If the file cannot be written, the result is empty, and the version comparison that follows
    // fails.
    if (!bank.open(QIODevice::WriteOnly) || bank.write(bankText.toUtf8()) < 0)
        return {};
    bank.close();
    const auto made = runProgram(QStringLiteral(TQ_CMAKE),
                                 {"-DTQ_PROGRAM_VERSION=" + programVersion, "-DTQ_BANK_SOURCE=" + bank.fileName(),
                                  "-P", TQ_SOURCE_DIR "/packaging/packageversion.cmake"});
    // The script reports through CMake's message(), which writes to standard error, so the version
    // is read from err.
    return made.exitCode == 0 ? made.err.trimmed() : QString();
}

// Debian's hardening flags reach every binary: lintian, where installed,
// names none of its hardening tags for the package.
void DebianPackageTest::lintianFindsNoHardeningGap()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed");
    // --no-tag-display-limit lets lintian list every tag instead of cutting repeated ones short.
    const auto checked = runProgram("lintian", {"--no-tag-display-limit", deb_});
    QVERIFY2(!checked.out.contains("hardening-"), qPrintable(checked.out));
    // Files with an unusual mode would show up under this tag.
    QVERIFY2(!checked.out.contains("non-standard-file-perm"), qPrintable(checked.out));
}

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debianpackage.moc"
