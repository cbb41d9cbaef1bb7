/*
 * Helpers for the interchange tests that build question records, number them, write fixture files,
 * and choose a format's extension and import options. item derives each record's solution by
 * filling the sentence's gaps with the filler its answer letter names. numbered takes its items by
 * value and returns the numbered copy, so callers use the result.
 */
#pragma once

// Items and files shared by the interchange tests.
#include "fixture.h"
#include "data/interchange/gaps.h"
#include "data/interchange/itemimport.h"

#include <QFile>
#include <QMetaType>

// This registers Format with Qt's meta-type system, so test slots can use it as a QTest data
// column.
Q_DECLARE_METATYPE(tq::interchange::Format)

namespace tq::test {

using namespace tq::interchange;

// The draws a test gives the order-key pool.
inline double middleDraw() { return 0.5; }

// Fillers are read by position, A to D. A list shorter than four leaves the missing fillers empty,
// because QStringList::value returns an empty string past the end.
inline QuestionRecord item(const QString& sentence, const QStringList& fillers, const QString& answer, int level = 2,
                           const QString& group = QString(), const QString& key = QString())
{
    QuestionRecord r;
    r.sentence = sentence;
    r.a = fillers.value(0);
    r.b = fillers.value(1);
    r.c = fillers.value(2);
    r.d = fillers.value(3);
    r.answer = answer;
    // indexOf turns the answer letter into a position, so "B" picks fillers[1]. A letter outside
    // ABCD gives -1, and value(-1) gives an empty filler.
    r.solution = fillGaps(sentence, fillers.value(QStringLiteral("ABCD").indexOf(answer)));
    r.level = level;
    r.topicGroup = group;
    r.topicKey = key;
    return r;
}

// Numbers and order keys that a fixture file accepts.
inline std::vector<QuestionRecord> numbered(std::vector<QuestionRecord> items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].number = int(i) + 1;
        // Numbers count from 1 and order keys go up in steps of 10, so the third item gets number
        // 3 and order key 30.
        items[i].orderKey = 10 * (int(i) + 1);
    }
    return items;
}

inline QString extension(Format format)
{
    // section keeps the text before the first space, so an extension list such as "csv txt" gives
    // "csv".
    return QString::fromLatin1(formatRow(format).extensions).section(QLatin1Char(' '), 0, 0);
}

inline QString writeFile(const fixture::Fixture& fx, const QString& name, const QByteArray& bytes)
{
    QFile file(fx.path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

inline ImportOptions formatOnly(Format format)
{
    ImportOptions options;
    options.format = format;
    return options;
}

} // namespace tq::test
