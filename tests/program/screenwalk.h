/*
 * Shared helpers for the tests that go over every window: a data-table builder over nine screens
 * in four languages, fixture data that gives the review screens something to replay, and walk(),
 * which drives one screen through its learner states. walk() calls a visitor at each state with
 * the window and the state's name, so a failure report can say where it appeared. For Review, the
 * harness must be built with reviewableFailures first, while walk() seeds DueReview's saved test
 * itself before showing it.
 */
#pragma once

#include "programharness.h"

#include "results/resultsstore.h"
#include "historyfixture.h"

#include <functional>

// Walks a window of the program through the states a learner meets in it.
namespace tq::testing {

using Visit = std::function<void(QWidget* window, const QString& state)>;

// The rows (language, screen) of a data table over every window in every language.
inline void everyWindowInEveryLanguage()
{
    // Nine screens times four languages make 36 rows, each named like "Hungarian Practice".
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("screen");

    const std::pair<const char*, int> languages[] = {
        {"English", English}, {"Hungarian", Hungarian}, {"Spanish", Spanish}, {"French", French}};
    for (const auto& [language, base] : languages) {
        for (const char* screen :
             {"Language", "MainMenu", "About", "HowTo", "Practice", "Test", "Review", "DueReview", "Database"})
            QTest::addRow("%s %s", language, screen) << base << QString::fromLatin1(screen);
    }
}

// Failed items enough for a replay of two.
inline std::vector<FailedItemRecord> reviewableFailures()
{
    // A placeholder row plus two failed items, enough for a replay of two.
    return {placeholderFailedItem(), fixture::failedItem("A", "S1"), fixture::failedItem("0", "S2")};
}

// Items 1 and 2 failed in a test an hour ago: due for review now.
inline void failTwoItems(ProgramHarness& h)
{
    // Two results at positions 1 and 2, both guessed "0". The test is stored an hour before the
    // harness clock, so both items are due.
    std::vector<ItemResult> items(2);
    for (int k = 0; k < 2; ++k) {
        ItemResult& item = items[std::size_t(k)];
        item.position = k + 1;
        item.number = k + 1;
        item.guess = QStringLiteral("0");
    }
    saveTest(resultsStorePath(h.ctx.folder), fixture::storedTest(0, 2, h.services.now().addSecs(-3600)), items);
}

inline void clickWhileShown(ProgramHarness& h, const QString& screen, const QString& button)
{
    // Clicks until the button hides, capped at 40 clicks so a button that never hides cannot stall
    // the walk.
    for (int i = 0; i < 40 && h.find(screen, button)->isVisible(); ++i)
        h.click(screen, button);
}

// Opens the screen and drives it through its states, visiting each.
inline void walk(ProgramHarness& h, const QString& screen, const Visit& visit)
{
    // The window is looked up again at each state, after the step that led there.
    const auto at = [&](const char* state) { visit(h.window(screen), QString::fromLatin1(state)); };
    // About and HowTo are reached only through MainMenu's actions, so a single state is visited
    // and the walk returns early.
    if (screen == "About" || screen == "HowTo") {
        h.ctx.screens.show("MainMenu");
        h.trigger("MainMenu", screen == "About" ? "aboutAction" : "howToAction");
        return at("opened from the menu");
    }
    // The failed test must be saved before DueReview is shown, or it opens with nothing due.
    if (screen == "DueReview")
        failTwoItems(h);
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
    } else if (screen == "DueReview") {
        // A wrong try ('b') followed by Solution, so both the verdict and the solution states are
        // covered.
        QTest::keyClick(h.window(screen), 'b');
        h.click(screen, "solutionButton");
        at("a try and the solution");
        clickWhileShown(h, screen, "nextButton");
        at("review over");
    } else if (screen == "Database") {
        h.click(screen, "startButton");
        at("started");
    }
}

} // namespace tq::testing
