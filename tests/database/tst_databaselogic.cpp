/*
 * Checks two functions from databaselogic. drawOrderKey takes a draw between 0 and 1 and picks an
 * order key among the values 1 to 3000 that are not in the used set. The other function gives the
 * screen title and the window caption for a language base.
 */
#include "database/databaselogic.h"

#include <QTest>
#include <set>

using namespace tq;

class TestDatabaseLogic : public QObject {
    Q_OBJECT

private slots:
    void orderKeyIsDrawnAmongFreeValues_data();
    void orderKeyIsDrawnAmongFreeValues();
    void screenTitleByLanguage_data();
    void screenTitleByLanguage();
};

namespace {
// Gives the keys from `from` to `to`, both included, without `except`. The default 0 excludes
// nothing, because the callers start at 1.
std::set<int> range(int from, int to, int except = 0)
{
    std::set<int> keys;
    for (int k = from; k <= to; ++k) {
        if (k != except)
            keys.insert(k);
    }
    return keys;
}
}

void TestDatabaseLogic::orderKeyIsDrawnAmongFreeValues_data()
{
    QTest::addColumn<std::set<int>>("used");
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("key");
    QTest::addRow("lowest") << std::set<int>{} << 0.0 << 1;
    QTest::addRow("highest") << std::set<int>{} << 0.9999999 << 3000;
    QTest::addRow("held keys are skipped") << std::set<int>{1, 2, 3} << 0.0 << 4;
    // The top two keys are held, which leaves 2998 free keys. 0.9999999 of 2998 gives index 2997,
    // which is the last free key, 2998.
    QTest::addRow("held top") << std::set<int>{2999, 3000} << 0.9999999 << 2998;
    QTest::addRow("one free value") << range(1, 3000, 1717) << 0.5 << 1717;
    QTest::addRow("keys beyond the range do not count") << std::set<int>{3001, 5000} << 0.0 << 1;
    // When no value is free, the result is 3001, one past the range.
    QTest::addRow("every value held") << range(1, 3000) << 0.3 << 3001;
}

void TestDatabaseLogic::orderKeyIsDrawnAmongFreeValues()
{
    QFETCH(std::set<int>, used);
    QFETCH(double, draw);
    QFETCH(int, key);
    QCOMPARE(drawOrderKey(used, draw), key);
}

void TestDatabaseLogic::screenTitleByLanguage_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("title");
    QTest::addRow("English") << 16 << QStringLiteral("Database");
    QTest::addRow("Hungarian") << 116 << QStringLiteral("Adatbázis");
    QTest::addRow("Spanish") << 216 << QStringLiteral("Base de datos");
    QTest::addRow("French") << 316 << QStringLiteral("Base de données");
    QTest::addRow("no language yet") << 0 << QString();
}

void TestDatabaseLogic::screenTitleByLanguage()
{
    QFETCH(int, langBase);
    QFETCH(QString, title);
    QCOMPARE(databaseScreenTitle(langBase), title);
    // The caption is the fixed prefix followed by the title, so with no language it is the prefix
    // alone.
    QCOMPARE(databaseWindowCaption(langBase), QStringLiteral("Tetraquiz English  ----  ") + title);
}

QTEST_MAIN(TestDatabaseLogic)
#include "tst_databaselogic.moc"
