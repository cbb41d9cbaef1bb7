#pragma once

#include "toolkit/services.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <vector>

namespace tq {

// A deterministic random source: draws come first from the queue of exact
// values, then from a generator with a fixed seed (1 unless setSeed says).
class SeededRandom : public RandomSource {
public:
    SeededRandom() { setSeed(1); }
    void setSeed(std::uint64_t seed);
    // The next draws return exactly these values (each in [0, 1)), in order.
    void queueDraws(std::initializer_list<double> values);
    void reseed() override { ++reseeds; }
    double draw() override;

    int reseeds = 0;
    int draws = 0;

private:
    std::mt19937_64 engine_;
    std::deque<double> queued_;
};

// Speech for tests: says nothing, records every utterance in order.
class RecordingSpeech : public Speech {
public:
    SpeechStatus status() override { return statusNow; }
    void say(const Utterance& utterance) override { said.push_back(utterance); }
    void stop() override { ++stops; }

    SpeechStatus statusNow = SpeechStatus::Ready;
    std::vector<Utterance> said;
    int stops = 0;
};

// Services for tests: nothing opens, nothing blocks. Every message box is
// recorded; input, font and file dialogs answer from queues (an empty queue answers
// like Cancel); beeps are counted.
class ScriptedServices : public Services {
public:
    struct Message {
        QString prompt;
        int style = 0;
        QString title;
        QWidget* parent = nullptr;   // as the screen passed it; valid while the box would be open
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };

    void messageBox(QWidget* parent, const QString& prompt, int style, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    std::optional<QFont> fontDialog(QWidget* parent, const QFont& initial) override;
    std::optional<FileChoice> openFileDialog(QWidget* parent, const QString& title,
                                             const QList<FileType>& fileTypes) override;
    // Several files: the next file answer's path, split at newlines.
    std::optional<QStringList> openFilesDialog(QWidget* parent, const QString& title,
                                               const QList<FileType>& fileTypes) override;
    std::optional<FileChoice> saveFileDialog(QWidget* parent, const QString& title, const QString& suggestedName,
                                             const QList<FileType>& fileTypes) override;
    // Answers from its queue; with nothing queued, the current choice, as Enter gives it.
    std::optional<int> choiceBox(QWidget* parent, const QString& prompt, const QString& title,
                                 const QStringList& choices, int current) override;
    void beep() override { ++beeps; }
    RandomSource& random() override { return rng; }
    Speech& speech() override { return voice; }
    // The set time while `clock` is valid, the real time otherwise.
    QDateTime now() const override { return clock.isValid() ? clock : Services::now(); }

    void queueInput(const QString& answer) { inputAnswers.push_back(answer); }
    void queueFont(std::optional<QFont> answer) { fontAnswers.push_back(std::move(answer)); }
    // The next file dialog (open or save) answers this; an empty path is Cancel.
    void queueFile(const FileChoice& answer) { fileAnswers.push_back(answer); }
    // The next choice box answers this; none is Cancel.
    void queueChoice(std::optional<int> answer) { choiceAnswers.push_back(answer); }
    struct ChoiceRequest {
        QString prompt;
        QString title;
        QStringList choices;
        int current = 0;
    };
    std::deque<std::optional<int>> choiceAnswers;
    std::vector<ChoiceRequest> choiceRequests;

    std::vector<Message> messages;
    std::deque<QString> inputAnswers;
    std::vector<Input> inputs;            // what each input box asked
    std::deque<std::optional<QFont>> fontAnswers;
    std::vector<QFont> fontRequests;      // the initial font of each font dialog
    struct FileRequest {
        bool save = false;
        QString title;
        QString suggestedName;
        QStringList fileTypes;   // as the dialog shows them: "CSV (*.csv)"
    };
    std::deque<FileChoice> fileAnswers;
    std::vector<FileRequest> fileRequests;   // what each file dialog offered
    int beeps = 0;
    SeededRandom rng;
    RecordingSpeech voice;
    QDateTime clock;
    // Runs while a message box would be on the screen, after it is recorded:
    // lets a test look at the windows at that moment.
    std::function<void(const Message&)> onMessage;

private:
    std::optional<FileChoice> nextFileAnswer();
};

} // namespace tq
