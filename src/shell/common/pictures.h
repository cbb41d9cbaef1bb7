#pragma once

#include <QPixmap>

namespace tq::shell {

// The shell's pictures, painted in code so the program carries no image files.
enum class Flag { English, Hungarian, Spanish, French, German, Italian };

QPixmap flagPicture(Flag flag);
// Frame 0, 1 or 2 of the animated logo.
QPixmap logoFrame(int frame);
QPixmap discPicture();

} // namespace tq::shell
