#pragma once

#include "fixture.h"
#include "scriptedservices.h"
#include "standinscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tq::testing {

// Whether `prompt` is `text`, its places (%1, %2, ...) filled with anything.
inline bool tells(const QString& text, const QString& prompt)
{
    if (!text.contains(QLatin1Char('%')))
        return text == prompt;
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral(".+"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(prompt)
        .hasMatch();
}

// What a screen says of a database file at `path` that did not open: `text`,
// which for a missing file names it and its folder.
inline QString openFailureTold(TextId text, int langBase, const QString& path)
{
    const QFileInfo file(path);
    return text == TextId::DatabaseFileMissing
               ? loadText(text, langBase).arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()))
               : loadText(text, langBase);
}

// One screen under test as a learner meets it: a program folder of its own,
// scripted services, the shared context (the test registers the screen and
// stand-ins for the screens it opens), and the learner's ways of acting on
// the screen's window. Every screen test folder builds on this one.
class ScreenHarness {
public:
    // `folder` is the program's folder; empty, the harness's own fixture folder.
    explicit ScreenHarness(const char* screenName, const QString& folder = QString())
        : ctx(services, withTrailingSeparator(folder.isEmpty() ? files.dir() : folder)),
          screenName_(QString::fromLatin1(screenName))
    {
    }
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    fixture::Fixture files;
    ScriptedServices services;
    AppContext ctx;

    void open() { ctx.screens.show(screenName_); }
    // The texts the learner was told in message boxes so far, by name; a
    // prompt that is no text of the table reads as TextId(-1).
    QList<TextId> textsTold() const
    {
        QList<TextId> out;
        for (const auto& m : services.messages) {
            int found = -1;
            for (int k = 0; k < 1000 && found < 0; ++k)
                if (!ctx.text(TextId(k)).isEmpty() && tells(ctx.text(TextId(k)), m.prompt))
                    found = k;
            out << TextId(found);
        }
        return out;
    }
    Screen& screen() const { return *ctx.screens.find(screenName_); }
    bool loaded() const { return screen().isLoaded(); }
    QWidget* window() const { return screen().window(); }

    // The control of this name on the screen's window; a name it lacks ends the test.
    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* found = window() ? window()->findChild<T*>(name) : nullptr;
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    // What the learner sees: the control is visible on its window, and the window is shown.
    bool shown(const QString& name) const { return find(name)->isVisible(); }

    // What the learner does: a click, a menu item, a key into the control
    // that has the focus (the window itself when none has).
    void click(const QString& button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void trigger(const QString& action) const { find<QAction>(action)->trigger(); }
    void key(char k) const { QTest::keyClick(keyTarget(), k); }
    void key(Qt::Key k) const { QTest::keyClick(keyTarget(), k); }
    void enter() const { key(Qt::Key_Return); }

private:
    QWidget* keyTarget() const { return window()->focusWidget() ? window()->focusWidget() : window(); }

    QString screenName_;
};

} // namespace tq::testing
