/*
 * Tests the About and HowTo screens opened from the main menu's actions, finding controls by
 * object name through the shell harness. The tests check About's captions and credits in several
 * working languages, its logo animation and timers, and closing by OK, Esc or Enter. They also
 * check that only the disc label opens the information message, and what that message names. HowTo
 * must open a single window, however often its action fires.
 */
#include "shellharness.h"

#include "shell/about/aboutscreen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

// Sets aboutShown, then shows MainMenu; returns its window, or null when it did not load.
QWidget* openMainMenu(ShellHarness& h)
{
    h.ctx.state.aboutShown = true;
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    return h.window("MainMenu");
}

// Fires a MainMenu action by object name; MainMenu must be loaded and hold that action.
void trigger(const ShellHarness& h, const char* name)
{
    h.control<QAction>("MainMenu", name)->trigger();
}

// Counts visible top-level widgets with this object name; used to show that a second HowTo trigger
// opens no extra window.
int visibleWindowsNamed(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

} // namespace

class AboutAndHowToTest : public QObject {
    Q_OBJECT
private slots:
    void aboutFromTheMenuStaysUntilOk_data();
    void aboutFromTheMenuStaysUntilOk();
    void logoCyclesThroughItsFrames();
    void onlyTheDiscOpensTheInformation_data();
    void onlyTheDiscOpensTheInformation();
    void howToOpensOnce();
};

// language is the object name of the menu action that switches the working language; base is the
// text base the expected labels are loaded with.
void AboutAndHowToTest::aboutFromTheMenuStaysUntilOk_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<int>("base");

    QTest::addRow("English") << "workingLanguageAction_0" << "About" << "&OK" << 16;
    QTest::addRow("Magyar") << "workingLanguageAction_1" << QString::fromUtf8("Névjegy") << "&OK"
                            << 116;
    QTest::addRow("Espanol") << "workingLanguageAction_3" << "Acerca de" << "&ACEPTAR" << 216;
}

void AboutAndHowToTest::aboutFromTheMenuStaysUntilOk()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(int, base);

    ShellHarness h;
    QVERIFY(openMainMenu(h));
    trigger(h, language.toLatin1());
    trigger(h, "aboutAction");

    QWidget* about = h.window("About");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), caption);
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    auto* button = h.control<QPushButton>("About", "closeButton");
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), ok);
    QCOMPARE(h.control<QLabel>("About", "infoPromptLabel")->text(), loadText(TextId::AboutInfoPrompt, base));
    QCOMPARE(h.control<QLabel>("About", "dataFolderLabel")->text(),
             loadText(TextId::DataFolderCaption, base) + ' ' + h.ctx.folder);
    // The credits speak the working language too.
    QCOMPARE(h.control<QLabel>("About", "authorLabel")->text(), loadText(TextId::AuthorCredit, base));
    QCOMPARE(h.control<QLabel>("About", "originLabel")->text(), loadText(TextId::OriginCredit, base));
    // While About is open, handOverTimer is idle and the animation timer runs; animationEndTimer
    // ends it.
    QVERIFY(!h.control<QTimer>("About", "handOverTimer")->isActive());
    QVERIFY(h.control<QTimer>("About", "animationTimer")->isActive());
    // The logo moves for less than five seconds, then stands still.
    auto* animationEnd = h.control<QTimer>("About", "animationEndTimer");
    QVERIFY(animationEnd->isActive() && animationEnd->interval() < 5000);
    // Emitting the timeout signal directly runs its connected slot at once, so the test need not
    // wait for the animation to end.
    QVERIFY(QMetaObject::invokeMethod(animationEnd, "timeout", Qt::DirectConnection));
    QVERIFY(!h.control<QTimer>("About", "animationTimer")->isActive());
    QVERIFY(h.window("MainMenu")->isVisible());

    // OK unloads About and leaves MainMenu visible; Esc and Enter below must do the same.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!h.loaded("About"));
    QVERIFY(h.window("MainMenu")->isVisible());

    // Esc closes it as OK does.
    trigger(h, "aboutAction");
    QTest::keyClick(h.window("About"), Qt::Key_Escape);
    QVERIFY(!h.loaded("About"));
    QVERIFY(h.window("MainMenu")->isVisible());

    // So does Enter, on the control that has the focus; the disc's information stays shut.
    trigger(h, "aboutAction");
    about = h.window("About");
    // Waits for activation, so that focusWidget is set before Enter is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(about));
    QVERIFY(about->focusWidget());
    QTest::keyClick(about->focusWidget(), Qt::Key_Return);
    QVERIFY(!h.loaded("About"));
    // No message shows that Enter closed About and did not open the disc's information.
    QVERIFY(h.services.messages.empty());
}

// Over two openings, the logo starts on the first frame, and each showNextLogoFrame call steps on,
// wrapping from the third to the first. Frames are compared by pixmap cache key.
void AboutAndHowToTest::logoCyclesThroughItsFrames()
{
    ShellHarness h;
    QVERIFY(openMainMenu(h));
    for (int opening = 0; opening < 2; ++opening) {
        trigger(h, "aboutAction");
        auto frameKey = [&h](const char* name) {
            return h.control<QLabel>("About", name)->pixmap().cacheKey();
        };
        auto* logo = h.control<QLabel>("About", "logoImage");
        const qint64 first = frameKey("firstLogoFrame");
        // The three frame labels must hold distinct pixmaps, or the comparisons below could pass
        // with no change at all.
        QVERIFY(first != frameKey("secondLogoFrame") && first != frameKey("thirdLogoFrame"));
        QCOMPARE(logo->pixmap().cacheKey(), first);

        auto* about = h.ctx.screens.get<AboutScreen>(QStringLiteral("About"));
        for (const char* next : {"secondLogoFrame", "thirdLogoFrame", "firstLogoFrame",
                                 "secondLogoFrame"}) {
            about->showNextLogoFrame();
            QCOMPARE(logo->pixmap().cacheKey(), frameKey(next));
        }
        QTest::mouseClick(h.control<QPushButton>("About", "closeButton"), Qt::LeftButton);
    }
}

// points are phrases the information message must contain in each working language.
void AboutAndHowToTest::onlyTheDiscOpensTheInformation_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("points");
    QTest::addRow("English") << int(English) << QStringList{"copy it, change it and pass it on", "GNU General Public License, version 3", "Attribution-ShareAlike 4.0", "issue tracker"};
    QTest::addRow("Hungarian") << int(Hungarian) << QStringList{"másolható, módosítható és továbbadható", "GNU General Public License 3.", "Így add tovább! 4.0", "hibakövetőjében"};
    QTest::addRow("Spanish") << int(Spanish) << QStringList{"copiarlo, modificarlo y distribuirlo", "Licencia Pública General de GNU, versión 3", "Atribución-CompartirIgual 4.0", "gestor de incidencias"};
    QTest::addRow("French") << int(French) << QStringList{"le copier, le modifier et le redistribuer", "Licence publique générale GNU, version 3", "Partage dans les mêmes conditions 4.0", "gestionnaire de tickets"};
}

// The information speaks the working language, names the licences and the
// place to report problems, and no longer limits copying to "free of charge".
void AboutAndHowToTest::onlyTheDiscOpensTheInformation()
{
    QFETCH(int, base);
    QFETCH(QStringList, points);
    ShellHarness h(base);
    QVERIFY(openMainMenu(h));
    trigger(h, "aboutAction");

    // The line before the disc names it; only the disc opens the information.
    auto* prompt = h.control<QLabel>("About", "infoPromptLabel");
    // The prompt's buddy is the disc label; a click on the prompt itself must bring no message.
    QCOMPARE(prompt->buddy(), h.control<QLabel>("About", "infoLink"));
    QCOMPARE(h.control<QLabel>("About", "infoLink")->accessibleName(), loadText(TextId::AboutInfoPrompt, base));
    QTest::mouseClick(prompt, Qt::LeftButton);
    QVERIFY(h.services.messages.empty());

    QTest::mouseClick(h.control<QLabel>("About", "infoLink"), Qt::LeftButton);
    QCOMPARE(h.services.messages.size(), size_t(1));
    const auto& message = h.services.messages.front();
    QCOMPARE(message.title, loadText(TextId::AboutInfoTitle, base));
    QCOMPARE(message.style, 64);
    for (const QString& point : points)
        QVERIFY2(message.prompt.contains(point), qPrintable(point));
    // The message must end with the issue-tracker macro's text on a line of its own.
    QVERIFY(message.prompt.endsWith("\n" TQ_ISSUES_URL));
    // Phrases in four languages that must not appear anywhere in the message.
    for (const char* gone : {"ingyenes", "free of charge", "gratuit", "gratuito"})
        QVERIFY(!message.prompt.contains(QString::fromUtf8(gone)));
}

// The harness starts with base 116, and the checks compare against Hungarian texts. Two triggers
// leave one visible HowTo window; Enter and Esc each unload it and leave MainMenu visible.
void AboutAndHowToTest::howToOpensOnce()
{
    ShellHarness h(116);
    QVERIFY(openMainMenu(h));
    trigger(h, "howToAction");
    trigger(h, "howToAction");

    QCOMPARE(visibleWindowsNamed(QStringLiteral("HowTo")), 1);
    QWidget* howTo = h.window("HowTo");
    QCOMPARE(howTo->windowTitle(), loadText(TextId::HowToTitle, Hungarian));
    QVERIFY(h.window("MainMenu")->isVisible());
    bool practiceTold = false;
    // Searches every label inside helpText for the practice section heading.
    for (const QLabel* label : howTo->findChild<QWidget*>(QStringLiteral("helpText"))->findChildren<QLabel*>())
        practiceTold = practiceTold || label->text() == loadText(TextId::HowToPracticeSection, Hungarian);
    QVERIFY(practiceTold);
    QCOMPARE(h.control<QPushButton>("HowTo", "closeButton")->text(), loadText(TextId::OkButton, Hungarian));

    QTest::keyClick(howTo, Qt::Key_Return);
    QVERIFY(!h.loaded("HowTo"));
    QVERIFY(h.window("MainMenu")->isVisible());

    trigger(h, "howToAction");
    QTest::keyClick(h.window("HowTo"), Qt::Key_Escape);
    QVERIFY(!h.loaded("HowTo"));
    QVERIFY(h.window("MainMenu")->isVisible());
}

QTEST_MAIN(AboutAndHowToTest)
#include "tst_aboutandhowto.moc"
