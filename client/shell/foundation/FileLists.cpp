#include "FileLists.h"

#include "FileRoutines.h"
#include "platform/Kilobytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
void processEvents()
{
    QCoreApplication::processEvents();
}

bool isPlainFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink() && !info.isHidden();
}

bool passesExcelTests(const QFileInfo &info, bool sizeLimitOn, int limitKb)
{
    const QString suffix = info.suffix().toLower();
    if (suffix != QLatin1String("xls") && suffix != QLatin1String("xlsx"))
        return false;
    if (IsFileLocked(info.filePath()))
        return false;
    const qint64 sizeKb = KilobytesRoundedUp(info.size());
    return !sizeLimitOn || sizeKb <= limitKb;
}

void collectExcelFiles(const QString &folder, bool sizeLimitOn, int limitKb, QStringList &found)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                collectExcelFiles(entry.filePath(), sizeLimitOn, limitKb, found);
        } else if (passesExcelTests(entry, sizeLimitOn, limitKb)) {
            found.append(entry.filePath());
        }
        processEvents();
    }
}
} // namespace

QStringList ListFilesByExt(const QString &folder, const QString &extension)
{
    QStringList found;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return found;
    const bool every = extension == QLatin1String(".*");
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString suffix = entry.suffix();
        const QString own = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;
        if (every || own.compare(extension, Qt::CaseInsensitive) == 0)
            found.append(entry.filePath());
        processEvents();
    }
    return found;
}

void ListSubFolders(const QString &folder, QStringList &list)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (!isPlainFolder(entry))
            continue;
        list.append(entry.filePath());
        ListSubFolders(entry.filePath(), list);
    }
}

QStringList ListExcelFiles(const QString &folder, bool sizeLimitOn, int limitKb)
{
    QStringList found;
    collectExcelFiles(folder, sizeLimitOn, limitKb, found);
    return found;
}

QStringList ListExcelFilesOf(const QStringList &paths, bool sizeLimitOn, int limitKb)
{
    QStringList found;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            found += ListExcelFiles(path, sizeLimitOn, limitKb);
        else if (info.isFile() && passesExcelTests(info, sizeLimitOn, limitKb))
            found.append(path);
    }
    return found;
}
