/*
 * Passes the fields of each link record through the archive one by one. The order of the calls is
 * the record's layout, so changing it breaks records already stored.
 */
#include "ZqLinkRecords.h"

#include "ZqSerial.h"

namespace ZqSerial {

void Io(CArchive &ar, StruFbJbWid &v)
{
    Io(ar, v.linkNo);
    Io(ar, v.jb);
    Io(ar, v.fb);
    Io(ar, v.width.width);
    Io(ar, v.width.startWidth);
    Io(ar, v.width.endWidth);
}

void Io(CArchive &ar, StruParaFb &v)
{
    Io(ar, v.chamMark);
    Io(ar, v.pt);
    Io(ar, v.fb);
    Io(ar, v.chamfer);
}

void Io(CArchive &ar, StruFBJiao &v)
{
    Io(ar, v.pt);
    Io(ar, v.fb1);
    Io(ar, v.fb2);
    Io(ar, v.mark);
}

} // namespace ZqSerial
