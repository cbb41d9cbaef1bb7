#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tq::fixture {

// Points Qt's offscreen platform (800 x 800 unless told otherwise) at one
// screen of this size; call before the application object is made. `dir`
// keeps the configuration file. False when it cannot be written.
inline bool useOffscreenScreen(const QTemporaryDir& dir, int width, int height)
{
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QStringLiteral(R"({"screens": [{"name": "learner", "x": 0, "y": 0, "width": %1,)"
                                       R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(width)
                            .arg(height)
                            .toUtf8())
               < 0)
        return false;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
}

} // namespace tq::fixture
