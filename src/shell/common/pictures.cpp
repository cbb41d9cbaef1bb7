/*
 * Paints the shell's flags, logo frames and disc icon in code. flagPicture fills a 36x24 pixmap
 * with bands or a cross, logoDrawing lays out the logo's geometry and colours in 96 units, and
 * logoImage renders that layout at any pixel size, which logoFrame uses at 96 pixels.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <vector>

namespace tq::shell {
namespace {

constexpr int kFlagWidth = 36;
constexpr int kFlagHeight = 24;

QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Equal bands, top to bottom or left to right.
void bands(QPainter& p, const std::vector<QColor>& colours, bool vertical)
{
    const int n = int(colours.size());
    // Each band runs from i*size/n to (i+1)*size/n, so the bands meet without gaps even when the
    // size is not a multiple of n; three bands down 24 pixels give rows 0-8, 8-16 and 16-24.
    for (int i = 0; i < n; ++i) {
        if (vertical)
            p.fillRect(kFlagWidth * i / n, 0, kFlagWidth * (i + 1) / n - kFlagWidth * i / n,
                       kFlagHeight, colours[i]);
        else
            p.fillRect(0, kFlagHeight * i / n, kFlagWidth,
                       kFlagHeight * (i + 1) / n - kFlagHeight * i / n, colours[i]);
    }
}

} // namespace

QPixmap flagPicture(Flag flag)
{
    const QColor red(0xce, 0x11, 0x26), white(Qt::white), green(0x1f, 0x7a, 0x3c);
    QPixmap pixmap = blank(kFlagWidth, kFlagHeight);
    QPainter p(&pixmap);
    switch (flag) {
    case Flag::English:
        p.fillRect(pixmap.rect(), white);
        // A six-pixel cross centred on the middle: columns 15 to 21 and rows 9 to 15.
        p.fillRect(kFlagWidth / 2 - 3, 0, 6, kFlagHeight, red);
        p.fillRect(0, kFlagHeight / 2 - 3, kFlagWidth, 6, red);
        break;
    case Flag::Hungarian:
        bands(p, {red, white, green}, false);
        break;
    case Flag::Spanish:
        // The yellow is listed twice, so the middle band is two of the four bands: rows 6 to 18.
        bands(p, {red, QColor(0xf1, 0xbf, 0x00), QColor(0xf1, 0xbf, 0x00), red}, false);
        break;
    case Flag::French:
        bands(p, {QColor(0x00, 0x35, 0x9a), white, red}, true);
        break;
    case Flag::German:
        bands(p, {Qt::black, QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)}, false);
        break;
    case Flag::Italian:
        bands(p, {green, white, red}, true);
        break;
    }
    p.setPen(QColor(0x30, 0x30, 0x30));
    // The outline ends one pixel short of the width and height so the pen stays inside the pixmap.
    p.drawRect(0, 0, kFlagWidth - 1, kFlagHeight - 1);
    return pixmap;
}

LogoDrawing logoDrawing(int frame)
{
    constexpr qreal tile = 40;
    constexpr qreal gap = 6;
    LogoDrawing d;
    // Four answer tiles; the lit one walks A -> B -> C (wrapping) as the frames turn.
    for (int i = 0; i < 4; ++i) {
        // frame % 3 lights only tiles 0 to 2, so D is never lit; the lit tile's letter takes the
        // ground colour.
        const bool lit = i == frame % 3;
        // Column i % 2 and row i / 2 form a 2x2 grid: tile 0 starts at (7, 7) and tile 3 at (53,
        // 53), ending at 93 inside the 96-unit square.
        d.tiles[std::size_t(i)] = {
            QRectF(gap + (i % 2) * (tile + gap) + 1, gap + (i / 2) * (tile + gap) + 1, tile, tile),
            lit ? QColor(0xff, 0xd2, 0x3c) : QColor(0x2a, 0x9d, 0x9d),
            lit ? d.ground : QColor(Qt::white), QChar(u"ABCD"[i])};
    }
    return d;
}

QImage logoImage(int frame, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing is done in logo units and scaled to pixels; a size of 48 halves everything.
    p.scale(size / LogoDrawing::side, size / LogoDrawing::side);
    const LogoDrawing d = logoDrawing(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(d.ground);
    p.drawRoundedRect(QRectF(0, 0, LogoDrawing::side, LogoDrawing::side), d.groundRadius, d.groundRadius);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(d.letterPixels);
    p.setFont(font);
    for (const LogoTile& t : d.tiles) {
        // The pen is cleared for each tile because the previous letter left it set to its ink.
        p.setPen(Qt::NoPen);
        p.setBrush(t.fill);
        p.drawRoundedRect(t.rect, d.tileRadius, d.tileRadius);
        if (size < LogoDrawing::smallestWithLetters)
            continue;
        p.setPen(t.ink);
        p.drawText(t.rect, Qt::AlignCenter, QString(t.letter));
    }
    return image;
}

QPixmap logoFrame(int frame)
{
    return QPixmap::fromImage(logoImage(frame, int(LogoDrawing::side)));
}

QPixmap discPicture()
{
    constexpr int size = 32;
    QPixmap pixmap = blank(size, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size / 2.0, size / 2.0);
    QRadialGradient sheen(centre, size / 2.0);
    sheen.setColorAt(0.0, QColor(0xe8, 0xe8, 0xf0));
    sheen.setColorAt(0.55, QColor(0xb8, 0xd8, 0xf0));
    sheen.setColorAt(0.8, QColor(0xf0, 0xd0, 0xe8));
    sheen.setColorAt(1.0, QColor(0xa0, 0xa0, 0xb0));
    p.setPen(QColor(0x60, 0x60, 0x70));
    p.setBrush(sheen);
    p.drawEllipse(centre, size / 2.0 - 1, size / 2.0 - 1);
    p.setBrush(QColor(0xd0, 0xd0, 0xd8));
    p.drawEllipse(centre, 6, 6);
    // Clear mode erases instead of painting, which punches a transparent hole of radius 2.5
    // through the hub.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(centre, 2.5, 2.5);
    return pixmap;
}

} // namespace tq::shell
