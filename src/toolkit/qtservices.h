#pragma once

#include <functional>

#include "qtspeech.h"
#include "services.h"

#include <cstdint>
#include <memory>
#include <random>

class QMessageBox;

namespace tq {

// The program's random source: seeded once from the clock. reseed() leaves
// the sequence running, since seeding again from a clock that has not moved
// would repeat the last draws.
class ClockRandom : public RandomSource {
public:
    ClockRandom();
    void reseed() override {}
    double draw() override;

private:
    std::mt19937_64 engine_;
};

// The real dialogs, parented to the calling screen's window.
class QtServices : public Services {
public:
    void messageBox(QWidget* parent, const QString& prompt, int style, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QFont> fontDialog(QWidget* parent, const QFont& initial) override;
    std::optional<QStringList> openFilesDialog(QWidget* parent, const QString& title,
                                               const QList<FileType>& fileTypes) override;
    std::optional<FileChoice> openFileDialog(QWidget* parent, const QString& title,
                                             const QList<FileType>& fileTypes) override;
    std::optional<FileChoice> saveFileDialog(QWidget* parent, const QString& title, const QString& suggestedName,
                                             const QList<FileType>& fileTypes) override;
    std::optional<int> choiceBox(QWidget* parent, const QString& prompt, const QString& title,
                                 const QStringList& choices, int current) override;
    void beep() override;
    RandomSource& random() override { return random_; }
    Speech& speech() override { return speech_; }

    // The boxes' OK and Cancel in the working language, as the program's own
    // buttons read, rather than the toolkit's words.
    void useButtonCaptions(std::function<QString()> ok, std::function<QString()> cancel);

private:
    ClockRandom random_;
    std::function<QString()> okCaption_;
    std::function<QString()> cancelCaption_;
    QtSpeech speech_;
};

// The box messageBox() runs, made and not yet run. It belongs to the calling
// screen's window once that is on screen; a screen still loading (a file
// problem found as it opens) lends it to the program's window the learner
// is looking at. While any window of the program stays on top (the splash,
// the main menu, a task screen), so does the box: the window system puts no
// ordinary window above those, and a box under one waits unseen.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& prompt, int style, const QString& title);

// A 64-bit draw turned into a double in [0, 1): the top 53 bits, so the
// result can never round up to 1.
double unitInterval(std::uint64_t bits);

} // namespace tq
