#include "WatchSettings.h"

#include "FilePathExtRows.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
const QString AutoInfo = u"AutoInfo"_s;
}

WatchSettings LoadWatchSettings(FilePathExtRows &rows, const QString &programFolder, const QString &user)
{
    const IniFile settings(ClientSettingsFile::path(programFolder));
    WatchSettings result;
    QStringList enabled;
    rows.GetEnabledExtensions(enabled, user);
    enabled << u".out"_s;
    for (const QString &extension : std::as_const(enabled)) {
        if (!result.WatchedExtensions.contains(extension, Qt::CaseInsensitive))
            result.WatchedExtensions << extension;
    }
    result.noFileTypes = result.WatchedExtensions.size() <= 1;

    for (const QString &root :
         settings.readString(AutoInfo, u"WatchedRoots"_s).split(u';', Qt::SkipEmptyParts))
        result.watchedRoots << QDir::fromNativeSeparators(root.trimmed());
    if (result.watchedRoots.isEmpty())
        result.watchedRoots << QDir::homePath();
    return result;
}
