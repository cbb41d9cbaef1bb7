#include "qtspeech.h"

#include <QAccessible>
#include <QTextToSpeech>
#include <QVoice>

namespace tq {

namespace {

// A screen reader tells no one when it has finished the verdict, so the
// voice leaves it a fixed time that a short verdict takes to speak.
constexpr int kScreenReaderPauseMs = 1500;

// An English locale the engine offers: British first, for British items.
std::optional<QLocale> englishLocale(const QList<QLocale>& offered)
{
    for (QLocale::Territory territory : {QLocale::UnitedKingdom, QLocale::UnitedStates, QLocale::AnyTerritory})
        for (const QLocale& locale : offered)
            if (locale.language() == QLocale::English
                && (territory == QLocale::AnyTerritory || locale.territory() == territory))
                return locale;
    return std::nullopt;
}

} // namespace

QtSpeech::QtSpeech()
{
    pause_.setSingleShot(true);
    QObject::connect(&pause_, &QTimer::timeout, [this] { sayNext(); });
}

QtSpeech::~QtSpeech() = default;

SpeechStatus QtSpeech::status()
{
    if (!status_)
        startEngine();
    return *status_;
}

void QtSpeech::startEngine()
{
    QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) {
        status_ = SpeechStatus::NoEngine;
        return;
    }
    for (const char* preferred : {"flite", "speechd"})
        if (engines.removeAll(QLatin1String(preferred)))
            engines.prepend(QLatin1String(preferred));
    status_ = SpeechStatus::EngineFailed;
    for (const QString& name : engines) {
        auto engine = std::make_unique<QTextToSpeech>(name);
        if (engine->state() == QTextToSpeech::Error)
            continue;
        const std::optional<QLocale> english = englishLocale(engine->availableLocales());
        if (!english) {
            status_ = SpeechStatus::NoEnglishVoice;
            continue;
        }
        engine->setLocale(*english);
        if (engine->voice().locale().language() != QLocale::English && engine->availableVoices().isEmpty()) {
            status_ = SpeechStatus::NoEnglishVoice;
            continue;
        }
        engine_ = std::move(engine);
        status_ = SpeechStatus::Ready;
        QObject::connect(engine_.get(), &QTextToSpeech::stateChanged, [this](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Ready)
                sayNext();
            else if (state == QTextToSpeech::Error)
                waiting_.clear();
        });
        return;
    }
}

void QtSpeech::say(const Utterance& utterance)
{
    stop();
    if (status() != SpeechStatus::Ready)
        return;
    // The engine was set to English when it started; setting its locale or
    // rate again without need makes flite choose its voice and audio output
    // afresh, which breaks the next sentence.
    if (utterance.language.language() != engine_->locale().language())
        if (const std::optional<QLocale> english = englishLocale(engine_->availableLocales()))
            engine_->setLocale(*english);
    if (!qFuzzyCompare(1.0 + engine_->rate(), 1.0 + engineRate(utterance.rate)))
        engine_->setRate(engineRate(utterance.rate));
    waiting_ = utterance.parts;
    if (utterance.afterNotice && QAccessible::isActive())
        pause_.start(kScreenReaderPauseMs);
    else
        sayNext();
}

void QtSpeech::stop()
{
    waiting_.clear();
    pause_.stop();
    if (engine_ && engine_->state() == QTextToSpeech::Speaking)
        engine_->stop();
}

void QtSpeech::sayNext()
{
    if (!engine_ || waiting_.isEmpty() || pause_.isActive() || engine_->state() == QTextToSpeech::Speaking)
        return;
    engine_->say(waiting_.takeFirst());
}

} // namespace tq
