#pragma once

#include <QLabel>

namespace tq {

// A label that reacts to a left click, for the screen's link captions.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tq
