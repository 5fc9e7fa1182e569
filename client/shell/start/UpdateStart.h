#pragma once

#include <QStringList>

// The start of the update client by the login window: "/Autoupdate", the handle of the
// window that receives its answers, and the client's full program path.
class UpdateStart
{
public:
    static constexpr const char *SwitchArgument = "/Autoupdate";
    // The single argument with which the update client restarts the client.
    static constexpr const char *SkipArgument = "\\None";

    // Whether the first command-line argument (without the program name) asks to skip
    // the check.
    static bool skipped(const QStringList &arguments);
    static QStringList arguments(qint32 replyWindowHandle, const QString &programPath);
    // Starts the update client hidden when it exists and the check is not skipped;
    // true when it was started.
    static bool start(const QString &updateClientPath, const QStringList &clientArguments,
                      qint32 replyWindowHandle, const QString &programPath);
};
