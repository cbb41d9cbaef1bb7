// The Practice screen's exercise flow: opening, Start, the random pick, the
// sequential Next, answering, Solution and leaving.
#include "practicescreen.h"

#include "practicerules.h"
#include "runningnumbers.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"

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

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

QString blankAnd(const QVariant& value)
{
    return QLatin1Char(' ') + shownValue(value.toString());
}

// Fields that cannot be shown without a value stop the display there.
QString required(const QVariant& value)
{
    if (value.isNull())
        throw DbError(DbError::Kind::Io, QStringLiteral("missing value"));
    return shownValue(value.toString());
}

} // namespace

PracticeScreen::PracticeScreen(AppContext& ctx)
    : Screen(ctx, QStringLiteral("Practice"))
{
}

PracticeScreen::~PracticeScreen() = default;

void PracticeScreen::connectHandlers()
{
    const std::pair<QPushButton*, void (PracticeScreen::*)()> buttons[] = {
        {startButton, &PracticeScreen::start},
        {randomNextButton, &PracticeScreen::randomPick},
        {sequentialNextButton, &PracticeScreen::sequentialNext},
        {solutionButton, &PracticeScreen::solution},
        {firstButton, &PracticeScreen::browseFirst},
        {previousButton, &PracticeScreen::browsePrevious},
        {browseNextButton, &PracticeScreen::browseNext},
        {lastButton, &PracticeScreen::browseLast}};
    for (const auto& [b, handler] : buttons)
        QObject::connect(b, &QPushButton::clicked, b, [this, handler = handler] { (this->*handler)(); });
    QObject::connect(closeButton, &QPushButton::clicked, closeButton,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(itemView, &ItemView::answerClicked, itemView, [this](int option) { answer(option); });
    QObject::connect(recordNumberLink, &ClickLabel::clicked, recordNumberLink,
                     [this] { showRecordNumber(); });
    QObject::connect(levelCaptionLabel, &ClickLabel::clicked, levelCaptionLabel,
                     [this] { openDeveloperSelection(); });

    QObject::connect(mainMenuAction, &QAction::triggered, mainMenuAction,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(testAction, &QAction::triggered, testAction, [this] { leaveToTest(); });
    for (int k = 0; k < 3; ++k)
        QObject::connect(levelActions[k], &QAction::triggered, levelActions[k],
                         [this, k] { chooseLevel(k); });
    for (int k = 0; k < int(topicActions.size()); ++k)
        QObject::connect(topicActions[k], &QAction::triggered, topicActions[k],
                         [this, k] { chooseTopic(k); });
    for (int k = 0; k < int(startingPointActions.size()); ++k)
        QObject::connect(startingPointActions[k], &QAction::triggered, startingPointActions[k],
                         [this, k] { chooseStartingPoint(k); });
}

void PracticeScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    installKeyPreview(window(), [this](QKeyEvent* key) {
        const auto option = optionForKey(key->text(), key->modifiers());
        if (option)
            answer(*option);
        return option.has_value();
    });
    sequentialMode = 0;
    markedLevel = markedTopic = markedStart = -1;
    applyPracticeTexts();
    const std::optional<int> requestedTopic = std::exchange(ctx.state.practiceTopicRequest, std::nullopt);

    // A file without items still opens the screen, with Start, Close and the
    // menus, after saying plainly why there is nothing to practise.
    practiceDatabase.reset();
    practiceRecords.reset();
    const QString path = ctx.state.databasePath;
    try {
        practiceDatabase = Database::open(path);
    } catch (const DbError& error) {
        if (!tellFileProblem(ctx, window(), screenTitle, error))
            message(openFailureText(error, path), Exclamation);
        return;
    }
    try {
        practiceRecords = applySelection(*practiceDatabase, QString::fromLatin1(kInitialPracticeFilter));
    } catch (const DbError& error) {
        if (!tellFileProblem(ctx, window(), screenTitle, error))
            message(error.kind() == DbError::Kind::NoCurrentRow ? emptySelectionText() : 18, Exclamation);
        return;
    }
    // Opened from the Progress window: narrowed to the topic chosen there.
    if (requestedTopic)
        chooseTopic(*requestedTopic);
}

int PracticeScreen::emptySelectionText() const
{
    try {
        auto all = practiceDatabase->createSnapshot(QString::fromLatin1(stored::questionTable));
        all->moveFirst();
        return 19;
    } catch (const DbError& error) {
        return error.kind() == DbError::Kind::NoCurrentRow ? 20 : 18;
    }
}

void PracticeScreen::start()
{
    ctx.state.itemCount = 1;
    itemNumberLabel->setNum(ctx.state.itemCount);
    setShown({solutionButton, answerFrame}, true);
    startButton->hide();
    setShown({firstButton, previousButton, browseNextButton, lastButton}, true);
    const bool sequential = sequentialMode == 1;
    sequentialNextButton->setVisible(sequential);
    randomNextButton->setVisible(!sequential);
    if (!sequential)
        startingPointMenu->menuAction()->setEnabled(false);
    setShown({sentenceLabel, fillerLabels[0], fillerLabels[1], fillerLabels[2], fillerLabels[3],
              letterLabels[0], letterLabels[1], letterLabels[2], letterLabels[3], itemNumberLabel,
              itemDotLabel, browseCaptionLabel, recordNumberLink},
             true);
    if (!sequential) {
        ctx.state.itemCount = 0;
        randomPick();
        setShown({firstButton, previousButton, browseNextButton, lastButton, browseCaptionLabel}, false);
        // Start's focus would fall on Solution, and a first Enter would give the answer away.
        focusNextButton();
        return;
    }
    if (!guarded([this] { showItemFields(records()); }))
        return;
    sequentialNextButton->setFocus();
    setDefaultButton(window(), sequentialNextButton);
}

void PracticeScreen::randomPick()
{
    guarded([this] {
        const QString path = ctx.state.databasePath;
        practiceDatabase = Database::open(path);
        ctx.state.randomPickTable = practiceDatabase->openTable(QString::fromLatin1(stored::questionTable));
        Recordset& table = *ctx.state.randomPickTable;
        table.setIndex(QString::fromLatin1(stored::number));
        table.moveLast();
        if (highestNumber == 0 || highestNumberFile != path) {
            const auto highest = highestNumberOf(table.field(stored::number));
            if (!highest)
                throw DbError(DbError::Kind::Io, QStringLiteral("running number out of range"));
            highestNumber = *highest;
            highestNumberFile = path;
            runningNumbers.reset();
        }
        if (!seekRandomItem(table))
            return;
        clearAnswer();
        ++ctx.state.itemCount;
        itemNumberLabel->setNum(ctx.state.itemCount);
        ++recordPosition;
        positionLabel->setNum(recordPosition);
        showItemFields(table);
        setShown({solutionSentenceLabel, solutionLetterLabel, rightBox, wrongBox, topicLabel}, false);
    });
}

// Draws among the running numbers of this file, so that every existing item
// is equally likely and no draw falls into a gap. Numbers read earlier may
// since have been deleted: on a miss they are read once more and drawn again.
bool PracticeScreen::seekRandomItem(Recordset& table)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0 || !runningNumbers)
            runningNumbers = readRunningNumbers(*practiceDatabase, highestNumber);
        RandomSource& random = ctx.services.random();
        random.reseed();
        const auto index = drawIndex(random.draw(), int(runningNumbers->size()));
        if (!index)
            return false;
        const int number = (*runningNumbers)[*index];
        ctx.state.randomRecordNumber = float(number);
        table.seek(QStringLiteral("="), number);
        if (!table.noMatch())
            return true;
    }
    return false;
}

void PracticeScreen::sequentialNext()
{
    clearAnswer();
    ++ctx.state.itemCount;
    itemNumberLabel->setNum(ctx.state.itemCount);
    setShown({solutionSentenceLabel, solutionLetterLabel, rightBox, wrongBox}, false);
    guarded([this] {
        bool onRecord = false;
        if (!recordsEof()) {
            const bool stoodBeforeStart = recordsBof();
            records().moveNext();
            onRecord = !recordsEof();
            recordPosition = positionAfterStep(recordPosition, 1, stoodBeforeStart, onRecord);
        }
        if (!onRecord) {
            message(80, Stop);
            --ctx.state.itemCount;
            itemNumberLabel->setNum(ctx.state.itemCount);
            countRecords();
        }
        showItemFields(records());
        positionLabel->setNum(recordPosition);
    });
}

void PracticeScreen::answer(int option)
{
    answerButtons[std::size_t(option)]->setChecked(true);
    guessLabel->setText(QString(QLatin1Char(char('A' + option))));
    checkAnswer();
}

void PracticeScreen::checkAnswer()
{
    itemView->showVerdict(rightLetterLabel->text() == guessLabel->text());
    focusNextButton();
}

void PracticeScreen::solution()
{
    itemView->showSolution();
    focusNextButton();
}

void PracticeScreen::focusNextButton()
{
    if (!sequentialNextButton->isHidden())
        sequentialNextButton->setFocus();
    else if (!randomNextButton->isHidden())
        randomNextButton->setFocus();
}

void PracticeScreen::clearAnswer()
{
    itemView->clearAnswer();
}

void PracticeScreen::showItemFields(const Recordset& record, bool withLevel)
{
    sentenceLabel->setText(blankAnd(record.field(stored::sentence)));
    for (std::size_t k = 0; k < fillerLabels.size(); ++k)
        fillerLabels[k]->setText(blankAnd(record.field(stored::fillers[k])));
    const QString key = required(record.field(stored::answer));
    rightLetterLabel->setText(key);
    solutionLetterLabel->setText(key);
    solutionSentenceLabel->setText(required(record.field(stored::solution)));
    recordNumberLabel->setText(required(record.field(stored::number)));
    if (withLevel)
        levelLabel->setText(required(record.field(stored::level)));
    itemView->itemChanged();
}

void PracticeScreen::countRecords()
{
    Recordset& set = records();
    set.moveLast();
    recordTotal = set.recordCount();
    set.moveFirst();
    recordPosition = 1;
    positionLabel->setNum(recordPosition);
    totalLabel->setNum(recordTotal);
    setShown({positionLabel, totalLabel, positionSeparatorLabel}, true);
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

Database& PracticeScreen::database()
{
    if (!practiceDatabase)
        practiceDatabase = Database::open(ctx.state.databasePath);
    return *practiceDatabase;
}

Recordset& PracticeScreen::records() const
{
    if (!practiceRecords)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("empty selection"));
    return *practiceRecords;
}

bool PracticeScreen::recordsBof() const { return !practiceRecords || practiceRecords->bof(); }

bool PracticeScreen::recordsEof() const { return !practiceRecords || practiceRecords->eof(); }

void PracticeScreen::message(int text, int style)
{
    ctx.services.messageBox(window(), ctx.text(text), style, screenTitle);
}

bool PracticeScreen::guarded(const std::function<void()>& steps)
{
    fileProblemTold = false;
    try {
        steps();
        return true;
    } catch (const DbError& error) {
        fileProblemTold = tellFileProblem(ctx, window(), screenTitle, error);
        return false;
    }
}

} // namespace tq
