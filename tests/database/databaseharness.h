#pragma once

#include "toolkit/appcontext.h"
#include "fixture.h"
#include "scriptedservices.h"

#include <QString>
#include <QVariantMap>
#include <vector>

class QWidget;

namespace tq::test {

// One database screen over its own fixture file, with the screens it can
// leave to registered as empty stand-ins.
class DatabaseHarness {
public:
    explicit DatabaseHarness(const std::vector<QuestionRecord>& items, int langBase = English);
    ~DatabaseHarness();

    QWidget* window() const;
    bool isLoaded(const QString& screen) const;
    bool isShown(const QString& screen) const;

    // What the learner does.
    void click(const char* button);
    void trigger(const char* action);
    void type(const char* box, const QString& text);     // replaces the box's text
    void start() { click("startButton"); }

    // What the learner sees: a box's or a label's text.
    QString shown(const char* control) const;
    bool visible(const char* control) const;

    // The stored rows of test1, and the one with this record number (empty if none).
    std::vector<QVariantMap> rows() const;
    QVariantMap row(int number) const;

    fixture::Fixture fx;
    QString db;
    ScriptedServices services;
    AppContext ctx;
};

} // namespace tq::test
