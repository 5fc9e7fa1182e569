#include "FileVersionKey.h"

#include <QDateTime>
#include <QFileInfo>

QString FileVersionKey(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return path + QStringLiteral("[LastAccessTime]") +
           info.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}
