#pragma once

#include <QString>

// Whether some process has the file open for writing or holds its FileLock. Files of
// other owners, and file systems without leases, are judged by the FileLock alone.
bool IsFileOpenForWriting(const QString &path);
