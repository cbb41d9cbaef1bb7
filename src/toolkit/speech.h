#pragma once

#include <QLocale>
#include <QStringList>

namespace tq {

// Whether sentences can be read aloud, and if not, why.
enum class SpeechStatus { Ready, NoEngine, NoEnglishVoice, EngineFailed };

// The learner's speed: slow suits A2 learners, natural is the engine's own.
enum class SpeechRate { Slow, Moderate, Natural };

// The engine's rate (-1 to 1) for a step.
double engineRate(SpeechRate rate);

// What is to be said: its parts in order, in one voice language, at one
// rate. Said right after a notice that a screen reader speaks (the verdict,
// the solution), it waits while a screen reader listens, so that the
// learner hears the notice first.
struct Utterance {
    QStringList parts;
    QLocale language;
    SpeechRate rate = SpeechRate::Moderate;
    bool afterNotice = false;
};

// Text to speech behind the services seam: the program speaks through Qt's
// engines, tests record what would be said.
class Speech {
public:
    virtual ~Speech() = default;
    virtual SpeechStatus status() = 0;
    // Stops whatever is being said or waits, then says this.
    virtual void say(const Utterance& utterance) = 0;
    virtual void stop() = 0;
};

// The sentence with its gap as a voice reads it: the dots (or an ellipsis,
// or underscores) become the word "blank".
QString sentenceWithBlank(const QString& sentence);

} // namespace tq
