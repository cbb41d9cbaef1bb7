/*
 * Maps the learner's speed step to an engine rate, and writes out a gap-fill sentence as a voice
 * should read it.
 */
#include "speech.h"

#include <QRegularExpression>

namespace tq {

double engineRate(SpeechRate rate)
{
    switch (rate) {
    case SpeechRate::Slow: return -0.4;
    case SpeechRate::Moderate: return -0.2;
    case SpeechRate::Natural: break;
    }
    return 0.0;
}

// For example, "Is it ..., then?" becomes "Is it  blank , then?"; simplified leaves "Is it blank ,
// then?", and the replacements give "Is it blank, then?".
QString sentenceWithBlank(const QString& sentence)
{
    static const QRegularExpression gap(QStringLiteral("\\.{2,}|\u2026|_{2,}"));
    QString said = sentence;
    said.replace(gap, QStringLiteral(" blank "));
    return said.simplified().replace(QStringLiteral(" ,"), QStringLiteral(",")).replace(QStringLiteral(" ."),
                                                                                       QStringLiteral("."));
}

} // namespace tq
