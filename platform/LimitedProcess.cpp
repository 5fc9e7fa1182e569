#include "LimitedProcess.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

LimitedProcess::Result LimitedProcess::run(const QString &program, const QStringList &arguments,
                                           const Limits &limits, const QString &workingFolder)
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    const rlim_t memory = rlim_t(limits.memoryBytes);
    process.setChildProcessModifier([memory] {
        // Its own group, so a time-out ends the helpers it starts too.
        ::setpgid(0, 0);
        const rlimit space{memory, memory};
        ::setrlimit(RLIMIT_AS, &space);
        const rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
    });
    process.start();
    if (!process.waitForStarted(10000)) {
        result.outcome = Outcome::NotStarted;
        return result;
    }
    const qint64 group = process.processId();
    const auto killGroup = [&] {
        if (group > 0)
            ::kill(-pid_t(group), SIGKILL);
        process.kill();
        process.waitForFinished(5000);
    };
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qint64(limits.seconds) * 1000;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = budget - clock.elapsed();
        if (left <= 0) {
            killGroup();
            result.outcome = Outcome::TimedOut;
            return result;
        }
        // Waiting drains the output pipe into the process's buffer, so the child never blocks.
        process.waitForFinished(int(std::min<qint64>(left, 100)));
        result.output += process.readAllStandardOutput();
        if (result.output.size() > limits.outputBytes) {
            killGroup();
            result.output.clear();
            result.outcome = Outcome::TooMuchOutput;
            return result;
        }
    }
    result.output += process.readAllStandardOutput();
    // Helpers left behind in the group (an office program's own children) end with it.
    if (group > 0)
        ::kill(-pid_t(group), SIGKILL);
    if (result.output.size() > limits.outputBytes) {
        result.output.clear();
        result.outcome = Outcome::TooMuchOutput;
        return result;
    }
    if (process.exitStatus() == QProcess::CrashExit) {
        result.outcome = Outcome::Crashed;
        return result;
    }
    result.outcome = Outcome::Finished;
    result.exitCode = process.exitCode();
    return result;
}
