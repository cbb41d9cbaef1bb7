// Practice as the learner meets it, seen from the results file: the first
// letter for each item shown is remembered, a file that cannot take it is
// told once, and practice goes on either way.
#include "practicebench.h"

#include "results/resultsstore.h"

#include <QtTest>

using namespace tq;
using tq::test::PracticeBench;

class TestPracticeRemembered : public QObject {
    Q_OBJECT

private slots:
    void firstLetterPerItemShown();
    void unusableResultsAreToldOnce();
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
    QVERIFY(b.messageTexts().isEmpty());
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
    QCOMPARE(b.messageTexts(), QList<TextId>{TextId::AnswersNotRemembered});
    b.click("randomNextButton");
    b.type("b");
    QVERIFY(b.shown("wrongBox"));
    QCOMPARE(b.messageTexts(), QList<TextId>{TextId::AnswersNotRemembered});
    QCOMPARE(fixture::fileBytes(results), before);
}

QTEST_MAIN(TestPracticeRemembered)
#include "tst_practice_remembered.moc"
