// One arrow head of a layer: the head curve and the curve it belongs to (the leader, or the
// second half of a split label leader).
#pragma once

#include "ZqRecords.h"

class CArchive;

struct ZqArrowRecord
{
    QOELEMENTINFO head;
    QOELEMENTINFO owner;
};

namespace ZqSerial {
void Io(CArchive &ar, ZqArrowRecord &v);
} // namespace ZqSerial
