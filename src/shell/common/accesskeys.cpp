#include "accesskeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

namespace tq::shell {
namespace {

class ImmediateAccessKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An ambiguous key is left to Qt, which moves the focus between the buttons.
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

} // namespace

void clickOnAccessKey(QAbstractButton* button)
{
    button->installEventFilter(new ImmediateAccessKey(button));
}

} // namespace tq::shell
