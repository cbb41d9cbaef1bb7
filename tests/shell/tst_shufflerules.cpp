// The main menu's order change on the shipped bank keeps the bank's own rules,
// as the bank tool's validate checks them; and Enter right after it opens the
// chosen task, as everywhere on the main menu.
#include "shellharness.h"

#include "dbtool.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTextStream>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

const QString kFile = QStringLiteral("en_data1.mdb");

// A copy of the shipped bank in the harness's program folder.
QString shippedBankIn(const ShellHarness& h)
{
    const QString path = h.files.path(kFile);
    QFile::copy(QStringLiteral(TQ_BANK_FILE), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// tetraquiz-db validate on the file: its exit status, and what it reported.
std::pair<int, QString> validate(const QString& path)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    const int status = bank::runDbTool({QStringLiteral("validate"), path}, o, e);
    o.flush();
    e.flush();
    return {status, out + err};
}

} // namespace

class ShuffleRulesTest : public QObject {
    Q_OBJECT
private slots:
    void validatePassesAfterTheLink_data();
    void validatePassesAfterTheLink();
    void enterAfterTheLinkOpensTheChosenTask_data();
    void enterAfterTheLinkOpensTheChosenTask();
};

void ShuffleRulesTest::validatePassesAfterTheLink_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("clicks");
    QTest::addRow("one shuffle") << 1 << 1;
    QTest::addRow("another draw") << 7 << 1;
    QTest::addRow("three shuffles in a row") << 42 << 3;
}

void ShuffleRulesTest::validatePassesAfterTheLink()
{
    QFETCH(int, seed);
    QFETCH(int, clicks);
    ShellHarness h;
    const QString path = shippedBankIn(h);
    QCOMPARE(validate(path).first, 0);
    h.services.rng.setSeed(std::uint64_t(seed));
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    const QList<int> before = [&] {
        QList<int> keys;
        for (const QuestionRecord& item : fixture::storedItems(path))
            keys << item.orderKey;
        return keys;
    }();
    for (int click = 0; click < clicks; ++click)
        QTest::mouseClick(h.control<QLabel>("MainMenu", "shuffleLink"), Qt::LeftButton);
    QCOMPARE(h.control<QLabel>("MainMenu", "shuffleLink")->text(),
             QStringLiteral("The order of the sentences has been changed."));
    QList<int> after;
    for (const QuestionRecord& item : fixture::storedItems(path))
        after << item.orderKey;
    QVERIFY(after != before);
    const auto [status, report] = validate(path);
    QVERIFY2(status == 0, qPrintable(report));
}

void ShuffleRulesTest::enterAfterTheLinkOpensTheChosenTask_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("byKeyboard");   // the link reached with Tab and pressed with Enter
    QTest::addColumn<QString>("task");
    QTest::addRow("Practice, link clicked") << "practiceOption" << false << "Practice";
    QTest::addRow("Test, link clicked") << "testOption" << false << "Test";
    QTest::addRow("Test, link pressed with Enter") << "testOption" << true << "Test";
}

void ShuffleRulesTest::enterAfterTheLinkOpensTheChosenTask()
{
    QFETCH(QString, option);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, task);
    ShellHarness h;
    const QString path = h.files.questionDb(kFile, fixture::items(12));
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    h.control<QRadioButton>("MainMenu", qPrintable(option))->click();
    auto* link = h.control<QLabel>("MainMenu", "shuffleLink");
    if (byKeyboard) {
        link->setFocus();
        h.enter();
    } else {
        QTest::mouseClick(link, Qt::LeftButton);
    }
    const auto shuffled = fixture::storedItems(path);
    h.enter();
    QVERIFY(h.loaded(qPrintable(task)) && h.window(qPrintable(task))->isVisible());
    QVERIFY(!h.loaded("MainMenu"));
    // Enter opened the task and shuffled nothing more.
    const auto now = fixture::storedItems(path);
    QCOMPARE(now.size(), shuffled.size());
    for (std::size_t i = 0; i < shuffled.size(); ++i)
        QCOMPARE(now[i].orderKey, shuffled[i].orderKey);
}

QTEST_MAIN(ShuffleRulesTest)
#include "tst_shufflerules.moc"
