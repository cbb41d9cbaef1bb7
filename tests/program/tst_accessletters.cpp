// Every window of the program in every language, walked through the states a
// learner meets: within a window, and within each menu, an access letter
// names one control only, and no plain label shows an access-key marker.
#include "programharness.h"

#include "text/accesskey.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

using Visit = std::function<void(QWidget* window, const QString& state)>;

// Alt+letter is ambiguous among the visible buttons and the menu bar's titles
// of one window; a menu's letters, among its visible items, enabled or not.
QString letterOf(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString();
}

QStringList clashes(const std::vector<QString>& captions)
{
    std::map<QString, QStringList> byLetter;
    for (const QString& caption : captions) {
        if (!letterOf(caption).isEmpty())
            byLetter[letterOf(caption)] << caption;
    }
    QStringList out;
    for (const auto& [letter, owners] : byLetter) {
        if (owners.size() > 1)
            out << letter + ": " + owners.join(" | ");
    }
    return out;
}

QStringList windowClashes(QWidget* window)
{
    std::vector<QString> captions;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->isVisible())
            captions.push_back(b->text());
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->isVisible())
                captions.push_back(a->text());
        }
    }
    return clashes(captions);
}

QStringList menuClashes(QWidget* window)
{
    QStringList out;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        std::vector<QString> captions;
        for (QAction* a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator())
                captions.push_back(a->text());
        }
        for (const QString& clash : clashes(captions))
            out << withoutAccessKey(menu->title()) + " menu, " + clash;
    }
    return out;
}

void clickWhileShown(ProgramHarness& h, const QString& screen, const QString& button)
{
    for (int i = 0; i < 40 && h.find(screen, button)->isVisible(); ++i)
        h.click(screen, button);
}

// Opens the screen and drives it through its states, visiting each.
void walk(ProgramHarness& h, const QString& screen, const Visit& visit)
{
    const auto at = [&](const char* state) { visit(h.window(screen), QString::fromLatin1(state)); };
    if (screen == "About" || screen == "HowTo") {
        h.ctx.screens.show("MainMenu");
        h.trigger("MainMenu", screen == "About" ? "aboutAction" : "howToAction");
        return at("opened from the menu");
    }
    h.ctx.screens.show(screen);
    at("opened");
    if (screen == "Practice") {
        h.trigger(screen, "levelAction_1");
        at("a level chosen before Start");
        h.click(screen, "startButton");
        at("random mode");
        h.trigger(screen, "levelAction_0");
        at("a level chosen");
    } else if (screen == "Test") {
        h.click(screen, "startButton");
        at("unlimited random test");
        h.click(screen, "evaluationButton");
        at("score and link");
        h.trigger(screen, "sentenceCountAction_0");
        h.trigger(screen, "delayAction_0");
        h.trigger(screen, "startingPointAction_0");
        at("settings chosen");
        h.click(screen, "startButton");
        at("counted sequential test");
        clickWhileShown(h, screen, "sequentialNextButton");
        at("counted test over");
    } else if (screen == "Review") {
        h.click(screen, "startButton");
        at("replay");
        clickWhileShown(h, screen, "nextButton");
        at("replay over");
    } else if (screen == "Database") {
        h.click(screen, "startButton");
        at("started");
    }
}

} // namespace

class TestAccessLetters : public QObject {
    Q_OBJECT

private slots:
    void accessLettersAreUnique_data() { everyWindowInEveryLanguage(); }
    void accessLettersAreUnique();
    void labelsShowNoAccessMarker_data() { everyWindowInEveryLanguage(); }
    void labelsShowNoAccessMarker();

private:
    static void everyWindowInEveryLanguage();
};

void TestAccessLetters::everyWindowInEveryLanguage()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("screen");

    const std::pair<const char*, int> languages[] = {
        {"English", English}, {"Hungarian", Hungarian}, {"Spanish", Spanish}, {"French", French}};
    for (const auto& [language, base] : languages) {
        for (const char* screen : {"Language", "MainMenu", "About", "HowTo", "Practice", "Test", "Review", "Database"})
            QTest::addRow("%s %s", language, screen) << base << QString::fromLatin1(screen);
    }
}

void TestAccessLetters::accessLettersAreUnique()
{
    QFETCH(int, langBase);
    QFETCH(QString, screen);

    ProgramHarness h(langBase, fixture::items(3),
                     {placeholderFailedItem(), fixture::failedItem("A", "S1"), fixture::failedItem("0", "S2")});
    std::map<QString, QString> found;   // each clash and the first state it shows in
    walk(h, screen, [&found](QWidget* window, const QString& state) {
        for (const QString& clash : windowClashes(window) + menuClashes(window))
            found.emplace(clash, state);
    });
    QStringList report;
    for (const auto& [clash, state] : found)
        report << clash + " (" + state + ")";
    QVERIFY2(report.isEmpty(), qPrintable(report.join("\n")));
}

void TestAccessLetters::labelsShowNoAccessMarker()
{
    QFETCH(int, langBase);
    QFETCH(QString, screen);

    ProgramHarness h(langBase, fixture::items(3),
                     {placeholderFailedItem(), fixture::failedItem("A", "S1"), fixture::failedItem("0", "S2")});
    QStringList found;
    walk(h, screen, [&found](QWidget* window, const QString& state) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains('&'))
                found << label->objectName() + ": " + label->text() + " (" + state + ")";
        }
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
}

QTEST_MAIN(TestAccessLetters)
#include "tst_accessletters.moc"
