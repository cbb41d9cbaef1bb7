#pragma once

#include "accessibility.h"
#include "learnersettings.h"
#include "text/textid.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tq {

// The answer (0..3 for A..D) that a typed key selects on a task screen: only
// the plain lower-case letters a to d; everything else belongs to the
// focused control.
std::optional<int> answerForKey(const QString& text, Qt::KeyboardModifiers modifiers);

// The colours of the focused answer's letter and filler on a window of the
// colour `window`: the fill stands out 3:1 from the window, the words 4.5:1 from the fill.
struct FocusFill {
    QColor background;
    QColor text;
};
FocusFill focusFillOn(const QColor& window);

// The controls of one item on a task screen, each named as its objectName.
// A screen that derives from this struct reaches them by name.
struct ItemControls {
    QLabel* itemNumberLabel = nullptr;         // "3" in front of the sentence
    QLabel* itemDotLabel = nullptr;            // "."
    QLabel* sentenceLabel = nullptr;
    std::array<QLabel*, 4> letterLabels{};     // letterLabelA .. letterLabelD
    std::array<QLabel*, 4> fillerLabels{};     // fillerLabelA .. fillerLabelD
    QFrame* answerFrame = nullptr;             // the answer buttons with their letters and fillers
    QButtonGroup* answerGroup = nullptr;
    std::array<QRadioButton*, 4> answerButtons{};   // answerButtonA .. answerButtonD
    QRadioButton* noAnswerButton = nullptr;    // never shown; selecting it clears the answer
    // The feedback row; null on a screen without one. The boxes are notice labels.
    QLabel* rightBox = nullptr;
    QLabel* wrongBox = nullptr;
    QLabel* solutionLetterLabel = nullptr;
    QLabel* solutionSentenceLabel = nullptr;
    QLabel* explanationLabel = nullptr;        // why the right filler is right, under the solution
};

// One item as the Practice, Test and review screens show it: the number and
// the sentence; A above B on the left, C above D on the right, each answer
// button in line with the letter and the filler it chooses; optionally the
// green or red box and the solution below, and under them the explanation.
// Everything starts hidden but the view itself; places for the box, the
// solution and the longest explanation are kept while they are hidden, so
// nothing moves when they appear.
//
// For a screen reader each answer button is named by its letter and filler
// ("A: to wait"), the boxes by the word right or wrong and spoken when they
// appear, and a new item is spoken with its fillers.
class ItemView : public QWidget, public ItemControls {
    Q_OBJECT
public:
    enum class Feedback { Omitted, Included };
    explicit ItemView(Feedback feedback, QWidget* parent = nullptr);

    // The localized words: `text` gives a text of the working language.
    void applyTexts(const std::function<QString(TextId)>& text);
    // Puts a screen's own widget on a line of its own above the feedback row.
    void putAboveFeedbackRow(QWidget* widget);
    // Shown labels read after the item when it is spoken ("Your guess was: B").
    void announceAlso(std::initializer_list<QLabel*> labels);

    // After the item's texts changed: names the answer buttons anew and speaks
    // the item once the current handler is done (several changes, one item).
    void itemChanged();
    void clearAnswer();
    // Lights the right or the wrong box, the other goes out; spoken at once.
    void showVerdict(bool right);
    // Shows the solution letter and sentence and speaks them; with the
    // explanation, that too, in the same breath.
    void showSolution(bool withExplanation = false);
    // The explanation to show under the solution; cut where it is longer
    // than the place kept for it.
    void setExplanation(const QString& text);
    // Shows the explanation and speaks it (after the right letter).
    void showExplanation();
    // Shows a wrong filler's note in the explanation's place and speaks it
    // (after the wrong letter's box); nothing for an empty note.
    void showNote(const QString& note);
    // After a redraw: the explanation, else the note, else nothing, unspoken.
    void keepTeachingLine(bool explanation, const QString& note);
    void announce(const QString& text);
    // Spoken at the head of the next notice ("Time is up", then the next
    // item), so that a quick notice after it does not rename it before a
    // screen reader has read it; alone, when no notice follows in this handler.
    void announceWithNext(const QString& lead);

    // Reads aloud through `speech`, always in English, as `settings` ask (both
    // live for the whole run): the loudspeaker button beside the sentence and
    // F2 read the sentence with its gap as "blank", or once a right answer or
    // the solution has shown it, the right sentence and the explanation shown;
    // with speakByItself, the right sentence as soon as it is shown. Without
    // an engine the button is greyed and says why. A screen without feedback
    // (a running Test) never reads aloud.
    void enableSpeech(Speech& speech, const LearnerSettings& settings);
    void readAloud();

signals:
    void answerClicked(int option);   // 0..3 for A..D, by mouse or keyboard

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFeedbackRow();
    QString itemText() const;
    void speakItem();
    void speakRightSentence(bool withExplanation, bool afterNotice);
    void say(const QStringList& parts, bool afterNotice);

    QHBoxLayout* feedbackRow = nullptr;
    QVBoxLayout* feedbackArea = nullptr;
    Announcer* announcer = nullptr;
    std::vector<QLabel*> alsoAnnounced;
    QString solutionWord;
    QString explanationText;
    QString pendingLead;
    bool itemSpeechPending = false;
    QPushButton* readAloudButton = nullptr;
    Speech* speech = nullptr;
    const LearnerSettings* speechSettings = nullptr;
    bool rightSentenceShown = false;
};

} // namespace tq
