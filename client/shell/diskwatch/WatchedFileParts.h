#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Parts of a watched file as its record stores them.

// The folder with one trailing "/".
QString FolderOfFile(const QString &path);
// The extension from the last dot of the name, dot included, as written; empty when none.
QString ExtensionOfFile(const QString &path);
// The picture beside a ".prj" file: the same name with ".emf" (or ".EMF"); empty when none
// exists or the file is no ".prj".
QString MetafileBeside(const QString &path);
// A JPEG of at most 200 x 200 pixels of the picture; empty when it cannot be made.
QByteArray ThumbnailOf(const QString &picturePath);
// The last-write time (a date and time value).
QVariant LastWriteTime(const QString &path);
// The size in kilobytes, rounded to whole ones.
qint64 SizeInKilobytes(qint64 bytes);
// The computer's name.
QString ComputerName();
