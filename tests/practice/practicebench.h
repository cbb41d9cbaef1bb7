#pragma once

#include "fixture.h"
#include "scriptedservices.h"

#include "toolkit/appcontext.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace tq::test {

// One run of the program around the Practice screen: scripted services, the
// real screen, and stand-ins for the screens it leaves to.
class PracticeBench {
public:
    PracticeBench();
    ~PracticeBench();

    // Opens the Practice screen on `path` in the language `langBase`.
    void open(const QString& path, int langBase = 16);
    QWidget* window() const;
    QWidget* windowOf(const QString& screen) const;

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* found = window()->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    bool shown(const QString& name) const { return find(name)->isVisible(); }
    QAction* action(const QString& name) const { return find<QAction>(name); }

    // The learner's actions: a button click, a menu item, typed characters.
    void click(const QString& button);
    void clickLabel(const QString& label);
    void trigger(const QString& menuItem);
    void type(const QString& keys);
    void pressEnter();

    // The check marks of an indexed menu item array, as the indexes marked.
    QList<int> marked(const QString& items, int count) const;
    // The prompts of the message boxes shown so far, as text numbers.
    QList<int> messageTexts() const;
    // The running number of the item on screen.
    QString shownNumber() const { return text(QStringLiteral("recordNumberLabel")); }

    fixture::Fixture files;
    ScriptedServices services;
    AppContext ctx;
};

} // namespace tq::test
