#pragma once

#include "results/results.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace tq::fixture {

// A finished test of `count` items, `right` of them right.
TestResult storedTest(int right, int count, const QDateTime& started = QDateTime::currentDateTime());

// Items answered in this order on one key pair, belonging to test `testId`
// (1 for the first test of a fixture history).
void answer(std::vector<ItemResult>& items, const QString& topicGroup, const QString& topicKey,
            const QList<bool>& answers, qint64 testId = 1);

// Writes the tests of `history` in order, each with the items whose testId
// is its place (1, 2, ...), to the results file at `path`.
void storeHistory(const QString& path, const History& history);

// The statements that make an empty results file as an older program left
// it: format 1 (tests and items) or 2 (answers too), before identities.
QStringList olderResultsSchema(int format);

} // namespace tq::fixture
