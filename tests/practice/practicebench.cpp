#include "practicebench.h"

#include "practice/register.h"
#include "standinscreen.h"
#include "toolkit/windowutil.h"

#include <QTest>
#include <memory>

namespace tq::test {

PracticeBench::PracticeBench()
    : ctx(services, withTrailingSeparator(files.dir()))
{
    testing::addStandIns(ctx, {"MainMenu", "Test", "Review"});
    registerPracticeScreens(ctx);
}

PracticeBench::~PracticeBench()
{
    for (const char* name : {"Practice", "MainMenu", "Test", "Review"})
        ctx.screens.unload(QString::fromLatin1(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PracticeBench::open(const QString& path, int langBase)
{
    ctx.state.langBase = langBase;
    ctx.state.databasePath = path;
    ctx.screens.show(QStringLiteral("Practice"));
}

QWidget* PracticeBench::window() const { return windowOf(QStringLiteral("Practice")); }

QWidget* PracticeBench::windowOf(const QString& screen) const
{
    Screen* s = ctx.screens.find(screen);
    return s ? s->window() : nullptr;
}

void PracticeBench::click(const QString& button)
{
    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
}

void PracticeBench::clickLabel(const QString& label)
{
    QTest::mouseClick(find<QLabel>(label), Qt::LeftButton);
}

void PracticeBench::trigger(const QString& menuItem) { action(menuItem)->trigger(); }

void PracticeBench::type(const QString& keys)
{
    for (const QChar c : keys)
        QTest::keyClick(window(), c.toLatin1());
}

void PracticeBench::pressEnter() { QTest::keyClick(window(), Qt::Key_Return); }

QList<int> PracticeBench::marked(const QString& items, int count) const
{
    QList<int> out;
    for (int k = 0; k < count; ++k)
        if (action(QStringLiteral("%1_%2").arg(items).arg(k))->isChecked())
            out << k;
    return out;
}

QList<int> PracticeBench::messageTexts() const
{
    QList<int> out;
    for (const auto& m : services.messages) {
        int found = -1;
        for (int k = 0; k < 400 && found < 0; ++k)
            if (ctx.text(k) == m.prompt)
                found = k;
        out << found;
    }
    return out;
}

} // namespace tq::test
