#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The size and last-write time of a file, to tell whether its writer has finished.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileStamp &) const = default;
};

FileStamp StampOf(const QString &path);

// Reads the whole file when no process writes to it and it did not change while being
// read; false otherwise (a half-written file is never returned).
bool ReadSettledFile(const QString &path, QByteArray &bytes);
