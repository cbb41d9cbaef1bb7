// Builds the Debian package from this build and reads its control data and
// file list. Runs only where the Debian package tools are installed.

#include "processrun.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using tq::testing::runProgram;

class DebianPackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlNamesTheLibrariesAndTheSqliteDriver_data();
    void controlNamesTheLibrariesAndTheSqliteDriver();
    void filesLieWhereADesktopLooks_data();
    void filesLieWhereADesktopLooks();
    void lintianFindsNoHardeningGap();

private:
    QTemporaryDir out_;
    QString deb_;
    QString info_;
    QString files_;
};

void DebianPackageTest::initTestCase()
{
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (packages dpkg, dpkg-dev)").arg(tool)));
    }
    const auto made = runProgram(QStringLiteral(TQ_CPACK),
                                 {"-G", "DEB", "--config", TQ_BUILD_DIR "/CPackConfig.cmake", "-B", out_.path()});
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    const QString arch = runProgram("dpkg", {"--print-architecture"}).out.trimmed();
    deb_ = out_.path() + "/tetraquiz_" TQ_VERSION "_" + arch + ".deb";
    QVERIFY2(QFileInfo::exists(deb_), qPrintable(made.out));
    info_ = runProgram("dpkg-deb", {"-I", deb_}).out;
    files_ = runProgram("dpkg-deb", {"-c", deb_}).out;
}

void DebianPackageTest::controlNamesTheLibrariesAndTheSqliteDriver_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("holds");

    QTest::addRow("name") << "Package" << QStringList{"tetraquiz"};
    QTest::addRow("version") << "Version" << QStringList{TQ_VERSION};
    QTest::addRow("section") << "Section" << QStringList{"education"};
    QTest::addRow("libraries of the binaries and the SQLite driver")
        << "Depends"
        << QStringList{"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6sql6 ",
                       "libqt6sql6-sqlite"};
}

void DebianPackageTest::controlNamesTheLibrariesAndTheSqliteDriver()
{
    QFETCH(QString, field);
    QFETCH(QStringList, holds);

    const QRegularExpression line("^ " + field + ": (.*)$", QRegularExpression::MultilineOption);
    const QString value = line.match(info_).captured(1) + ' ';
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
}

void DebianPackageTest::filesLieWhereADesktopLooks()
{
    QFETCH(QString, path);
    QFETCH(QString, mode);

    const QRegularExpression entry("^(\\S+) .* " + QRegularExpression::escape(path) + "$",
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = entry.match(files_);
    QVERIFY2(found.hasMatch(), qPrintable(files_));
    QCOMPARE(found.captured(1), mode);
    QVERIFY(!files_.contains("./usr/local/"));
}

// Debian's hardening flags reach every binary: lintian, where installed,
// names none of its hardening tags for the package.
void DebianPackageTest::lintianFindsNoHardeningGap()
{
    if (QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty())
        QSKIP("lintian is not installed");
    const auto checked = runProgram("lintian", {"--no-tag-display-limit", deb_});
    QVERIFY2(!checked.out.contains("hardening-"), qPrintable(checked.out));
    QVERIFY2(!checked.out.contains("non-standard-file-perm"), qPrintable(checked.out));
}

QTEST_GUILESS_MAIN(DebianPackageTest)
#include "tst_debianpackage.moc"
