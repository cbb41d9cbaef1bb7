#include "practicebench.h"

#include "practice/register.h"
#include "standinscreen.h"
#include "toolkit/windowutil.h"

#include <QTest>
#include <memory>

namespace tq::test {

PracticeBench::PracticeBench() : ScreenHarness("Practice")
{
    testing::addStandIns(ctx, {"MainMenu", "Test", "Review"});
    registerPracticeScreens(ctx);
}

PracticeBench::~PracticeBench()
{
    for (const char* name : {"Practice", "MainMenu", "Test", "Review"})
        ctx.screens.unload(QString::fromLatin1(name));
    // Runs the queued deferred deletions now, so the unloaded windows are gone before the harness
    // is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PracticeBench::open(const QString& path, int langBase)
{
    ctx.state.langBase = langBase;
    ctx.state.databasePath = path;
    ScreenHarness::open();
}

QWidget* PracticeBench::windowOf(const QString& screen) const
{
    Screen* s = ctx.screens.find(screen);
    return s ? s->window() : nullptr;
}

void PracticeBench::clickLabel(const QString& label)
{
    QTest::mouseClick(find<QLabel>(label), Qt::LeftButton);
}

void PracticeBench::type(const QString& keys)
{
    for (const QChar c : keys)
        key(c.toLatin1());
}


QList<int> PracticeBench::marked(const QString& items, int count) const
{
    QList<int> out;
    for (int k = 0; k < count; ++k)
        if (action(QStringLiteral("%1_%2").arg(items).arg(k))->isChecked())
            out << k;
    return out;
}

} // namespace tq::test
