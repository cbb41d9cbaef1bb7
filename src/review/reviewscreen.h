#pragma once

#include "learning/reviewsession.h"
#include "toolkit/itemview.h"
#include "toolkit/screen.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace tq {

class DbError;

// The review of the logged failed items: each one again with the old guess,
// a new try lit green or red, and the solution. Closing it deletes the items
// that Start listed to the learner, and nothing else. Only a first row that
// looks like the placeholder is one: a log made elsewhere may begin with a
// failed item.
class ReviewScreen : public Screen {
public:
    explicit ReviewScreen(AppContext& ctx);
    ~ReviewScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window (reviewscreen_window.cpp).
    QWidget* buildTopStrip();
    QWidget* buildItemArea();
    QWidget* buildButtonRow();
    void applyReviewTexts();

    // Flow (reviewscreen.cpp).
    void start();
    void answer(int k);
    void solution();
    void replayNext();
    void endOfReplay();
    void browse(ReviewSession::Browse step);
    void close();
    // Shows the session's item, place and new try.
    void refresh();
    bool tellUnreadable(const DbError& error);
    void guarded(const std::function<void()>& steps);

    // What outlives the window: the review itself.
    ReviewSession session;
    QString screenTitle;
    int shownItemSerial = 0;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui : ItemControls {
        QPushButton* startButton = nullptr;        // Start, and Restart after the end message
        QPushButton* firstButton = nullptr;
        QPushButton* previousButton = nullptr;
        QPushButton* nextButton = nullptr;         // the replay's Next, which counts the items
        QPushButton* browseNextButton = nullptr;   // the browsing strip's Next, which does not
        QPushButton* lastButton = nullptr;
        QPushButton* closeButton = nullptr;
        QPushButton* solutionButton = nullptr;
        ItemView* itemView = nullptr;              // its controls are the ItemControls
        QLabel* guessCaptionLabel = nullptr;
        QLabel* guessLabel = nullptr;              // the letter chosen in the test, "0" when none
        QLabel* newAnswerLabel = nullptr;          // hidden: the letter of the new try, as the session holds it
        QLabel* rightLetterLabel = nullptr;        // hidden: the item's right letter
        QLabel* positionLabel = nullptr;
        QLabel* positionSeparatorLabel = nullptr;
        QLabel* failedCountLabel = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
