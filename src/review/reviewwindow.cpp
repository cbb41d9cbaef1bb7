/*
 * Builds the parts that the review windows share. reviewWindow stacks the strip, the item area and
 * the button row in a shaded top-level window, and makes a typed answer key click the matching
 * answer button. placeRow makes the position, slash and count labels, and reviewItemView makes the
 * item view and hands its controls and answer signal to the caller.
 */
#include "reviewwindow.h"

#include "toolkit/accessibility.h"
#include "toolkit/colourscheme.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

QWidget* reviewWindow(const QString& screenName, QWidget* topStrip, QWidget* itemArea, QWidget* buttonRow,
                      const ItemControls& controls)
{
    // No close box: the screen is left through Close.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(screenName);
    paintShaded(window, Shade::TaskScreen);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(topStrip);
    layout->addWidget(itemArea);
    layout->addStretch(1);
    layout->addWidget(buttonRow);

    // The answer buttons are copied into the filter when it is made. answerForKey turns the typed
    // text and modifiers into an option index, and that index picks the button. The return value
    // reports whether the key was taken as an answer.
    installKeyPreview(window, [answerButtons = controls.answerButtons](QKeyEvent* event) {
        const auto option = answerForKey(event->text(), event->modifiers());
        if (option)
            answerButtons[std::size_t(*option)]->click();
        return option.has_value();
    });
    sizeForReading(window);
    return window;
}

QWidget* placeRow(const QString& countName, PlaceLabels& labels)
{
    labels.position = namedLabel(QStringLiteral("positionLabel"));
    labels.separator = namedLabel(QStringLiteral("positionSeparatorLabel"));
    // Only the separator gets fixed text. The position and the count are filled in later by the
    // screen.
    labels.separator->setText(QStringLiteral("/"));
    labels.count = namedLabel(countName);
    return new LabelRow({labels.position, labels.separator, labels.count});
}

ItemView* reviewItemView(ItemControls& controls, const std::function<void(int)>& answer)
{
    auto* itemView = named(new ItemView(ItemView::Feedback::Included), QStringLiteral("itemView"), true);
    // Copies the view's controls into the caller's struct, which is how the screen's Ui gets its
    // answer buttons.
    controls = *itemView;
    // The view is the context, so the answer connection ends when the view goes.
    QObject::connect(itemView, &ItemView::answerClicked, itemView, answer);
    return itemView;
}

} // namespace tq
