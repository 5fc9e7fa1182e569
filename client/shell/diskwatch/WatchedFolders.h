#pragma once

#include <QString>
#include <QStringList>

class TSysMgr;

// Whether changes in the folder are to be processed: false for the excluded folders, the
// client's own temporary folders and the recycle bins (and everything below them); true
// for folders outside the fixed drives. No fixed drive known: false.
bool IsPathWatched(const TSysMgr &sysMgr, const QString &folder);
bool IsPathWatched(const QString &folder);
