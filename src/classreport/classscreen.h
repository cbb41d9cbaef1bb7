#pragma once

#include "toolkit/screen.h"
#include "text/textid.h"

#include "results/classreport.h"
#include "results/classtables.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;

namespace tq {

namespace classreport {
class BarChart;
}

// The class report window: the learners, topics and items of a class from
// the files its learners handed in (results/classreport.h), with charts and
// their figures as tables, and the report as CSV, a grade sheet, a PDF, and
// a practice bank of the items that need work. The files are read on a
// thread of their own: the window answers and can be closed meanwhile.
class ClassScreen : public Screen {
public:
    explicit ClassScreen(AppContext& ctx);
    ~ClassScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    QWidget* buildTabs();
    QWidget* buildCharts();
    QWidget* buildButtonRow();
    void applyTexts();
    void startReading(const QStringList& paths);
    void showProgress(int done, int total);
    void showReport();
    void fillTable(QTableWidget* table, const ClassTable& rows, const std::vector<int>& numericColumns);
    void showLearner(int row);
    void showItem(int row);
    void saveCsv();
    void saveGradeSheet();
    void savePdf();
    void makePracticeBank();
    void tell(const QString& text, int style);
    ClassWords words() const;
    QString text(TextId id) const;

    std::shared_ptr<std::atomic_bool> cancel_;
    QThread* reader_ = nullptr;
    std::shared_ptr<ClassFiles> files_;
    ClassReport report_;
    ItemIdentities ids_;
    std::vector<QuestionRecord> bank_;

    struct Ui {
        QLabel* summaryLabel = nullptr;
        QLabel* leftOutLabel = nullptr;
        QProgressBar* readingBar = nullptr;
        QTabWidget* tabs = nullptr;
        QTableWidget* learnersTable = nullptr;
        QTableWidget* topicsTable = nullptr;
        QTableWidget* itemsTable = nullptr;
        classreport::BarChart* spreadChart = nullptr;
        QTableWidget* spreadTable = nullptr;
        classreport::BarChart* topicsChart = nullptr;
        QTableWidget* topicsChartTable = nullptr;
        QLabel* spreadLabel = nullptr;
        QLabel* topicsChartLabel = nullptr;
        QPushButton* saveCsvButton = nullptr;
        QPushButton* saveGradesButton = nullptr;
        QPushButton* savePdfButton = nullptr;
        QPushButton* practiceBankButton = nullptr;
        QPushButton* closeButton = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
