/*
 * Streams an arrow record as its head, then its owner.
 */
#include "ZqArrowRecord.h"

#include "ZqSerial.h"

namespace ZqSerial {

void Io(CArchive &ar, ZqArrowRecord &v)
{
    Io(ar, v.head);
    Io(ar, v.owner);
}

} // namespace ZqSerial
