#pragma once

#include <QString>

namespace tq::shell {

// The About box's credits; they do not change with the working language.
QString authorCredit();
QString originCredit();

// The information behind the About box's disc, in the language of
// `langBase`: the licences and where to report problems.
QString infoMessage(int langBase);

} // namespace tq::shell
