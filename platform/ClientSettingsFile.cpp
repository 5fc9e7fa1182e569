#include "ClientSettingsFile.h"

#include "IniFile.h"

#include <QDir>

QString ClientSettingsFile::path(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("softconfig.ini"));
}

QString ReadExePath(const QString &programFolder, const QString &extension)
{
    return IniFile(ClientSettingsFile::path(programFolder)).readString(QStringLiteral("ExePath"), extension);
}
