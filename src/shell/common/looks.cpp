/*
 * Colour and window helpers for the shell: a readable grey for disabled text, palette painting
 * that follows the colour scheme, and a window frame without buttons.
 */
#include "looks.h"

#include "toolkit/accessibility.h"

#include <QPalette>
#include <QWidget>

namespace tq::shell {

QColor greyedText(const QColor& text, const QColor& background)
{
    QColor greyed = text;
    // Moves the text colour toward the background one twentieth at a time, keeping the last mix
    // that still has 4.5:1 contrast; when even the first 5% step falls short, the text colour
    // comes back unchanged.
    for (int step = 1; step <= 10; ++step) {
        const double share = step / 20.0;   // at most halfway to the background
        const QColor mixed = QColor::fromRgbF(text.redF() + (background.redF() - text.redF()) * share,
                                              text.greenF() + (background.greenF() - text.greenF()) * share,
                                              text.blueF() + (background.blueF() - text.blueF()) * share);
        if (contrastRatio(mixed, background) < 4.5)
            break;
        greyed = mixed;
    }
    return greyed;
}

void paint(QWidget* widget, Shade background)
{
    paintShaded(widget, background);
}

void paint(QWidget* widget, Shade background, Shade text)
{
    followScheme(widget, [background, text](QWidget* w) {
        const Scheme scheme = currentScheme();
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, shade(background, scheme));
        palette.setColor(QPalette::WindowText, shade(text, scheme));
        palette.setColor(QPalette::Disabled, QPalette::WindowText,
                         greyedText(shade(text, scheme), shade(background, scheme)));
        w->setPalette(palette);
    });
    // Without auto-fill, the Window colour set in the palette would not be drawn behind the
    // widget.
    widget->setAutoFillBackground(true);
}

void removeControlBox(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace tq::shell
