#pragma once

#include "toolkit/itemview.h"
#include "toolkit/screen.h"

#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

namespace tq {

class BoundSource;
class DbError;

// The review of the failed items in hiba1: each one again with the old guess,
// a new try lit green or red, and the solution. Closing it deletes the items
// that Start listed to the learner, and nothing else. Only a first row that
// looks like the placeholder is one: a hiba1 made elsewhere may begin with a
// failed item.
class ReviewScreen : public Screen, private ItemControls {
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
    void first();
    void previous();
    void next();
    void last();
    void moved();
    void close();
    void showPosition();
    void listFailedItems();
    void clearListedItems();
    bool tellUnreadable(const DbError& error);
    void guarded(const std::function<void()>& steps);
    void clearAnswer();
    bool pastEnd() const;

    // Screen variables: they live for the run.
    int rowCount = 0;
    int firstItemRow = 1;        // record position of the first failed item: 0 without a placeholder
    bool closeHandledItems = false;   // Close deleted what the screen listed, or told why not
    QString screenTitle;
    // The hiba1 rows that Start listed and Close has not yet deleted.
    QList<qint64> listedRows;

    // Controls, made afresh at every opening.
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
    QLabel* newAnswerLabel = nullptr;          // hidden: the letter of the new try
    QLabel* rightLetterLabel = nullptr;        // hidden: what the new try is compared with
    QLabel* positionLabel = nullptr;
    QLabel* positionSeparatorLabel = nullptr;
    QLabel* failedCountLabel = nullptr;
    BoundSource* failedItemsSource = nullptr;
};

} // namespace tq
