/*
 * Helpers for the install tests. One runs an external program to its end and captures its exit
 * status and both output streams; the other gives an environment with no display settings.
 */
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tq::testing {

struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end (a stuck one is killed after four minutes).
inline ProcessResult runProgram(const QString& program, const QStringList& args,
                                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                                const QString& workingDir = QString())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.start(program, args);
    // 240000 ms is the four-minute limit. After kill, the second wait lets the process end so that
    // its status and output can be read.
    if (!process.waitForFinished(240000))
        process.kill();
    process.waitForFinished();
    ProcessResult result;
    // A crash or a kill gives -1, the same value the struct starts with.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The environment of a machine without a display.
inline QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed too, so a platform chosen in the parent's environment does not
    // carry over to the child.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace tq::testing
