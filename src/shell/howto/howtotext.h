#pragma once

#include <QString>

namespace tq::shell {

// The How-to text of Label1 (0) or Label2 (1), Hungarian in every working
// language: the first paragraph indented, the second on a new line.
QString howToLabelText(int label);

} // namespace tq::shell
