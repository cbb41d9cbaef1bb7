#pragma once

#include "programharness.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace tq::test {

// The whole program over a temporary folder that holds en_data1.mdb with
// long items and one failed item, every screen registered and scripted
// services; it starts as a first run does, before the About splash.
class Program : public testing::ProgramHarness {
public:
    explicit Program(int langBase);
    ~Program();

    QWidget* show(const char* screen);
    // Keys typed into a screen's window, one character at a time.
    void type(const char* screen, const QString& keys);
};

// Items as long as real ones: a sentence over two lines, fillers of a few
// words; an explanation as long as one may be (odd numbers) or short (even).
std::vector<QuestionRecord> longItems(int n);

// Every window of the program as a learner meets it: each screen when it
// opens and in its fullest state (an item with its box, its solution and its
// record number; a timed test; the score and its link; a review with a new
// try and the solution; the due review with a try and the solution, and its
// summary; Progress after a test; the database screen after Start, the size
// it works at). `visit` gets the window and a short name of the state.
void walkThrough(int langBase, const std::function<void(QWidget*, const QString&)>& visit);

} // namespace tq::test
