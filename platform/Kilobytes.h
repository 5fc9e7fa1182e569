#pragma once

#include <QtGlobal>

// A file's size as the catalogs store it, the size limits count it and the lists show it:
// whole kilobytes, a started one counted whole (1 byte is 1 KB, none is 0).
constexpr qint64 KilobytesRoundedUp(qint64 bytes)
{
    return (bytes + 1023) / 1024;
}
