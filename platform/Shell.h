#pragma once

#include <QString>
#include <QStringList>

// Starting programs and opening documents, detached from this process.
class Shell
{
public:
    enum class ShowMode
    {
        Normal,
        Hidden,
        Maximized
    };

    // The started program learns how to show its first window from this
    // variable ("hidden" or "maximized"; unset for a normal window).
    static constexpr const char *ShowModeVariable = "QELVO_SHOW_WINDOW";

    // Starts program (a path, or a name looked up in PATH) with the arguments,
    // each passed as it is, without a shell. False with *error when the
    // program is missing or cannot be started.
    static bool startProgram(const QString &program, const QStringList &arguments,
                             ShowMode mode = ShowMode::Normal, QString *error = nullptr,
                             const QString &workingFolder = QString());
    // Opens the document with the desktop's default application (xdg-open).
    static bool openDocument(const QString &path, QString *error = nullptr);

    // How the program that started this one asked it to show its first window.
    static ShowMode requestedShowMode();
};
