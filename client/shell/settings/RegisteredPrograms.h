#pragma once

#include <QString>

// The program the system associates with a file extension, from the registry's class
// keys (HKEY_CLASSES_ROOT\<ext> and <class>\shell\open\command).
struct ExtensionRegistration
{
    QString description;
    QString contentType;
    QString openCommand;
};

class Registry;

ExtensionRegistration ReadExtensionRegistration(const Registry &classes, const QString &ext);
// The program file of the open command (up to its first ".exe", quotes removed) when it
// exists, in its long form; empty otherwise.
QString GetRegisteredProgram(const Registry &classes, const QString &ext);

// Trims blanks, then one trailing "\" or "/".
QString TrimTrailingDelimiter(const QString &text);
// The last component of the path as the file system spells it (found without regard to
// case), or as written when there is no such entry.
QString GetOnDiskFileName(const QString &path);
// Every component of a rooted path ("C:\..." or "/...") as spelled on disk; a drive
// letter in upper case. Other texts stay as they are.
QString GetLongPathText(const QString &path);
