#pragma once

#include <QStringList>

// Lists of files and folders for the client's imports and uploads. The event loop runs
// after every entry so that long scans keep the windows alive.

// Full paths of the entries directly in the folder whose extension (with its dot)
// equals the given one without regard to case; ".*" takes every entry, folders too.
QStringList ListFilesByExt(const QString &folder, const QString &extension);
// Appends, depth first, every plain sub-folder (no hidden folders, no links).
void ListSubFolders(const QString &folder, QStringList &list);
// Every ".xls"/".xlsx" file under the folder that is not locked; with the limit on,
// only files whose size in KB, rounded up, is at most limitKb.
QStringList ListExcelFiles(const QString &folder, bool sizeLimitOn, int limitKb);
// ListExcelFiles for each folder, and the same tests for each plain file.
QStringList ListExcelFilesOf(const QStringList &paths, bool sizeLimitOn, int limitKb);
