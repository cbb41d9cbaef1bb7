#pragma once

#include <QPoint>
#include <QProgressBar>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace tq {

// A task screen's window caption: the program title (always the English
// block's wording), "  ----  ", the screen's title word.
QString taskWindowCaption(const QString& screenTitle);
// The task screens' Tasks menu item back to the main menu, fixed in every
// language; its access letter Q stays clear of the task items beside it.
QString mainMenuItemCaption();

// The folder of the program's executable, with exactly one trailing separator.
QString appFolder();
// `folder` with one trailing separator added unless it already ends in one.
QString withTrailingSeparator(const QString& folder);

// Top-left corner that centres a window of outer size `outer` on a screen of
// size `screen`; negative where the window is the larger.
QPoint centredPosition(const QSize& screen, const QSize& outer);
// Moves the window to ((screen - outer window) / 2) on both axes; no clamping.
// From then on, whenever the shown window grows, it centres itself again on
// the screen's free area, without leaving it at the top or left.
void centreOnScreen(QWidget* window);
// Keeps the window as tall as its word-wrapped texts need at its width, also
// when they change after it is shown: Qt gives a top-level window its
// layout's minimum size, which leaves out the height that wrapped text needs.
void followWrappedText(QWidget* window);
// A task window's size: about a hundred characters of its font wide, so that
// a sentence reads on one or two lines, and as tall as its texts need
// (followWrappedText). It follows the system font and Qt's scale factor.
void sizeForReading(QWidget* window);
// Keeps the window above other windows (or no longer); position and size unchanged.
void keepOnTop(QWidget* window, bool on);

// Paints what has changed in the window now, laid out, rather than when the
// event loop comes to it: Qt posts the paint after every other event, so
// that work queued behind a change would still run before it shows.
void paintNow(QWidget* window);

// Shows or hides each of the widgets: a braced list or any range of them.
template <class Widgets = std::initializer_list<QWidget*>>
void setShown(const Widgets& widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}
// 11 = hourglass, 0 = default pointer.
void setMousePointer(QWidget* window, int pointer);

// Enter anywhere in the window presses `button` (plain windows have no
// QDialog default button). Passing null removes the default.
// The rule, for Return and keypad Enter without other modifiers: a key that
// goes to a visible, enabled push button clicks that button (the focused
// button acts as the default while it has the focus); a key that goes to a
// link (ClickLabel) is left to the link; otherwise the default
// button is clicked if it is visible and enabled; otherwise the key goes on
// to the focused control as usual. A key preview handler sees Enter first.
void setDefaultButton(QWidget* window, QAbstractButton* button);
QAbstractButton* defaultButton(QWidget* window);

// The window's key handler sees every key press before the focused control;
// returning true consumes the key.
void installKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler);

// A keyboard form shows its focus frame as soon as it appears, not only after
// the first Tab (the style draws it once the window has seen a key move the
// focus); a mouse click hides it again, as everywhere.
void showFocusFrameFromStart(QWidget* window);

// F1 alone, in any window of the program, runs `action`, except while a modal
// dialog or an open menu holds the keyboard. The program has one such action;
// `owner` tags it, so that clearing removes only the owner's own action.
void setHelpKeyAction(const void* owner, std::function<void()> action);
void clearHelpKeyAction(const void* owner);

// A progress bar whose value may exceed its maximum (shown full) without
// failing. As a countdown of `timeAllowed` ms, whose value is the time gone,
// it tells a screen reader the whole seconds left, and reports a change only
// when that number changes (or the bar runs empty or full), not at every tick.
class Gauge : public QProgressBar {
    Q_OBJECT
public:
    explicit Gauge(QWidget* parent = nullptr);
    void setGaugeValue(int value);
    int gaugeValue() const { return value_; }
    void setGaugeMax(int max);
    int gaugeMax() const { return max_; }
    void setTimeAllowed(int ms) { timeAllowed_ = ms; }
    int timeAllowed() const { return timeAllowed_; }
    int secondsLeft() const;
    // The bar as drawn: the value bounded to 0..max.
    int shownValue() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    int max_ = 100;
    int timeAllowed_ = 0;
    int shown_ = 0;            // the bar as drawn, between 0 and the maximum
};

// Whether the seconds left are said aloud as the countdown reaches them: ten
// and five, where the item allows more.
bool timeLeftIsSpoken(int secondsLeft, int secondsAllowed);

} // namespace tq
