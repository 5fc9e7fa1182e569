#pragma once

#include "platform/tests/PlatformTestFiles.h"

#include <QDir>
#include <QFileInfo>

// Writes the file, making its folder first.
inline bool writeFileMakingFolder(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeFileBytes(path, bytes);
}
