/*
 * Decides whether the update client may run, builds its three arguments in fixed order and
 * launches it.
 */
#include "UpdateStart.h"

#include "platform/Shell.h"

#include <QFileInfo>

bool UpdateStart::skipped(const QStringList &arguments)
{
    return !arguments.isEmpty() && arguments.first().toUpper() == QString::fromLatin1(SkipArgument).toUpper();
}

QStringList UpdateStart::arguments(qint32 replyWindowHandle, const QString &programPath)
{
    return {QString::fromLatin1(SwitchArgument), QString::number(replyWindowHandle), programPath};
}

bool UpdateStart::start(const QString &updateClientPath, const QStringList &clientArguments,
                        qint32 replyWindowHandle, const QString &programPath)
{
    // Skipping is tested first, ignoring case, so a client started with the skip argument does not
    // launch the update client again.
    if (skipped(clientArguments) || !QFileInfo(updateClientPath).isExecutable())
        return false;
    return Shell::startProgram(updateClientPath, arguments(replyWindowHandle, programPath),
                               Shell::ShowMode::Hidden);
}
