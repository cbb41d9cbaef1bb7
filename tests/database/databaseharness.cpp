#include "databaseharness.h"
#include "data/database.h"
#include "data/questionstore.h"

#include "database/register.h"
#include "standinscreen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <tuple>

namespace tq::test {

DatabaseHarness::DatabaseHarness(const std::vector<QuestionRecord>& items, int langBase)
    : ScreenHarness("Database"), db(files.questionDb(QStringLiteral("en_data1.mdb"), items))
{
    ctx.state.langBase = langBase;
    ctx.state.databasePath = db;
    registerDatabaseScreens(ctx);
    testing::addStandIns(ctx, {"MainMenu", "Practice", "Test", "Review"});
    ctx.screens.show(QStringLiteral("Review"));
    ctx.screens.show(QStringLiteral("Database"));
}

DatabaseHarness::~DatabaseHarness()
{
    // Unloads all five screens, then flushes pending DeferredDelete events so their windows are
    // destroyed before the harness ends.
    for (const char* name : {"Database", "MainMenu", "Practice", "Test", "Review"})
        ctx.screens.unload(QString::fromLatin1(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool DatabaseHarness::isLoaded(const QString& screen) const
{
    return ctx.screens.find(screen)->isLoaded();
}

bool DatabaseHarness::isShown(const QString& screen) const
{
    const Screen* s = ctx.screens.find(screen);
    return s->isLoaded() && s->window()->isVisible();
}

void DatabaseHarness::click(const char* button)
{
    auto* b = find<QPushButton>(QString::fromLatin1(button));
    // qFatal ends the whole test run when the button is hidden, so a click only reaches what the
    // learner could press.
    if (!b->isVisible())
        qFatal("%s is not shown", button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void DatabaseHarness::type(const char* box, const QString& text)
{
    auto* w = find(QString::fromLatin1(box));
    // The click focuses the box and Ctrl+A selects its text, so the typed keys replace it; for
    // empty text, Delete clears the selection.
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Delete);
    else
        QTest::keyClicks(w, text);
}

QString DatabaseHarness::text(const char* control) const
{
    QWidget* w = find(QString::fromLatin1(control));
    // Line and plain-text boxes give their text; any other name is looked up as a label.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w))
        return lines->toPlainText();
    return find<QLabel>(QString::fromLatin1(control))->text();
}

std::vector<QuestionRecord> DatabaseHarness::rows() const
{
    return fixture::storedItems(db);
}

QuestionRecord DatabaseHarness::row(int number) const
{
    // Scans a fresh read of the file; with no match it returns a default-constructed record.
    for (const QuestionRecord& r : rows()) {
        if (r.number == number)
            return r;
    }
    return {};
}

bool DatabaseHarness::hasExplanations() const
{
    return hasExplanationColumn(*Database::openReadOnly(db));
}

} // namespace tq::test

namespace tq {

bool operator==(const QuestionRecord& a, const QuestionRecord& b)
{
    // Ties the thirteen compared fields into tuples, so == compares them in this order.
    const auto fields = [](const QuestionRecord& r) {
        return std::tie(r.number, r.level, r.sentence, r.a, r.b, r.c, r.d, r.solution, r.answer, r.topicGroup,
                        r.topicKey, r.orderKey, r.explanation);
    };
    return fields(a) == fields(b);
}

} // namespace tq
