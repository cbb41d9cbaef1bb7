// The main menu's learner: who is learning, the Learner menu (switch, add,
// rename, remove, bring back, hand in), and who the program starts as.
#include "shellharness.h"

#include "shell/datafolder.h"
#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"
#include "results/schedule.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

// Fixed time used both to date Anna's saved answers and as services.clock, so the due count and
// the hand-in's made time come out the same on every run.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

// Anna, who has three items due, and Ben, who has none, on one bank; Anna learning.
struct TwoLearners : ShellHarness {
    // Builds a ten-item bank, creates Anna and Ben, then saves Anna's answers to items 1 to 3. The
    // context is pointed at Anna, so the menu opens as her. langBase goes straight to ShellHarness
    // and picks the language the menu texts are expected in.
    explicit TwoLearners(int langBase = 16) : ShellHarness(langBase)
    {
        files.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(10));
        // data keeps a trailing slash, and learner paths are built by appending to it;
        // switchingShowsOnlyTheLearnersOwn compares ben.folder + "en_data1.mdb" directly.
        data = files.dir() + QLatin1Char('/');
        // Dereferenced without a check, so the fixture expects firstLearner to give a learner back
        // for a fresh folder.
        anna = *firstLearner(data, QStringLiteral("Anna"));
        // Ben's record comes back through the out-pointer into the ben member.
        addLearner(data, QStringLiteral("Ben"), &ben);
        // Items 1, 2 and 3 get guess B at kNow minus 599, 598 and 597 seconds. Only Anna's results
        // store is written, so Ben has nothing due.
        for (int number : {1, 2, 3}) {
            AnswerRecord a;
            a.answered = kNow.addSecs(-600 + number);
            a.databaseFile = QStringLiteral("en_data1.mdb");
            a.number = number;
            a.guess = QStringLiteral("B");
            saveAnswer(resultsStorePath(anna.folder), a);
        }
        // The menu computes the due count against this clock, so it must be kNow for Anna's three
        // answers to count as due.
        services.clock = kNow;
        ctx.dataFolder = data;
        ctx.folder = anna.folder;
        // learnerId and learnerName make Anna the learner in force when the menu first opens; the
        // learner label is built from learnerName.
        ctx.state.learnerId = anna.id;
        ctx.state.learnerName = anna.name;
    }
    // Shows MainMenu through the screen manager and returns its window, which is null if it did
    // not load; every caller checks it with QVERIFY.
    QWidget* openMenu()
    {
        ctx.screens.show(QStringLiteral("MainMenu"));
        return window("MainMenu");
    }
    QString label(const char* name) const { return control<QLabel>("MainMenu", name)->text(); }
    QAction* action(const char* name) const { return control<QAction>("MainMenu", name); }
    // Names in the order listLearners returns them. The tests expect that order to be by name, for
    // example Anna, Ben, Zoé Núñez.
    QStringList names() const
    {
        QStringList out;
        for (const Learner& l : listLearners(data))
            out << l.name;
        return out;
    }

    QString data;
    Learner anna;
    Learner ben;
};

} // namespace

// Qt Test runs each slot once; a slot with a _data twin runs once per row added in it.
class LearnerMenuTest : public QObject {
    Q_OBJECT
private slots:
    void menuSaysWhoIsLearning_data();
    void menuSaysWhoIsLearning();
    void switchingShowsOnlyTheLearnersOwn();
    void changes_data();
    void changes();
    void handInFromTheMenu();
    void oneRecordWithoutLearners();
    void startsAs_data();
    void startsAs();
};

// Each row pairs a langBase with the learner label and hand-in caption expected in that language;
// the ampersand marks the access key.
void LearnerMenuTest::menuSaysWhoIsLearning_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("handIn");

    QTest::addRow("English") << 16 << "Learner: Anna" << "&Hand in my results...";
    QTest::addRow("Hungarian") << 116 << QString::fromUtf8("Tanuló: Anna") << QString::fromUtf8("&Eredményeim beadása...");
    QTest::addRow("Spanish") << 216 << "Alumno: Anna" << "&Entregar mis resultados...";
    // The French label has a no-break space before the colon, so a plain space here would fail the
    // comparison.
    QTest::addRow("French") << 316 << QString::fromUtf8("Élève\u00a0: Anna") << QString::fromUtf8("Remettre &mes résultats...");
}

// With two learners and none removed, switching is enabled and restoring is not. Opening the menu
// must show no message.
void LearnerMenuTest::menuSaysWhoIsLearning()
{
    QFETCH(int, langBase);
    QFETCH(QString, label);
    QFETCH(QString, handIn);
    TwoLearners h(langBase);
    QVERIFY(h.openMenu());
    QCOMPARE(h.label("learnerLabel"), label);
    QVERIFY(h.control<QLabel>("MainMenu", "learnerLabel")->isVisible());
    QCOMPARE(h.action("handInAction")->text(), handIn);
    QVERIFY(h.action("switchLearnerAction")->isEnabled());
    QVERIFY(!h.action("restoreLearnerAction")->isEnabled());
    QVERIFY(h.services.messages.empty());
}

// The due count, the database file and the record behind every task follow the learner.
void LearnerMenuTest::switchingShowsOnlyTheLearnersOwn()
{
    TwoLearners h;
    QVERIFY(h.openMenu());
    // Anna's three saved answers fill the ManyDue text with 3.
    QCOMPARE(h.label("dueCountLabel"), h.ctx.text(TextId::ManyDue).arg(3));

    // The queued index answers the switch dialog. Index 1 is Ben because the choices come sorted
    // by name.
    h.services.queueChoice(1);   // Ben, second by name
    h.action("switchLearnerAction")->trigger();
    QCOMPARE(h.services.choiceRequests.back().choices, (QStringList{"Anna", "Ben"}));
    // current 0 shows that the dialog preselects the learner now in force.
    QCOMPARE(h.services.choiceRequests.back().current, 0);
    QCOMPARE(h.label("learnerLabel"), QStringLiteral("Learner: Ben"));
    QCOMPARE(h.label("dueCountLabel"), h.ctx.text(TextId::NoneDue));
    // Switching must move the context folder, the database path into Ben's own folder, and the
    // stored active learner together.
    QCOMPARE(h.ctx.folder, h.ben.folder);
    QCOMPARE(h.ctx.state.databasePath, h.ben.folder + "en_data1.mdb");
    QCOMPARE(activeLearner(h.data)->id, h.ben.id);

    // Switching back gives 3 again, so the count is read from the folder of whoever is learning.
    h.services.queueChoice(0);
    h.action("switchLearnerAction")->trigger();
    QCOMPARE(h.label("learnerLabel"), QStringLiteral("Learner: Anna"));
    QCOMPARE(h.label("dueCountLabel"), h.ctx.text(TextId::ManyDue).arg(3));
}

// Each row runs one Learner menu action against the two-learner fixture. It gives the queued input
// and choice answers, the one TextId told, and who is learning and who exists afterwards.
void LearnerMenuTest::changes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("typed");      // input box answers
    QTest::addColumn<QList<int>>("chosen");      // choice box answers; -1 is Cancel
    QTest::addColumn<int>("told");               // the text of the one message, -1 none
    QTest::addColumn<QString>("learner");        // who is learning afterwards
    QTest::addColumn<QStringList>("learners");

    const QStringList both = {"Anna", "Ben"};
    const int none = -1;
    // Leading and trailing spaces are typed in, but the learner is stored and shown trimmed.
    QTest::addRow("add") << "addLearnerAction" << QStringList{QString::fromUtf8("  Zoé Núñez ")} << QList<int>{}
                         << none << QString::fromUtf8("Zoé Núñez")
                         << QStringList{"Anna", "Ben", QString::fromUtf8("Zoé Núñez")};
    // An empty typed list queues no input, and the row expects that to behave as Cancel: nothing
    // changes.
    QTest::addRow("add, Cancel") << "addLearnerAction" << QStringList{} << QList<int>{} << none << "Anna" << both;
    QTest::addRow("add only spaces") << "addLearnerAction" << QStringList{"   "} << QList<int>{}
                                     << int(TextId::LearnerNameInvalid) << "Anna" << both;
    // A 65-character name is refused; startsAs_data refuses the same length from the command line.
    QTest::addRow("add a name too long") << "addLearnerAction" << QStringList{QString(65, 'z')} << QList<int>{}
                                         << int(TextId::LearnerNameInvalid) << "Anna" << both;
    // Lower-case ben clashes with Ben, so taken names are compared regardless of case.
    QTest::addRow("add a taken name") << "addLearnerAction" << QStringList{"ben"} << QList<int>{}
                                      << int(TextId::LearnerNameTaken) << "Anna" << both;
    QTest::addRow("rename") << "renameLearnerAction" << QStringList{"Anna K."} << QList<int>{} << none << "Anna K."
                            << QStringList{"Anna K.", "Ben"};
    // The first choice picks whom to remove by list position; the second answers the confirmation,
    // where 0 keeps and 1 removes.
    QTest::addRow("remove, then keep") << "removeLearnerAction" << QStringList{} << QList<int>{1, 0} << none
                                       << "Anna" << both;
    QTest::addRow("remove, Cancel") << "removeLearnerAction" << QStringList{} << QList<int>{-1} << none << "Anna"
                                    << both;
    QTest::addRow("remove another") << "removeLearnerAction" << QStringList{} << QList<int>{1, 1} << none << "Anna"
                                    << QStringList{"Anna"};
    // Removing the learner in force hands the menu to the one who is left.
    QTest::addRow("remove oneself") << "removeLearnerAction" << QStringList{} << QList<int>{0, 1} << none << "Ben"
                                    << QStringList{"Ben"};
}

// All answers are queued before the action fires once; the dialogs use them up in the order they
// are asked.
void LearnerMenuTest::changes()
{
    QFETCH(QString, action);
    QFETCH(QStringList, typed);
    QFETCH(QList<int>, chosen);
    QFETCH(int, told);
    QFETCH(QString, learner);
    QFETCH(QStringList, learners);

    TwoLearners h;
    QVERIFY(h.openMenu());
    for (const QString& text : typed)
        h.services.queueInput(text);
    for (int choice : chosen)
        h.services.queueChoice(choice < 0 ? std::nullopt : std::optional<int>(choice));
    // Action names are ASCII object names, so converting them with toLatin1 loses nothing.
    h.action(action.toLatin1())->trigger();

    // told of -1 means no message at all; otherwise exactly that one text.
    QCOMPARE(h.textsTold(), told < 0 ? QList<TextId>{} : QList<TextId>{TextId(told)});
    QCOMPARE(h.ctx.state.learnerName, learner);
    QCOMPARE(h.label("learnerLabel"), QStringLiteral("Learner: ") + learner);
    QCOMPARE(h.names(), learners);
    // Switching and removing both need someone else to switch to or to keep, so each is enabled
    // only with more than one learner.
    QCOMPARE(h.action("switchLearnerAction")->isEnabled(), learners.size() > 1);
    QCOMPARE(h.action("removeLearnerAction")->isEnabled(), learners.size() > 1);
    // A removed learner waits to be brought back, and comes back whole.
    const std::vector<Learner> removed = listRemovedLearners(h.data);
    // Restore is enabled exactly when someone waits in the removed list.
    QCOMPARE(h.action("restoreLearnerAction")->isEnabled(), !removed.empty());
    if (!removed.empty()) {
        // The last choice dialog is the removal confirmation. Its prompt must name the folder
        // where the removed learner waits, in native separators.
        QVERIFY(h.services.choiceRequests.back().prompt.contains(
            QDir::toNativeSeparators(removedLearnersFolder(h.data) + removed.front().id)));
        // Restoring the first removed learner brings back both names and empties the removed list.
        // Anna's three due items survive, so her results come back with her.
        h.services.queueChoice(0);
        h.action("restoreLearnerAction")->trigger();
        QCOMPARE(h.names(), (QStringList{"Anna", "Ben"}));
        QVERIFY(!h.action("restoreLearnerAction")->isEnabled());
        QCOMPARE(*dueItemCount(resultsStorePath(h.anna.folder), h.anna.folder + "en_data1.mdb", kNow), 3);
    }
}

// The save dialog must suggest a file named after the learner and kNow's day. Saving there tells
// HandInDone, and readHandIn must read back Anna's id and kNow.
void LearnerMenuTest::handInFromTheMenu()
{
    TwoLearners h;
    h.ctx.state.learnerName = h.anna.name;
    QVERIFY(h.openMenu());
    const QString out = h.data + QString::fromUtf8("Anna 2026-12-14.tqresults");
    // The queued file choice pairs the path with file type index 0.
    h.services.queueFile({out, 0});
    h.action("handInAction")->trigger();

    QCOMPARE(QFileInfo(h.services.fileRequests.back().suggestedName).fileName(),
             QStringLiteral("Anna 2026-12-14.tqresults"));
    QCOMPARE(h.services.fileRequests.back().fileTypes, QStringList{"Results to hand in (*.tqresults)"});
    QCOMPARE(h.textsTold(), QList<TextId>{TextId::HandInDone});
    const std::optional<HandIn> handIn = readHandIn(out);
    QVERIFY(handIn);
    QCOMPARE(handIn->learnerId, h.anna.id);
    QCOMPARE(handIn->made, kNow);

    // A file that cannot be written is told, and nothing is left.
    const QString nowhere = h.data + "no such folder/anna.tqresults";
    h.services.queueFile({nowhere, 0});
    h.action("handInAction")->trigger();
    QCOMPARE(h.textsTold().back(), TextId::HandInFailed);
    QVERIFY(!QFileInfo::exists(nowhere));
}

// Without a learners' folder (the shipped files in use) the menu is as before.
void LearnerMenuTest::oneRecordWithoutLearners()
{
    // A bare ShellHarness sets up no learners. The label and the whole Learner menu are then
    // hidden, not merely disabled.
    ShellHarness h;
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QVERIFY(!h.control<QLabel>("MainMenu", "learnerLabel")->isVisible());
    QVERIFY(!h.control<QMenu>("MainMenu", "learnerMenu")->menuAction()->isVisible());
}

// Rows start either from a data folder without learners or from one holding Anna and Ben with Ben
// active. count is the number of learners afterwards.
void LearnerMenuTest::startsAs_data()
{
    QTest::addColumn<bool>("learnersBefore");
    QTest::addColumn<QVariant>("wanted");   // --learner; null when not given
    QTest::addColumn<QString>("learner");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nameProblem");

    // With no learners and no --learner, the one learner is named from the third argument of
    // prepareLearner.
    QTest::addRow("first start") << false << QVariant() << "Kim Account" << 1 << false;
    QTest::addRow("first start with --learner") << false << QVariant(QString::fromUtf8("Éva")) << QString::fromUtf8("Éva")
                                                << 1 << false;
    QTest::addRow("the last learner") << true << QVariant() << "Ben" << 2 << false;
    // An existing name matches regardless of case and keeps its stored spelling, so nobody is
    // added.
    QTest::addRow("--learner, another case") << true << QVariant("ANNA") << "Anna" << 2 << false;
    // An unknown name creates a third learner.
    QTest::addRow("--learner, new") << true << QVariant(QString::fromUtf8("Zoé")) << QString::fromUtf8("Zoé") << 3
                                    << false;
    // Empty and 65-character names set nameProblem, start no learner and add none.
    QTest::addRow("--learner, empty") << true << QVariant(QString("")) << "" << 2 << true;
    QTest::addRow("--learner, too long") << true << QVariant(QString(65, 'a')) << "" << 2 << true;
}

// Calls shell::prepareLearner directly on a fixture folder, with no menu involved, and checks whom
// it starts, how many learners exist, and who is recorded as active.
void LearnerMenuTest::startsAs()
{
    QFETCH(bool, learnersBefore);
    QFETCH(QVariant, wanted);
    QFETCH(QString, learner);
    QFETCH(int, count);
    QFETCH(bool, nameProblem);

    fixture::Fixture fx;
    fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(5));
    shell::PreparedDataFolder prepared;
    prepared.folder = fx.dir() + QLatin1Char('/');
    if (learnersBefore) {
        QVERIFY(firstLearner(prepared.folder, QStringLiteral("Anna")));
        Learner ben;
        QCOMPARE(addLearner(prepared.folder, QStringLiteral("Ben"), &ben), LearnerChange::Done);
        // Ben is made active, so the "last learner" row shows that the active learner is reused
        // rather than the first one created.
        QVERIFY(setActiveLearner(prepared.folder, ben.id));
    }
    // A null QVariant becomes nullopt, which the rows use for a start without --learner.
    const shell::PreparedLearner started = shell::prepareLearner(
        prepared, wanted.isNull() ? std::nullopt : std::optional<QString>(wanted.toString()),
        QStringLiteral("Kim Account"), [] { return 0.5; });
    QCOMPARE(!started.nameProblem.isEmpty(), nameProblem);
    QCOMPARE(started.learner ? started.learner->name : QString(), learner);
    QCOMPARE(int(listLearners(prepared.folder).size()), count);
    // Whoever is started must also be the one recorded as active in the folder.
    if (started.learner)
        QCOMPARE(activeLearner(prepared.folder)->id, started.learner->id);
}

QTEST_MAIN(LearnerMenuTest)
#include "tst_learnermenu.moc"
