/*
 * Small helpers for building screens: labels, buttons, submenus and menu items that carry an
 * object name, and two passes over a list of widgets that enlarge their font or keep their layout
 * space when hidden.
 */
#include "controls.h"

#include "wrappinglabel.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tq {

QLabel* namedLabel(const QString& name, bool visible, bool wrap)
{
    // A wrapped label may show a teacher's text: it breaks a word too long for it.
    auto* l = named(wrap ? new WrappingLabel : new QLabel, name, visible);
    l->setWordWrap(wrap);
    return l;
}

void useItemFont(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        QFont font = w->font();
        // A font set in pixels has no point size, so it is scaled in pixels instead; integer
        // division applies, e.g. 12 px becomes 16 px, while 9 pt becomes 12 pt.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 4 / 3);
        else
            font.setPixelSize(font.pixelSize() * 4 / 3);
        w->setFont(font);
    }
}

void keepPlaceWhenHidden(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

QPushButton* namedButton(const QString& name, bool visible)
{
    auto* b = named(new QPushButton, name, visible);
    // With autoDefault, Enter presses the button while it has the focus inside a dialog.
    b->setAutoDefault(true);
    return b;
}

QMenu* namedSubmenu(QMenu* parent, const QString& name)
{
    QMenu* menu = parent->addMenu(QString());
    menu->setObjectName(name);
    // The submenu's action carries the same name, so it can be found among the parent menu's
    // actions as well as by the menu itself.
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* namedItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace tq
