// Zip archives through minizip: one file or a folder tree packed, an archive unpacked.
#pragma once

#include <QString>

namespace ZipPacker {

// Packs a file, or a folder with everything under it, into zipPath (replaced when present).
bool Compress(const QString &source, const QString &zipPath);
// Unpacks zipPath into folder; entries that would land outside folder are refused.
bool Extract(const QString &zipPath, const QString &folder);

} // namespace ZipPacker
