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

} // namespace StoredFileWriter
