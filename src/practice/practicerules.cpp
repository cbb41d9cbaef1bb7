/*
 * Small, widget-free rules for the Practice screen. They give the title word per language base and
 * map a plain key to an answer, a random draw to an index and a running number to a 16-bit value.
 * They also step the position counter. Each is a pure function of its arguments.
 */
#include "practicerules.h"

#include <algorithm>
#include <cmath>

namespace tq {

std::optional<QString> practiceTitle(int langBase)
{
    switch (langBase) {
    case 16: return QStringLiteral("Practice");
    case 116: return QStringLiteral("Gyakorlás");
    case 216: return QStringLiteral("Ejercicio");
    case 316: return QStringLiteral("Exercice");
    default: return std::nullopt;
    }
}

std::optional<int> optionForKey(const QString& text, Qt::KeyboardModifiers modifiers)
{
    // Any Ctrl, Alt or Meta makes the key a shortcut rather than an answer.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (text.size() != 1)
        return std::nullopt;
    const char16_t c = text.at(0).unicode();
    // Upper-case letters fail this test; 'a' gives 0 and 'd' gives 3.
    if (c < u'a' || c > u'd')
        return std::nullopt;
    return int(c - u'a');
}

std::optional<int> drawIndex(double r, int count)
{
    if (count <= 0)
        return std::nullopt;
    // For example, r = 0.74 and count = 4 give floor(2.96) = 2; the clamp keeps an r of 1 or below
    // 0 inside 0..count-1.
    const int index = int(std::floor(r * count));
    return std::clamp(index, 0, count - 1);
}

std::optional<qint16> highestNumberOf(const QVariant& runningNumber)
{
    bool ok = false;
    const qlonglong value = runningNumber.toLongLong(&ok);
    // Values outside -32768..32767, and null or non-numeric variants, give nothing.
    if (runningNumber.isNull() || !ok || value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}

int positionAfterStep(int position, int step, bool stoodOffEnd, bool onRecord)
{
    return stoodOffEnd || !onRecord ? position : position + step;
}

} // namespace tq
