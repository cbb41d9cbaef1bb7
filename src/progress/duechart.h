#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace tq::progress {

// One bar of the due chart: a day's name under it and the items due that day.
struct DueBar {
    QString day;
    int count = 0;
};

// The items due for review on each of the next days as bars, today first,
// under a title, with the counts up the side. Painted in the widget's own
// font, so it grows with the system font and Qt's scale factor.
class DueChart : public QWidget {
public:
    explicit DueChart(QWidget* parent = nullptr);

    void setBars(std::vector<DueBar> bars);
    void setTitle(const QString& title);

    const std::vector<DueBar>& bars() const { return bars_; }
    // What the bars are painted with, on a plot of plotColour().
    static QColor barColour();
    static QColor plotColour();
    // The top of the count axis: four steps of whole items.
    int axisTop() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont titleFont() const;
    int labelAreaWidth() const;
    int widestDay() const;
    int heightAround() const;

    std::vector<DueBar> bars_;
    QString title_;
};

} // namespace tq::progress
