/*
 * Tetrasp is the main menu. build makes a QMainWindow holding a frame of task options with OK and
 * Exit, a clickable label that reshuffles the questions, a BoundSource named Data1 on the question
 * table, and the database and help menus. Every later step finds its widgets again by object name
 * through control<T>, so the names given in build are what load, the text refresh and the handlers
 * depend on. load runs after build: it checks Practice, fills in the texts and binds Data1 to the
 * file of the slot in ctx.state. The handlers then change ctx.state and keep the check marks in
 * step.
 */
#include "tetrasp.h"

#include "mainmenurules.h"
#include "../common/accesskeys.h"
#include "../common/clicklabel.h"
#include "../common/looks.h"
#include "../toolkit/appcontext.h"
#include "../toolkit/windowutil.h"
#include "../../data/boundsource.h"
#include "../../data/dberror.h"
#include "../../data/questionstore.h"
#include "../../data/shuffle.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tq {

using namespace shell;
namespace {

// Joins a prefix and an index, for example "worklang" and 2 give "worklang_2", which is the same
// name buildMenus gives that item.
QString itemName(const char* array, int k)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k);
}

// The ampersand marks each item's access key; the strings are read back with QString::fromUtf8 in
// buildMenus.
const char* const kLanguageItems[] = {"&English", "&Magyar", "&Fran\u00e7ais", "E&spa\u00f1ol"};

} // namespace

Tetrasp::Tetrasp(AppContext& ctx) : Screen(ctx, QStringLiteral("Tetrasp")) {}

// findChild searches every descendant of the window and filters by type as well as name, so a
// QMenu and its menu action can share a name. The pointer is used at once by the callers, so each
// name passed here must be one that build set.
template <class T> T* Tetrasp::control(const QString& objectName) const
{
    return window()->findChild<T*>(objectName);
}

template <class T> T* Tetrasp::control(const char* objectName) const
{
    return control<T>(QString::fromLatin1(objectName));
}

// The window is the widget tree that load and the handlers search by name. Its texts stay empty
// here and are filled by applyMainMenuTexts.
QWidget* Tetrasp::build()
{
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("Tetrasp"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("TETRAQUIZ ENGLISH"));
    paint(window, colours::midGrey);

    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildFrame(central));

    auto* change = new ClickLabel(central);
    change->setObjectName(QStringLiteral("change"));
    change->setWordWrap(true);
    change->setAlignment(Qt::AlignCenter);
    change->setFrameStyle(QFrame::Box | QFrame::Plain);
    change->setMargin(6);
    change->setCursor(Qt::PointingHandCursor);
    paint(change, colours::darkGrey, Qt::white);
    // The window is the connection's context, so the lambda is dropped with the window.
    QObject::connect(change, &ClickLabel::clicked, window, [this] { onChange(); });
    layout->addWidget(change);
    window->setCentralWidget(central);

    // Data1 is a child of the window so control<BoundSource> can find it, and it is writable
    // because reshuffle rewrites the question order through it.
    auto* data = new BoundSource(window);
    data->setObjectName(QStringLiteral("Data1"));
    data->setRecordSource(QString::fromLatin1(kQuestionTable));
    data->setReadOnly(false);

    buildMenus(window);
    // The OK button only exists once buildFrame has run, so this lookup must come after it.
    setDefaultButton(window, window->findChild<QPushButton*>(QStringLiteral("ok")));
    // The width is fixed at 420 pixels; adjustSize then fits only the height to the contents.
    window->setFixedWidth(420);
    window->adjustSize();
    return window;
}

QWidget* Tetrasp::buildFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* grid = new QGridLayout(frame);

    auto* heading = new QLabel(QStringLiteral("Selected database:"), frame);
    heading->setObjectName(QStringLiteral("Label1"));
    auto* chosen = new QLabel(frame);
    chosen->setObjectName(QStringLiteral("Label2"));
    chosen->setAlignment(Qt::AlignCenter);
    chosen->setFrameStyle(QFrame::Box | QFrame::Plain);
    // One text line plus 12 pixels, so the boxed label keeps its height while it is still empty.
    chosen->setMinimumHeight(chosen->fontMetrics().height() + 12);
    paint(chosen, QColor(0x80, 0x80, 0x80), Qt::white);
    auto* activities = new QLabel(frame);
    activities->setObjectName(QStringLiteral("activities"));

    // The group's ids 0 to 2 follow taskNames. The third option is hidden but stays in the group
    // and remains the fallback in onOk.
    auto* tasks = new QButtonGroup(frame);
    const char* taskNames[] = {"practice", "test", "database"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(frame);
        clickOnAccessKey(option);
        option->setObjectName(QString::fromLatin1(taskNames[i]));
        tasks->addButton(option, i);
        grid->addWidget(option, 3 + i, 0);
    }
    tasks->button(2)->hide();

    auto* ok = new QPushButton(frame);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAutoDefault(true);
    clickOnAccessKey(ok);
    QObject::connect(ok, &QPushButton::clicked, frame, [this] { onOk(); });
    auto* exi = new QPushButton(frame);
    exi->setObjectName(QStringLiteral("Exi"));
    exi->setAutoDefault(true);
    clickOnAccessKey(exi);
    QObject::connect(exi, &QPushButton::clicked, frame, [this] { onExi(); });

    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(chosen, 1, 0, 1, 2);
    grid->addWidget(activities, 2, 0);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(exi, 4, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

void Tetrasp::buildMenus(QWidget* window)
{
    // The cast holds because build passes its QMainWindow here.
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QMenu* databases = bar->addMenu(QString());
    databases->setObjectName(QStringLiteral("mnudatabases"));
    databases->menuAction()->setObjectName(QStringLiteral("mnudatabases"));
    // databaseList() must hold at least four entries. Only the first item is enabled and the
    // fourth is hidden, yet clearDatabaseChecks still clears all four.
    for (int i = 0; i < 4; ++i) {
        QAction* item = databases->addAction(databaseList()[i].menuCaption);
        item->setObjectName(itemName("data", i));
        item->setCheckable(true);
        item->setEnabled(i == 0);
        item->setVisible(i != 3);
        // i is captured by value, so each item reports its own index.
        QObject::connect(item, &QAction::triggered, window, [this, i] { onData(i); });
    }

    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("mnuhelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuhelp"));
    QMenu* worklang = help->addMenu(QString());
    worklang->setObjectName(QStringLiteral("mnuworklang"));
    worklang->menuAction()->setObjectName(QStringLiteral("mnuworklang"));
    for (int i = 0; i < 4; ++i) {
        QAction* item = worklang->addAction(QString::fromUtf8(kLanguageItems[i]));
        item->setObjectName(itemName("worklang", i));
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, window, [this, i] { onWorklang(i); });
    }
    QAction* how = help->addAction(QString());
    how->setObjectName(QStringLiteral("mnuhow"));
    QObject::connect(how, &QAction::triggered, window, [this] { onHow(); });
    QAction* about = help->addAction(QString());
    about->setObjectName(QStringLiteral("mnuabout"));
    QObject::connect(about, &QAction::triggered, window, [this] { onAbout(); });
}

void Tetrasp::load()
{
    QWidget* w = window();
    centreOnScreen(w);
    keepOnTop(w, true);
    control<QRadioButton>("practice")->setChecked(true);
    applyMainMenuTexts();

    // The slot in force picks both the label text and the file name. ctx.folder is joined directly
    // to the file name, with no separator added here.
    const DatabaseSlot& slot = databaseSlot(ctx.state.databaseSlot);
    control<QLabel>("Label2")->setText(slot.loadLabel);
    ctx.state.databasePath = ctx.folder + slot.fileName;
    control<BoundSource>("Data1")->setDatabaseName(ctx.state.databasePath);
    // This runs after the texts are set and after databasePath is updated, because it marks the
    // menu items that match ctx.state.
    checkItemsInForce();

    setMousePointer(w, 0);
    // The language screen is unloaded only once this screen is fully set up.
    ctx.screens.unload(QStringLiteral("lang"));
}

// Texts are looked up by number on every call, so onWorklang can run this again after changing
// langBase. The database option and the database menu both use text 33.
void Tetrasp::applyMainMenuTexts()
{
    control<QLabel>("activities")->setText(ctx.text(60));
    control<QRadioButton>("practice")->setText(ctx.text(31));
    control<QRadioButton>("test")->setText(ctx.text(32));
    control<QRadioButton>("database")->setText(ctx.text(33));
    control<QLabel>("change")->setText(ctx.text(74));
    control<QPushButton>("ok")->setText(ctx.text(0));
    control<QPushButton>("Exi")->setText(ctx.text(1));
    control<QMenu>("mnuhelp")->setTitle(ctx.text(25));
    control<QMenu>("mnuworklang")->setTitle(ctx.text(28));
    control<QAction>("mnuhow")->setText(ctx.text(29));
    control<QAction>("mnuabout")->setText(ctx.text(30));
    control<QMenu>("mnudatabases")->setTitle(ctx.text(33));
}

// The marks show what is in force: the slot chosen (0 counts as 1) and the
// working language, whichever way it was chosen.
void Tetrasp::checkItemsInForce()
{
    clearDatabaseChecks();
    // The slot is mapped to a menu index before the mark is set.
    control<QAction>(itemName("data", menuItemForSlot(ctx.state.databaseSlot)))
        ->setChecked(true);
    clearLanguageChecks();
    const int language = menuItemForLangBase(ctx.state.langBase);
    // A language base with no menu item maps to a negative index, which leaves every language item
    // unchecked.
    if (language >= 0)
        control<QAction>(itemName("worklang", language))->setChecked(true);
}

// The checkable items are not in an exclusive group, so only one stays marked because each handler
// clears them all first.
void Tetrasp::clearDatabaseChecks()
{
    for (int i = 0; i < 4; ++i)
        control<QAction>(itemName("data", i))->setChecked(false);
}

void Tetrasp::clearLanguageChecks()
{
    for (int i = 0; i < 4; ++i)
        control<QAction>(itemName("worklang", i))->setChecked(false);
}

// Practice wins over Test, and Form1 is chosen only when neither of those is checked.
void Tetrasp::onOk()
{
    const char* target = control<QRadioButton>("practice")->isChecked() ? "Spgyak"
                         : control<QRadioButton>("test")->isChecked()     ? "Sptest"
                                                                          : "Form1";
    // A task screen that is not part of this build leaves the learner here
    // rather than on an empty background.
    if (!ctx.screens.find(QString::fromLatin1(target)))
        return;
    // The task screen is shown before this one is unloaded.
    ctx.screens.show(QString::fromLatin1(target));
    ctx.screens.unload(name());
}

void Tetrasp::onExi()
{
    ctx.screens.end();
}

// item indexes databaseList() in the same order as buildMenus. The label shows menuLabel here,
// whereas load shows loadLabel.
void Tetrasp::onData(int item)
{
    clearDatabaseChecks();
    const DatabaseSlot& slot = databaseList()[item];
    ctx.state.databasePath = ctx.folder + slot.fileName;
    ctx.state.databaseSlot = qint16(slot.slot);
    control<BoundSource>("Data1")->setDatabaseName(ctx.state.databasePath);
    control<QLabel>("Label2")->setText(slot.menuLabel);
    control<QAction>(itemName("data", item))->setChecked(true);
}

void Tetrasp::onWorklang(int item)
{
    clearLanguageChecks();
    // The state changes first, so that applyMainMenuTexts reads the new language.
    ctx.state.langBase = langBaseForMenuItem(item);
    control<QAction>(itemName("worklang", item))->setChecked(true);
    applyMainMenuTexts();
}

void Tetrasp::onHow()
{
    ctx.screens.show(QStringLiteral("Form3"));
}

// After showing the about screen, this reaches into its window for Command1 and Timer1 by name;
// the early return covers a screen that is not registered or has no window.
void Tetrasp::onAbout()
{
    ctx.state.aboutShown = true;
    ctx.screens.show(QStringLiteral("sobre"));
    const Screen* about = ctx.screens.find(QStringLiteral("sobre"));
    if (!about || !about->window())
        return;
    about->window()->findChild<QPushButton*>(QStringLiteral("Command1"))->setVisible(true);
    about->window()->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
}

// The label shows one of two sentences, chosen by whether reshuffle reports a change.
void Tetrasp::onChange()
{
    auto* data = control<BoundSource>("Data1");
    const bool changed = reshuffle(*data);
    control<QLabel>("change")->setText(changed ? shuffleDoneSentence() : shuffleFailedSentence());
}

// Reopens Data1 on the file in force and rewrites every sorrend2 in one
// transaction; false leaves the file as it was.
bool Tetrasp::reshuffle(BoundSource& data)
{
    try {
        // The first refresh reopens the file. Only an Open error is shown to the learner, in a box
        // titled with text 65; every other DbError just returns false.
        data.refresh();
    } catch (const DbError& error) {
        if (error.kind() == DbError::Kind::Open)
            ctx.services.messageBox(window(), ctx.text(openProblemText(data.databaseName())),
                                    Exclamation, ctx.text(65));
        return false;
    }
    try {
        RandomSource& random = ctx.services.random();
        // The generator is reseeded before each draw.
        const bool changed = shuffleOrder(*data.recordset(), [&random] {
            random.reseed();
            return random.draw();
        });
        // Data1 is refreshed again so that it reads the new order.
        data.refresh();
        return changed;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace tq
