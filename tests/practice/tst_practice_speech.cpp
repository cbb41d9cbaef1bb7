// Reading aloud in Practice: what is said, in which order, in which voice
// language and at which speed, by the key, the button and by itself; and
// greyed, with the reason, without an engine.
#include "practicebench.h"

#include "text/texttable.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace tq;
using namespace tq::test;

namespace {

// Every item carries this same explanation, so any utterance that reads the reason can be matched
// against one fixed string.
const QString kExplanation = QStringLiteral("Alpha is right because it is first.");

// Two fixture items, each given kExplanation; the cases that expect "sentence, then why" rely on
// the item in play having it.
std::vector<QuestionRecord> explainedItems()
{
    std::vector<QuestionRecord> rows = fixture::items(2);
    for (QuestionRecord& row : rows)
        row.explanation = kExplanation;
    return rows;
}

// Flattens each recorded utterance into one string, its parts joined by " | ", so a data row can
// list the expected speech as plain strings. Order is kept, and an empty list means nothing was
// spoken.
QStringList allSaid(const RecordingSpeech& voice)
{
    QStringList out;
    for (const Utterance& u : voice.said)
        out << u.parts.join(QLatin1String(" | "));
    return out;
}

} // namespace

class TestPracticeSpeech : public QObject {
    Q_OBJECT

private slots:
    void whatIsSaid_data();
    void whatIsSaid();
    void nextItemStopsTheVoice();
    void withoutEngine_data();
    void withoutEngine();
};

// langBase picks the working language (16, 116, 216, 316 are English, Hungarian, Spanish and
// French, as the title rows of the rules test show). rate is cast to SpeechRate, and byItself sets
// speakByItself.
void TestPracticeSpeech::whatIsSaid_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<bool>("byItself");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("keys");         // typed letters; "!" presses F2, "?" Solution, "*" the button
    QTest::addColumn<QStringList>("said");     // each utterance, its parts joined by " | "
    // Before the answer, the gap is spoken as "blank"; after the right answer "a", the gap holds
    // alpha1. With the explanation the single utterance becomes "Sentence 1 has a alpha1 here. |
    // Alpha is right because it is first.".
    const QString gapped = QStringLiteral("Sentence 1 has a blank here.");
    const QString right = QStringLiteral("Sentence 1 has a alpha1 here.");
    const QString rightAndWhy = right + QStringLiteral(" | ") + kExplanation;
    // When byItself is off, speech comes only from F2 or the button, and a wrong letter ("c")
    // leaves the gap unfilled.
    QTest::addRow("F2 before an answer: the gap as blank") << 16 << false << 1 << "!" << QStringList{gapped};
    QTest::addRow("the button before an answer") << 16 << false << 1 << "*" << QStringList{gapped};
    QTest::addRow("a wrong answer keeps the gap") << 16 << false << 1 << "c!" << QStringList{gapped};
    QTest::addRow("F2 after the right answer: sentence, then why")
        << 116 << false << 0 << "a!" << QStringList{rightAndWhy};
    QTest::addRow("the button after Solution") << 316 << false << 2 << "c?*" << QStringList{rightAndWhy};
    QTest::addRow("not by itself: a right answer is silent") << 16 << false << 1 << "a" << QStringList{};
    // When byItself is on, only the first right answer or Solution speaks, and only the filled
    // sentence without the explanation. In "aba" the second "a" adds nothing.
    QTest::addRow("by itself: the right sentence after the right answer")
        << 216 << true << 0 << "a" << QStringList{right};
    QTest::addRow("by itself: once, however often the right letter comes")
        << 16 << true << 1 << "aba" << QStringList{right};
    QTest::addRow("by itself: after Solution") << 16 << true << 1 << "?" << QStringList{right};
    QTest::addRow("by itself: a wrong answer is silent") << 16 << true << 1 << "c" << QStringList{};
}

void TestPracticeSpeech::whatIsSaid()
{
    QFETCH(int, langBase);
    QFETCH(bool, byItself);
    QFETCH(int, rate);
    QFETCH(QString, keys);
    QFETCH(QStringList, said);
    PracticeBench b;
    b.ctx.state.settings.speakByItself = byItself;
    b.ctx.state.settings.speechRate = SpeechRate(rate);
    b.open(b.files.questionDb("en_data1.mdb", explainedItems()), langBase);
    // Queues a draw of 0.0, so the random item shown after Start is the first one, Sentence 1,
    // which every expected string names.
    b.services.rng.queueDraws({0.0});
    b.click("startButton");
    // The learner's window is the active one, where F2 belongs.
    QApplication::setActiveWindow(b.window());
    // Replays the keys in order, because order decides the result: in "c?*" the button is pressed
    // after Solution has filled the gap.
    for (QChar k : keys) {
        if (k == QLatin1Char('!'))
            QTest::keyClick(b.window(), Qt::Key_F2);
        else if (k == QLatin1Char('?'))
            b.click("solutionButton");
        else if (k == QLatin1Char('*'))
            b.click("readAloudButton");
        else
            b.type(QString(k));
    }

    // The whole list is compared, so an extra, missing or reordered utterance fails, not only a
    // wrong text.
    QCOMPARE(allSaid(b.services.voice), said);
    // Every case is checked for language, speed and afterNotice. Even with langBase 116 or 316 the
    // voice must stay English.
    for (const Utterance& u : b.services.voice.said) {
        // English whatever the working language, at the learner's speed; by
        // itself it follows the verdict or solution a screen reader speaks.
        QCOMPARE(u.language.language(), QLocale::English);
        QCOMPARE(u.rate, SpeechRate(rate));
        QCOMPARE(u.afterNotice, byItself);
    }
    // With an engine present the button is shown and enabled in every case. Its accessible name
    // and tip come from the working language's text table.
    auto* button = b.find<QPushButton>("readAloudButton");
    QVERIFY(button->isVisible() && button->isEnabled());
    QCOMPARE(button->accessibleName(), loadText(TextId::ReadAloudButton, langBase));
    QCOMPARE(button->toolTip(), loadText(TextId::ReadAloudTip, langBase));
}

// F2 after Start must give exactly one utterance. Moving on must then stop the voice, and F2
// before Start must say nothing.
void TestPracticeSpeech::nextItemStopsTheVoice()
{
    PracticeBench b;
    b.open(b.files.questionDb("en_data1.mdb", explainedItems()));
    b.click("startButton");
    QApplication::setActiveWindow(b.window());
    QTest::keyClick(b.window(), Qt::Key_F2);
    QCOMPARE(b.services.voice.said.size(), std::size_t(1));
    // The stop count is read just before the step, since Start or F2 may already have counted
    // stops; only an increase is required.
    const int stops = b.services.voice.stops;
    b.click("randomNextButton");
    QVERIFY(b.services.voice.stops > stops);
    // Before Start there is no sentence to read.
    PracticeBench waiting;
    waiting.open(waiting.files.questionDb("en_data1.mdb", explainedItems()));
    QApplication::setActiveWindow(waiting.window());
    QTest::keyClick(waiting.window(), Qt::Key_F2);
    QVERIFY(waiting.services.voice.said.empty());
}

// Each speech status is paired with the TextId whose text must explain it on the greyed button.
void TestPracticeSpeech::withoutEngine_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("reason");
    QTest::addRow("no engine") << int(SpeechStatus::NoEngine) << int(TextId::SpeechNoEngine);
    QTest::addRow("no English voice") << int(SpeechStatus::NoEnglishVoice) << int(TextId::SpeechNoEnglishVoice);
    QTest::addRow("an engine that fails") << int(SpeechStatus::EngineFailed) << int(TextId::SpeechEngineFailed);
}

// speakByItself is on and the language is Hungarian (116), so a working engine would speak after
// the right answer. Here every failing status must keep practice silent.
void TestPracticeSpeech::withoutEngine()
{
    QFETCH(int, status);
    QFETCH(int, reason);
    PracticeBench b;
    b.services.voice.statusNow = SpeechStatus(status);
    b.ctx.state.settings.speakByItself = true;
    b.open(b.files.questionDb("en_data1.mdb", explainedItems()), 116);
    b.services.rng.queueDraws({0.0});
    b.click("startButton");
    QApplication::setActiveWindow(b.window());
    auto* button = b.find<QPushButton>("readAloudButton");
    QVERIFY(button->isVisible() && !button->isEnabled());
    // The reason goes into both the tooltip and the accessible description, so mouse users and
    // screen-reader users both get it.
    QCOMPARE(button->toolTip(), loadText(TextId(reason), 116));
    QCOMPARE(button->accessibleDescription(), loadText(TextId(reason), 116));
    // F2 and the right answer "a" would each speak with an engine; here the right box must still
    // appear while nothing is said.
    QTest::keyClick(b.window(), Qt::Key_F2);
    b.type(QStringLiteral("a"));
    // Practice goes on as ever, in silence.
    QVERIFY(b.shown("rightBox"));
    QVERIFY(b.services.voice.said.empty());
}

QTEST_MAIN(TestPracticeSpeech)
#include "tst_practice_speech.moc"
