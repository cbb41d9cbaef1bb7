// The Progress window's figures of the learner's memory: what is due now and
// in each of the next seven days, and how many items are learnt.
#include "progressscreen.h"

#include "duechart.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "results/resultsstore.h"
#include "results/schedule.h"
#include "data/dberror.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace tq {

QWidget* ProgressScreen::buildMemoryArea()
{
    ui->memoryArea = named(new QWidget, QStringLiteral("memoryArea"), true);
    auto* row = new QHBoxLayout(ui->memoryArea);
    row->setContentsMargins(0, 0, 0, 0);
    auto* figures = new QVBoxLayout;
    ui->dueNowLabel = namedLabel(QStringLiteral("dueNowLabel"), true);
    ui->dueWeekLabel = namedLabel(QStringLiteral("dueWeekLabel"), true);
    ui->learntLabel = namedLabel(QStringLiteral("learntLabel"), true);
    ui->inLearningLabel = namedLabel(QStringLiteral("inLearningLabel"), true);
    for (QLabel* figure : {ui->dueNowLabel, ui->dueWeekLabel, ui->learntLabel, ui->inLearningLabel})
        figures->addWidget(figure);
    figures->addStretch(1);
    row->addLayout(figures);

    ui->dueChart = named(new progress::DueChart, QStringLiteral("dueChart"), true);
    // Its description gives each day's figure; a screen reader reads it with the focus.
    ui->dueChart->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(ui->dueChart, 1);
    ui->nothingDueLabel = namedLabel(QStringLiteral("nothingDueLabel"), false, true);
    row->addWidget(ui->nothingDueLabel, 1, Qt::AlignTop);
    return ui->memoryArea;
}

// Read afresh at every opening; a results file that cannot be read leaves the area out.
void ProgressScreen::showMemory()
{
    const QDateTime now = ctx.services.now();
    MemoryFigures f;
    try {
        f = memoryFigures(readItemMemories(resultsStorePath(ctx.folder), ctx.state.databasePath, now),
                          now.toMSecsSinceEpoch(), Calendar::at(now));
    } catch (const DbError&) {
        ui->memoryArea->hide();
        return;
    }
    const auto figure = [this](QLabel* label, TextId text, int value) {
        label->setText(ctx.text(text) + QLatin1Char(' ') + QString::number(value));
    };
    int week = 0;
    for (int count : f.dueByDay)
        week += count;
    figure(ui->dueNowLabel, TextId::DueNowCaption, f.dueNow);
    figure(ui->dueWeekLabel, TextId::DueThisWeekCaption, week);
    figure(ui->learntLabel, TextId::ItemsLearntCaption, f.learnt);
    figure(ui->inLearningLabel, TextId::ItemsInLearningCaption, f.inLearning);

    const QLocale locale = localeOf(ctx.state.langBase);
    const QDate today = now.toLocalTime().date();
    std::vector<progress::DueBar> bars;
    QStringList spoken;
    for (int k = 0; k < int(f.dueByDay.size()); ++k) {
        const QString day =
            k == 0 ? ctx.text(TextId::Today) : locale.toString(today.addDays(k), QStringLiteral("ddd d"));
        bars.push_back({day, f.dueByDay[std::size_t(k)]});
        spoken << day + QStringLiteral(": ") + QString::number(f.dueByDay[std::size_t(k)]);
    }
    ui->dueChart->setBars(std::move(bars));
    ui->dueChart->setTitle(ctx.text(TextId::DueChartTitle));
    ui->dueChart->setAccessibleName(ctx.text(TextId::DueChartTitle));
    ui->dueChart->setAccessibleDescription(ctx.text(TextId::DueChartDescription) + QLatin1Char('\n')
                                       + spoken.join(QStringLiteral(", ")));
    // A week with nothing due says so in a line rather than an empty chart.
    ui->dueChart->setVisible(week > 0);
    ui->nothingDueLabel->setText(ctx.text(TextId::NothingDueThisWeek));
    ui->nothingDueLabel->setVisible(week == 0);
}

} // namespace tq
