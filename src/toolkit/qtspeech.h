#pragma once

#include "speech.h"

#include <QTimer>
#include <memory>
#include <optional>

class QTextToSpeech;

namespace tq {

// Qt's text to speech: the first engine that starts and has an English
// voice, speech-dispatcher's before flite's (the desktop's chosen voices come
// first). Made at the first question, so that a program start never waits on it.
class QtSpeech : public Speech {
public:
    QtSpeech();
    ~QtSpeech() override;
    SpeechStatus status() override;
    void say(const Utterance& utterance) override;
    void stop() override;

private:
    void startEngine();
    void sayNext();

    std::unique_ptr<QTextToSpeech> engine_;
    std::optional<SpeechStatus> status_;
    QStringList waiting_;
    QTimer pause_;
};

} // namespace tq
