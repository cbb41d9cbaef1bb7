#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <utility>
#include <vector>

class QTextLayout;

namespace tq {

// A label for a teacher's text that wraps at word boundaries and, where one
// word is wider than the label, anywhere inside it, so that no word can widen
// a window past the screen. Plain text only; a label given rich text or a
// buddy draws as any QLabel does.
class WrappingLabel : public QLabel {
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool wrapsItself() const;
    // The width the text has inside the label's frame and margins.
    int textWidth(int width) const;
    int frameExtent() const;
    // Lays the text out in lines of `width` pixels; returns their height.
    int layOut(QTextLayout& layout, int width) const;
    // The height of the text at `width` pixels, laid out once per text, font and width.
    int textHeight(int width) const;

    // A layout asks for the height at a few widths, many times over, each
    // time the window is laid out (a verdict shown, a box hidden): shaping
    // the text afresh each time cost more than the rest of a key.
    struct Measured {
        QString text;
        QFont font;
        std::vector<std::pair<int, int>> heights;   // width, height
    };
    mutable Measured measured_;
};

} // namespace tq
