// Window sizes that follow the text: the system font, Qt's scale factor and
// word-wrapped labels whose height depends on the window's width.
#include "windowutil.h"

#include "attached.h"

#include <QEvent>
#include <QMainWindow>
#include <QWidget>

namespace tq {

namespace {

// Widgets whose height depends on their width, such as word-wrapped labels, answer heightForWidth;
// other widgets give the height of their minimum size hint.
int heightAtWidth(const QWidget* widget, int width)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->minimumSizeHint().height();
}

// The height the window's contents need at its present width.
int neededHeight(const QWidget* window)
{
    // A main window is measured as its central widget plus its menu bar, both at the window's
    // width; any other window, or one without a central widget, is measured as a whole.
    const auto* main = qobject_cast<const QMainWindow*>(window);
    if (!main || !main->centralWidget())
        return heightAtWidth(window, window->width());
    const QWidget* bar = main->menuWidget();
    return heightAtWidth(main->centralWidget(), window->width())
           + (bar ? heightAtWidth(bar, window->width()) : 0);
}

// Parented to the window, so attachedHelper finds it and it is deleted with the window; each
// layout request or resize refits the minimum height.
class WrappedTextFollower : public QObject {
public:
    explicit WrappedTextFollower(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

    void fit()
    {
        const int needed = neededHeight(window_);
        // Only a changed, positive height is set.
        if (needed > 0 && needed != window_->minimumHeight())
            window_->setMinimumHeight(needed);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

// Attaches at most one follower to a window and fits it at once.
void followWrappedText(QWidget* window)
{
    if (!attachedHelper<WrappedTextFollower>(window))
        (new WrappedTextFollower(window))->fit();
}

void sizeForReading(QWidget* window)
{
    // A hundred average character widths: at 7 px a character this is 700 px, or the minimum size
    // hint's width if that is wider.
    const int readingWidth = window->fontMetrics().averageCharWidth() * 100;
    window->resize(qMax(readingWidth, window->minimumSizeHint().width()), window->height());
    followWrappedText(window);
    // The height is measured at the width just set; the follower only raises the minimum height,
    // so the window itself is resized here.
    window->resize(window->width(), neededHeight(window));
}

} // namespace tq
