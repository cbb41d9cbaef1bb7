/*
 * Runs the About box, which also serves as the start-up splash. build() makes a fresh Ui with the
 * credits panel, a hidden OK button, three hidden logo-frame labels and three timers. load() picks
 * the mode: if ctx.state.aboutBoxRequest is set, it clears the flag, shows OK and waits; otherwise
 * it starts the hand-over timer, whose handOverToMainMenu shows the main menu and unloads this
 * screen. In both modes the logo steps through its frames every 300 ms until the end timer stops
 * it. unload() stops the hand-over timer before it drops the Ui.
 */
#include "aboutscreen.h"

#include "abouttexts.h"
#include "shell/common/accesskeys.h"
#include "toolkit/clicklabel.h"
#include "shell/common/looks.h"
#include "shell/common/pictures.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace tq {

using namespace shell;

namespace {

// The label is owned by parent and deleted with it, and its object name is taken as Latin-1.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The timer is owned by parent and is not started here. It repeats unless it is made single-shot.
QTimer* timer(QWidget* parent, const char* name, int intervalMs)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(intervalMs);
    return t;
}

// The hidden labels that hold the logo's animation frames, in showing order.
const char* const kLogoFrameNames[] = {"firstLogoFrame", "secondLogoFrame", "thirdLogoFrame"};

} // namespace

// The screen is registered as About, and both ways back to the menu unload it under this name
// through name().
AboutScreen::AboutScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("About")) {}

AboutScreen::~AboutScreen() = default;

QWidget* AboutScreen::build()
{
    ui = std::make_unique<Ui>();
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("About"));
    removeControlBox(window);
    paint(window, Shade::AboutScreen, Shade::AboutText);

    auto* creditsPanel = new QFrame(window);
    creditsPanel->setObjectName(QStringLiteral("creditsPanel"));
    creditsPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    creditsPanel->setLineWidth(3);

    QLabel* titleLabel = ui->titleLabel = label(creditsPanel, "titleLabel");
    QFont big = titleLabel->font();
    // The title is 1.8 times the label's default size, so 9 pt becomes 16.2 pt, and bold.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    titleLabel->setFont(big);
    QLabel* authorLabel = label(creditsPanel, "authorLabel", ctx.text(TextId::AuthorCredit));
    QLabel* originLabel = label(creditsPanel, "originLabel", ctx.text(TextId::OriginCredit));
    QLabel* reviewerLabel = label(creditsPanel, "reviewerLabel", ctx.text(TextId::ReviewerCredit));
    // The folder of the database files in use, which the learner may want to back up.
    QLabel* dataFolderLabel = ui->dataFolderLabel = label(creditsPanel, "dataFolderLabel");
    // The folder path can be selected with the mouse so that it can be copied.
    dataFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* infoPromptLabel = ui->infoPromptLabel = label(creditsPanel, "infoPromptLabel");
    infoPromptLabel->setWordWrap(true);

    auto* infoLink = ui->infoLink = new ClickLabel(creditsPanel);
    infoLink->setObjectName(QStringLiteral("infoLink"));
    infoLink->setPixmap(discPicture());
    infoLink->setCursor(Qt::PointingHandCursor);
    QObject::connect(infoLink, &ClickLabel::clicked, window, [this] { showInformation(); });

    QLabel* logoImage = ui->logoImage = label(creditsPanel, "logoImage");
    // A fixed 112 by 112 box with scaled contents, so each frame is stretched or shrunk to that
    // square whatever its own size.
    logoImage->setFixedSize(112, 112);
    logoImage->setScaledContents(true);
    // The frames logoFrame(0) to logoFrame(2) stay hidden in the panel. They only hold the pixmaps
    // that showNextLogoFrame copies into logoImage.
    for (int i = 0; i < 3; ++i) {
        QLabel* logoFrameStore = ui->logoFrames[std::size_t(i)] = label(creditsPanel, kLogoFrameNames[i]);
        logoFrameStore->setPixmap(logoFrame(i));
        logoFrameStore->hide();
    }

    auto* grid = new QGridLayout(creditsPanel);
    // The logo spans rows 0 to 3 of column 0, beside the title and three credits in columns 1 and
    // 2. The folder takes the full width of row 4, and row 5 holds the prompt in columns 0 and 1
    // with the disc in column 2. Only column 1 stretches.
    grid->addWidget(logoImage, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(titleLabel, 0, 1, 1, 2);
    grid->addWidget(authorLabel, 1, 1, 1, 2);
    grid->addWidget(originLabel, 2, 1, 1, 2);
    grid->addWidget(reviewerLabel, 3, 1, 1, 2);
    grid->addWidget(dataFolderLabel, 4, 0, 1, 3);
    grid->addWidget(infoPromptLabel, 5, 0, 1, 2);
    grid->addWidget(infoLink, 5, 2, Qt::AlignCenter);
    grid->setColumnStretch(1, 1);

    auto* closeButton = ui->closeButton = new QPushButton(window);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setAutoDefault(true);
    clickOnAccessKey(closeButton);
    // Hidden until load shows it in the About-box mode, so its visibility tells the two modes
    // apart.
    closeButton->hide();
    QObject::connect(closeButton, &QPushButton::clicked, window, [this] { backToMainMenu(); });
    setDefaultButton(window, closeButton);
    // Esc closes the window as OK does; on the opening splash it goes straight on to the main menu.
    installKeyPreview(window, [this, closeButton](QKeyEvent* key) {
        // Only a bare Esc counts. The keypad bit is masked out so that an Esc reported with
        // KeypadModifier still matches, and any other modifier lets the key pass on.
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (closeButton->isVisible())
            closeButton->click();
        else
            handOverToMainMenu();
        return true;
    });

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(creditsPanel);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);

    // The timer repeats, but handOverToMainMenu stops it on its first timeout, about 30 ms after
    // load starts it.
    QTimer* handOverTimer = ui->handOverTimer = timer(window, "handOverTimer", 30);
    QObject::connect(handOverTimer, &QTimer::timeout, window, [this] { handOverToMainMenu(); });
    // Each logo frame is shown for 300 ms.
    QTimer* animationTimer = ui->animationTimer = timer(window, "animationTimer", 300);
    QObject::connect(animationTimer, &QTimer::timeout, window, [this] { showNextLogoFrame(); });
    // Nothing moves for longer than five seconds on its own.
    QTimer* animationEndTimer = ui->animationEndTimer = timer(window, "animationEndTimer", 4800);
    animationEndTimer->setSingleShot(true);
    QObject::connect(animationEndTimer, &QTimer::timeout, animationTimer, &QTimer::stop);
    window->adjustSize();
    followWrappedText(window);
    return window;
}

void AboutScreen::load()
{
    QWidget* w = window();
    centreOnScreen(w);
    keepOnTop(w, true);
    // The pointer differs on the first showing, before the hand-over has set aboutShown.
    setMousePointer(w, ctx.state.aboutShown ? 0 : 11);
    applyAboutTexts();
    // A copied pixmap shares its cache key with the stored frame 0, and that key is what
    // showNextLogoFrame matches on.
    ui->logoImage->setPixmap(ui->logoFrames[0]->pixmap());
    // Opened as the About box, it waits for OK instead of handing over.
    if (std::exchange(ctx.state.aboutBoxRequest, false)) {
        ui->closeButton->setVisible(true);
        // Enter closes the box, as OK says; the disc's information is a Tab away.
        ui->closeButton->setFocus();
    } else
        ui->handOverTimer->start();
    ui->animationTimer->start();
    ui->animationEndTimer->start();
}

void AboutScreen::applyAboutTexts()
{
    window()->setWindowTitle(ctx.text(TextId::AboutTitle));
    ui->closeButton->setText(ctx.text(TextId::OkButton));
    ui->titleLabel->setText(ctx.text(TextId::ProgramName));
    ui->infoPromptLabel->setText(ctx.text(TextId::AboutInfoPrompt));
    // The line before the disc is what the disc does, also for a screen reader.
    ui->infoPromptLabel->setBuddy(ui->infoLink);
    ui->infoLink->setAccessibleName(ctx.text(TextId::AboutInfoPrompt));
    // The text is the caption, a space, then ctx.folder written with the platform's separators,
    // for example backslashes on Windows.
    ui->dataFolderLabel->setText(ctx.text(TextId::DataFolderCaption) + QLatin1Char(' ')
                                 + QDir::toNativeSeparators(ctx.folder));
}

void AboutScreen::unload()
{
    ui->handOverTimer->stop();
    // Resetting only drops the pointers. The widgets and timers belong to the window, not to Ui.
    ui.reset();
}

void AboutScreen::handOverToMainMenu()
{
    // Stopped first: a start notice on the menu must not have the splash hand over again beneath it.
    ui->handOverTimer->stop();
    // The menu is shown first, then aboutShown is set, and only then is this screen unloaded.
    ctx.screens.show(QStringLiteral("MainMenu"));
    ctx.state.aboutShown = true;
    ctx.screens.unload(name());
}

void AboutScreen::showNextLogoFrame()
{
    // Finds which stored frame logoImage shows by its cache key and moves to the next one,
    // wrapping round: from frame 2 it goes to (2+1)%3 = 0. If no frame matches, the image stays as
    // it is.
    const qint64 current = ui->logoImage->pixmap().cacheKey();
    for (std::size_t i = 0; i < ui->logoFrames.size(); ++i) {
        if (ui->logoFrames[i]->pixmap().cacheKey() == current) {
            ui->logoImage->setPixmap(ui->logoFrames[(i + 1) % ui->logoFrames.size()]->pixmap());
            return;
        }
    }
}

void AboutScreen::backToMainMenu()
{
    // Unlike the splash hand-over, this leaves aboutShown as it is.
    ctx.screens.show(QStringLiteral("MainMenu"));
    ctx.screens.unload(name());
}

void AboutScreen::showInformation()
{
    // The text is in the language of ctx.state.langBase, and the message box belongs to this
    // window.
    ctx.services.messageBox(window(), infoMessage(ctx.state.langBase), Information, ctx.text(TextId::AboutInfoTitle));
}

} // namespace tq
