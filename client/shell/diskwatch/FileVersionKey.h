#pragma once

#include <QString>

// The key of one version of a file on disk: the path, "[LastAccessTime]" and the file's
// last-write time to the millisecond; empty when the file does not exist.
QString FileVersionKey(const QString &path);
