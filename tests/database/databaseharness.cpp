#include "databaseharness.h"

#include "database/register.h"
#include "standinscreen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace tq::test {

namespace {

template <class T>
T* must(QWidget* window, const char* name)
{
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

DatabaseHarness::DatabaseHarness(const std::vector<QuestionRecord>& items, int langBase)
    : db(fx.questionDb(QStringLiteral("en_data1.mdb"), items)), ctx(services, fx.dir() + QLatin1Char('/'))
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
    for (const char* name : {"Database", "MainMenu", "Practice", "Test", "Review"})
        ctx.screens.unload(QString::fromLatin1(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* DatabaseHarness::window() const
{
    const Screen* form = ctx.screens.find(QStringLiteral("Database"));
    return form ? form->window() : nullptr;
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
    auto* b = must<QPushButton>(window(), button);
    if (!b->isVisible())
        qFatal("%s is not shown", button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void DatabaseHarness::trigger(const char* action)
{
    must<QAction>(window(), action)->trigger();
}

void DatabaseHarness::type(const char* box, const QString& text)
{
    auto* w = must<QWidget>(window(), box);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Delete);
    else
        QTest::keyClicks(w, text);
}

QString DatabaseHarness::shown(const char* control) const
{
    QWidget* w = must<QWidget>(window(), control);
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->text();
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w))
        return lines->toPlainText();
    return must<QLabel>(window(), control)->text();
}

bool DatabaseHarness::visible(const char* control) const
{
    return must<QWidget>(window(), control)->isVisible();
}

std::vector<QVariantMap> DatabaseHarness::rows() const
{
    return fixture::rows(db, QStringLiteral("test1"));
}

QVariantMap DatabaseHarness::row(int number) const
{
    for (const QVariantMap& r : rows()) {
        if (r.value(QStringLiteral("sorszam")).toInt() == number)
            return r;
    }
    return {};
}

} // namespace tq::test
