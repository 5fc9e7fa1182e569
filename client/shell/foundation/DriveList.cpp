#include "DriveList.h"

#include "PathText.h"

#include <SystemInfo.h>

namespace {
QStringList sorted(QStringList mountPoints)
{
    mountPoints.sort();
    mountPoints.removeDuplicates();
    return mountPoints;
}
} // namespace

QString JoinDriveRoots(const QStringList &mountPoints)
{
    QStringList roots;
    for (const QString &root : sorted(mountPoints))
        roots.append(WithOneTrailingSlash(root));
    return roots.join(u';');
}

QString ListDrivesWithCommas(const QStringList &mountPoints)
{
    QString text;
    for (const QString &mountPoint : sorted(mountPoints))
        text += u',' + mountPoint;
    return text;
}

QString FixedDriveRoots()
{
    return JoinDriveRoots(SystemInfo::fixedDrives());
}

QString GetFixedDrives()
{
    return ListDrivesWithCommas(SystemInfo::fixedDrives());
}
