#include "looks.h"

#include "toolkit/accessibility.h"

#include <QPalette>
#include <QWidget>

namespace tq::shell {

QColor greyedText(const QColor& text, const QColor& background)
{
    QColor greyed = text;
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

void paint(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, greyedText(text, background));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void removeControlBox(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace tq::shell
