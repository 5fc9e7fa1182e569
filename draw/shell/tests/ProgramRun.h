#pragma once
// Runs the built drawing program as a real process, offscreen, its boxes on the error output,
// in the test's program folder, runtime folder and drive root.
#include "RuntimeScope.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <functional>

struct ProgramRun
{
    int exitCode = -1;
    QString errors;
};

inline QProcessEnvironment programEnvironment(const RuntimeScope &scope, const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QELVO_BOXES_TO_STDERR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QELVO_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), scope.runtime());
    environment.insert(QStringLiteral("QELVO_DRIVE_ROOT"), scope.driveRoot());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), scope.driveRoot());
    return environment;
}

inline QString drawingProgram()
{
    return QDir(QStringLiteral(QELVO_BIN_DIR)).filePath(QStringLiteral("Sketchloom_S"));
}

// Waits for the program to end while this process goes on answering messages; whenRunning
// is asked meanwhile and may end the program by returning true (it is then terminated).
inline ProgramRun runDrawingProgram(const RuntimeScope &scope, const QString &home,
                                    const QStringList &arguments,
                                    const std::function<bool()> &whenRunning = {})
{
    QProcess process;
    process.setProcessEnvironment(programEnvironment(scope, home));
    process.start(drawingProgram(), arguments);
    ProgramRun run;
    if (!process.waitForStarted(5000))
        return run;
    const bool ended = QTest::qWaitFor(
        [&] {
            if (process.state() == QProcess::NotRunning)
                return true;
            if (whenRunning && whenRunning()) {
                process.terminate();
                process.waitForFinished(5000);
                return true;
            }
            return false;
        },
        30000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A program folder with the main client's program file beside the drawing program.
inline void addClientProgram(const QString &home)
{
    QFile(QDir(home).filePath(QStringLiteral("Stylewise"))).open(QIODevice::WriteOnly);
}
