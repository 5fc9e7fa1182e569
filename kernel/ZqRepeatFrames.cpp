#include "ZqRepeatFrames.h"

#include "ZqSerial.h"

namespace ZqSerial {

void Io(CArchive &ar, ZQRECT &v)
{
    Io(ar, v.pt1);
    Io(ar, v.pt2);
}

void Io(CArchive &ar, struSiFang &v)
{
    Io(ar, v.rect);
    Io(ar, v.info);
    for (QOELEMENTINFO &info : v.infos)
        Io(ar, info);
    Io(ar, v.reserved);
}

} // namespace ZqSerial
