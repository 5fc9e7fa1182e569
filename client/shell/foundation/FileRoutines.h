#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// File and folder routines of the client's windows. Failures show up in the results
// (empty text, false, -1); none shows a message.

// The temporary folder with its trailing separator.
QString GetTempDir();
// The computer's name (at most 15 characters); true when not empty.
bool GetComputerNameText(QString &name);

enum class FileTimeKind
{
    Creation = 0,
    LastWrite = 1,
    LastAccess = 2
};
// The time of the first file matching the path (wildcards allowed in the name), at
// 2-second resolution, as "yyyy" D "mm" D "dd hh:mm:ss"; empty when nothing matches.
// File systems without a creation time give the last write time for it.
QString GetFileTimeText(const QString &path, FileTimeKind kind, QChar dateSeparator = QChar(u'\0'));
// Sets the last write and last access time of the file; read-only files are made
// writable for the call. False when the file is missing or cannot be changed.
bool SetFileTimes(const QString &path, const QDateTime &localTime);
// True when the file exists and a process holds its lock (FileLock) or it cannot be
// opened for reading and writing.
bool IsFileLocked(const QString &path);
// Size in bytes; -1 for a missing file.
qint64 GetFileSize(const QString &path);
// The whole file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString &path);
// The version a program file carries (see FileVersionMarker.h) as "a.b.c.d"; empty
// when it carries none.
QString GetFileVersionText(const QString &path);
// Deletes every file of the folder and its sub-folders; the folders stay. Links are
// removed, never followed; failures are ignored. The kept files stay.
void DeleteFolderFiles(const QString &folder, const QStringList &kept = {});
