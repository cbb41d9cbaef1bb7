// What a screen reader reads from the windows (through QAccessible, as AT-SPI
// does on Linux): the names of the answer buttons, the flags and the boxes,
// the countdown in seconds, the position and the score as text, and the
// notices spoken when an answer is judged or a new item appears.
#include "program.h"

#include "testscreen/testscreen.h"
#include "text/texttable.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
// Events reach a listener only while the platform's accessibility is active,
// as when a screen reader runs; the offscreen platform is switched on here.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <QApplication>
#include <functional>

using namespace tq;
using namespace tq::test;

namespace {

QAccessibleInterface* readerOf(QObject* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(control->objectName()));
    return iface;
}

QString nameOf(QObject* control) { return readerOf(control)->text(QAccessible::Name); }

// Listens to what the program tells a screen reader while it lives.
class Listener {
public:
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        QAccessible::Role role;
        QString name;
    };

    Listener()
    {
        heard().clear();
        platformAccessibility()->setActive(true);
        previous = QAccessible::installUpdateHandler(&Listener::record);
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(previous);
        platformAccessibility()->setActive(false);
    }
    // The notices spoken so far: notifications that appeared, by their names.
    static QStringList notices()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QStringList out;
        for (const Heard& h : heard())
            if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
                out << h.name;
        return out;
    }
    static std::vector<Heard>& heard()
    {
        static std::vector<Heard> events;
        return events;
    }

private:
    static QPlatformAccessibility* platformAccessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        heard().push_back({event->type(), event->object(), iface ? iface->role() : QAccessible::NoRole,
                           iface ? iface->text(QAccessible::Name) : QString()});
    }
    QAccessible::UpdateHandler previous = nullptr;
};

void addLanguages(std::initializer_list<std::pair<const char*, int>> languages)
{
    QTest::addColumn<int>("langBase");
    for (const auto& [name, base] : languages)
        QTest::addRow("%s", name) << base;
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void answerButtonsCarryLetterAndFiller_data();
    void answerButtonsCarryLetterAndFiller();
    void feedbackBoxSaysRightOrWrong_data();
    void feedbackBoxSaysRightOrWrong();
    void newItemAndSolutionAreSpoken();
    void flagsCarryTheirLanguage();
    void gaugeReportsSecondsLeft_data();
    void gaugeReportsSecondsLeft();
    void dueReviewEndsWithItsSummary_data();
    void dueReviewEndsWithItsSummary();
    void progressFiguresAreHeard();
    void practiceItemCarriesItsPlace();
    void positionAndScoreReadAsText();
    void everyWindowReadsAsAWindow();
};

void TestAccessibleNames::answerButtonsCarryLetterAndFiller_data()
{
    addLanguages({{"English", English}, {"Hungarian", Hungarian}});
}

void TestAccessibleNames::answerButtonsCarryLetterAndFiller()
{
    QFETCH(int, langBase);
    Program p(langBase);
    for (const char* screen : {"Practice", "Test"}) {
        p.show(screen);
        p.click(screen, "startButton");
        const std::pair<const char*, const char*> expected[] = {{"answerButtonA", "A: were not at all"},
                                                                {"answerButtonB", "B: had been hardly ever"},
                                                                {"answerButtonC", "C: would have been being"},
                                                                {"answerButtonD", "D: are going to be"}};
        for (const auto& [button, name] : expected) {
            QAccessibleInterface* reader = readerOf(p.find(screen, button));
            QCOMPARE(reader->role(), QAccessible::RadioButton);
            QCOMPARE(reader->text(QAccessible::Name), QString::fromLatin1(name));
        }
        QCOMPARE(nameOf(p.find(screen, "answerFrame")), loadText(TextId::AnswersGroup, langBase));
        p.ctx.screens.unload(QString::fromLatin1(screen));
    }
}

void TestAccessibleNames::feedbackBoxSaysRightOrWrong_data()
{
    addLanguages({{"English", English}, {"Hungarian", Hungarian}, {"Spanish", Spanish}, {"French", French}});
}

void TestAccessibleNames::feedbackBoxSaysRightOrWrong()
{
    QFETCH(int, langBase);
    Program p(langBase);
    p.show("Practice");
    p.click("Practice", "startButton");
    QLabel* rightBox = p.find<QLabel>("Practice", "rightBox");
    QLabel* wrongBox = p.find<QLabel>("Practice", "wrongBox");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);   // the item is spoken before we listen
    Listener listener;

    // Every item's right letter is A.
    p.type("Practice", QStringLiteral("b"));
    QVERIFY(wrongBox->isVisible() && !rightBox->isVisible());
    QCOMPARE(readerOf(wrongBox)->role(), QAccessible::Notification);
    QCOMPARE(nameOf(wrongBox), loadText(TextId::WrongMark, langBase));
    // After the wrong one comes why that filler fails.
    const QString whyNot = p.find<QLabel>("Practice", "explanationLabel")->text();
    QVERIFY(whyNot.contains(QStringLiteral("'had been hardly ever'")));
    QCOMPARE(Listener::notices(), (QStringList{loadText(TextId::WrongMark, langBase), whyNot}));

    p.type("Practice", QStringLiteral("a"));
    QVERIFY(rightBox->isVisible() && !wrongBox->isVisible());
    QCOMPARE(nameOf(rightBox), loadText(TextId::RightMark, langBase));
    // The same verdict twice is spoken twice: the learner pressed a key and waits for an answer.
    // After the right one comes why it is right.
    p.type("Practice", QStringLiteral("a"));
    const QString why = p.find<QLabel>("Practice", "explanationLabel")->text();
    QVERIFY(!why.isEmpty());
    const QString right = loadText(TextId::RightMark, langBase);
    QCOMPARE(Listener::notices(), (QStringList{loadText(TextId::WrongMark, langBase), whyNot, right, why, right, why}));
    // Seen in grey, too: a cross and a tick stand beside the words.
    QVERIFY(wrongBox->text().startsWith(QChar(0x2717)));
    QVERIFY(rightBox->text().startsWith(QChar(0x2713)));
}

void TestAccessibleNames::newItemAndSolutionAreSpoken()
{
    Program p(English);
    p.show("Practice");
    Listener listener;
    p.click("Practice", "startButton");
    QStringList notices = Listener::notices();
    QCOMPARE(notices.size(), 1);
    const QString sentence = p.find<QLabel>("Practice", "sentenceLabel")->text().trimmed();
    QVERIFY2(notices[0].startsWith(QStringLiteral("1. ") + sentence), qPrintable(notices[0]));
    QVERIFY(notices[0].contains(QStringLiteral("A: were not at all\nB: had been hardly ever\n")));

    p.click("Practice", "solutionButton");
    notices = Listener::notices();
    QCOMPARE(notices.size(), 2);
    // The explanation is heard with the solution, in one notice.
    QCOMPARE(notices[1], QStringLiteral("Solution: A\n") + p.find<QLabel>("Practice", "solutionSentenceLabel")->text()
                             + QLatin1Char('\n') + p.find<QLabel>("Practice", "explanationLabel")->text());
    QVERIFY(p.find<QLabel>("Practice", "explanationLabel")->isVisible());

    p.click("Practice", "randomNextButton");
    notices = Listener::notices();
    QCOMPARE(notices.size(), 3);
    QVERIFY2(notices[2].startsWith(QStringLiteral("2. ")), qPrintable(notices[2]));
}

// Each language is read once, with its flag on its button; a greyed one says why.
void TestAccessibleNames::flagsCarryTheirLanguage()
{
    Program p(English);
    QWidget* frame = p.show("Language")->findChild<QGroupBox*>(QStringLiteral("languageFrame"));
    QStringList names;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (!child->text(QAccessible::Name).isEmpty())
                names << child->text(QAccessible::Name);
            walk(child);
        }
    };
    walk(readerOf(frame));
    const QStringList languages{QStringLiteral("English"), QStringLiteral("Magyar"), QString::fromUtf8("Español"),
                                QString::fromUtf8("Français"), QStringLiteral("Deutsch"), QStringLiteral("Italiano")};
    for (const QString& language : languages)
        QCOMPARE(names.count(language), 1);

    for (QPushButton* button : frame->findChildren<QPushButton*>()) {
        QVERIFY(!button->icon().isNull());
        QAccessibleInterface* reader = readerOf(button);
        QCOMPARE(reader->role(), QAccessible::Button);
        if (button->isEnabled())
            QVERIFY(reader->text(QAccessible::Description).isEmpty());
        else
            QCOMPARE(reader->text(QAccessible::Description),
                     QStringLiteral("Deutsch, Italiano: not available in this version."));
    }
    QVERIFY(p.find<QLabel>("Language", "notOfferedLabel")->isVisible());
}

void TestAccessibleNames::gaugeReportsSecondsLeft_data()
{
    addLanguages({{"English", English}, {"French", French}});
}

void TestAccessibleNames::gaugeReportsSecondsLeft()
{
    QFETCH(int, langBase);
    Program p(langBase);
    p.show("Test");
    p.trigger("Test", "delayAction_1");   // 20 seconds an item
    p.click("Test", "startButton");
    QAccessibleInterface* reader = readerOf(p.find("Test", "countdownGauge"));
    QCOMPARE(reader->role(), QAccessible::ProgressBar);
    QCOMPARE(reader->text(QAccessible::Name), loadText(TextId::SecondsLeft, langBase));
    QAccessibleValueInterface* value = reader->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 20);
    QCOMPARE(value->maximumValue().toInt(), 20);
    auto* screen = p.ctx.screens.get<TestScreen>(QStringLiteral("Test"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);   // the item is spoken before we listen
    Listener listener;
    for (int tick = 0; tick < 25; ++tick)   // five seconds of 200 ms ticks
        screen->gaugeTimerTick();
    QCOMPARE(value->currentValue().toInt(), 15);
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("15"));
    for (int tick = 25; tick < 95; ++tick)   // on to 19 seconds
        screen->gaugeTimerTick();
    // The bar reports no value change, which a reader would speak as a
    // percentage; the seconds left are said at ten and at five.
    const QObject* gauge = p.find("Test", "countdownGauge");
    QVERIFY(std::none_of(Listener::heard().begin(), Listener::heard().end(), [gauge](const auto& h) {
        return h.type == QAccessible::ValueChanged && h.object == gauge;
    }));
    const QString secondsLeft = loadText(TextId::SecondsLeftSpoken, langBase);
    QCOMPARE(Listener::notices(), (QStringList{secondsLeft.arg(10), secondsLeft.arg(5)}));

    // "Time is up" comes with the next item, in one notice that keeps its
    // words until the reader has read them.
    screen->countdownTimeout();
    const QStringList notices = Listener::notices();
    QVERIFY2(notices.size() == 3, qPrintable(notices.join(QStringLiteral(" | "))));
    const QString timeIsUp = loadText(TextId::TimeIsUp, langBase) + QStringLiteral("\n2. ");
    QVERIFY2(notices[2].startsWith(timeIsUp), qPrintable(notices[2]));
    const Listener::Heard last = Listener::heard().back();
    QCOMPARE(last.role, QAccessible::Notification);
    QCOMPARE(nameOf(last.object), notices[2]);
}

// A due review to its end: no empty item is spoken, and the summary is.
void TestAccessibleNames::dueReviewEndsWithItsSummary_data()
{
    addLanguages({{"English", English}, {"Hungarian", Hungarian}, {"Spanish", Spanish}, {"French", French}});
}

void TestAccessibleNames::dueReviewEndsWithItsSummary()
{
    QFETCH(int, langBase);
    Program p(langBase);
    p.show("Test");
    p.click("Test", "startButton");
    p.click("Test", "evaluationButton");   // judged without a letter: due at once
    p.ctx.screens.unload(QStringLiteral("Test"));
    p.show("DueReview");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    Listener listener;
    p.type("DueReview", QStringLiteral("b"));
    // The wrong letter's note follows its box.
    const QString whyNot = p.find<QLabel>("DueReview", "explanationLabel")->text();
    QVERIFY(whyNot.contains(QStringLiteral("'had been hardly ever'")));
    p.click("DueReview", "nextButton");
    const QStringList notices = Listener::notices();
    const auto text = [langBase](TextId id) { return loadText(id, langBase); };
    const QString summary = QStringList{text(TextId::ReviewOverHeading),
                                        text(TextId::ItemsGoneOverCaption) + QStringLiteral(" 1"),
                                        text(TextId::RightFirstTryCaption) + QStringLiteral(" 0"),
                                        text(TextId::WrongFirstTryCaption) + QStringLiteral(" 1"),
                                        text(TextId::StillDueCaption) + QStringLiteral(" 1"),
                                        text(TextId::NextDueCaption) + QLatin1Char(' ') + text(TextId::NoneScheduled)}
                                .join(QLatin1Char('\n'));
    QCOMPARE(notices, (QStringList{text(TextId::WrongMark), whyNot, summary}));
    QVERIFY(p.find<QLabel>("DueReview", "summaryLabel")->isVisible());
    QVERIFY(!p.find<QLabel>("DueReview", "sentenceLabel")->isVisible());
    QCOMPARE(p.window("DueReview")->focusWidget(), p.find("DueReview", "closeButton"));
}

// Progress speaks its figures as it opens; the keyboard reaches both charts,
// each read with its figures.
void TestAccessibleNames::progressFiguresAreHeard()
{
    Program p(English);
    p.show("Test");
    p.click("Test", "startButton");
    p.click("Test", "evaluationButton");
    p.ctx.screens.unload(QStringLiteral("Test"));
    Listener listener;
    QWidget* window = p.show("Progress");
    const QStringList notices = Listener::notices();
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices[0].startsWith(QStringLiteral("Tests taken: 1\nItems answered: 1\n")), qPrintable(notices[0]));
    QVERIFY2(notices[0].contains(QStringLiteral("Due now: 1")), qPrintable(notices[0]));

    QStringList stops;
    QWidget* start = window->focusWidget();
    QWidget* w = start;
    do {
        stops << w->objectName();
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabled())
            w = w->nextInFocusChain();
    } while (w != start && stops.size() < 20);
    QVERIFY2(stops.contains(QStringLiteral("scoreChart")), qPrintable(stops.join(',')));
    QVERIFY2(stops.contains(QStringLiteral("testsTable")), qPrintable(stops.join(',')));
    QAccessibleInterface* chart = readerOf(p.find("Progress", "scoreChart"));
    QVERIFY2(chart->text(QAccessible::Description).contains(QStringLiteral("Score (%): 0")),
             qPrintable(chart->text(QAccessible::Description)));
    // Nothing falls due in the coming week: a line says so, no empty chart.
    QVERIFY(!p.find("Progress", "dueChart")->isVisibleTo(window));
    QCOMPARE(p.find<QLabel>("Progress", "nothingDueLabel")->text(), loadText(TextId::NothingDueThisWeek, English));
}

// Practice in order speaks the place with the item, and its two Nexts differ.
void TestAccessibleNames::practiceItemCarriesItsPlace()
{
    Program p(English);
    p.show("Practice");
    p.trigger("Practice", "levelAction_0");
    Listener listener;
    p.click("Practice", "startButton");
    const QStringList notices = Listener::notices();
    QCOMPARE(notices.size(), 1);
    const QString place = static_cast<LabelRow*>(p.find("Practice", "positionLabel")->parentWidget())->shownText();
    QVERIFY2(place.startsWith(QStringLiteral("1 / ")), qPrintable(place));
    QVERIFY2(notices[0].endsWith(QLatin1Char('\n') + place), qPrintable(notices[0]));
    QCOMPARE(nameOf(p.find("Practice", "browseNextButton")), QStringLiteral("Next record"));
    QCOMPARE(nameOf(p.find("Practice", "sequentialNextButton")), QStringLiteral("Next"));
    QCOMPARE(p.find("Practice", "levelCaptionLabel")->focusPolicy(), Qt::NoFocus);
}

void TestAccessibleNames::positionAndScoreReadAsText()
{
    Program p(English);
    p.show("Test");
    Listener listener;
    p.click("Test", "startButton");
    p.click("Test", "evaluationButton");
    QLabel* score = p.find<QLabel>("Test", "scoreLabel");
    QCOMPARE(nameOf(score), QStringLiteral("0/1"));
    QVERIFY(Listener::notices().contains(QStringLiteral("Score: 0/1 0%")));
    // The links beside the score are read as links, with their words, and pressed as links.
    for (const char* link : {"failedItemsLink", "progressLink"}) {
        QAccessibleInterface* reader = readerOf(p.find("Test", link));
        QCOMPARE(reader->role(), QAccessible::Link);
        QCOMPARE(reader->text(QAccessible::Name), p.find<QLabel>("Test", link)->text());
        QVERIFY(reader->actionInterface());
    }

    p.show("Review");
    p.click("Review", "startButton");
    QWidget* position = p.find<QLabel>("Review", "positionLabel")->parentWidget();
    QAccessibleInterface* reader = readerOf(position);
    QCOMPARE(reader->role(), QAccessible::StaticText);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("1 / 2"));
    QCOMPARE(reader->childCount(), 0);
}

void TestAccessibleNames::everyWindowReadsAsAWindow()
{
    Program p(English);
    for (const char* screen : {"Background", "Language", "MainMenu", "About", "HowTo", "Practice", "Test", "Review",
                               "Database", "Progress"}) {
        QWidget* window = p.show(screen);
        QVERIFY2(window, screen);
        QCOMPARE(readerOf(window)->role(), QAccessible::Window);
    }
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
