#include "WatchedFileParts.h"

#include "FileRoutines.h"
#include "ImageFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

QString FolderOfFile(const QString &path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString ExtensionOfFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 ? name.mid(dot) : QString();
}

QString MetafileBeside(const QString &path)
{
    if (ExtensionOfFile(path).compare(u".prj", Qt::CaseInsensitive) != 0)
        return {};
    const QString base = path.left(path.size() - 4);
    for (const QString &extension : {QStringLiteral(".emf"), QStringLiteral(".EMF")}) {
        if (QFileInfo(base + extension).isFile())
            return base + extension;
    }
    return {};
}

QByteArray ThumbnailOf(const QString &picturePath)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString jpeg = CompressEmfToJpeg(picturePath, folder.path());
    QFile file(jpeg);
    if (jpeg.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QVariant LastWriteTime(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? QVariant(info.lastModified()) : QVariant();
}

qint64 SizeInKilobytes(qint64 bytes)
{
    return (bytes + 512) / 1024;
}

QString ComputerName()
{
    QString name;
    GetComputerNameText(name);
    return name;
}
