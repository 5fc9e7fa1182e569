#include "ResourcePictures.h"

#include <QDir>
#include <QFile>

QString ExtractResourcePng(const QString &resourceName, const QString &resourceType,
                           const QString &programFolder, const QString &subfolder)
{
    QString folder = QDir(programFolder).filePath(QStringLiteral("TempFolder/Pic"));
    if (!subfolder.isEmpty())
        folder = QDir(folder).filePath(subfolder);
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(resourceName + QStringLiteral(".png"));
    QFile resource(QStringLiteral(":/%1/%2").arg(resourceType, resourceName));
    if (resource.open(QIODevice::ReadOnly)) {
        QFile out(target + QStringLiteral(".tmp"));
        if (out.open(QIODevice::WriteOnly) && out.write(resource.readAll()) == resource.size() &&
            out.flush()) {
            out.close();
            QFile::remove(target);
            out.rename(target);
        } else {
            out.remove();
        }
    }
    return QFile::exists(target) ? target : QString();
}
