#pragma once

#include <QChar>
#include <QString>

namespace tq {

// A caption as a plain label shows it: the access-key marker "&" dropped,
// "&&" kept as one "&", since a label has no access key.
QString withoutAccessKey(const QString& caption);

// A menu caption as the label of the value chosen in it: without its marker
// and its closing "...", ending in a colon ("&Delay..." gives "Delay:").
QString asValueLabel(const QString& menuCaption);

// The letter a caption's marker underlines, in upper case ("Ne&xt" gives
// 'X'); a null QChar when the caption has none ("&&" is no marker).
QChar accessKeyOf(const QString& caption);

} // namespace tq
