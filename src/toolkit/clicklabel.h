#pragma once

#include <QLabel>

namespace tq {

// A label that acts as a link or a clickable picture: a left-button release
// inside it emits clicked().
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tq
