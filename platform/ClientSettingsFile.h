#pragma once

#include <QString>

// The client's settings file "softconfig.ini" in the program folder.
namespace ClientSettingsFile {
QString path(const QString &programFolder);
} // namespace ClientSettingsFile

// The program that creates or opens files of the extension (with its dot) on this
// workstation: section ExePath of the settings file; empty when none is set.
QString ReadExePath(const QString &programFolder, const QString &extension);
