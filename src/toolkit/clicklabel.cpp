#include "clicklabel.h"

#include "accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tq {

namespace {

// The focus frame stands one pixel inside the label's own frame and clear of the text.
constexpr int focusFrameWidth = 2;
constexpr int focusFrameGap = 1;
constexpr int focusFrameRoom = focusFrameGap + focusFrameWidth + 2;

bool activates(const QKeyEvent* key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool activationKey =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    return activationKey && mods == Qt::NoModifier;
}

} // namespace

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    installAccessibleInterfaces();
    setFocusPolicy(Qt::StrongFocus);
    setMargin(focusFrameRoom);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    if (!activates(event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    emit clicked();
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn in the text's own colour, so the frame contrasts as well as the text does.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), focusFrameWidth));
    const qreal inset = frameWidth() + focusFrameGap + focusFrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace tq
