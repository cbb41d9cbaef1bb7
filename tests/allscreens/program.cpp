/*
 * Builds the program under test over long items and walks a learner through every screen. Program
 * passes twelve long items and two failed items to the harness and clears aboutShown. On
 * destruction it unloads every screen, then runs the pending deferred deletes. longItems gives
 * each item a two-line sentence and four fillers, with an explanation and notes that are long for
 * odd numbers and short for even ones. walkThrough drives the screens in a fixed order and hands
 * each window to `visit` with the name of its state.
 */
#include "program.h"

#include <QCoreApplication>
#include <QTest>

namespace tq::test {

namespace {

// The explanation of item `number`: the longest an explanation may be for odd
// numbers, one short line for even ones.
QString explanationOf(int number)
{
    // Odd numbers get the reason cut to kLongestExplanation - 1 characters and closed with a
    // period, so the result is never longer than kLongestExplanation.
    if (number % 2 == 0)
        return QStringLiteral("Item %1: 'were' agrees with 'the parents'.").arg(number);
    const QString reason = QStringLiteral("The past simple 'were' agrees with 'the parents', and 'not at all' makes "
                                          "the negative stronger; 'had been hardly ever' and 'would have been "
                                          "being' are forms that English never uses after 'most of the parents' "
                                          "in a report like this one.");
    return reason.left(kLongestExplanation - 1) + QLatin1Char('.');
}

FailedItemRecord longFailedItem()
{
    // The second failed item is answered with letter A on item 1's sentence and carries the odd,
    // longest explanation.
    FailedItemRecord r = fixture::failedItem(QStringLiteral("A"), longItems(1)[0].sentence);
    r.explanation = explanationOf(1);
    return r;
}

} // namespace

Program::Program(int langBase)
    : ProgramHarness(langBase, longItems(12), {placeholderFailedItem(), longFailedItem()})
{
    ctx.state.aboutShown = false;
}

Program::~Program()
{
    for (const char* screen : {"Review", "DueReview", "Progress", "Test", "Practice", "Database", "HowTo", "About",
                               "MainMenu", "Language", "Background"})
        ctx.screens.unload(QString::fromLatin1(screen));
    // Runs the posted DeferredDelete events, such as those from deleteLater, so that windows
    // scheduled for deletion by the unloads are destroyed before the harness is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* Program::show(const char* screen)
{
    ctx.screens.show(QString::fromLatin1(screen));
    return window(screen);
}

void Program::type(const char* screen, const QString& keys)
{
    // QChar::toLatin1 gives 0 for a character outside Latin-1, so only Latin-1 keys are useful
    // here.
    for (const QChar c : keys)
        QTest::keyClick(window(screen), c.toLatin1());
}

// The note on wrong filler k of item `number`: as long as a note may be for
// odd numbers, one short line for even ones.
QString noteOf(int number, int k)
{
    // Index 0 is empty because letter A is the right filler and has no note. The other indexes
    // match the fillers of letters B to D.
    static const char* const fillers[] = {"", "had been hardly ever", "would have been being", "are going to be"};
    if (number % 2 == 0)
        return QStringLiteral("Item %1: not '%2'.").arg(number).arg(QLatin1String(fillers[k]));
    const QString reason = QStringLiteral("'%1' does not fit the report on the village school: the sentence needs a "
                                          "plain past that agrees with 'the parents', and this form brings a time "
                                          "that the rest of it never asks for.").arg(QLatin1String(fillers[k]));
    // Truncated the same way as an explanation, to at most kLongestFillerNote characters.
    return reason.left(kLongestFillerNote - 1) + QLatin1Char('.');
}

std::vector<QuestionRecord> longItems(int n)
{
    std::vector<QuestionRecord> rows = fixture::items(n);
    for (QuestionRecord& r : rows) {
        r.sentence = QStringLiteral("When the committee finally published its long-awaited report on the "
                                    "village school, most of the parents ... surprised by how much had "
                                    "changed in item %1.").arg(r.number);
        r.a = QStringLiteral("were not at all");
        r.b = QStringLiteral("had been hardly ever");
        r.c = QStringLiteral("would have been being");
        r.d = QStringLiteral("are going to be");
        // The sentence is copied before replace, which changes its string in place. The solution
        // puts filler A into the gap: "...most of the parents were not at all surprised...".
        r.solution = QString(r.sentence).replace(QStringLiteral("..."), r.a);
        r.explanation = explanationOf(r.number);
        // One note per letter, in the order A to D, matching the fillers.
        r.notes = {QString(), noteOf(r.number, 1), noteOf(r.number, 2), noteOf(r.number, 3)};
    }
    return rows;
}

void walkThrough(int langBase, const std::function<void(QWidget*, const QString&)>& visit)
{
    // A fresh Program for each walk; its destructor unloads whatever screens are still loaded.
    Program p(langBase);
    visit(p.show("Language"), QStringLiteral("language choice"));
    visit(p.window("Background"), QStringLiteral("background"));
    visit(p.show("About"), QStringLiteral("splash"));
    // The splash is unloaded before the main menu is shown, and About is opened again later from
    // the menu.
    p.ctx.screens.unload(QStringLiteral("About"));

    visit(p.show("MainMenu"), QStringLiteral("main menu"));
    p.trigger("MainMenu", "howToAction");
    visit(p.window("HowTo"), QStringLiteral("how-to"));
    p.trigger("MainMenu", "aboutAction");
    visit(p.window("About"), QStringLiteral("about"));
    p.ctx.screens.unload(QStringLiteral("About"));
    p.ctx.screens.unload(QStringLiteral("HowTo"));

    visit(p.show("Practice"), QStringLiteral("practice opened"));
    p.trigger("Practice", "startingPointAction_0");
    p.click("Practice", "startButton");
    // "b" answers wrong, since filler A is the solution; then the solution and the record number
    // are shown before the window is visited.
    p.type("Practice", QStringLiteral("b"));
    p.click("Practice", "solutionButton");
    p.click("Practice", "recordNumberLink");
    visit(p.window("Practice"), QStringLiteral("practice, wrong answer and solution"));
    p.type("Practice", QStringLiteral("a"));
    visit(p.window("Practice"), QStringLiteral("practice, right answer"));
    p.ctx.screens.unload(QStringLiteral("Practice"));

    visit(p.show("Test"), QStringLiteral("test opened"));
    // Chooses the first delay, starts the timed test, then evaluates it to reach the score.
    p.trigger("Test", "delayAction_0");
    p.click("Test", "startButton");
    visit(p.window("Test"), QStringLiteral("timed test"));
    p.click("Test", "evaluationButton");
    visit(p.window("Test"), QStringLiteral("score"));

    // Review is opened while Test is still loaded; both are unloaded only after the review's
    // fullest state is visited.
    visit(p.show("Review"), QStringLiteral("review opened"));
    p.click("Review", "startButton");
    p.type("Review", QStringLiteral("a"));
    p.click("Review", "solutionButton");
    visit(p.window("Review"), QStringLiteral("review, new try and solution"));
    p.ctx.screens.unload(QStringLiteral("Review"));
    p.ctx.screens.unload(QStringLiteral("Test"));

    // The test's item judged without a letter is due for review at once.
    visit(p.show("DueReview"), QStringLiteral("due review opened"));
    p.type("DueReview", QStringLiteral("b"));
    p.click("DueReview", "solutionButton");
    visit(p.window("DueReview"), QStringLiteral("due review, a try and the solution"));
    p.click("DueReview", "nextButton");
    visit(p.window("DueReview"), QStringLiteral("due review, its summary"));
    p.ctx.screens.unload(QStringLiteral("DueReview"));

    visit(p.show("Progress"), QStringLiteral("progress after a test"));
    p.ctx.screens.unload(QStringLiteral("Progress"));

    // Database is not visited when it opens, only after Start.
    p.show("Database");
    p.click("Database", "startButton");
    visit(p.window("Database"), QStringLiteral("database after Start"));
}

} // namespace tq::test
