// The main menu's count of the items due for review, and its Review task,
// which opens the due review only when something is due.
#include "shellharness.h"

#include "results/resultsstore.h"
#include "historyfixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

// The menu's clock; failItems stores its test an hour before this.
const QDateTime kNow(QDate(2026, 3, 2), QTime(18, 0), Qt::UTC);

// A test taken an hour ago with `wrong` items failed and one right.
void failItems(const ShellHarness& h, int wrong)
{
    std::vector<ItemResult> items;
    // Runs wrong + 1 times. Items 1 to wrong are failed with guess 0 and the last is right; wrong
    // 2 gives items 1 and 2 failed and item 3 right, and wrong 0 stores one right item.
    for (int k = 0; k <= wrong; ++k) {
        ItemResult i;
        i.position = k + 1;
        i.number = k + 1;
        i.right = k == wrong;
        i.guess = i.right ? "A" : "0";
        i.seconds = 4;
        items.push_back(i);
    }
    // The stored test's count, wrong + 1, matches the items written.
    saveTest(resultsStorePath(h.ctx.folder), fixture::storedTest(1, wrong + 1, kNow.addSecs(-3600)), items);
}

QWidget* openMainMenu(ShellHarness& h)
{
    // The clock is set before the menu shows, so the due count is computed against kNow.
    h.services.clock = kNow;
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QWidget* menu = h.window("MainMenu");
    // Alt and a letter reach only the active window.
    return menu && QTest::qWaitForWindowActive(menu) ? menu : nullptr;
}

// Alt+V selects the Review task and Return opens it.
void chooseReview(const ShellHarness& h)
{
    QTest::keyClick(h.window("MainMenu"), Qt::Key_V, Qt::AltModifier);
    QTest::keyClick(h.window("MainMenu"), Qt::Key_Return);
}

} // namespace

class MainMenuDueTest : public QObject {
    Q_OBJECT
private slots:
    void dueCount_data();
    void dueCount();
    void countFollowsTheLanguage();
    void reviewWithNothingDueOpensNothing();
    void reviewOpensTheDueReview();
    void unreadableResultsFile();
};

void MainMenuDueTest::dueCount_data()
{
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("sentence");
    // -1 skips failItems, so no answers exist at all.
    QTest::addRow("nothing answered") << -1 << "No item is due for review.";
    QTest::addRow("all right") << 0 << "No item is due for review.";
    QTest::addRow("one failed") << 1 << "1 item is due for review.";
    QTest::addRow("twelve failed") << 12 << "12 items are due for review.";
}

void MainMenuDueTest::dueCount()
{
    QFETCH(int, wrong);
    QFETCH(QString, sentence);
    ShellHarness h;
    if (wrong >= 0)
        failItems(h, wrong);
    QVERIFY(openMainMenu(h));
    auto* label = h.control<QLabel>("MainMenu", "dueCountLabel");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), sentence);
}

void MainMenuDueTest::countFollowsTheLanguage()
{
    ShellHarness h;
    failItems(h, 3);
    QVERIFY(openMainMenu(h));
    // Switching language rewrites the due sentence at once, keeping the count of 3.
    h.control<QAction>("MainMenu", "workingLanguageAction_1")->trigger();   // Magyar
    QCOMPARE(h.control<QLabel>("MainMenu", "dueCountLabel")->text(), QString::fromUtf8("3 mondat vár ismétlésre."));
    QCOMPARE(h.control<QRadioButton>("MainMenu", "reviewOption")->text(), QString::fromUtf8("&Ismétlés"));
}

void MainMenuDueTest::reviewWithNothingDueOpensNothing()
{
    ShellHarness h;
    failItems(h, 0);
    QVERIFY(openMainMenu(h));
    chooseReview(h);
    // QTRY polls the event loop until the message appears or the wait times out.
    QTRY_COMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::NothingDueNow));
    QCOMPARE(h.services.messages[0].title, QString("Review"));
    QVERIFY(h.loaded("MainMenu"));
    QVERIFY(!h.loaded("DueReview"));
}

void MainMenuDueTest::reviewOpensTheDueReview()
{
    ShellHarness h;
    failItems(h, 2);
    QVERIFY(openMainMenu(h));
    chooseReview(h);
    QTRY_VERIFY(h.loaded("DueReview"));
    QVERIFY(h.window("DueReview")->isVisible());
    QVERIFY(!h.loaded("MainMenu"));
    QVERIFY(h.services.messages.empty());
}

// A results file that is not ours shows no count; Review says why it opens nothing.
void MainMenuDueTest::unreadableResultsFile()
{
    ShellHarness h;
    // Runs this SQL on the results store; the test expects the extra table alone to make the menu
    // reject the file.
    fixture::alter(resultsStorePath(h.ctx.folder), {"CREATE TABLE notes (body TEXT)"});
    QVERIFY(openMainMenu(h));
    QVERIFY(!h.control<QLabel>("MainMenu", "dueCountLabel")->isVisible());
    chooseReview(h);
    QTRY_COMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::ResultsUnreadable));
    QVERIFY(h.loaded("MainMenu"));
}

QTEST_MAIN(MainMenuDueTest)
#include "tst_mainmenu_due.moc"
