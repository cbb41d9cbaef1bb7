#include "howtoscreen.h"

#include "howtotext.h"
#include "shell/common/looks.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

using namespace shell;

HowToScreen::HowToScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("HowTo")) {}

QWidget* HowToScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("HowTo"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("How to ..."));
    paint(window, colours::darkCyan);

    auto* layout = new QVBoxLayout(window);
    const char* textLabelNames[] = {"upperTextLabel", "lowerTextLabel"};
    for (int i = 0; i < 2; ++i) {
        auto* textLabel = new QLabel(window);
        textLabel->setObjectName(QString::fromLatin1(textLabelNames[i]));
        textLabel->setTextFormat(Qt::PlainText);
        textLabel->setText(howToLabelText(i));
        textLabel->setWordWrap(true);
        textLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        textLabel->setMargin(6);
        // About ninety characters a line, in whatever type size the system uses.
        textLabel->setFixedWidth(textLabel->fontMetrics().averageCharWidth() * 90);
        paint(textLabel, colours::paleYellow, Qt::black);
        layout->addWidget(textLabel);
    }

    auto* closeButton = new QPushButton(QStringLiteral("OK"), window);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(true);
    QObject::connect(closeButton, &QPushButton::clicked, window,
                     [this] { ctx.screens.unload(name()); });
    setDefaultButton(window, closeButton);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    return window;
}

void HowToScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
}

} // namespace tq
