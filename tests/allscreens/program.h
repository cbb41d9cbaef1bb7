#pragma once

#include "fixture.h"
#include "scriptedservices.h"

#include "toolkit/appcontext.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace tq::test {

// The whole program over a temporary folder that holds en_data1.mdb, with
// every screen registered and scripted services.
class Program {
public:
    explicit Program(int langBase);
    ~Program();

    QWidget* show(const char* screen);
    QWidget* window(const char* screen) const;
    template <class T = QWidget>
    T* find(const char* screen, const char* name) const
    {
        QWidget* w = window(screen);
        T* found = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!found)
            qFatal("no control %s on %s", name, screen);
        return found;
    }

    // The learner's actions on a screen's window.
    void click(const char* screen, const char* control);
    void trigger(const char* screen, const char* action);
    void type(const char* screen, const QString& keys);

    fixture::Fixture files;
    ScriptedServices services;
    AppContext ctx;
};

// Items as long as real ones: a sentence over two lines, fillers of a few words.
std::vector<QuestionRecord> longItems(int n);

// Every window of the program as a learner meets it: each screen when it
// opens and in its fullest state (an item with its box, its solution and its
// record number; a timed test; the score and its link; a review with a new
// try and the solution; the database screen after Start, the size it works
// at). `visit` gets the window and a short name of the state.
void walkThrough(int langBase, const std::function<void(QWidget*, const QString&)>& visit);

} // namespace tq::test
