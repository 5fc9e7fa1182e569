#pragma once

#include <QString>

// A file or folder name that names an entry of one folder: not empty, not "." or "..", and
// without separators ("/", "\"), a drive colon or control characters.
bool IsPlainFileName(const QString &name);

// The most bytes (UTF-8) a file system takes for one name.
constexpr int MaxFileNameBytes = 255;
// Whether the name fits a file system's entry, so a copy of it can be written and edited.
bool FileNameFits(const QString &name);
// The message of a name that does not fit.
QString FileNameTooLongText();
