#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes stored file bytes into a local folder under a plain name: the path leaves the main
// window's list of failed deletions first, the bytes go through a temporary file renamed into
// place, and the file then carries the stored time (when one is given). A write that fails is
// shown as an error and stops the user's operation.
namespace StoredFileWriter {

// The picture beside a file: the path with its extension replaced by ".emf".
QString metafileOf(const QString &path);
// Whether the name ends in ".prj", in any case.
bool isPatternProject(const QString &name);
void write(const QString &path, const QByteArray &bytes, const QDateTime &storedTime);
// A stored file with its picture: a ".prj" path (any case) brings the picture beside it as
// metafileOf(path) when the row has one (empty bytes: none); other files have no picture file.
void writeWithPicture(const QString &path, const QByteArray &bytes, const QByteArray &picture,
                      const QDateTime &storedTime);

} // namespace StoredFileWriter
