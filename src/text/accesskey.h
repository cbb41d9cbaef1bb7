#pragma once

#include <QString>

namespace tq {

// A caption as a plain label shows it: the access-key marker "&" dropped,
// "&&" kept as one "&", since a label has no access key.
QString withoutAccessKey(const QString& caption);

} // namespace tq
