#pragma once

#include <QString>

// Replaces the update client's program file by a new copy in Update/Temp/ once the
// program has ended: a shell script beside the copy moves it over the program file.
class SelfReplacement
{
public:
    static constexpr const char *ScriptName = "UpdateQElvoUp.sh";

    // The script's one line, with both paths quoted for the shell.
    static QString scriptText(const QString &copy, const QString &program);
    // When the copy exists: writes the script into its folder and starts it detached with
    // /bin/sh. False when there is no copy or the script cannot be written or started.
    static bool start(const QString &copy, const QString &program);
};
