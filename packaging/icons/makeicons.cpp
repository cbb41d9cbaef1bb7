// Writes the program's icon, drawn from the logo the windows show: an SVG
// and one PNG per size, laid out as a hicolor icon theme.
// Usage: tq_makeicons OUTDIR ICON_NAME SIZE...

#include "shell/common/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

using tq::shell::LogoDrawing;

// Writes an SVG document as wide as LogoDrawing::side. It draws one rounded rect for the ground,
// then for each tile a rounded rect and its letter, centred on the tile through text-anchor middle
// and a central baseline. Colours come from QColor::name(), so they are written as #rrggbb.
QString svgOf(const LogoDrawing& d)
{
    QString svg;
    QTextStream out(&svg);
    const int side = int(LogoDrawing::side);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\">\n";
    out << "  <rect width=\"" << side << "\" height=\"" << side << "\" rx=\"" << d.groundRadius
        << "\" fill=\"" << d.ground.name() << "\"/>\n";
    for (const tq::shell::LogoTile& t : d.tiles) {
        out << "  <rect x=\"" << t.rect.x() << "\" y=\"" << t.rect.y() << "\" width=\""
            << t.rect.width() << "\" height=\"" << t.rect.height() << "\" rx=\"" << d.tileRadius
            << "\" fill=\"" << t.fill.name() << "\"/>\n";
        out << "  <text x=\"" << t.rect.center().x() << "\" y=\"" << t.rect.center().y()
            << "\" font-family=\"sans-serif\" font-weight=\"bold\" font-size=\"" << d.letterPixels
            << "\" fill=\"" << t.ink.name()
            << "\" text-anchor=\"middle\" dominant-baseline=\"central\">" << t.letter << "</text>\n";
    }
    out << "</svg>\n";
    return svg;
}

// The folder is made first, and success means the open worked and every byte was written; the
// result of mkpath is not checked, so a folder that cannot be made shows up as a failed open.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures with letters need a font database, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // mid(1) drops the program name, so at least OUTDIR, ICON_NAME and one SIZE are needed.
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: tq_makeicons OUTDIR ICON_NAME SIZE...\n");
        return 2;
    }
    const QString root = args.at(0) + QStringLiteral("/hicolor/");
    const QString name = args.at(1);
    bool written = writeFile(root + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"),
                             svgOf(tq::shell::logoDrawing(0)).toUtf8());
    // Each size gets its own folder, such as hicolor/48x48/apps. Because `written` sits after the
    // &&, every size is still saved after an earlier failure.
    for (const QString& size : args.mid(2)) {
        const QString path = root + size + QLatin1Char('x') + size + QStringLiteral("/apps/") + name
                             + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(path).path());
        written = tq::shell::logoImage(0, size.toInt()).save(path, "PNG") && written;
    }
    if (!written)
        std::fprintf(stderr, "tq_makeicons: cannot write the icons under %s\n", qPrintable(root));
    // The exit code is 2 for bad usage, 1 when any icon failed to write, and 0 otherwise.
    return written ? 0 : 1;
}
