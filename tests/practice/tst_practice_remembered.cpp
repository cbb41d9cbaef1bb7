// Practice as the learner meets it, seen from the results file: the first
// letter for each item shown is remembered, a file that cannot take it is
// told once, and practice goes on either way; the verdict shows before the
// answer is written, and closing the screen at once loses nothing.
#include "practicebench.h"

#include "paintwatch.h"
#include "results/resultsstore.h"

#include <QtTest>

using namespace tq;
using tq::test::PracticeBench;
using tq::testing::PaintWatch;

class TestPracticeRemembered : public QObject {
    Q_OBJECT

private slots:
    void firstLetterPerItemShown();
    void onlyWhatTheLearnerSawAndChose_data();
    void onlyWhatTheLearnerSawAndChose();
    void unusableResultsAreToldOnce();
    void verdictShownBeforeTheAnswerIsKept_data();
    void verdictShownBeforeTheAnswerIsKept();
    void closedRightAfterAnAnswer();
};

void TestPracticeRemembered::firstLetterPerItemShown()
{
    PracticeBench b;
    b.services.clock = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(4)));
    b.services.random().reseed();
    b.click("startButton");
    const int shown = b.shownNumber().toInt();
    b.type("cab");
    b.click("randomNextButton");
    b.type("a");
    const auto rows = fixture::rows(resultsStorePath(b.ctx.folder), "answers");
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[0].value("number").toInt(), shown);
    QCOMPARE(rows[0].value("guess").toString(), QString("C"));
    QCOMPARE(rows[0].value("correct").toInt(), 0);
    QCOMPARE(rows[0].value("task").toString(), QString("practice"));
    QCOMPARE(rows[0].value("answered").toString(), QString("2026-03-02T09:30:00.000Z"));
    QCOMPARE(rows[1].value("guess").toString(), QString("A"));
    QVERIFY(b.textsTold().isEmpty());
}

void TestPracticeRemembered::onlyWhatTheLearnerSawAndChose_data()
{
    QTest::addColumn<QString>("opening");      // menu; topic: Settings > Topics; progress: Progress > Practise
    QTest::addColumn<QString>("beforeStart");  // keys typed before Start
    QTest::addColumn<QString>("afterStart");   // keys after it; s: Solution
    QTest::addColumn<QString>("box");          // the lit box, or empty
    QTest::addColumn<QStringList>("stored");   // guess:correct of each answers row
    QTest::addRow("a key before Start") << "menu" << "a" << "" << "" << QStringList{};
    QTest::addRow("Settings > Topics, a key before Start") << "topic" << "a" << "" << "" << QStringList{};
    QTest::addRow("Progress > Practise, a key before Start") << "progress" << "b" << "" << "" << QStringList{};
    QTest::addRow("the item's letter after Start") << "topic" << "b" << "a" << "rightBox" << QStringList{"A:1"};
    QTest::addRow("Solution, then the right letter") << "menu" << "" << "sa" << "rightBox" << QStringList{"A:0"};
    QTest::addRow("Solution, then a wrong letter") << "topic" << "" << "sc" << "wrongBox" << QStringList{"C:0"};
}

// Nothing lights and nothing is kept before an item is on screen; a letter
// after Solution still lights its box, and is kept as not recalled.
void TestPracticeRemembered::onlyWhatTheLearnerSawAndChose()
{
    QFETCH(QString, opening);
    QFETCH(QString, beforeStart);
    QFETCH(QString, afterStart);
    QFETCH(QString, box);
    QFETCH(QStringList, stored);
    PracticeBench b;
    if (opening == "progress")
        b.ctx.state.practiceTopicRequest = 1;   // Use of tenses: every fixture item
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(4)));
    if (opening == "topic")
        b.trigger("topicAction_1");
    b.type(beforeStart);
    QVERIFY(!b.shown("rightBox") && !b.shown("wrongBox"));
    b.click("startButton");
    QVERIFY(!b.shown("rightBox") && !b.shown("wrongBox"));
    for (const QChar key : afterStart) {
        if (key == QLatin1Char('s'))
            b.click("solutionButton");
        else
            b.type(key);
    }
    QCOMPARE(b.shown("rightBox"), box == "rightBox");
    QCOMPARE(b.shown("wrongBox"), box == "wrongBox");
    QStringList rows;
    for (const QVariantMap& row : fixture::rows(resultsStorePath(b.ctx.folder), "answers")) {
        QCOMPARE(row.value("number").toString(), b.shownNumber());
        rows << row.value("guess").toString() + QLatin1Char(':') + row.value("correct").toString();
    }
    QCOMPARE(rows, stored);
}

void TestPracticeRemembered::unusableResultsAreToldOnce()
{
    PracticeBench b;
    const QString results = resultsStorePath(b.ctx.folder);
    fixture::alter(results, {"CREATE TABLE notes (body TEXT)"});
    const QByteArray before = fixture::fileBytes(results);
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(4)));
    b.click("startButton");
    b.type("a");
    QVERIFY(b.shown("rightBox"));
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::AnswersNotRemembered});
    b.click("randomNextButton");
    b.type("b");
    QVERIFY(b.shown("wrongBox"));
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::AnswersNotRemembered});
    QCOMPARE(fixture::fileBytes(results), before);
}

void TestPracticeRemembered::verdictShownBeforeTheAnswerIsKept_data()
{
    QTest::addColumn<bool>("usable");
    QTest::newRow("answer kept") << true;
    QTest::newRow("file not ours, told") << false;
}

// The write waits for the disk: the learner sees the verdict first, then
// the answer is kept (or the notice that it cannot be) without any further
// event being needed.
void TestPracticeRemembered::verdictShownBeforeTheAnswerIsKept()
{
    QFETCH(bool, usable);
    PracticeBench b;
    const QString results = resultsStorePath(b.ctx.folder);
    if (!usable)
        fixture::alter(results, {"CREATE TABLE notes (body TEXT)"});
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(4)));
    QVERIFY(QTest::qWaitForWindowExposed(b.screen().window()));   // on screen, so that it paints
    b.click("startButton");
    QList<int> storedAtPaint;
    QList<int> toldAtPaint;
    PaintWatch watch({b.find("rightBox"), b.find("wrongBox")}, [&] {
        storedAtPaint << int(fixture::rows(results, "answers").size());
        toldAtPaint << int(b.textsTold().size());
    });
    b.type("b");
    QVERIFY(!storedAtPaint.isEmpty());   // painted within the key
    QCOMPARE(storedAtPaint.first(), 0);
    QCOMPARE(toldAtPaint.first(), 0);
    QCOMPARE(int(fixture::rows(results, "answers").size()), usable ? 1 : 0);
    QCOMPARE(b.textsTold(), usable ? QList<TextId>{} : QList<TextId>{TextId::AnswersNotRemembered});
}

void TestPracticeRemembered::closedRightAfterAnAnswer()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", fixture::items(4)));
    b.click("startButton");
    const int shown = b.shownNumber().toInt();
    b.type("d");
    b.click("closeButton");
    QVERIFY(!b.loaded());
    const auto rows = fixture::rows(resultsStorePath(b.ctx.folder), "answers");
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows[0].value("number").toInt(), shown);
    QCOMPARE(rows[0].value("guess").toString(), QString("D"));
}

QTEST_MAIN(TestPracticeRemembered)
#include "tst_practice_remembered.moc"
