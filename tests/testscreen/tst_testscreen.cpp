#include "testscreenharness.h"

#include "fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tq;
using tq::testing::TestScreenHarness;

namespace {

QStringList failedRowTexts(const QVariantMap& row)
{
    QStringList out;
    for (const char* field : {"hiba", "mondat", "a", "b", "c", "d", "felelet1", "felelet2"})
        out << row.value(QLatin1String(field)).toString();
    return out;
}

// The item's texts as a failed-items row holds them.
QStringList loggedItem(const QString& guess, const QuestionRecord& r, const QString& lead)
{
    return {guess, lead + r.sentence, lead + r.a, lead + r.b, lead + r.c, lead + r.d, r.solution, r.answer};
}

void execOn(const QString& dbPath, const QString& sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_testscreen"));
        db.setDatabaseName(dbPath);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_testscreen"));
}

} // namespace

class TestTestScreen : public QObject {
    Q_OBJECT

private slots:
    void evaluationOnFirstItemOfUnlimitedTest();
    void countedTestOfTwenty();
    void numberChosenBelowTheCountEndsTheTest();
    void sequentialTestFromStartingPoint_data();
    void sequentialTestFromStartingPoint();
    void unsavableFailedItemsAreToldOnce_data();
    void unsavableFailedItemsAreToldOnce();
};

void TestTestScreen::evaluationOnFirstItemOfUnlimitedTest()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("one.mdb", {fixture::item(1)});
    TestScreenHarness h(db);
    QVERIFY(!h.shown("Command5") && !h.shown("Frame3D1") && h.shown("Command3"));

    h.click("Command3");
    QVERIFY(h.shown("Command5"));
    QVERIFY(h.shown("Command4") && !h.shown("Command2"));
    QVERIFY(!h.shown("Gauge1"));
    QVERIFY(!h.find<QAction>("mnuStart")->isEnabled());
    QCOMPARE(h.text("Label13"), " " + fixture::item(1).sentence);
    h.key('A');   // upper case selects nothing
    QCOMPARE(h.text("Label9"), QString("0"));

    h.click("Command5");
    QCOMPARE(h.text("Label18"), QString("0/1"));
    QCOMPARE(h.text("Label21"), QString("0%"));
    QVERIFY(h.shown("Frame3D2") && h.shown("Label17") && h.shown("Command3"));
    QVERIFY(!h.shown("Command5") && !h.shown("Command4") && !h.shown("Frame3D1"));
    QVERIFY(h.find<QAction>("mnuStart")->isEnabled());
    const auto rows = fixture::rows(db, "hiba1");
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(failedRowTexts(rows[1]), loggedItem("0", fixture::item(1), " "));

    QTest::mouseClick(h.find<QLabel>("Label17"), Qt::LeftButton);
    QVERIFY(!h.shown("Frame3D2") && !h.shown("Label17"));
    Screen* review = h.ctx.screens.find("Review");
    QVERIFY(review->isLoaded() && review->window()->isVisible());
    QVERIFY(review->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!h.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestTestScreen::countedTestOfTwenty()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("five.mdb", fixture::items(5));
    TestScreenHarness h(db);
    h.trigger(QString::fromUtf8("mnuNúmeroItem_0"));
    QCOMPARE(h.text("Label25"), QString("20"));
    h.click("Command3");
    QVERIFY(!h.shown("Command5"));

    // Every fourth item is answered wrongly, the others rightly ("A"), by keys and Enter.
    for (int i = 1; i <= 20; ++i) {
        QCOMPARE(h.text("Label22"), QString::number(i));
        QVERIFY(h.shown("Command4") && !h.shown("Command5"));
        QCOMPARE(h.services.beeps, 0);
        h.key(i % 4 == 0 ? 'c' : 'a');
        h.enter();
    }
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.text("Label18"), QString("15/20"));
    QCOMPARE(h.text("Label21"), QString("75%"));
    QVERIFY(h.shown("Command5") && h.shown("Label17") && !h.shown("Command4"));
    QCOMPARE(h.ctx.state.sentenceCount, 0);
    QVERIFY(!h.shown("Label25") && h.text("Label25").isEmpty());
    const auto rows = fixture::rows(db, "hiba1");
    QCOMPARE(int(rows.size()), 6);
    for (std::size_t k = 1; k < rows.size(); ++k)
        QCOMPARE(rows[k].value("hiba").toString(), QString("C"));

    // Evaluation after the end judges nothing more.
    h.click("Command5");
    QCOMPARE(h.text("Label18"), QString("15/20"));
    QCOMPARE(int(fixture::rows(db, "hiba1").size()), 6);
    QCOMPARE(h.services.beeps, 1);
    QVERIFY(!h.shown("Command5"));
}

void TestTestScreen::numberChosenBelowTheCountEndsTheTest()
{
    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("two.mdb", fixture::items(2)));
    h.click("Command3");
    for (int i = 0; i < 25; ++i)
        h.enter();   // Enter presses Next, also before any letter is chosen
    QCOMPARE(h.text("Label22"), QString("26"));

    h.trigger(QString::fromUtf8("mnuNúmeroItem_0"));
    h.click("Command4");
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.text("Label18"), QString("0/26"));
}

void TestTestScreen::sequentialTestFromStartingPoint_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QList<int>>("expected");   // running numbers of the items in turn

    // Order keys 100, 200, 300, 900; the search starts with the second record.
    QTest::addRow("&1 begins with the second record") << "beg_0" << QList<int>{2, 3, 4};
    QTest::addRow("&201 wraps from the last to the first") << "beg_4" << QList<int>{4, 1, 2};
}

void TestTestScreen::sequentialTestFromStartingPoint()
{
    QFETCH(QString, point);
    QFETCH(QList<int>, expected);

    fixture::Fixture fx;
    const std::vector<QuestionRecord> items{fixture::item(1, 1, "1", "a", 100), fixture::item(2, 1, "1", "a", 200),
                                            fixture::item(3, 1, "1", "a", 300), fixture::item(4, 1, "1", "a", 900)};
    const QString db = fx.questionDb("order.mdb", items);
    TestScreenHarness h(db);
    h.trigger(point);
    QVERIFY(h.find<QAction>(point)->isChecked());
    h.click("Command3");
    QVERIFY(h.shown("Command2") && !h.shown("Command4"));

    // Wrong, right, then Evaluation without a letter.
    for (int k = 0; k < 3; ++k) {
        const QuestionRecord& item = items[std::size_t(expected[k] - 1)];
        QCOMPARE(h.text("Label22"), QString::number(k + 1));
        QCOMPARE(h.text("Label13"), item.sentence);
        QCOMPARE(h.text("Label16"), item.d);
        if (k < 2) {
            h.key(k == 0 ? 'b' : 'a');
            h.enter();
        }
    }
    h.click("Command5");
    QCOMPARE(h.text("Label18"), QString("1/3"));
    QCOMPARE(h.text("Label21"), QString("33%"));
    QVERIFY(!h.find<QAction>(point)->isChecked());

    const auto rows = fixture::rows(db, "hiba1");
    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(failedRowTexts(rows[1]), loggedItem("B", items[std::size_t(expected[0] - 1)], ""));
    QCOMPARE(failedRowTexts(rows[2]), loggedItem("0", items[std::size_t(expected[2] - 1)], ""));
}

void TestTestScreen::unsavableFailedItemsAreToldOnce_data()
{
    QTest::addColumn<QString>("damage");

    QTest::addRow("read-only file") << QString();
    QTest::addRow("hiba1 refuses rows")
        << "CREATE TRIGGER refuse BEFORE INSERT ON hiba1 BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

void TestTestScreen::unsavableFailedItemsAreToldOnce()
{
    QFETCH(QString, damage);

    fixture::Fixture fx;
    QString db = fx.questionDb("damaged.mdb", fixture::items(2));
    if (damage.isEmpty()) {
        db = fx.readOnlyCopy(db, "readonly.mdb");
    } else {
        execOn(db, damage);
    }
    TestScreenHarness h(db);
    h.click("Command3");
    for (int i = 0; i < 3; ++i)
        h.click("Command4");
    QCOMPARE(h.text("Label22"), QString("4"));
    h.click("Command5");

    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(21));
    QCOMPARE(h.services.messages[0].style, 48);
    QCOMPARE(h.services.messages[0].title, QString("Test"));
    QCOMPARE(h.text("Label18"), QString("0/4"));
}

QTEST_MAIN(TestTestScreen)
#include "tst_testscreen.moc"
