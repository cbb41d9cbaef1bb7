#pragma once

#include <QString>
#include <QWidget>
#include <array>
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
    widget->setVisible(visible);
    return widget;
}

QLabel* namedLabel(const QString& name, bool visible = false, bool wrap = false);

// The sentence and its fillers are what the learner reads all the time: a
// larger type than the captions around them.
void useItemFont(std::initializer_list<QWidget*> widgets);

// The item as the learner reads it, hidden until a screen shows it: the
// number "3." and the sentence on top, A above B on the left, C above D on
// the right, each filler behind its letter.
struct ItemLabels {
    QLabel* number = nullptr;                   // itemNumberLabel
    QLabel* dot = nullptr;                      // itemDotLabel
    QLabel* sentence = nullptr;                 // sentenceLabel
    std::array<QLabel*, 4> fillers{};           // fillerLabelA .. fillerLabelD
    std::array<QLabel*, 4> letters{};           // letterLabelA .. letterLabelD
};
QWidget* buildItemLabels(ItemLabels& item);

// Enter on a focused button presses it, as the learner expects after a letter.
QPushButton* namedButton(const QString& name, bool visible = false);

// Menus: a submenu and its menu action share the name, so that tests reach either.
QMenu* namedSubmenu(QMenu* parent, const QString& name);
QAction* namedItem(QMenu* menu, const QString& name, const QString& caption = QString());

} // namespace tq
