#include "howtoscreen.h"

#include "howtotext.h"
#include "shell/common/looks.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tq {

using namespace shell;

namespace {

// A comfortable line for reading, in average characters.
constexpr int kLineLength = 80;

} // namespace

HowToScreen::HowToScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("HowTo")) {}

QWidget* HowToScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("HowTo"));
    removeControlBox(window);
    paint(window, colours::darkCyan);

    helpTextLabel = new QLabel;
    helpTextLabel->setObjectName(QStringLiteral("helpTextLabel"));
    helpTextLabel->setTextFormat(Qt::RichText);
    helpTextLabel->setWordWrap(true);
    helpTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpTextLabel->setMargin(8);
    paint(helpTextLabel, colours::paleYellow, Qt::black);

    // Large type or a small screen: the text scrolls, the window stays on screen.
    helpScrollArea = new QScrollArea(window);
    helpScrollArea->setObjectName(QStringLiteral("helpScrollArea"));
    helpScrollArea->setWidget(helpTextLabel);
    helpScrollArea->setWidgetResizable(true);
    helpScrollArea->setFrameStyle(QFrame::Box | QFrame::Plain);

    closeButton = new QPushButton(window);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(true);
    QObject::connect(closeButton, &QPushButton::clicked, window, [this] { ctx.screens.unload(name()); });
    setDefaultButton(window, closeButton);
    // The focus stays on OK; the reading keys still scroll the text.
    installKeyPreview(window, [this](QKeyEvent* key) {
        return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && scrollByKey(key->key());
    });

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(helpScrollArea, 1);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    return window;
}

void HowToScreen::load()
{
    window()->setWindowTitle(howToCaption(ctx.state.langBase));
    helpTextLabel->setText(howToHtml(ctx.state.langBase));
    closeButton->setText(loadText(0, howToLangBase(ctx.state.langBase)));
    fitToScreen();
    centreOnScreen(window());
    keepOnTop(window(), true);
}

// As wide as a comfortable line (or the card's widest row) and as tall as the
// text, but never larger than nine tenths of the screen.
void HowToScreen::fitToScreen()
{
    QWidget* w = window();
    const QRect available = w->screen()->availableGeometry();
    const QMargins margins = w->layout()->contentsMargins();
    const int chromeWidth = margins.left() + margins.right() + 2 * helpScrollArea->frameWidth()
                            + helpScrollArea->verticalScrollBar()->sizeHint().width();
    const int textWidth = std::max(helpTextLabel->fontMetrics().averageCharWidth() * kLineLength,
                                   helpTextLabel->minimumSizeHint().width());
    const int width = std::min(textWidth + chromeWidth, available.width() * 9 / 10);
    const int chromeHeight = margins.top() + margins.bottom() + w->layout()->spacing()
                             + closeButton->sizeHint().height() + 2 * helpScrollArea->frameWidth();
    const int textHeight = helpTextLabel->heightForWidth(width - chromeWidth);
    const int height = std::min(textHeight + chromeHeight, available.height() * 9 / 10);
    w->resize(width, height);
}

bool HowToScreen::scrollByKey(int key)
{
    QScrollBar* bar = helpScrollArea->verticalScrollBar();
    switch (key) {
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
    }
}

} // namespace tq
