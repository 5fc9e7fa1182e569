#include "UpdateTarget.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> UpdateRelativePath(const QString &fileName, const QString &subFolder,
                                          const QString &ownFileName, QString *error)
{
    auto refuse = [&](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    if (!IsPlainFileName(fileName))
        return refuse(QStringLiteral("更新中的文件名“%1”不是单纯的文件名").arg(fileName));
    const QString folder = subFolder.trimmed();
    if (folder.isEmpty())
        return fileName == ownFileName ? QStringLiteral("Update/Temp/") + fileName : fileName;
    QStringList parts = QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    for (const QString &part : parts) {
        if (!IsPlainFileName(part))
            return refuse(QStringLiteral("更新中的文件夹“%1”不在程序文件夹内").arg(subFolder));
    }
    return parts.join(QLatin1Char('/')) + QLatin1Char('/') + fileName;
}

bool ResolvesInside(const QString &folder, const QString &path)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    QString existing = QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).path();
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        if (QFileInfo(existing).isSymLink())
            return false;
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    const QString resolved = QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + QLatin1Char('/') +
                                             missing.join(QLatin1Char('/')));
    return resolved == root || resolved.startsWith(root + QLatin1Char('/'));
}
