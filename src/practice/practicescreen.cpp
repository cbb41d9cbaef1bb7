// The Practice screen's exercise flow: opening, Start, the random pick, the
// sequential Next, answering, Solution and leaving.
#include "practicescreen.h"

#include "practicerules.h"
#include "runningnumbers.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/windowutil.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace tq {

namespace {

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

QString blankAnd(const QVariant& value)
{
    return QLatin1Char(' ') + value.toString();
}

// Fields that cannot be shown without a value stop the display there.
QString required(const QVariant& value)
{
    if (value.isNull())
        throw DbError(DbError::Kind::Io, QStringLiteral("missing value"));
    return value.toString();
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
        {Command3, &PracticeScreen::start},        {Command10, &PracticeScreen::randomPick},
        {Command2, &PracticeScreen::sequentialNext}, {Command1, &PracticeScreen::solution},
        {Command5, &PracticeScreen::browseFirst},  {Command7, &PracticeScreen::browsePrevious},
        {Command8, &PracticeScreen::browseNext},   {Command9, &PracticeScreen::browseLast}};
    for (const auto& [b, handler] : buttons)
        QObject::connect(b, &QPushButton::clicked, b, [this, handler = handler] { (this->*handler)(); });
    QObject::connect(Command6, &QPushButton::clicked, Command6,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(answerGroup, &QButtonGroup::idClicked, answerGroup, [this](int id) {
        if (id >= 0)
            answer(id);
    });
    QObject::connect(Label24, &ClickLabel::clicked, Label24, [this] { showRecordNumber(); });
    QObject::connect(Label28, &ClickLabel::clicked, Label28, [this] { openDeveloperSelection(); });

    QObject::connect(mnuTetraquiz, &QAction::triggered, mnuTetraquiz,
                     [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(mnuTest, &QAction::triggered, mnuTest, [this] { leaveToTest(); });
    for (int k = 0; k < 3; ++k)
        QObject::connect(mnuNivelItem[k], &QAction::triggered, mnuNivelItem[k], [this, k] { chooseLevel(k); });
    for (int k = 0; k < int(mnuTopicItem.size()); ++k)
        QObject::connect(mnuTopicItem[k], &QAction::triggered, mnuTopicItem[k], [this, k] { chooseTopic(k); });
    for (int k = 0; k < int(beg.size()); ++k)
        QObject::connect(beg[k], &QAction::triggered, beg[k], [this, k] { chooseStartingPoint(k); });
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

    // A file without items still opens the screen, with Start, Close and the
    // menus, after saying plainly why there is nothing to practise.
    practiceDatabase.reset();
    practiceRecords.reset();
    const QString path = ctx.state.databasePath;
    try {
        practiceDatabase = Database::open(path);
    } catch (const DbError&) {
        const QFileInfo file(path);
        message(file.exists() && file.isReadable() ? 18 : 17, Exclamation);
        return;
    }
    try {
        practiceRecords = applySelection(*practiceDatabase, QString::fromLatin1(kInitialPracticeFilter));
    } catch (const DbError& error) {
        message(error.kind() == DbError::Kind::NoCurrentRow ? emptySelectionText() : 18, Exclamation);
    }
}

int PracticeScreen::emptySelectionText() const
{
    try {
        auto all = practiceDatabase->createSnapshot(QString::fromLatin1(kQuestionTable));
        all->moveFirst();
        return 19;
    } catch (const DbError& error) {
        return error.kind() == DbError::Kind::NoCurrentRow ? 20 : 18;
    }
}

void PracticeScreen::start()
{
    ctx.state.itemCount = 1;
    Label22->setNum(ctx.state.itemCount);
    setShown({Command1, Frame3D1}, true);
    Command3->hide();
    setShown({Command5, Command7, Command8, Command9}, true);
    const bool sequential = sequentialMode == 1;
    Command2->setVisible(sequential);
    Command10->setVisible(!sequential);
    if (!sequential)
        mnustart->menuAction()->setEnabled(false);
    setShown({Label12, Label13, Label14, Label15, Label16, Label1, Label2, Label3, Label4, Label11,
              Label22, Label23, Label24},
             true);
    if (!sequential) {
        ctx.state.itemCount = 0;
        randomPick();
        setShown({Command5, Command7, Command8, Command9, Label23}, false);
        return;
    }
    if (!guarded([this] { showItemFields(records()); }))
        return;
    Command2->setFocus();
    setDefaultButton(window(), Command2);
}

void PracticeScreen::randomPick()
{
    guarded([this] {
        const QString path = ctx.state.databasePath;
        practiceDatabase = Database::open(path);
        ctx.state.randomPickTable = practiceDatabase->openTable(QString::fromLatin1(kQuestionTable));
        Recordset& table = *ctx.state.randomPickTable;
        table.setIndex(QStringLiteral("sorszam"));
        table.moveLast();
        if (highestNumber == 0 || highestNumberFile != path) {
            const auto highest = highestNumberOf(table.field(QStringLiteral("sorszam")));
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
        Label22->setNum(ctx.state.itemCount);
        ++recordPosition;
        Label30->setNum(recordPosition);
        showItemFields(table);
        setShown({Label17, Label18, Label19, Label20, Label21}, false);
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
    Label22->setNum(ctx.state.itemCount);
    setShown({Label17, Label18, Label19, Label20}, false);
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
            Label22->setNum(ctx.state.itemCount);
            countRecords();
        }
        showItemFields(records());
        Label30->setNum(recordPosition);
    });
}

std::array<QRadioButton*, 4> PracticeScreen::answerButtons() const
{
    return {Option3D2, Option3D3, Option3D4, Option3D5};
}

void PracticeScreen::answer(int option)
{
    answerButtons()[option]->setChecked(true);
    Label9->setText(QString(QLatin1Char(char('A' + option))));
    checkAnswer();
}

void PracticeScreen::checkAnswer()
{
    const bool right = Label10->text() == Label9->text();
    Label19->setVisible(right);
    Label20->setVisible(!right);
    if (!Command2->isHidden())
        Command2->setFocus();
    else if (!Command10->isHidden())
        Command10->setFocus();
}

void PracticeScreen::solution()
{
    setShown({Label17, Label18}, true);
    if (!Command2->isHidden())
        Command2->setFocus();
    else if (!Command10->isHidden())
        Command10->setFocus();
}

void PracticeScreen::clearAnswer()
{
    Option3D1->setChecked(true);
}

void PracticeScreen::showItemFields(const Recordset& record, bool withLevel)
{
    Label13->setText(blankAnd(record.field(QStringLiteral("mondat"))));
    Label14->setText(blankAnd(record.field(QStringLiteral("a"))));
    Label12->setText(blankAnd(record.field(QStringLiteral("b"))));
    Label15->setText(blankAnd(record.field(QStringLiteral("c"))));
    Label16->setText(blankAnd(record.field(QStringLiteral("d"))));
    const QString key = required(record.field(QStringLiteral("felelet2")));
    Label10->setText(key);
    Label18->setText(key);
    Label17->setText(required(record.field(QStringLiteral("felelet1"))));
    Label26->setText(required(record.field(QStringLiteral("sorszam"))));
    if (withLevel)
        Label27->setText(required(record.field(QStringLiteral("szint"))));
}

void PracticeScreen::countRecords()
{
    Recordset& set = records();
    set.moveLast();
    recordTotal = set.recordCount();
    set.moveFirst();
    recordPosition = 1;
    Label30->setNum(recordPosition);
    Label31->setNum(recordTotal);
    setShown({Label30, Label31, Label32}, true);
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
    try {
        steps();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace tq
