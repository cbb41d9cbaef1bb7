/*
 * Replaces the application style with a proxy that draws focus frames as solid two-pixel bars in
 * black or white, whichever contrasts more with what lies beneath. drawPrimitive() handles the
 * generic focus rectangle for every widget but push buttons. drawControl() adds a frame inside a
 * focused push button after the base style has drawn the button. Both draw through drawFrame()
 * with focusInkOn(), and useVisibleFocus() installs the proxy over the current style.
 */
#include "focusstyle.h"

#include "accessibility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace tq {

namespace {

constexpr int kFrameWidth = 2;

// Fills four bars kFrameWidth pixels thick along the inside of rect's edges, without antialiasing
// so the edges stay sharp. For a 20 by 10 rect at 0,0 the bottom bar covers rows 8 and 9, and the
// right bar columns 18 and 19. save() and restore() leave the caller's painter as it was.
void drawFrame(QPainter* painter, const QRect& rect, const QColor& ink)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ink);
    const QRect& r = rect;
    painter->drawRect(QRect(r.left(), r.top(), r.width(), kFrameWidth));
    painter->drawRect(QRect(r.left(), r.bottom() - kFrameWidth + 1, r.width(), kFrameWidth));
    painter->drawRect(QRect(r.left(), r.top(), kFrameWidth, r.height()));
    painter->drawRect(QRect(r.right() - kFrameWidth + 1, r.top(), kFrameWidth, r.height()));
    painter->restore();
}

class FocusStyle : public QProxyStyle {
public:
    explicit FocusStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A push button draws its own, inside its face (drawControl).
        if (qobject_cast<const QPushButton*>(widget))
            return;
        // As the base style does: the frame shows once the keyboard has been used.
        if (!(option->state & State_KeyboardFocusChange) && !qobject_cast<const QAbstractItemView*>(widget))
            return;
        // Item views pass the check above even without a keyboard focus change. The ink is chosen
        // against the option's background colour when it is valid and not fully transparent, else
        // against the widget's background role, else against the option palette's window colour.
        QColor background;
        if (const auto* focusRect = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
            background = focusRect->backgroundColor;
        if (!background.isValid() || background.alpha() == 0)
            background = widget ? widget->palette().color(widget->backgroundRole())
                                : option->palette.color(QPalette::Window);
        drawFrame(painter, option->rect, focusInkOn(background));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // The base button is drawn first, so the frame lies on its face.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        // Inside the button's own border, on its face.
        const int inset = pixelMetric(PM_DefaultFrameWidth, option, widget) + 2;
        // The inset is the style's frame width plus 2: with a frame width of 2 the frame starts 4
        // pixels in from each edge.
        drawFrame(painter, option->rect.adjusted(inset, inset, -inset, -inset),
                  focusInkOn(option->palette.color(QPalette::Button)));
    }
};

} // namespace

QColor focusInkOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void useVisibleFocus()
{
    // Returns early without an application or when the style is already a FocusStyle, so a second
    // call does not wrap the proxy in another.
    if (!qApp || dynamic_cast<FocusStyle*>(QApplication::style()))
        return;
    // The proxy is built from the current style's name, so it wraps a new instance of that same
    // style.
    QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
}

} // namespace tq
