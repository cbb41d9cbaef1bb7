#include "howtoscreen.h"

#include "howtotext.h"
#include "shell/common/looks.h"
#include "toolkit/accessibility.h"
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
    ui = std::make_unique<Ui>();
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("HowTo"));
    removeControlBox(window);
    paint(window, Shade::AboutScreen);

    // One label per heading and paragraph: a screen reader jumps between the
    // headings, and Tab walks the text piece by piece with a visible frame.
    ui->helpText = new QWidget;
    ui->helpText->setObjectName(QStringLiteral("helpText"));
    paint(ui->helpText, Shade::HelpPaper, Shade::HelpText);
    followScheme(ui->helpText, [](QWidget* text) {
        text->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted %1; }")
                                .arg(shade(Shade::HelpText, currentScheme()).name()));
    });
    auto* textLayout = new QVBoxLayout(ui->helpText);
    textLayout->setContentsMargins(8, 8, 8, 8);

    // Large type or a small screen: the text scrolls, the window stays on screen.
    ui->helpScrollArea = new QScrollArea(window);
    ui->helpScrollArea->setObjectName(QStringLiteral("helpScrollArea"));
    ui->helpScrollArea->setWidget(ui->helpText);
    ui->helpScrollArea->setWidgetResizable(true);
    ui->helpScrollArea->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui->helpScrollArea->setFocusPolicy(Qt::NoFocus);   // Tab walks the text's pieces instead

    ui->closeButton = new QPushButton(window);
    ui->closeButton->setObjectName(QStringLiteral("closeButton"));
    ui->closeButton->setAutoDefault(true);
    QObject::connect(ui->closeButton, &QPushButton::clicked, window, [this] { ctx.screens.unload(name()); });
    setDefaultButton(window, ui->closeButton);
    // Wherever the focus is, the reading keys scroll the text, Enter presses OK
    // and Esc closes the window.
    installKeyPreview(window, [this](QKeyEvent* key) {
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            ui->closeButton->click();
            return true;
        }
        return scrollByKey(key->key());
    });

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(ui->helpScrollArea, 1);
    layout->addWidget(ui->closeButton, 0, Qt::AlignHCenter);
    return window;
}

void HowToScreen::unload() { ui.reset(); }

void HowToScreen::load()
{
    window()->setWindowTitle(howToCaption(ctx.state.langBase));
    fillText(howToBlocks(ctx.state.langBase));
    ui->closeButton->setText(loadText(TextId::OkButton, howToLangBase(ctx.state.langBase)));
    fitToScreen();
    centreOnScreen(window());
    keepOnTop(window(), true);
    // A screen reader starts with the text, not with the button.
    if (QWidget* first = ui->helpText->findChild<QLabel*>())
        first->setFocus();
}

void HowToScreen::fillText(const std::vector<shell::HelpBlock>& blocks)
{
    for (QLabel* old : ui->helpText->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    for (const HelpBlock& block : blocks) {
        QLabel* label = block.kind == HelpBlock::Heading ? new HeadingLabel(block.text) : new QLabel(block.text);
        label->setTextFormat(block.kind == HelpBlock::Table ? Qt::RichText : Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFocusPolicy(Qt::StrongFocus);
        if (block.kind == HelpBlock::Heading) {
            QFont font = label->font();
            font.setBold(true);
            font.setPointSizeF(font.pointSizeF() * 1.17);
            label->setFont(font);
        }
        ui->helpText->layout()->addWidget(label);
    }
}

// As wide as a comfortable line (or the card's widest row) and as tall as the
// text, but never larger than nine tenths of the screen.
void HowToScreen::fitToScreen()
{
    QWidget* w = window();
    const QRect available = w->screen()->availableGeometry();
    const QMargins margins = w->layout()->contentsMargins();
    const int chromeWidth = margins.left() + margins.right() + 2 * ui->helpScrollArea->frameWidth()
                            + ui->helpScrollArea->verticalScrollBar()->sizeHint().width();
    const int textWidth = std::max(ui->helpText->fontMetrics().averageCharWidth() * kLineLength,
                                   ui->helpText->minimumSizeHint().width());
    const int width = std::min(textWidth + chromeWidth, available.width() * 9 / 10);
    const int chromeHeight = margins.top() + margins.bottom() + w->layout()->spacing()
                             + ui->closeButton->sizeHint().height() + 2 * ui->helpScrollArea->frameWidth();
    const int textHeight = ui->helpText->heightForWidth(width - chromeWidth);
    const int height = std::min(textHeight + chromeHeight, available.height() * 9 / 10);
    w->resize(width, height);
}

bool HowToScreen::scrollByKey(int key)
{
    QScrollBar* bar = ui->helpScrollArea->verticalScrollBar();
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
