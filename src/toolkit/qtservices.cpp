#include "qtservices.h"

#include <QApplication>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <chrono>

namespace tq {

double unitInterval(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

double ClockRandom::draw() { return unitInterval(engine_()); }

namespace {

// The icon bits of a style value; the button bits are always "OK only".
QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case Stop: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case Exclamation: return QMessageBox::Warning;
    case Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

void QtServices::messageBox(QWidget* parent, const QString& prompt, int style, const QString& title)
{
    QMessageBox box(iconFor(style), title, prompt, QMessageBox::Ok, parent);
    box.exec();
}

QString QtServices::inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

std::optional<QFont> QtServices::fontDialog(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

void QtServices::beep() { QApplication::beep(); }

} // namespace tq
