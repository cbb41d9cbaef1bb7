#pragma once

#include "screenharness.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace tq::test {

// One run of the program around the Practice screen: scripted services, the
// real screen, and stand-ins for the screens it leaves to.
class PracticeBench : public testing::ScreenHarness {
public:
    PracticeBench();
    ~PracticeBench();

    // Opens the Practice screen on `path` in the language `langBase`.
    void open(const QString& path, int langBase = 16);
    QWidget* windowOf(const QString& screen) const;
    QAction* action(const QString& name) const { return find<QAction>(name); }

    // The learner's actions beside a click and a menu item: a click on a
    // label that acts as a link, typed characters.
    void clickLabel(const QString& label);
    void type(const QString& keys);

    // The check marks of an indexed menu item array, as the indexes marked.
    QList<int> marked(const QString& items, int count) const;
    // The running number of the item on screen.
    QString shownNumber() const { return text(QStringLiteral("recordNumberLabel")); }
};

} // namespace tq::test
