// Each item's memory replayed from its answers: when it falls due, what the
// Progress window counts, and which items the due review takes first.
#include "results/itemmemory.h"

#include <QtTest>

using namespace tq;

namespace {

constexpr qint64 kHour = 60 * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;
// Noon of 2026-03-02, UTC.
const qint64 kNoon = QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
const Calendar kUtc{0};

ItemAnswer at(int number, qint64 moment, bool right)
{
    return {number, moment, right};
}

} // namespace

class TestItemMemory : public QObject {
    Q_OBJECT

private slots:
    void onlyAnsweredItemsHaveAMemory();
    void wrongIsDueAtOnce();
    void rightIsDueOnTheMorningOfItsInterval();
    void sameDayRepeatFollowsTheShortTermRule();
    void answersInAnyOrder_data();
    void answersInAnyOrder();
    void daysFollowTheLearnersCalendar();
    void mostOverdueFirst();
    void figures();
};

void TestItemMemory::onlyAnsweredItemsHaveAMemory()
{
    QVERIFY(itemMemories({}, kUtc).empty());
    const auto memories = itemMemories({at(7, kNoon, true)}, kUtc);
    QCOMPARE(int(memories.size()), 1);
    QCOMPARE(memories[0].number, 7);
    QCOMPARE(memories[0].reviews, 1);
}

void TestItemMemory::wrongIsDueAtOnce()
{
    const ItemMemory m = itemMemories({at(3, kNoon, false)}, kUtc).front();
    QCOMPARE(m.due, kNoon);
    QCOMPARE(m.intervalDays, 0);
    QCOMPARE(m.lapses, 1);
    QCOMPARE(int(dueItems({m}, kNoon).size()), 1);
    QVERIFY(dueItems({m}, kNoon - 1).empty());
}

void TestItemMemory::rightIsDueOnTheMorningOfItsInterval()
{
    // First Good: stability 3.173, so three days, due at midnight that begins the third day on.
    const ItemMemory m = itemMemories({at(3, kNoon, true)}, kUtc).front();
    QCOMPARE(m.intervalDays, 3);
    QCOMPARE(m.due, kNoon - 12 * kHour + 3 * kDay);
    QCOMPARE(m.lapses, 0);
    QVERIFY(!m.learnt());
}

void TestItemMemory::sameDayRepeatFollowsTheShortTermRule()
{
    // Again, then Good two hours later: 0.40255 * e^(0.51655 * 0.6621) = 0.566698, one day.
    const ItemMemory m = itemMemories({at(5, kNoon, false), at(5, kNoon + 2 * kHour, true)}, kUtc).front();
    QVERIFY(std::abs(m.memory.stability - 0.566698) < 1e-5);
    QCOMPARE(m.intervalDays, 1);
    QCOMPARE(m.due, kNoon - 12 * kHour + kDay);
    QCOMPARE(m.reviews, 2);
    QCOMPARE(m.lapses, 1);
}

// Numbers close together are counted into place, numbers far apart sorted:
// the same memories either way.
void TestItemMemory::answersInAnyOrder_data()
{
    QTest::addColumn<int>("other");
    QTest::addRow("next number") << 2;
    QTest::addRow("far apart") << 40000000;
    QTest::addRow("below zero") << -3;
}

void TestItemMemory::answersInAnyOrder()
{
    QFETCH(int, other);
    const std::vector<ItemAnswer> inOrder = {at(1, kNoon, true), at(other, kNoon, false),
                                             at(1, kNoon + 3 * kDay, true)};
    const std::vector<ItemAnswer> mixed = {inOrder[2], inOrder[1], inOrder[0]};
    const auto a = itemMemories(inOrder, kUtc);
    const auto b = itemMemories(mixed, kUtc);
    QCOMPARE(int(b.size()), 2);
    QCOMPARE(b[0].number, std::min(1, other));
    for (std::size_t k = 0; k < a.size(); ++k) {
        QCOMPARE(b[k].number, a[k].number);
        QCOMPARE(b[k].due, a[k].due);
        QCOMPARE(b[k].memory.stability, a[k].memory.stability);
    }
    // On time, three days on: 10.738926 days of stability.
    QCOMPARE(a[other < 1 ? 1 : 0].intervalDays, 11);
}

// Half past eleven at night in UTC is half past one the next morning two
// hours east: there the second answer is a day later, not the same day.
void TestItemMemory::daysFollowTheLearnersCalendar()
{
    const qint64 late = kNoon + 11 * kHour + 30 * 60 * 1000;
    const std::vector<ItemAnswer> answers = {at(4, kNoon, false), at(4, late, true)};
    const ItemMemory utc = itemMemories(answers, kUtc).front();
    const ItemMemory east = itemMemories(answers, Calendar{2 * 60 * 60}).front();
    QVERIFY(std::abs(utc.memory.stability - 0.566698) < 1e-5);
    QVERIFY(east.memory.stability != utc.memory.stability);
    // Its next morning begins at 22:00 UTC.
    QCOMPARE(east.due, kNoon - 12 * kHour + kDay - 2 * kHour + east.intervalDays * kDay);
}

void TestItemMemory::mostOverdueFirst()
{
    const auto memories = itemMemories({at(1, kNoon, false), at(2, kNoon - 5 * kDay, true), at(3, kNoon - kDay, false),
                                        at(4, kNoon, true), at(5, kNoon - kDay, false)},
                                       kUtc);
    QList<int> order;
    for (const ItemMemory& m : dueItems(memories, kNoon))
        order << m.number;
    // Item 2 fell due two days ago (three days after its answer); 3 and 5 a day ago; 1 now; 4 is not due.
    QCOMPARE(order, (QList<int>{2, 3, 5, 1}));
}

void TestItemMemory::figures()
{
    const auto memories = itemMemories(
        {at(1, kNoon, false),                                   // due now
         at(2, kNoon, true),                                    // due in three days
         at(3, kNoon - kDay, true),                             // due in two days
         at(4, kNoon - 100 * kDay, true), at(4, kNoon, true)},  // 74 days: learnt
        kUtc);
    const MemoryFigures f = memoryFigures(memories, kNoon, kUtc);
    QCOMPARE(f.dueNow, 1);
    QCOMPARE(f.dueByDay, (std::array<int, 7>{0, 0, 1, 1, 0, 0, 0}));
    QCOMPARE(f.learnt, 1);
    QCOMPARE(f.inLearning, 3);
}

QTEST_GUILESS_MAIN(TestItemMemory)
#include "tst_itemmemory.moc"
