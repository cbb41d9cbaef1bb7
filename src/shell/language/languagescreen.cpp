#include "languagescreen.h"

#include "shell/common/accesskeys.h"
#include "shell/common/looks.h"
#include "shell/common/pictures.h"
#include "toolkit/appcontext.h"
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
    {"Command1", "&English", Flag::English, English},
    {"Command6", "&Magyar", Flag::Hungarian, Hungarian},
    {"Command5", "E&spa\u00f1ol", Flag::Spanish, Spanish},
    {"Command2", "&Fran\u00e7ais", Flag::French, French},
    {"Command3", "&Deutsch", Flag::German, 0},
    {"Command4", "&Italiano", Flag::Italian, 0},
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

    auto* welcome = new QLabel(QStringLiteral("Welcome to"), window);
    welcome->setObjectName(QStringLiteral("Label1"));
    auto* title = new QLabel(QStringLiteral("TETRAQUIZ ENGLISH"), window);
    title->setObjectName(QStringLiteral("Label2"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    title->setFont(big);
    for (QLabel* label : {welcome, title})
        label->setAlignment(Qt::AlignCenter);

    auto* frame = new QGroupBox(QStringLiteral("Please select the working language:"), window);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (const LanguageButton& b : kButtons) {
        auto* flag = new QLabel(frame);
        flag->setPixmap(flagPicture(b.flag));
        auto* button = new QPushButton(QString::fromUtf8(b.caption), frame);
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
    layout->addWidget(welcome);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(frame);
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
