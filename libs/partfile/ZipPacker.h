// Zip archives through minizip: one file or a folder tree packed, an archive unpacked.
#pragma once

#include <QString>

namespace ZipPacker {

// Packs a file, or a folder with everything under it, into zipPath (replaced when present).
bool Compress(const QString &source, const QString &zipPath);
// Unpacks zipPath into folder; entries that would land outside folder, or whose names are
// longer than the system allows, are refused. On failure error (when given) says why.
bool Extract(const QString &zipPath, const QString &folder, QString *error = nullptr);

} // namespace ZipPacker
