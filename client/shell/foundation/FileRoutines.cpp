#include "FileRoutines.h"

#include "FileVersionMarker.h"
#include "LocalTimeText.h"
#include "PathText.h"

#include <FileLock.h>
#include <SystemInfo.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

QString GetTempDir()
{
    return WithOneTrailingSlash(QDir::tempPath());
}

bool GetComputerNameText(QString &name)
{
    name = SystemInfo::computerName().left(15);
    return !name.isEmpty();
}

namespace {
QFileInfo firstMatch(const QString &path)
{
    const QFileInfo info(path);
    const QString pattern = info.fileName();
    if (!pattern.contains(u'*') && !pattern.contains(u'?'))
        return info.exists() ? info : QFileInfo();
    const QStringList matches = info.dir().entryList(
        {pattern}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    return matches.isEmpty() ? QFileInfo() : QFileInfo(info.dir().filePath(matches.first()));
}

QDateTime atTwoSeconds(const QDateTime &time)
{
    const QTime t = time.time();
    return QDateTime(time.date(), QTime(t.hour(), t.minute(), t.second() - t.second() % 2));
}
} // namespace

QString GetFileTimeText(const QString &path, FileTimeKind kind, QChar dateSeparator)
{
    const QFileInfo info = firstMatch(path);
    if (!info.exists())
        return {};
    QDateTime time;
    switch (kind) {
    case FileTimeKind::Creation:
        time = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        break;
    case FileTimeKind::LastWrite:
        time = info.lastModified();
        break;
    case FileTimeKind::LastAccess:
        time = info.lastRead();
        break;
    }
    DateTimeSeparators separators = DateTimeSeparators::ofSystem();
    if (!dateSeparator.isNull())
        separators.date = dateSeparator;
    separators.time = u':';
    return FormatDateTimeText(atTwoSeconds(time.toLocalTime()), separators, false);
}

bool SetFileTimes(const QString &path, const QDateTime &localTime)
{
    QFile file(path);
    if (!file.exists())
        return false;
    // The "user" flags describe the caller's access, not the file's mode: leave them out.
    const QFileDevice::Permissions permissions =
        file.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if (!(permissions & QFileDevice::WriteOwner))
        file.setPermissions(permissions | QFileDevice::WriteOwner);
    bool done = file.open(QIODevice::ReadWrite);
    if (done) {
        const QDateTime utc = localTime.toUTC();
        done = file.setFileTime(utc, QFileDevice::FileModificationTime) &&
               file.setFileTime(utc, QFileDevice::FileAccessTime);
        file.close();
    }
    file.setPermissions(permissions);
    return done;
}

qint64 GetFileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

QByteArray ReadFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString GetFileVersionText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QByteArray marker(QELVO_FILE_VERSION_PREFIX);
    static const QRegularExpression version(
        QStringLiteral("^\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}\\.\\d{1,5}(?=\\x00)"));
    constexpr qint64 chunkSize = 1 << 20;
    constexpr qsizetype longestVersion = 24;
    const qsizetype keep = marker.size() + longestVersion;
    QByteArray window;
    while (!file.atEnd()) {
        window += file.read(chunkSize);
        for (qsizetype at = window.indexOf(marker); at >= 0; at = window.indexOf(marker, at + 1)) {
            const QByteArray tail = window.mid(at + marker.size(), longestVersion);
            if (tail.size() < longestVersion && !file.atEnd())
                break;
            const auto match = version.match(QString::fromLatin1(tail));
            if (match.hasMatch())
                return match.captured(0);
        }
        window = window.right(keep);
    }
    return {};
}

void DeleteFolderFiles(const QString &folder, const QStringList &kept)
{
    QSet<QString> keep;
    for (const QString &file : kept)
        keep.insert(QFileInfo(file).absoluteFilePath());
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!keep.contains(QFileInfo(file).absoluteFilePath()))
            QFile::remove(file);
    }
}

bool IsFileLocked(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return FileLock::isHeld(path) || !file.open(QIODevice::ReadWrite);
}
