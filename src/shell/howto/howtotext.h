#pragma once

#include <QString>

namespace tq::shell {

// The How-to text of the upper (0) or the lower (1) label, Hungarian in every
// working language: the first paragraph indented, the second on a new line.
QString howToLabelText(int label);

} // namespace tq::shell
