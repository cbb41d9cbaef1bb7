// The Practice screen on damaged, locked and hostile files: a clear message
// at opening, no item from a file it must not use, and a file that was
// locked works once it is free, without reopening the screen.
#include "practicebench.h"

#include "data/filecheck.h"
#include "data/questionstore.h"
#include "toolkit/fileproblem.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <optional>

using namespace tq;
using namespace tq::test;

class TestPracticeHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { filecheck::setLockWaitMs(50); }

    void hostileFileAtOpening_data();
    void hostileFileAtOpening();
    void lockedFileWorksOnceFree();
    void fileDamagedAfterOpeningIsNotPractised();
    void hugeValueShowsCut();
    void longWordWrapsWithinTheScreen();
};

void TestPracticeHostile::hostileFileAtOpening_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<std::optional<TextId>>("text");   // none: no message, the items are practised

    for (const QString& kind : fixture::hostileKinds()) {
        std::optional<TextId> text;
        if (kind.startsWith("scrambled") || kind.startsWith("zeroed") || kind == "real sorrend2")
            text = TextId::DatabaseDamaged;
        else if (kind.startsWith("trigger") || kind.endsWith("view"))
            text = TextId::NotAQuestionDatabase;
        else if (kind == "locked")
            text = TextId::DatabaseInUse;
        QTest::addRow("%s", qPrintable(kind)) << kind << text;
    }
}

void TestPracticeHostile::hostileFileAtOpening()
{
    QFETCH(QString, kind);
    QFETCH(std::optional<TextId>, text);

    PracticeBench b;
    const QString path = b.files.hostileDb(kind);
    std::optional<fixture::FileLock> lock = fixture::lockFor(kind, path);
    const QByteArray before = fixture::fileBytes(path);
    b.open(path);
    QCOMPARE(b.textsTold(), text ? QList<TextId>{*text} : QList<TextId>());
    b.click("startButton");
    b.trigger("levelAction_0");
    if (!text) {
        QCOMPARE(b.textsTold(), QList<TextId>());
        QVERIFY(b.text("sentenceLabel").startsWith(" Sentence "));
        return;
    }
    // Nothing is practised on it: no item shows; a damaged or locked file says so at every step.
    QVERIFY(!b.text("sentenceLabel").contains("Sentence"));
    QCOMPARE(b.textsTold().first(), *text);
    if (text != TextId::NotAQuestionDatabase)
        QCOMPARE(b.textsTold(), QList<TextId>(3, *text));
    lock.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestPracticeHostile::lockedFileWorksOnceFree()
{
    PracticeBench b;
    const QString path = b.files.hostileDb("bank");
    fixture::FileLock lock(path);
    b.open(path);
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    lock.release();
    b.trigger("levelAction_0");
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::DatabaseInUse});
    QVERIFY(b.text("sentenceLabel").startsWith(" Sentence "));
    b.click("sequentialNextButton");
    QVERIFY(b.text("sentenceLabel").startsWith(" Sentence "));
}

// The bank stays open from the screen's opening; Start checks it again, so a
// file spoilt meanwhile shows no item, even one on pages still sound.
void TestPracticeHostile::fileDamagedAfterOpeningIsNotPractised()
{
    PracticeBench b;
    const QString path = b.files.hostileDb("bank");
    b.open(path);
    QCOMPARE(b.textsTold(), QList<TextId>());
    fixture::damage(path, "test1", fixture::Damage::DataPageZeroed);
    b.services.rng.queueDraws({0.0});
    b.click("startButton");
    QCOMPARE(b.textsTold(), QList<TextId>{TextId::DatabaseDamaged});
    QVERIFY(!b.text("sentenceLabel").contains("Sentence"));
}

void TestPracticeHostile::hugeValueShowsCut()
{
    PracticeBench b;
    b.open(b.files.hostileDb("huge value"));
    b.services.rng.queueDraws({2.5 / fixture::kHostileItems});
    b.click("startButton");
    QCOMPARE(b.shownNumber(), QString("3"));
    QCOMPARE(b.text("sentenceLabel").size(), 1 + kLongestValue + 1);
}

// A word of 380 letters, in the sentence, a filler, the solution and the
// explanation, is broken inside: the window stays within the screen.
void TestPracticeHostile::longWordWrapsWithinTheScreen()
{
    PracticeBench b;
    const QString word = QString(380, QLatin1Char('w'));
    QuestionRecord r = fixture::item(1);
    r.sentence = QStringLiteral("The word ") + word + QStringLiteral(" is ... long.");
    r.a = QStringLiteral("very ") + word;
    r.solution = QStringLiteral("The word ") + word + QStringLiteral(" is very ") + word + QStringLiteral(" long.");
    r.answer = QStringLiteral("A");
    r.explanation = QString(200, QLatin1Char('e'));
    b.open(b.files.questionDb("en_data1.mdb", {r}));
    b.click("startButton");
    QVERIFY(b.text("sentenceLabel").contains(word));
    b.click("solutionButton");
    const QRect screen = b.window()->screen()->availableGeometry();
    QVERIFY2(b.window()->frameGeometry().width() <= screen.width(),
             qPrintable(QStringLiteral("%1 wide on a screen %2 wide").arg(b.window()->frameGeometry().width()).arg(screen.width())));
    for (const char* name : {"sentenceLabel", "fillerLabelA", "solutionSentenceLabel"}) {
        auto* label = b.window()->findChild<QLabel*>(name);
        QVERIFY2(label->minimumSizeHint().width() < screen.width() / 2, name);
        QVERIFY2(label->heightForWidth(label->width()) > label->fontMetrics().lineSpacing(), name);
    }
}

QTEST_MAIN(TestPracticeHostile)
#include "tst_practice_hostile.moc"
