#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <array>

namespace tq::shell {

// The shell's pictures, painted in code so the program carries no image files.
enum class Flag { English, Hungarian, Spanish, French, German, Italian };

QPixmap flagPicture(Flag flag);

// The logo in a square of `side` units: a dark rounded ground holding four
// answer tiles A to D, one of them lit. The program icon is drawn from it too.
struct LogoTile {
    QRectF rect;
    QColor fill;
    QColor ink;       // the letter's colour
    QChar letter;
};
struct LogoDrawing {
    static constexpr qreal side = 96;
    // Below this many pixels the letters would only blur the tiles.
    static constexpr int smallestWithLetters = 24;
    QColor ground{0x10, 0x30, 0x40};
    qreal groundRadius = 14;
    qreal tileRadius = 8;
    int letterPixels = 24;   // bold
    std::array<LogoTile, 4> tiles;
};
// Frame 0, 1 or 2 of the animated logo: the tile of frame % 3 is lit.
LogoDrawing logoDrawing(int frame);
QImage logoImage(int frame, int size);
// Frame 0, 1 or 2 at the About box's size.
QPixmap logoFrame(int frame);
QPixmap discPicture();

} // namespace tq::shell
