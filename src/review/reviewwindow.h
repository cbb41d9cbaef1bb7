#pragma once

#include "toolkit/itemview.h"

#include <QString>
#include <functional>

class QLabel;

namespace tq {

// What the two review windows share: the grey window without a close box, the
// place on the item ("3 / 9") and the item view answered by a to d or a click.

// The window of `screenName`: the top strip, the item, a stretch, the buttons.
// Typed a to d click the answer buttons of `controls`.
QWidget* reviewWindow(const QString& screenName, QWidget* topStrip, QWidget* itemArea, QWidget* buttonRow,
                      const ItemControls& controls);

// The place on the item, "3 / 9"; the count label is named `countName`.
struct PlaceLabels {
    QLabel* position = nullptr;
    QLabel* separator = nullptr;
    QLabel* count = nullptr;
};
QWidget* placeRow(const QString& countName, PlaceLabels& labels);

// The item view with its feedback row; its controls are copied into
// `controls`, and a chosen answer goes to `answer`.
ItemView* reviewItemView(ItemControls& controls, const std::function<void(int)>& answer);

} // namespace tq
