/*
 * Checks the Progress screen through its controls: the sentence shown for a missing or unreadable
 * results file, the figures and tables drawn from a stored history of six tests, the Practise path
 * into the real Practice screen, leaving by Close or the Tasks menu, the contrast of chart marks
 * and table selection, and fit on common screen sizes. Each test builds a fresh ProgressHarness,
 * stores a history in its results file when it needs figures, opens the screen and then reads or
 * drives controls found by object name.
 */
#include "progress/duechart.h"
#include "progress/register.h"
#include "progress/scorechart.h"
#include "practice/register.h"

#include "toolkit/appcontext.h"
#include "toolkit/accessibility.h"
#include "toolkit/windowutil.h"
#include "results/resultsstore.h"
#include "data/selections.h"
#include "fixture.h"
#include "historyfixture.h"
#include "scriptedservices.h"
#include "standinscreen.h"

#include <QAction>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QScreen>
#include <QtTest>

using namespace tq;

namespace {

// The Progress window over a program folder that holds a question database
// and, when a test stores one, a results file; the real Practice screen
// behind Practise, stand-ins for the rest.
struct ProgressHarness {
    fixture::Fixture files;
    ScriptedServices services;
    // Members are built in the order they are declared, so files and services must stay above ctx,
    // which is built from both.
    AppContext ctx{services, withTrailingSeparator(files.dir())};

    ProgressHarness()
    {
        ctx.state.langBase = English;
        // Only item 2 carries the keys "1" and "e", so Practice opened on If clauses counts one
        // item and starts on record number 2.
        ctx.state.databasePath = files.questionDb(
            "en_data1.mdb", {fixture::item(1, 1, "3", ""), fixture::item(2, 1, "1", "e"), fixture::item(3, 2, "3", "")});
        registerProgressScreens(ctx);
        registerPracticeScreens(ctx);
        testing::addStandIns(ctx, {"MainMenu", "Test", "Review"});
    }

    QString storePath() const { return resultsStorePath(ctx.folder); }
    void open() { ctx.screens.show(QStringLiteral("Progress")); }
    QWidget* window(const char* screen = "Progress") const
    {
        const Screen* s = ctx.screens.find(QLatin1String(screen));
        // Gives nullptr when the screens know no screen of that name;
        // keysOfNoTopicCannotBePractised reads the Practice window through this call.
        return s ? s->window() : nullptr;
    }
    template <class T = QWidget>
    T* find(const char* name, const char* screen = "Progress") const
    {
        T* found = window(screen)->findChild<T*>(QLatin1String(name));
        // qFatal ends the whole run, so a renamed control is reported by its name instead of
        // failing later on a null pointer.
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    // What the chart plots: a point per test, x the test's number.
    QList<QPointF> chartPoints(progress::ScoreChart::Line line) const
    {
        return find<progress::ScoreChart>("scoreChart")->points(line);
    }
};

QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList out;
    for (int column = 0; column < table->columnCount(); ++column)
        out << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("?"));
    return out;
}

QList<QPointF> points(std::initializer_list<double> ys)
{
    QList<QPointF> out;
    for (double y : ys)
        out << QPointF(out.size() + 1, y);
    return out;
}

// Six tests over five days: a gap three days ago, then three days in a row.
History sixTests()
{
    // Dates are taken from today because the days-in-a-row figure counts back from the current
    // day: tests two, one and zero days ago make 3, and the one four days ago is cut off by the
    // gap.
    const QDate today = QDate::currentDate();
    const auto at = [today](int daysAgo, int hour) { return QDateTime(today.addDays(-daysAgo), QTime(hour, 0)); };
    History h;
    // The first two numbers are right answers and answers, as the table rows show: 2 of 4 is 50,
    // then 25, 75, 100, 0 and 100.
    h.tests = {fixture::storedTest(2, 4, at(4, 12)), fixture::storedTest(1, 4, at(2, 12)),
               fixture::storedTest(3, 4, at(1, 12)), fixture::storedTest(4, 4, at(0, 9)),
               fixture::storedTest(0, 2, at(0, 10)), fixture::storedTest(2, 2, at(0, 11))};
    using fixture::answer;
    // Each call adds one answer per flag for a topic's keys in the numbered test; the keys "1",
    // "e" get 9 answers with 5 right (55.6, If clauses), "3", "" get 6 with 3 right (50,
    // Adjectives), and "1", "a" get 4 with all right (100, Use of tenses).
    answer(h.items, "1", "e", {true, false}, 1);
    answer(h.items, "3", "", {true, false}, 1);
    answer(h.items, "1", "e", {false, false}, 2);
    answer(h.items, "3", "", {true, false}, 2);
    answer(h.items, "1", "e", {true, true}, 3);
    answer(h.items, "3", "", {true, false}, 3);
    answer(h.items, "1", "a", {true, true, true, true}, 4);
    // Empty keys belong to no topic and land in the Other items row as 1 answer, 0 right; the ten
    // calls add up to the 20 items answered.
    answer(h.items, "", "", {false}, 5);
    answer(h.items, "1", "e", {false}, 5);
    answer(h.items, "1", "e", {true, true}, 6);
    return h;
}

} // namespace

class TestProgressScreen : public QObject {
    Q_OBJECT

private slots:
    void emptyOrUnreadableHistory_data();
    void emptyOrUnreadableHistory();
    void figuresOfAFixtureHistory();
    void practiseOpensPracticeOnTheTopic();
    void keysOfNoTopicCannotBePractised();
    void leaving_data();
    void leaving();
    void marksAndSelectionReadWell();
    void tablesFitCommonScreens_data();
    void tablesFitCommonScreens();
};

void TestProgressScreen::emptyOrUnreadableHistory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TextId>("sentence");

    QTest::addRow("no results file yet") << QString() << TextId::NoTestsYet;
    QTest::addRow("not a results file") << "shopping list" << TextId::ResultsUnreadable;
    QTest::addRow("another program's SQLite file") << "sqlite" << TextId::ResultsUnreadable;
}

void TestProgressScreen::emptyOrUnreadableHistory()
{
    QFETCH(QString, file);
    QFETCH(TextId, sentence);

    ProgressHarness h;
    // The foreign or corrupt file is given the results file's own name, so the screen tries to
    // read it in place of a results file.
    const QString name = QFileInfo(h.storePath()).fileName();
    if (file == QLatin1String("sqlite"))
        h.files.foreignDb(name);
    else if (!file.isEmpty())
        h.files.corruptFile(name);
    // The bytes read before opening are compared at the end: opening leaves an unreadable file as
    // it was.
    const QByteArray before = fixture::fileBytes(h.storePath());
    h.open();

    QVERIFY(!h.find("emptyHistoryLabel")->isHidden());
    QCOMPARE(h.text("emptyHistoryLabel"), h.ctx.text(sentence));
    QVERIFY(h.find("historyArea")->isHidden());
    QVERIFY(!h.find<QPushButton>("practiseButton")->isEnabled());
    QCOMPARE(h.window()->windowTitle(), QString("Tetraquiz English  ----  Progress"));
    QVERIFY(h.services.messages.empty());
    QCOMPARE(fixture::fileBytes(h.storePath()), before);
}

void TestProgressScreen::figuresOfAFixtureHistory()
{
    ProgressHarness h;
    fixture::storeHistory(h.storePath(), sixTests());
    h.open();

    QVERIFY(h.find("emptyHistoryLabel")->isHidden());
    QCOMPARE(h.text("testsTakenLabel"), QString("Tests taken: 6"));
    QCOMPARE(h.text("itemsAnsweredLabel"), QString("Items answered: 20"));
    QCOMPARE(h.text("daysInARowLabel"), QString("Days practised in a row: 3"));

    QCOMPARE(h.chartPoints(progress::ScoreChart::Score), points({50, 25, 75, 100, 0, 100}));
    // The average covers at most the last five tests: test 2 is (50 + 25) / 2 = 37.5, test 6 is
    // (25 + 75 + 100 + 0 + 100) / 5 = 60, with test 1 dropped.
    QCOMPARE(h.chartPoints(progress::ScoreChart::Average), points({50, 37.5, 50, 62.5, 50, 60}));
    // The same figures in words for a screen reader.
    QCOMPARE(h.find("scoreChart")->accessibleDescription(),
             h.ctx.text(TextId::ScoreChartDescription) + "\nScore (%): 50, 25, 75, 100, 0, 100"
                               "\nAverage of the last five (%): 50, 37.5, 50, 62.5, 50, 60");

    const auto* tests = h.find<QTableWidget>("testsTable");
    QCOMPARE(tests->rowCount(), 6);
    const QString firstDay = QDate::currentDate().addDays(-4).toString(Qt::ISODate);
    // Columns are the test's number, its date and time, right out of all, score and average.
    QCOMPARE(rowTexts(tests, 0), QStringList({"1", firstDay + " 12:00", "2/4", "50", "50"}));
    QCOMPARE(rowTexts(tests, 1).mid(2), QStringList({"1/4", "25", "37.5"}));
    QCOMPARE(rowTexts(tests, 5).mid(2), QStringList({"2/2", "100", "60"}));

    const auto* topics = h.find<QTableWidget>("topicsTable");
    // One row per topic that has answers; Verbs takes both "1" topics, 9 + 4 = 13 answers with 5 +
    // 4 = 9 right, 69.2.
    QCOMPARE(topics->rowCount(), 5);
    QCOMPARE(rowTexts(topics, 0), QStringList({"Other items", "1", "0", ""}));
    QCOMPARE(rowTexts(topics, 1), QStringList({"Adjectives", "6", "50", "-33.3"}));
    QCOMPARE(rowTexts(topics, 2), QStringList({"If clauses", "9", "55.6", "+55"}));
    // The general verbs row counts every verb answer, as its Practise opens every verb item.
    QCOMPARE(rowTexts(topics, 3), QStringList({"Verbs", "13", "69.2", "+35.7"}));
    QCOMPARE(rowTexts(topics, 4), QStringList({"Use of tenses", "4", "100", "0"}));
    QCOMPARE(topics->horizontalHeaderItem(3)->toolTip(), h.ctx.text(TextId::TrendExplanation));

    // The weakest topic that can be practised is chosen already.
    QCOMPARE(topics->currentRow(), 1);
    QVERIFY(h.find<QPushButton>("practiseButton")->isEnabled());
}

void TestProgressScreen::practiseOpensPracticeOnTheTopic()
{
    ProgressHarness h;
    fixture::storeHistory(h.storePath(), sixTests());
    h.open();
    QVERIFY(QTest::qWaitForWindowActive(h.window()));
    auto* topics = h.find<QTableWidget>("topicsTable");
    // The topics table holds the focus from the start, so arrow keys and Return work without a
    // click.
    QCOMPARE(h.window()->focusWidget(), topics);

    // Down moves from Adjectives, chosen at opening, to If clauses.
    QTest::keyClick(topics, Qt::Key_Down);
    QCOMPARE(topics->currentRow(), 2);
    QTest::keyClick(topics, Qt::Key_Return);

    QVERIFY(!h.ctx.screens.find("Progress")->isLoaded());
    QVERIFY(h.window("Practice")->isVisible());
    // The topic request is cleared once Practice has taken it, which is why the reopened Practice
    // below shows no topic.
    QVERIFY(!h.ctx.state.practiceTopicRequest);
    const int ifClauses = *topicRowForKeys("1", "e");
    QVERIFY(h.find<QAction>(qPrintable(QStringLiteral("topicAction_%1").arg(ifClauses)), "Practice")->isChecked());
    QCOMPARE(h.find<QLabel>("topicLabel", "Practice")->text(), QString("If clauses"));
    QCOMPARE(h.find<QLabel>("totalLabel", "Practice")->text(), QString("1"));
    QTest::mouseClick(h.find<QPushButton>("startButton", "Practice"), Qt::LeftButton);
    QCOMPARE(h.find<QLabel>("recordNumberLabel", "Practice")->text(), QString("2"));
    QVERIFY(h.services.messages.empty());

    // Practice opened the ordinary way starts on every item again.
    h.ctx.screens.unload("Practice");
    h.ctx.screens.show("Practice");
    QVERIFY(h.find<QLabel>("topicLabel", "Practice")->isHidden());
}

void TestProgressScreen::keysOfNoTopicCannotBePractised()
{
    ProgressHarness h;
    fixture::storeHistory(h.storePath(), sixTests());
    h.open();
    auto* topics = h.find<QTableWidget>("topicsTable");
    // Up reaches Other items; neither Return nor a double click on it may open Practice.
    QTest::keyClick(topics, Qt::Key_Up);
    QCOMPARE(topics->currentRow(), 0);
    QVERIFY(!h.find<QPushButton>("practiseButton")->isEnabled());
    QTest::keyClick(topics, Qt::Key_Return);
    QTest::mouseDClick(topics->viewport(), Qt::LeftButton, {}, topics->visualItemRect(topics->item(0, 0)).center());
    QVERIFY(h.ctx.screens.find("Progress")->isLoaded());
    QVERIFY(!h.window("Practice"));
}

void TestProgressScreen::leaving_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");

    QTest::addRow("Close") << "closeButton" << "MainMenu";
    QTest::addRow("Tasks: Tetraquiz") << "mainMenuAction" << "MainMenu";
    QTest::addRow("Tasks: Practice") << "practiceAction" << "Practice";
    QTest::addRow("Tasks: Test") << "testAction" << "Test";
}

void TestProgressScreen::leaving()
{
    QFETCH(QString, control);
    QFETCH(QString, opened);

    ProgressHarness h;
    h.open();
    // The screen's own Tasks entry is disabled while it is shown.
    QVERIFY(!h.find<QAction>("progressAction")->isEnabled());
    // A row names either a button or a Tasks menu action; a name that is neither ends the run
    // through find.
    if (auto* button = h.window()->findChild<QPushButton*>(control))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        h.find<QAction>(qPrintable(control))->trigger();
    QVERIFY(!h.ctx.screens.find("Progress")->isLoaded());
    QVERIFY(h.window(qPrintable(opened))->isVisible());
}

void TestProgressScreen::marksAndSelectionReadWell()
{
    ProgressHarness h;
    fixture::storeHistory(h.storePath(), sixTests());
    h.open();
    using progress::ScoreChart;
    // Both charts share one plot colour, so each mark is checked against it for a contrast ratio
    // of at least 3.0.
    const QColor plot = ScoreChart::plotColour();
    QCOMPARE(progress::DueChart::plotColour(), plot);
    for (const QColor& mark :
         {ScoreChart::pen(ScoreChart::Score).color(), ScoreChart::pen(ScoreChart::Average).color(),
          progress::DueChart::barColour()})
        QVERIFY2(contrastRatio(mark, plot) >= 3.0, qPrintable(QStringLiteral("%1 on %2").arg(mark.name(), plot.name())));
    // The lines differ in pattern too, not by colour alone.
    QVERIFY(ScoreChart::pen(ScoreChart::Score).style() != ScoreChart::pen(ScoreChart::Average).style());
    for (const char* name : {"testsTable", "topicsTable"}) {
        const QPalette palette = h.find<QTableWidget>(name)->palette();
        // Selected rows must read at 4.5 or more in the inactive group too, that is, while the
        // window has no focus.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            QVERIFY2(contrastRatio(palette.color(group, QPalette::HighlightedText),
                                   palette.color(group, QPalette::Highlight)) >= 4.5, name);
    }
}

void TestProgressScreen::tablesFitCommonScreens_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QSize>("screen");
    for (const QSize& size : {QSize(1024, 768), QSize(1280, 900)})
        for (int base : {int(English), int(Hungarian), int(Spanish), int(French)})
            QTest::addRow("%d at %dx%d", base, size.width(), size.height()) << base << size;
}

// Every topic answered, so the topic table holds its longest names; the
// window opens within the screen, and at the size of the screen (less a
// task bar) it shows every column.
void TestProgressScreen::tablesFitCommonScreens()
{
    QFETCH(int, langBase);
    QFETCH(QSize, screen);
    ProgressHarness h;
    h.ctx.state.langBase = langBase;
    History history = sixTests();
    // Every topic row gets five answers in test 1; an empty topic key becomes "x", so no added
    // answer falls into Other items.
    for (const TopicRow& row : topicTable())
        fixture::answer(history.items, row.topicGroup, row.topicKey.isEmpty() ? QStringLiteral("x") : row.topicKey,
                        {true, false, true, true, false}, 1);
    fixture::storeHistory(h.storePath(), history);
    h.open();
    QWidget* window = h.window();
    // As it opens, within the free area of the screen it opens on (800 x 800
    // offscreen), unless its content cannot be any smaller.
    const QSize free = window->screen()->availableGeometry().size().expandedTo(window->minimumSize());
    QVERIFY2(window->width() <= free.width() && window->height() <= free.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
    // 48 pixels of height are kept for a task bar.
    const QSize available(screen.width(), screen.height() - 48);
    QVERIFY2(window->minimumSizeHint().width() <= available.width()
                 && window->minimumSizeHint().height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window->minimumSizeHint().width()).arg(window->minimumSizeHint().height())));
    window->resize(available);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    for (const char* name : {"testsTable", "topicsTable"}) {
        auto* table = h.find<QTableWidget>(name);
        // A horizontal scroll bar maximum of 0 means every column fits in the table's width.
        QVERIFY2(table->horizontalScrollBar()->maximum() == 0, name);
        // Each heading is whole: its words fit its column, its lines the header's height.
        QHeaderView* headers = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            const int width = headers->sectionSize(column);
            for (const QString& word : header.split(QLatin1Char(' ')))
                QVERIFY2(headers->fontMetrics().horizontalAdvance(word) < width, qPrintable(header));
            // Four pixels are left for the section's padding, and the 1000-pixel height lets only
            // the width decide how the heading wraps.
            const QRect needed = headers->fontMetrics().boundingRect(QRect(0, 0, width - 4, 1000),
                                                                     Qt::TextWordWrap, header);
            QVERIFY2(headers->height() >= needed.height(),
                     qPrintable(QStringLiteral("%1: %2 px wide, %3 of %4 px high")
                                    .arg(header).arg(width).arg(headers->height()).arg(needed.height())));
        }
    }
}

QTEST_MAIN(TestProgressScreen)
#include "tst_progressscreen.moc"
