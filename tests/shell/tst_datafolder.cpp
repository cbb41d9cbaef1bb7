#include "shell/datafolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tq::shell;

namespace {

constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kWriteBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kReadOnlyFolder =
    kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each file's text names the folder it was made in: "shipped:en_data1.mdb".
void fill(const QString& folder, const QString& origin, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& name : names)
        writeText(folder + '/' + name, (origin + ':' + name).toUtf8());
}

// "name=text" for every file of the folder, by name.
QStringList contents(const QString& folder)
{
    QStringList out;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        out << name + '=' + QString::fromUtf8(readText(folder + '/' + name));
    return out;
}

// The program's, the shipped, the learner's and a chosen folder in one throw-away folder.
struct Places {
    QTemporaryDir root;
    QString folder(const QString& name) const { return root.path() + '/' + name; }
    DataFolderPlaces places(bool chosen = false) const
    {
        return {folder("program") + '/', folder("shipped"), folder("learner"),
                chosen ? folder("chosen") : QString()};
    }
};

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFolderAndCopiesOnce_data();
    void choosesTheFolderAndCopiesOnce();
    void learnersCopyCanBeWrittenWhenTheShippedFileCannot();
    void interruptedCopyIsMadeAgain();
    void unusableFoldersAreLeftForTheScreensToReport();
};

void DataFolderTest::choosesTheFolderAndCopiesOnce_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QStringList>("learnerHas");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("learnerAfter");

    const QStringList both = {"en_data1.mdb", "en_data2.mdb"};
    QTest::addRow("a writable program folder with database files is portable")
        << QStringList{"en_data1.mdb"} << true << both << QStringList{} << false << "program"
        << QStringList{};
    QTest::addRow("installed, the first start copies each shipped file")
        << QStringList{} << true << both << QStringList{} << false << "learner"
        << QStringList{"en_data1.mdb=shipped:en_data1.mdb", "en_data2.mdb=shipped:en_data2.mdb"};
    QTest::addRow("installed, a later start keeps the learner's copy")
        << QStringList{} << true << both << QStringList{"en_data1.mdb"} << false << "learner"
        << QStringList{"en_data1.mdb=learner:en_data1.mdb", "en_data2.mdb=shipped:en_data2.mdb"};
    QTest::addRow("a read-only program folder ships its own files")
        << QStringList{"en_data1.mdb"} << false << QStringList{"en_data2.mdb"} << QStringList{}
        << false << "learner" << QStringList{"en_data1.mdb=program:en_data1.mdb"};
    QTest::addRow("only database files are copied")
        << QStringList{} << true << QStringList{"en_data1.mdb", "notes.txt", "other.mdb"}
        << QStringList{} << false << "learner" << QStringList{"en_data1.mdb=shipped:en_data1.mdb"};
    QTest::addRow("nothing shipped leaves the learner's folder empty")
        << QStringList{} << true << QStringList{} << QStringList{} << false << "learner"
        << QStringList{};
    QTest::addRow("a chosen folder wins and nothing is copied")
        << QStringList{"en_data1.mdb"} << true << both << QStringList{} << true << "chosen"
        << QStringList{};
}

void DataFolderTest::choosesTheFolderAndCopiesOnce()
{
    QFETCH(QStringList, program);
    QFETCH(bool, programWritable);
    QFETCH(QStringList, shipped);
    QFETCH(QStringList, learnerHas);
    QFETCH(bool, chosen);
    QFETCH(QString, expected);
    QFETCH(QStringList, learnerAfter);

    Places p;
    fill(p.folder("program"), "program", program);
    fill(p.folder("shipped"), "shipped", shipped);
    if (!learnerHas.isEmpty())
        fill(p.folder("learner"), "learner", learnerHas);
    if (!programWritable)
        QVERIFY(QFile::setPermissions(p.folder("program"), kReadOnlyFolder));

    const QString folder = prepareDataFolder(p.places(chosen));
    QFile::setPermissions(p.folder("program"), kReadOnlyFolder | QFile::WriteOwner);

    QCOMPARE(folder, p.folder(expected) + '/');
    QCOMPARE(contents(p.folder("learner")), learnerAfter);
    QCOMPARE(QFileInfo::exists(p.folder("learner")), expected == "learner" || !learnerHas.isEmpty());
    for (const QString& name : shipped)
        QCOMPARE(readText(p.folder("shipped") + '/' + name), ("shipped:" + name).toUtf8());
}

void DataFolderTest::learnersCopyCanBeWrittenWhenTheShippedFileCannot()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    const QString shippedFile = p.folder("shipped") + "/en_data1.mdb";
    QVERIFY(QFile::setPermissions(shippedFile, kReadOnly));

    const QString folder = prepareDataFolder(p.places());

    QCOMPARE(readText(folder + "en_data1.mdb"), QByteArray("shipped:en_data1.mdb"));
    QVERIFY(QFile::permissions(folder + "en_data1.mdb").testFlag(QFile::WriteOwner));
    QVERIFY(!(QFile::permissions(shippedFile) & kWriteBits));
}

void DataFolderTest::interruptedCopyIsMadeAgain()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    fill(p.folder("learner"), "half", {"en_data1.mdb.part"});

    prepareDataFolder(p.places());

    QCOMPARE(contents(p.folder("learner")), QStringList{"en_data1.mdb=shipped:en_data1.mdb"});
}

// Folders that are missing or cannot hold files are still handed on: the
// screens then say that the database file is missing, as they always do.
void DataFolderTest::unusableFoldersAreLeftForTheScreensToReport()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    writeText(p.folder("plainfile"), "not a folder");

    DataFolderPlaces blocked = p.places();
    blocked.learnerFolder = p.folder("plainfile") + "/tetraquiz";
    QCOMPARE(prepareDataFolder(blocked), blocked.learnerFolder + '/');
    QVERIFY(!QFileInfo::exists(blocked.learnerFolder));

    DataFolderPlaces missing = p.places();
    missing.chosenFolder = p.folder("no/such/folder");
    QCOMPARE(prepareDataFolder(missing), missing.chosenFolder + '/');
    QVERIFY(!QFileInfo::exists(missing.chosenFolder));

    const QString before = QDir::currentPath();
    QDir::setCurrent(p.root.path());
    DataFolderPlaces relative = p.places();
    relative.chosenFolder = "shipped";
    const QString folder = prepareDataFolder(relative);
    QDir::setCurrent(before);
    QCOMPARE(folder, p.folder("shipped") + '/');
}

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
