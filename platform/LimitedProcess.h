#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program without a shell in a process group of its own, bounded in time (the group is
// killed when it runs out), in address space and in what it writes to its standard output.
// The standard error is dropped. For readers of outside files that may crash or hang.
class LimitedProcess
{
public:
    struct Limits
    {
        int seconds = 60;
        qint64 memoryBytes = qint64(2) * 1024 * 1024 * 1024;
        qint64 outputBytes = qint64(256) * 1024 * 1024;
    };

    enum class Outcome
    {
        Finished,   // exited by itself; see exitCode
        NotStarted, // the program is missing or cannot be run
        Crashed,    // ended by a signal (a fault, or the memory limit)
        TimedOut,   // killed after the time limit
        TooMuchOutput,
    };

    struct Result
    {
        Outcome outcome = Outcome::NotStarted;
        int exitCode = -1;
        QByteArray output;
    };

    static Result run(const QString &program, const QStringList &arguments, const Limits &limits,
                      const QString &workingFolder = QString());
};
