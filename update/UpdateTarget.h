#pragma once

#include "platform/PlainFileName.h"

#include <QString>

#include <optional>

// Where a file named by the update server belongs, relative to the program folder ("/"
// between names). The name must be a plain file name; the sub-folder a relative folder
// ("\" read as "/", one trailing separator allowed) without ".", ".." or empty parts and
// without a drive. The update client's own file without a sub-folder goes to
// "Update/Temp/". Anything else is refused with *error.
std::optional<QString> UpdateRelativePath(const QString &fileName, const QString &subFolder,
                                          const QString &ownFileName, QString *error);

// True when the folder of the path, with every symbolic link of its existing part
// resolved, is the folder or lies inside it. The file itself is replaced, not followed.
bool ResolvesInside(const QString &folder, const QString &path);
