/*
 * Checks a window's shown controls for captions that do not fit and for text of too little
 * contrast. shownControls gathers the window's own visible widgets that have some size.
 * clippedCaptions measures each by its kind: labels by their font metrics or QLabel's own
 * measures, buttons and group boxes against their size hints, menu bars by where their titles
 * fall. lowContrastTexts compares each text's colour with the background that backgroundBehind
 * finds, against the WCAG thresholds. Both return one described line per failing control; the
 * sizes are read as they stand.
 */
#include "screencheck.h"

#include "text/accesskey.h"
#include "toolkit/accessibility.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace tq::test {

namespace {

// The shown controls that belong to the window itself (menus are windows of their own).
QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0)
            out << w;
    return out;
}

QString describe(const QString& where, const QWidget* w, const QString& text)
{
    // An unnamed widget is named by its class, giving lines such as "main menu: QLabel "Start" (80
    // x 24)".
    return QStringLiteral("%1: %2 \"%3\" (%4 x %5)")
        .arg(where, w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
             text)
        .arg(w->width())
        .arg(w->height());
}

bool labelFits(const QLabel* label)
{
    const int m = label->margin();
    const QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        // QLabel lays rich text out as a document; its own measure is the one it draws with.
        if (!label->wordWrap())
            return label->sizeHint().width() <= label->width() && label->sizeHint().height() <= label->height();
        return label->heightForWidth(label->width()) <= label->height();
    }
    // The label's alignment, plus word wrap, lets boundingRect break lines as the label does. Text
    // needing more width or height than `room` is clipped.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // A label with a buddy shows its access key underlined instead of the "&".
    const QString shown = label->buddy() ? withoutAccessKey(label->text()) : label->text();
    const QRect need = label->fontMetrics().boundingRect(room, flags, shown);
    return need.width() <= room.width() && need.height() <= room.height();
}

bool menuTitlesFit(const QMenuBar* bar)
{
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        // A hidden title is ignored; a visible one whose geometry is invalid, or that falls
        // outside the bar, does not fit.
        if (action->isVisible() && (!place.isValid() || !bar->rect().contains(place)))
            return false;
    }
    return true;
}

// The colour a widget's text is drawn on: the nearest widget, itself included,
// that fills its background; push buttons draw their own face.
QColor backgroundBehind(const QWidget* w, QPalette::ColorGroup group)
{
    if (qobject_cast<const QPushButton*>(w))
        return w->palette().color(group, QPalette::Button);
    // Walks up from the widget to the first one that fills its background or is a window, and
    // takes that one's background colour.
    for (const QWidget* x = w; x; x = x->parentWidget())
        if (x->autoFillBackground() || x->isWindow())
            return x->palette().color(group, x->backgroundRole());
    return w->palette().color(group, QPalette::Window);
}

bool isLargeText(const QFont& font)
{
    // pointSizeF is not positive for a font sized in pixels, which are turned into points at 0.75
    // each: 24 px counts as 18 pt.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    return points >= 18 || (font.bold() && points >= 14);
}

QString textOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

} // namespace

void settle()
{
    // Each pass lays out one level more of nested layouts.
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QStringList clippedCaptions(QWidget* window, const QString& where)
{
    QStringList out;
    for (QWidget* w : shownControls(window)) {
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(w))
            fits = label->text().isEmpty() || labelFits(label);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            fits = button->text().isEmpty()
                   || (button->width() >= button->sizeHint().width() && button->height() >= button->sizeHint().height());
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            fits = frame->width() >= frame->minimumSizeHint().width();
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            fits = menuTitlesFit(bar);
        if (!fits)
            out << describe(where, w, textOf(w));
    }
    return out;
}

QStringList lowContrastTexts(QWidget* window, const QString& where)
{
    QStringList out;
    for (QWidget* w : shownControls(window)) {
        const QString text = textOf(w);
        if (text.trimmed().isEmpty())
            continue;
        // Polishing first applies the style's palette, so the colours read are the ones drawn.
        w->ensurePolished();
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor ink = w->palette().color(group, w->foregroundRole());
        const double ratio = contrastRatio(ink, backgroundBehind(w, group));
        // For example, a ratio of 3.12 fails for normal text but passes for large text, and is
        // reported as ": 3.12:1".
        if (ratio < (isLargeText(w->font()) ? 3.0 : 4.5))
            out << describe(where, w, text) + QStringLiteral(": %1:1").arg(ratio, 0, 'f', 2);
    }
    return out;
}

} // namespace tq::test
