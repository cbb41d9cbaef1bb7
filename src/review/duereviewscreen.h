#pragma once

#include "learning/duesession.h"
#include "toolkit/itemview.h"
#include "toolkit/screen.h"

#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace tq {

class DbError;

// The due review, the main menu's Review task: the items whose time has come,
// most overdue first, each with its four letters, a try lit green or red at
// once, and the solution. Every first try is remembered at once. Opened with
// nothing due, it says so and closes again.
class DueReviewScreen : public Screen {
public:
    explicit DueReviewScreen(AppContext& ctx);
    ~DueReviewScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window (duereviewscreen_window.cpp).
    QWidget* buildTopStrip();
    QWidget* buildItemArea();
    QWidget* buildButtonRow();
    void applyDueReviewTexts();

    // Flow (duereviewscreen.cpp).
    bool openSession();
    void answer(int k);
    void solution();
    void next();
    void endOfReview();
    // How the review went and what waits, in words.
    QString summaryText() const;
    void close();
    // Shows the session's item, place and try.
    void refresh();
    void guarded(const std::function<void()>& steps);

    // What outlives the window: the review itself.
    DueSession session;
    QString screenTitle;
    int shownItemSerial = 0;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui : ItemControls {
        QPushButton* nextButton = nullptr;
        QPushButton* solutionButton = nullptr;
        QPushButton* closeButton = nullptr;
        ItemView* itemView = nullptr;              // its controls are the ItemControls
        QLabel* positionLabel = nullptr;
        QLabel* positionSeparatorLabel = nullptr;
        QLabel* dueCountLabel = nullptr;
        NoticeLabel* summaryLabel = nullptr;       // in the item's place once the last item is past
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
