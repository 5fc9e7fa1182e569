#pragma once

#include <QMutexLocker>
#include <QRecursiveMutex>

// The process-wide lock of the disk watchers' change handling: one change is handled at a
// time. It is recursive, as a change handled while a dialog of an earlier one is open runs
// on the same thread.
QRecursiveMutex &WatchLock();

using WatchLockHolder = QMutexLocker<QRecursiveMutex>;
