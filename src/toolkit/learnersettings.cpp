#include "learnersettings.h"

#include <QSettings>

namespace tq {

namespace {

const char* const kSpeakByItself = "speech/speakByItself";
const char* const kSpeechRate = "speech/rate";
const char* const kScheme = "colours/scheme";

// A stored number back into its enum, or the default when it is out of range.
template <class E>
E fromStored(const QSettings& file, const char* key, E fallback, int count)
{
    bool ok = false;
    const int value = file.value(QLatin1String(key)).toInt(&ok);
    return ok && value >= 0 && value < count ? E(value) : fallback;
}

} // namespace

QString learnerSettingsPath(const QString& folder)
{
    return folder + QStringLiteral("tetraquiz-settings.ini");
}

LearnerSettings readLearnerSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    LearnerSettings settings;
    settings.speakByItself = file.value(QLatin1String(kSpeakByItself)).toString() == QLatin1String("true");
    settings.speechRate = fromStored(file, kSpeechRate, settings.speechRate, 3);
    settings.scheme = fromStored(file, kScheme, settings.scheme, 3);
    return settings;
}

bool writeLearnerSettings(const QString& path, const LearnerSettings& settings)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QLatin1String(kSpeakByItself), settings.speakByItself);
    file.setValue(QLatin1String(kSpeechRate), int(settings.speechRate));
    file.setValue(QLatin1String(kScheme), int(settings.scheme));
    file.sync();
    // A file that did not parse is written afresh all the same.
    return file.status() != QSettings::AccessError;
}

} // namespace tq
