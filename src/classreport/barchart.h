#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace tq::classreport {

// Bars with their labels under them and their values on top, for the
// class's spread and its topics. What it shows, a screen reader reads in
// the table beside it; the chart itself takes no focus.
class BarChart : public QWidget {
public:
    explicit BarChart(QWidget* parent = nullptr);
    // `values` beside `labels`; `top` is the value of a full bar.
    void setBars(const QStringList& labels, const std::vector<double>& values, double top);
    QSize sizeHint() const override { return {420, 220}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList labels_;
    std::vector<double> values_;
    double top_ = 1;
};

} // namespace tq::classreport
