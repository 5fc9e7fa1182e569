#include "WatchedFolders.h"

#include "PathText.h"
#include "TSysMgr.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The fixed drive root the folder lies on: the longest listed root it begins with.
QString driveRootOf(const QString &folder, const QString &fixedDrives)
{
    QString root;
    for (const QString &drive : fixedDrives.split(u';', Qt::SkipEmptyParts)) {
        const QString listed = WithOneTrailingSlash(drive);
        if (folder.startsWith(listed, Qt::CaseInsensitive) && listed.size() > root.size())
            root = listed;
    }
    return root;
}

QStringList neverProcessed(const TSysMgr &sysMgr, const QString &driveRoot)
{
    const QString program = WithOneTrailingSlash(QDir::fromNativeSeparators(sysMgr.programFolder()));
    QStringList folders = sysMgr.ExclusionList;
    folders << program + QStringLiteral("TempLoadedAccessory/") << QDir::fromNativeSeparators(sysMgr.TempDir)
            << program + QStringLiteral("TempFolder/ViewFiles/")
            << program + QStringLiteral("TempFolder/Pic/") << driveRoot + QStringLiteral("RECYCLER/")
            << driveRoot + QStringLiteral("$RECYCLE.BIN/") << driveRoot + QStringLiteral(".Trash/")
            << driveRoot + QStringLiteral(".Trash-%1/").arg(::getuid())
            << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/Trash/");
    return folders;
}

} // namespace

bool IsPathWatched(const TSysMgr &sysMgr, const QString &folder)
{
    const QString path = WithOneTrailingSlash(QDir::fromNativeSeparators(folder)).toUpper();
    if (sysMgr.FixedDrives.split(u';', Qt::SkipEmptyParts).isEmpty())
        return false;
    const QString root = driveRootOf(path, sysMgr.FixedDrives);
    if (root.isEmpty())
        return true;
    for (const QString &excluded : neverProcessed(sysMgr, root)) {
        const QString candidate = WithOneTrailingSlash(QDir::fromNativeSeparators(excluded)).toUpper();
        if (path.startsWith(candidate))
            return false;
    }
    return true;
}

bool IsPathWatched(const QString &folder)
{
    return IsPathWatched(SysMgr(), folder);
}
