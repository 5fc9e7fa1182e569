#include "WatchLock.h"

QRecursiveMutex &WatchLock()
{
    static QRecursiveMutex lock;
    return lock;
}
