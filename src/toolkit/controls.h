#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tq {

// Control makers for the screens' build(): the objectName is the control's
// member name, and the control starts shown or hidden as the screen opens.
template <class W>
W* named(W* widget, const QString& name, bool visible = false)
{
    widget->setObjectName(name);
    // A widget without a parent yet shows with the window it is laid into;
    // showing it now would open it as a window of its own.
    if (!visible || widget->parentWidget())
        widget->setVisible(visible);
    return widget;
}

QLabel* namedLabel(const QString& name, bool visible = false, bool wrap = false);

// The sentence and its fillers are what the learner reads all the time: a
// third larger than the captions around them, which follow the system font.
void useItemFont(std::initializer_list<QWidget*> widgets);

// Hidden, the widgets keep their places: nothing moves when they appear,
// and a window has its full size from the start.
void keepPlaceWhenHidden(std::initializer_list<QWidget*> widgets);

// Enter on a focused button presses it, as the learner expects after a letter.
QPushButton* namedButton(const QString& name, bool visible = false);

// Menus: a submenu and its menu action share the name, so that tests reach either.
QMenu* namedSubmenu(QMenu* parent, const QString& name);
QAction* namedItem(QMenu* menu, const QString& name, const QString& caption = QString());

} // namespace tq
