// Every window of the program in every language, walked through the states a
// learner meets: within a window, and within each menu, an access letter
// names one control only, and no plain label shows an access-key marker.
#include "screenwalk.h"

#include "text/accesskey.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocumentFragment>
#include <map>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

// Alt+letter is ambiguous among the visible buttons and the menu bar's titles
// of one window; a menu's letters, among its visible items, enabled or not.
QString letterOf(const QString& caption)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString();
}

QStringList clashes(const std::vector<QString>& captions)
{
    std::map<QString, QStringList> byLetter;
    for (const QString& caption : captions) {
        if (!letterOf(caption).isEmpty())
            byLetter[letterOf(caption)] << caption;
    }
    QStringList out;
    for (const auto& [letter, owners] : byLetter) {
        if (owners.size() > 1)
            out << letter + ": " + owners.join(" | ");
    }
    return out;
}

QStringList windowClashes(QWidget* window)
{
    std::vector<QString> captions;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->isVisible())
            captions.push_back(b->text());
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->isVisible())
                captions.push_back(a->text());
        }
    }
    return clashes(captions);
}

QStringList menuClashes(QWidget* window)
{
    QStringList out;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        std::vector<QString> captions;
        for (QAction* a : menu->actions()) {
            if (a->isVisible() && !a->isSeparator())
                captions.push_back(a->text());
        }
        for (const QString& clash : clashes(captions))
            out << withoutAccessKey(menu->title()) + " menu, " + clash;
    }
    return out;
}

} // namespace

class TestAccessLetters : public QObject {
    Q_OBJECT

private slots:
    void accessLettersAreUnique_data() { testing::everyWindowInEveryLanguage(); }
    void accessLettersAreUnique();
    void labelsShowNoAccessMarker_data() { testing::everyWindowInEveryLanguage(); }
    void labelsShowNoAccessMarker();
};

void TestAccessLetters::accessLettersAreUnique()
{
    QFETCH(int, langBase);
    QFETCH(QString, screen);

    ProgramHarness h(langBase, fixture::items(3), testing::reviewableFailures());
    std::map<QString, QString> found;   // each clash and the first state it shows in
    testing::walk(h, screen, [&found](QWidget* window, const QString& state) {
        for (const QString& clash : windowClashes(window) + menuClashes(window))
            found.emplace(clash, state);
    });
    QStringList report;
    for (const auto& [clash, state] : found)
        report << clash + " (" + state + ")";
    QVERIFY2(report.isEmpty(), qPrintable(report.join("\n")));
}

void TestAccessLetters::labelsShowNoAccessMarker()
{
    QFETCH(int, langBase);
    QFETCH(QString, screen);

    ProgramHarness h(langBase, fixture::items(3), testing::reviewableFailures());
    QStringList found;
    testing::walk(h, screen, [&found](QWidget* window, const QString& state) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Rich text spells its own characters as entities: what counts is what it shows.
            const QString shown = label->textFormat() == Qt::RichText
                                      ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                      : label->text();
            if (label->isVisible() && shown.contains('&'))
                found << label->objectName() + ": " + label->text() + " (" + state + ")";
        }
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
}

QTEST_MAIN(TestAccessLetters)
#include "tst_accessletters.moc"
