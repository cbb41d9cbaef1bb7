/*
 * Tests the main menu's shuffle link, with the working language whose base is 116. On a good
 * 40-item bank, each click must rewrite the stored order keys without losing or duplicating one,
 * and must turn the link into the done sentence; reloading the menu brings the request caption
 * back. The data-driven test builds eight kinds of unusable file under the bank's name. After one
 * click it expects the failed sentence, the file's bytes unchanged, and either no message box or
 * exactly one with the expected prompt and style.
 */
#include "shellharness.h"

#include "data/filecheck.h"
#include "data/storednames.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QtTest>
#include <optional>

using namespace tq;
using tq::test::ShellHarness;

namespace {

// The sessions here speak Hungarian, and so do the link's end sentences.
const QString kDone = QString::fromUtf8("A mondatok sorrendje megváltozott az adatbázisban.");
const QString kFailed = QString::fromUtf8("A mondatok sorrendjét nem sikerült megváltoztatni az adatbázisban.");
const QString kFile = QStringLiteral("en_data1.mdb");

// Keys come in the order storedItems yields the records, so comparing two calls shows whether any
// position got a different key.
QList<int> orderKeys(const QString& path)
{
    QList<int> keys;
    for (const QuestionRecord& item : fixture::storedItems(path))
        keys << item.orderKey;
    return keys;
}

// A store that refuses every change of the order key, for a reason other than
// a value another row holds: its test1 takes only negative keys, and every
// key the shuffle draws is positive.
void refuseOrderChanges(const QString& path)
{
    // The four statements must run in this order: the old table is renamed out of the way, rebuilt
    // with the CHECK, refilled, then dropped. Negating the keys on copy lets the existing rows
    // pass the CHECK, so a stored key of 3 becomes -3 and the file still loads, while any positive
    // key a shuffle writes fails.
    fixture::alter(path, {"ALTER TABLE test1 RENAME TO old1",
                          "CREATE TABLE test1 (sorszam INTEGER NOT NULL, szint INTEGER, mondat TEXT, a TEXT,"
                          " b TEXT, c TEXT, d TEXT, felelet1 TEXT, felelet2 TEXT, kulcs1 TEXT, kulcs2 TEXT,"
                          " sorrend2 INTEGER CHECK (sorrend2 < 0))",
                          "INSERT INTO test1 SELECT sorszam, szint, mondat, a, b, c, d, felelet1, felelet2,"
                          " kulcs1, kulcs2, -sorrend2 FROM old1",
                          "DROP TABLE old1"});
}

void clickLink(const ShellHarness& h)
{
    QTest::mouseClick(h.control<QLabel>("MainMenu", "shuffleLink"), Qt::LeftButton);
}

} // namespace

class ShuffleTest : public QObject {
    Q_OBJECT
private slots:
    void linkReshufflesTheOrder();
    void unusableFileStaysAsItWas_data();
    void unusableFileStaysAsItWas();
};

void ShuffleTest::linkReshufflesTheOrder()
{
    // Base 116 is the working language the Magyar row of tst_startup selects with Alt+M.
    ShellHarness h(116);
    const QString path = h.files.questionDb(kFile, fixture::items(40));
    const QList<int> before = orderKeys(path);
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    // Before any click the link shows the request text loaded for base 116.
    QCOMPARE(h.control<QLabel>("MainMenu", "shuffleLink")->text(), loadText(TextId::ShuffleLink, 116));

    // Equal draws force every record but the first to step to a free value.
    h.services.rng.queueDraws({0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    // Both clicks are compared against the original keys, not against the previous click's result.
    for (int click = 0; click < 2; ++click) {
        clickLink(h);
        const QList<int> after = orderKeys(path);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
        // A set of the keys as large as the list means no two records share an order key.
        QCOMPARE(QSet<int>(after.begin(), after.end()).size(), after.size());
        // The end sentence is English whatever the working language.
        QCOMPARE(h.control<QLabel>("MainMenu", "shuffleLink")->text(), kDone);
    }
    // Success is reported only through the link's text, never through a message box.
    QVERIFY(h.services.messages.empty());

    // A new load brings the request back.
    h.ctx.screens.unload(QStringLiteral("MainMenu"));
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QCOMPARE(h.control<QLabel>("MainMenu", "shuffleLink")->text(), loadText(TextId::ShuffleLink, 116));
}

void ShuffleTest::unusableFileStaysAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    // An empty optional means no box is expected; the style in those rows is then never checked.
    QTest::addColumn<std::optional<TextId>>("message");    // told to the learner, if anything
    QTest::addColumn<int>("style");

    const std::optional<TextId> none;
    QTest::addRow("read-only") << "read-only" << none << 0;
    QTest::addRow("every write refused") << "refusing" << none << 0;
    QTest::addRow("missing") << "missing" << std::optional(TextId::DatabaseFileMissing) << 48;
    QTest::addRow("foreign SQLite file") << "foreign" << std::optional(TextId::NotAQuestionDatabase) << 48;
    QTest::addRow("not a database at all") << "corrupt" << std::optional(TextId::NotAQuestionDatabase) << 48;
    QTest::addRow("trigger on test1") << "trigger on test1" << std::optional(TextId::NotAQuestionDatabase) << 48;
    QTest::addRow("damaged") << "scrambled root page" << std::optional(TextId::DatabaseDamaged) << 16;
    QTest::addRow("locked by another program") << "locked" << std::optional(TextId::DatabaseInUse) << 48;
}

void ShuffleTest::unusableFileStaysAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(std::optional<TextId>, message);
    QFETCH(int, style);

    // Set before the harness is built, so the lock check made during this test waits only 50 ms.
    filecheck::setLockWaitMs(50);
    ShellHarness h(116);
    // The lock is kept alive in the optional until the test returns, so it spans the menu load and
    // the click.
    std::optional<fixture::FileLock> lock;
    // The kinds not matched by name fall through to hostileKinds; a kind not listed there creates
    // no file at all.
    if (kind == QLatin1String("read-only")) {
        const QString source = h.files.questionDb(QStringLiteral("source.mdb"), fixture::items(20));
        h.files.readOnlyCopy(source, kFile);
    } else if (kind == QLatin1String("refusing")) {
        refuseOrderChanges(h.files.questionDb(kFile, fixture::items(20)));
    } else if (kind == QLatin1String("foreign")) {
        h.files.foreignDb(kFile);
    } else if (kind == QLatin1String("corrupt")) {
        h.files.corruptFile(kFile);
    } else if (fixture::hostileKinds().contains(kind)) {
        // The hostile file is built under its own name and then renamed to the bank's name.
        QFile::rename(h.files.hostileDb(kind), h.files.path(kFile));
        if (kind == QLatin1String("locked"))
            lock.emplace(h.files.path(kFile));
    }
    const QString path = h.files.path(kFile);
    // The snapshot is taken before the menu is shown, so the later comparison proves that neither
    // loading nor the click wrote to the file.
    const QByteArray before = fixture::fileBytes(path);

    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QCOMPARE(h.control<QLabel>("MainMenu", "selectedDatabaseLabel")->text(),
             QStringLiteral("Alap"));
    clickLink(h);

    QCOMPARE(h.control<QLabel>("MainMenu", "shuffleLink")->text(), kFailed);
    QCOMPARE(fixture::fileBytes(path), before);
    // Only the missing kind must still be absent; every other file must survive the click.
    QCOMPARE(QFile::exists(path), kind != QLatin1String("missing"));
    if (!message) {
        QVERIFY(h.services.messages.empty());
    } else {
        QCOMPARE(h.services.messages.size(), size_t(1));
        QCOMPARE(h.services.messages.front().prompt, testing::openFailureTold(*message, 116, path));
        QCOMPARE(h.services.messages.front().style, style);
    }
    QVERIFY(h.window("MainMenu")->isVisible());
}

QTEST_MAIN(ShuffleTest)
#include "tst_shuffle.moc"
