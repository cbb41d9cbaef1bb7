/*
 * Builds the opening language-choice window with fixed English texts and one flag button per
 * language in kButtons. Buttons whose base is 0 are disabled, and their names are gathered into a
 * note that also serves as their tooltip and accessible description. Clicking an enabled button
 * stores its base in the shared state and moves on to the About screen; load centres the window
 * and shows the background behind it.
 */
#include "languagescreen.h"

#include "shell/common/accesskeys.h"
#include "shell/common/looks.h"
#include "shell/common/pictures.h"
#include "toolkit/appcontext.h"
#include "text/accesskey.h"
#include "toolkit/windowutil.h"

#include <QIcon>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

using namespace shell;

namespace {

struct LanguageButton {
    const char* name;
    const char* caption;
    Flag flag;
    // Also decides enabling: a button is enabled exactly when this is non-zero.
    int langBase;       // 0: the language is not offered
};

// Rows in screen order; the two last languages are shown but never offered.
const LanguageButton kButtons[] = {
    {"englishButton", "&English", Flag::English, English},
    {"hungarianButton", "&Magyar", Flag::Hungarian, Hungarian},
    {"spanishButton", "E&spa\u00f1ol", Flag::Spanish, Spanish},
    {"frenchButton", "&Fran\u00e7ais", Flag::French, French},
    {"germanButton", "&Deutsch", Flag::German, 0},
    {"italianButton", "&Italiano", Flag::Italian, 0},
};

} // namespace

LanguageScreen::LanguageScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Language")) {}

QWidget* LanguageScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("Language"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("Tetraquiz English"));
    paint(window, Shade::MenuScreen);

    auto* welcomeLabel = new QLabel(QStringLiteral("Welcome to"), window);
    welcomeLabel->setObjectName(QStringLiteral("welcomeLabel"));
    auto* titleLabel = new QLabel(QStringLiteral("TETRAQUIZ ENGLISH"), window);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    QFont big = titleLabel->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    titleLabel->setFont(big);
    for (QLabel* label : {welcomeLabel, titleLabel})
        label->setAlignment(Qt::AlignCenter);

    auto* languageFrame =
        new QGroupBox(QStringLiteral("Please select the working language:"), window);
    languageFrame->setObjectName(QStringLiteral("languageFrame"));
    // The languages not offered stay greyed, yet readable.
    QPalette greyed = languageFrame->palette();
    // The disabled text colour is derived from the active text colour and the disabled button
    // colour, rather than using the style's default grey.
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText,
                    greyedText(greyed.color(QPalette::Active, QPalette::ButtonText),
                               greyed.color(QPalette::Disabled, QPalette::Button)));
    languageFrame->setPalette(greyed);
    auto* column = new QVBoxLayout(languageFrame);
    QStringList notOffered;
    for (const LanguageButton& b : kButtons) {
        // The flag is on the button, so a screen reader says each language once.
        auto* button = new QPushButton(QIcon(flagPicture(b.flag)), QString::fromUtf8(b.caption), languageFrame);
        button->setObjectName(QString::fromLatin1(b.name));
        // The icon is sized to the picture's device-independent size, so on high-DPI screens the
        // flag is neither scaled down nor blurred.
        button->setIconSize(flagPicture(b.flag).deviceIndependentSize().toSize());
        // With auto-default, Enter presses whichever language button has the focus.
        button->setAutoDefault(true);
        clickOnAccessKey(button);
        button->setEnabled(b.langBase != 0);
        const int base = b.langBase;
        // The base is captured by value, so each button keeps its own language after the loop
        // variable moves on.
        QObject::connect(button, &QPushButton::clicked, window, [this, base] { chooseLanguage(base); });
        column->addWidget(button);
        // The marker is stripped so the note reads "Deutsch, Italiano" rather than showing the
        // ampersands.
        if (base == 0)
            notOffered << withoutAccessKey(button->text());
    }
    // Why some languages are greyed, on the screen and for a screen reader.
    auto* notOfferedLabel = new QLabel(
        QStringLiteral("%1: not available in this version.").arg(notOffered.join(QStringLiteral(", "))), languageFrame);
    notOfferedLabel->setObjectName(QStringLiteral("notOfferedLabel"));
    notOfferedLabel->setWordWrap(true);
    column->addWidget(notOfferedLabel);
    // Only the disabled buttons get the note, so a screen reader reaches the reason from the
    // greyed button itself.
    for (QPushButton* button : languageFrame->findChildren<QPushButton*>())
        if (!button->isEnabled()) {
            button->setAccessibleDescription(notOfferedLabel->text());
            button->setToolTip(notOfferedLabel->text());
        }

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(welcomeLabel);
    layout->addWidget(titleLabel);
    layout->addSpacing(12);
    layout->addWidget(languageFrame);
    // The fixed size constraint makes the window take exactly its layout's size, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    return window;
}

void LanguageScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    ctx.screens.show(QStringLiteral("Background"));
}

void LanguageScreen::chooseLanguage(int langBase)
{
    // The base must be stored before About is shown, since later screens read their texts through
    // it.
    ctx.state.langBase = langBase;
    setMousePointer(window(), 11);
    ctx.screens.show(QStringLiteral("About"));
}

} // namespace tq
