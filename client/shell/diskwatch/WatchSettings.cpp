#include "WatchSettings.h"

#include "FilePathExtRows.h"
#include "PathText.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {
const QString AutoInfo = u"AutoInfo"_s;
const QString WatchedRootsKey = u"WatchedRoots"_s;
} // namespace

QStringList ReadWatchedRoots(const QString &programFolder)
{
    QStringList roots;
    const IniFile settings(ClientSettingsFile::path(programFolder));
    for (const QString &root : settings.readString(AutoInfo, WatchedRootsKey).split(u';', Qt::SkipEmptyParts))
        if (!root.trimmed().isEmpty())
            roots << QDir::fromNativeSeparators(root.trimmed());
    return roots;
}

void WriteWatchedRoots(const QString &programFolder, const QStringList &roots)
{
    IniFile(ClientSettingsFile::path(programFolder)).writeString(AutoInfo, WatchedRootsKey, roots.join(u';'));
}

QStringList WithFolderWatched(QStringList roots, const QString &folder)
{
    if (folder.isEmpty())
        return roots;
    const QString wanted = WithOneTrailingSlash(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    for (const QString &root : std::as_const(roots))
        if (wanted.startsWith(WithOneTrailingSlash(QDir::cleanPath(QDir::fromNativeSeparators(root)))))
            return roots;
    roots << wanted;
    return roots;
}

WatchSettings LoadWatchSettings(FilePathExtRows &rows, const QString &programFolder, const QString &user)
{
    WatchSettings result;
    QStringList enabled;
    rows.GetEnabledExtensions(enabled, user);
    enabled << u".out"_s;
    for (const QString &extension : std::as_const(enabled)) {
        if (!result.WatchedExtensions.contains(extension, Qt::CaseInsensitive))
            result.WatchedExtensions << extension;
    }
    result.noFileTypes = result.WatchedExtensions.size() <= 1;

    result.watchedRoots = ReadWatchedRoots(programFolder);
    if (result.watchedRoots.isEmpty())
        result.watchedRoots << QDir::homePath();
    return result;
}
