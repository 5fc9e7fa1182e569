#include "SettledFile.h"

#include "FileWriters.h"

#include <QFile>
#include <QFileInfo>

FileStamp StampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {true, info.size(), info.lastModified()};
}

bool ReadSettledFile(const QString &path, QByteArray &bytes)
{
    const FileStamp before = StampOf(path);
    if (!before.exists || IsFileOpenForWriting(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return bytes.size() == before.size && StampOf(path) == before;
}
