/*
 * A QLabel that lays out its own plain, word-wrapped text with QTextLayout, so that a word wider
 * than the label is broken inside it rather than widening the label. The size hints and the
 * height-for-width all go through textHeight, which keeps the heights it has measured in measured_
 * until the text or the font changes. paintEvent lays the text out afresh at the width it draws
 * at, then places it vertically by the alignment. A label with rich text, a buddy or a pixmap, or
 * without word wrap, goes to QLabel in every override.
 */
#include "wrappinglabel.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace tq {

namespace {

// Widths in average characters: what a label asks for at most, and at least,
// so that a long word is broken rather than followed.
constexpr int kPreferredCharacters = 80;
constexpr int kNarrowestCharacters = 40;

} // namespace

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

bool WrappingLabel::wrapsItself() const
{
    // The same test QLabel uses to decide that text is rich; QLabel lays such text out as a
    // document, so this class leaves it alone.
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return wordWrap() && !rich && !buddy() && pixmap().isNull();
}

int WrappingLabel::frameExtent() const
{
    // The frame and the margin each stand on both sides. With frameWidth 1 and margin 2 this gives
    // 6.
    return 2 * (frameWidth() + margin());
}

int WrappingLabel::textWidth(int width) const
{
    // qMax(1, ...) keeps the line width positive when the label is narrower than its frame and
    // margins.
    return qMax(1, width - frameExtent() - contentsMargins().left() - contentsMargins().right());
}

int WrappingLabel::layOut(QTextLayout& layout, int width) const
{
    // Only the horizontal part of the alignment reaches the text; paintEvent places the lines
    // vertically. visualAlignment turns leading and trailing into left and right for the layout
    // direction.
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setText(text());
    layout.setFont(font());
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Lines are stacked from the top. qCeil rounds the fractional total up so the last line is
        // not cut: three lines of 15.4 give 46.2, then 47.
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

bool WrappingLabel::hasHeightForWidth() const
{
    return wrapsItself() || QLabel::hasHeightForWidth();
}

int WrappingLabel::heightForWidth(int width) const
{
    if (!wrapsItself())
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    return textHeight(textWidth(width)) + frameExtent() + margins.top() + margins.bottom();
}

int WrappingLabel::textHeight(int width) const
{
    // QLabel::setText is not virtual: a changed text is seen here.
    if (measured_.text != text() || measured_.font != font() || measured_.heights.size() >= 8)
        measured_ = {text(), font(), {}};
    for (const auto& [w, h] : measured_.heights)
        if (w == width)
            return h;
    QTextLayout layout;
    const int height = layOut(layout, width);
    measured_.heights.emplace_back(width, height);
    return height;
}

QSize WrappingLabel::sizeHint() const
{
    const QSize base = QLabel::sizeHint();
    if (!wrapsItself())
        return base;
    // With an average character width of 7, the cap is 560 plus the frame extent; a text that
    // QLabel finds narrower keeps QLabel's width.
    const int width = qMin(base.width(), fontMetrics().averageCharWidth() * kPreferredCharacters + frameExtent());
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    const QSize base = QLabel::minimumSizeHint();
    if (!wrapsItself())
        return base;
    const int width = qMin(base.width(), fontMetrics().averageCharWidth() * kNarrowestCharacters + frameExtent());
    // The height is the smaller of QLabel's own and the wrapped height at the narrowest width.
    return {width, qMin(base.height(), heightForWidth(width))};
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    if (!wrapsItself())
        return QLabel::paintEvent(event);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout;
    const int height = layOut(layout, area.width());
    int top = area.top();
    // area.bottom() + 1 is one past the last row. With area top 10, height 100 and text height 40,
    // bottom alignment gives 70 and vertical centring gives 40.
    if (alignment() & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (alignment() & Qt::AlignVCenter)
        top = area.top() + (area.height() - height) / 2;
    // The disabled colour group greys the text of a disabled label.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace tq
