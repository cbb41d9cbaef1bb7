#pragma once

#include <QLabel>

namespace tq {

// A label that acts as a link or a clickable picture: a left-button release
// inside it emits clicked(). No action may need the mouse: Tab reaches the
// label, a frame shows that it has the focus, and Enter or Space click it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
    // As a click does: a screen reader's press action comes here.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tq
