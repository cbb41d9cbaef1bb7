#pragma once

#include <QList>
#include <QPen>
#include <QPointF>
#include <QWidget>
#include <vector>

namespace tq::progress {

// What the score chart plots: a point per test, x the test's number from 1,
// y its percent (score) or the average of the last five up to it (average),
// kept within 0..100 whatever the counts behind it.
struct ScoreLines {
    QList<QPointF> score;
    QList<QPointF> average;
};

ScoreLines scoreLines(const std::vector<double>& percents, const std::vector<double>& averages);

// The tests in order along the bottom, 0 to 100 % up the side: the scores
// as a solid line with a dot at each test, their average as a dashed line,
// and a legend that names both. Painted in the widget's own font, so it
// grows with the system font and Qt's scale factor.
class ScoreChart : public QWidget {
public:
    enum Line { Score, Average };

    explicit ScoreChart(QWidget* parent = nullptr);

    void setLines(ScoreLines lines);
    // The legend's names of the lines and the axes' titles.
    void setTexts(const QString& scoreName, const QString& averageName, const QString& testAxisTitle,
                  const QString& percentAxisTitle);

    QList<QPointF> points(Line line) const { return line == Score ? lines_.score : lines_.average; }
    // What each line is painted with, on a plot of plotColour().
    static QPen pen(Line line);
    static QColor plotColour();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Legend {
        int rows = 1;
        int entryWidth[2] = {0, 0};
    };
    Legend legendAt(int width) const;
    int sampleWidth() const;
    int dotRadius() const;
    int heightAround(int width) const;
    void paintLegend(QPainter& painter, const QRect& area, const Legend& legend) const;

    ScoreLines lines_;
    QString names_[2];
    QString testAxisTitle_;
    QString percentAxisTitle_;
};

} // namespace tq::progress
