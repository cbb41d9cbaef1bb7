#pragma once

#include <QString>

namespace tq::shell {

// The information behind the About box's disc, in the language of
// `langBase`: the licences and where to report problems.
QString infoMessage(int langBase);

} // namespace tq::shell
