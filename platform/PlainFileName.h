#pragma once

#include <QString>

// A file or folder name that names an entry of one folder: not empty, not "." or "..", and
// without separators ("/", "\"), a drive colon or control characters.
bool IsPlainFileName(const QString &name);
