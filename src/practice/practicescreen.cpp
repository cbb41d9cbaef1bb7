// The Practice screen's exercise flow: opening, Start, the random pick, the
// sequential Next, answering, Solution and leaving.
#include "practicescreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/selections.h"
#include "results/resultsstore.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace tq {

namespace {

QString blankAnd(const QString& value)
{
    return QLatin1Char(' ') + shownValue(value);
}

// The developer's own question file, opened by a click on the level caption.
const char* const kDeveloperFile = "c:\\lumenia\\en_data1.mdb";

} // namespace

PracticeScreen::PracticeScreen(AppContext& ctx)
    : Screen(ctx, QStringLiteral("Practice")), session(ctx.services.random())
{
}

PracticeScreen::~PracticeScreen() = default;

void PracticeScreen::connectHandlers()
{
    const std::pair<QPushButton*, void (PracticeScreen::*)()> buttons[] = {
        {ui->startButton, &PracticeScreen::start},
        {ui->randomNextButton, &PracticeScreen::randomPick},
        {ui->sequentialNextButton, &PracticeScreen::sequentialNext},
        {ui->solutionButton, &PracticeScreen::solution}};
    for (const auto& [b, handler] : buttons)
        QObject::connect(b, &QPushButton::clicked, b, [this, handler = handler] { (this->*handler)(); });
    const std::pair<QPushButton*, PracticeSession::Browse> browsing[] = {
        {ui->firstButton, PracticeSession::Browse::First},
        {ui->previousButton, PracticeSession::Browse::Previous},
        {ui->browseNextButton, PracticeSession::Browse::Next},
        {ui->lastButton, PracticeSession::Browse::Last}};
    for (const auto& [b, step] : browsing)
        QObject::connect(b, &QPushButton::clicked, b, [this, step = step] { browse(step); });
    QObject::connect(ui->closeButton, &QPushButton::clicked, ui->closeButton,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(ui->itemView, &ItemView::answerClicked, ui->itemView, [this](int option) { answer(option); });
    QObject::connect(ui->recordNumberLink, &ClickLabel::clicked, ui->recordNumberLink,
                     [this] { showRecordNumber(); });
    QObject::connect(ui->levelCaptionLabel, &ClickLabel::clicked, ui->levelCaptionLabel,
                     [this] { openDeveloperSelection(); });

    QObject::connect(ui->mainMenuAction, &QAction::triggered, ui->mainMenuAction,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(ui->testAction, &QAction::triggered, ui->testAction, [this] { leaveToTest(); });
    for (int k = 0; k < 3; ++k)
        QObject::connect(ui->levelActions[k], &QAction::triggered, ui->levelActions[k],
                         [this, k] { chooseLevel(k); });
    for (int k = 0; k < int(ui->topicActions.size()); ++k)
        QObject::connect(ui->topicActions[k], &QAction::triggered, ui->topicActions[k],
                         [this, k] { chooseTopic(k); });
}

void PracticeScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    installKeyPreview(window(), [this](QKeyEvent* key) {
        const auto option = answerForKey(key->text(), key->modifiers());
        if (option)
            answer(*option);
        return option.has_value();
    });
    session.reset();
    session.rememberAnswers(resultsStorePath(ctx.folder), [&services = ctx.services] { return services.now(); });
    applyPracticeTexts();
    const std::optional<int> requestedTopic = std::exchange(ctx.state.practiceTopicRequest, std::nullopt);

    // A file without items still opens the screen, with Start, Close and the
    // menus, after saying plainly why there is nothing to practise.
    const QString path = ctx.state.databasePath;
    unusableFileMessage.clear();
    try {
        session.open(path);
    } catch (const DbError& error) {
        unusableFileMessage = openFailureMessage(ctx, error, path);
        if (!tellFileProblem(ctx, window(), screenTitle, error))
            message(unusableFileMessage, Exclamation);
        return;
    }
    fillStartingPoints();
    try {
        session.selectEverything();
    } catch (const DbError& error) {
        if (!tellFileProblem(ctx, window(), screenTitle, error))
            message(error.kind() == DbError::Kind::NoCurrentRow ? emptySelectionText() : TextId::NotAQuestionDatabase,
                    Exclamation);
        return;
    }
    // Opened from the Progress window: narrowed to the topic chosen there.
    if (requestedTopic)
        chooseTopic(*requestedTopic);
}

void PracticeScreen::unload() { ui.reset(); }

TextId PracticeScreen::emptySelectionText() const
{
    switch (session.whyEmpty()) {
    case PracticeSession::Emptiness::NothingSelected: return TextId::SelectionEmpty;
    case PracticeSession::Emptiness::NoItems: return TextId::DatabaseEmpty;
    case PracticeSession::Emptiness::NotABank: break;
    }
    return TextId::NotAQuestionDatabase;
}

void PracticeScreen::start()
{
    const bool shown = guarded([this] { session.start(); });
    // Only an item is shown and judged: a file without one, or an empty
    // selection, is told again, and Start stays for another try.
    if (!session.item()) {
        if (!fileProblemTold)
            message(unusableFileMessage.isEmpty() ? ctx.text(emptySelectionText()) : unusableFileMessage,
                    Exclamation);
        return;
    }
    setShown({ui->solutionButton, ui->answerFrame}, true);
    const bool random = session.next() == PracticeSession::Next::Random;
    ui->sequentialNextButton->setVisible(!random);
    ui->randomNextButton->setVisible(random);
    // Start's focus would fall on Solution, and a first Enter would give the
    // answer away; it goes to Next before Start hides, so it moves once.
    if (shown || random)
        focusNextButton();
    ui->startButton->hide();
    setShown({ui->sentenceLabel, ui->fillerLabels[0], ui->fillerLabels[1], ui->fillerLabels[2], ui->fillerLabels[3],
              ui->letterLabels[0], ui->letterLabels[1], ui->letterLabels[2], ui->letterLabels[3], ui->itemNumberLabel,
              ui->itemDotLabel, ui->browseCaptionLabel, ui->recordNumberLink},
             true);
    setShown({ui->firstButton, ui->previousButton, ui->browseNextButton, ui->lastButton, ui->browseCaptionLabel},
             !random);
    if (random) {
        ui->startingPointMenu->menuAction()->setEnabled(false);
        ui->topicLabel->hide();
    }
    refresh();
    if (!shown && !random)
        return;
    if (!random)
        setDefaultButton(window(), ui->sequentialNextButton);
}

void PracticeScreen::randomPick()
{
    if (guarded([this] { session.drawNext(); }))
        ui->topicLabel->hide();
    refresh();
}

void PracticeScreen::sequentialNext()
{
    guarded([this] {
        if (session.nextInOrder())
            return;
        message(TextId::ExerciseRestarts, Stop);
        session.restartInOrder();
        setShown({ui->positionLabel, ui->totalLabel, ui->positionSeparatorLabel}, true);
    });
    refresh();
}

void PracticeScreen::answer(int option)
{
    // Before Start, or with no item drawn, a key lights nothing and is not kept.
    if (!session.answerable())
        return;
    ui->answerButtons[std::size_t(option)]->setChecked(true);
    // The learner sees the verdict before the answer goes to the results
    // file, which waits for the disk. The window is painted here and the
    // write follows in the same step: a write queued for later would still
    // run before the paint (Qt posts it last), and one put off by a timer
    // could be lost with the window or overtaken by the next answer.
    session.answer(option, [this](bool right) {
        ui->itemView->showVerdict(right);
        // The right letter brings the explanation, a wrong one its note, spoken after the box.
        if (right && session.explanationShown())
            ui->itemView->showExplanation();
        else if (!right)
            ui->itemView->showNote(session.teaching().note);
        refresh();
        focusNextButton();
        paintNow(window());
    });
    if (session.takeAnswersNotRemembered())
        message(TextId::AnswersNotRemembered, Exclamation);
}

void PracticeScreen::solution()
{
    if (!session.answerable())
        return;
    session.showSolution();
    ui->itemView->showSolution(session.explanationShown());
    focusNextButton();
}

void PracticeScreen::focusNextButton()
{
    switch (session.next()) {
    case PracticeSession::Next::InOrder: ui->sequentialNextButton->setFocus(); break;
    case PracticeSession::Next::Random: ui->randomNextButton->setFocus(); break;
    case PracticeSession::Next::None: break;
    }
}

void PracticeScreen::refresh()
{
    ui->itemNumberLabel->setNum(session.itemCount());
    ui->positionLabel->setNum(session.position());
    ui->totalLabel->setNum(session.total());
    ui->levelLabel->setText(session.levelText());
    const auto guess = session.guess();
    ui->guessLabel->setText(guess ? QString(QLatin1Char(char('A' + *guess))) : QString());
    if (!guess)
        ui->itemView->clearAnswer();
    const std::optional<bool> verdict = session.verdict();
    if (!verdict)
        setShown({ui->rightBox, ui->wrongBox}, false);
    if (!session.solutionShown())
        setShown({ui->solutionSentenceLabel, ui->solutionLetterLabel}, false);
    const auto& item = session.item();
    if (!item) {
        ui->explanationLabel->hide();
        return;
    }
    ui->sentenceLabel->setText(blankAnd(item->sentence));
    for (int k = 0; k < 4; ++k)
        ui->fillerLabels[std::size_t(k)]->setText(blankAnd(item->filler(k)));
    ui->rightLetterLabel->setText(shownValue(item->answer));
    ui->solutionLetterLabel->setText(shownValue(item->answer));
    ui->solutionSentenceLabel->setText(shownValue(item->solution));
    ui->itemView->setExplanation(item->explanation);
    const TeachingLine teaching = session.teaching();
    ui->itemView->keepTeachingLine(teaching.explanation, teaching.note);
    ui->recordNumberLabel->setNum(item->number);
    // A new item is spoken once, however often the window is redrawn.
    if (session.itemSerial() != shownItemSerial) {
        shownItemSerial = session.itemSerial();
        ui->itemView->itemChanged();
    }
}

void PracticeScreen::leaveTo(const QString& screen)
{
    ctx.screens.show(screen);
    ctx.screens.unload(name());
}

void PracticeScreen::leaveToTest()
{
    ctx.screens.load(QStringLiteral("Review"));
    ctx.screens.hide(QStringLiteral("Review"));
    leaveTo(QStringLiteral("Test"));
}

void PracticeScreen::message(TextId text, int style)
{
    message(ctx.text(text), style);
}

void PracticeScreen::message(const QString& text, int style)
{
    ctx.services.messageBox(window(), text, style, screenTitle);
}

bool PracticeScreen::guarded(const std::function<void()>& steps)
{
    fileProblemTold = false;
    return runStep(ctx, window(), screenTitle, steps, [this](const DbError&, bool told) { fileProblemTold = told; });
}

void PracticeScreen::openDeveloperSelection()
{
    if (guarded([this] { session.openDeveloperSelection(QString::fromLatin1(kDeveloperFile)); }))
        showMarks();
    refresh();
}

} // namespace tq
