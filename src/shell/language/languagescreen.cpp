#include "languagescreen.h"

#include "shell/common/accesskeys.h"
#include "shell/common/looks.h"
#include "shell/common/pictures.h"
#include "toolkit/appcontext.h"
#include "text/accesskey.h"
#include "toolkit/windowutil.h"

#include <QGridLayout>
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
    paint(window, colours::midGrey);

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
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText,
                    greyedText(greyed.color(QPalette::Active, QPalette::ButtonText),
                               greyed.color(QPalette::Disabled, QPalette::Button)));
    languageFrame->setPalette(greyed);
    auto* grid = new QGridLayout(languageFrame);
    int row = 0;
    for (const LanguageButton& b : kButtons) {
        const QString caption = QString::fromUtf8(b.caption);
        auto* flag = new QLabel(languageFrame);
        flag->setPixmap(flagPicture(b.flag));
        // A screen reader names the flag by its language, not by the frame around it.
        flag->setAccessibleName(withoutAccessKey(caption));
        auto* button = new QPushButton(caption, languageFrame);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(true);
        clickOnAccessKey(button);
        button->setEnabled(b.langBase != 0);
        const int base = b.langBase;
        QObject::connect(button, &QPushButton::clicked, window, [this, base] { chooseLanguage(base); });
        grid->addWidget(flag, row, 0);
        grid->addWidget(button, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(welcomeLabel);
    layout->addWidget(titleLabel);
    layout->addSpacing(12);
    layout->addWidget(languageFrame);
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
    ctx.state.langBase = langBase;
    setMousePointer(window(), 11);
    ctx.screens.show(QStringLiteral("About"));
}

} // namespace tq
