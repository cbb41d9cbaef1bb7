#pragma once

#include "toolkit/appcontext.h"
#include "fixture.h"
#include "screenharness.h"

#include <QString>
#include <QVariantMap>
#include <vector>

class QWidget;

namespace tq::test {

// One database screen over its own fixture file, with the screens it can
// leave to registered as empty stand-ins.
class DatabaseHarness : public testing::ScreenHarness {
public:
    explicit DatabaseHarness(const std::vector<QuestionRecord>& items, int langBase = English);
    ~DatabaseHarness();

    bool isLoaded(const QString& screen) const;
    bool isShown(const QString& screen) const;

    // What the learner does; only a button on screen can be clicked.
    void click(const char* button);
    void type(const char* box, const QString& text);     // replaces the box's text
    void start() { click("startButton"); }

    // What the learner reads: a box's or a label's text.
    QString text(const char* control) const;

    // The stored items, and the one with this record number (number 0 if none).
    std::vector<QuestionRecord> rows() const;
    QuestionRecord row(int number) const;
    // Whether the file has a place for explanations.
    bool hasExplanations() const;

    QString db;
};

} // namespace tq::test

namespace tq {

// Two stored items alike in every field (beside the record type, for std::vector's ==).
bool operator==(const QuestionRecord& a, const QuestionRecord& b);

} // namespace tq
