#pragma once

#include <QString>

namespace tq::shell {

// The About box's fixed texts; they do not change with the working language.
QString authorCredit();
QString originCredit();
QString infoTitle();
QString infoMessage();         // Hungarian

} // namespace tq::shell
