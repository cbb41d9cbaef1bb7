#include "looks.h"

#include <QPalette>
#include <QWidget>

namespace tq::shell {

void paint(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(150));
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void removeControlBox(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

} // namespace tq::shell
