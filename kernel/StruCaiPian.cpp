#include "StruCaiPian.h"

#include "ZqSerial.h"

void StruCaiPian::Serialize(CArchive &ar)
{
    using ZqSerial::Io;
    Io(ar, nFirst);
    Io(ar, nSameCpMark);
    Io(ar, nGroupID);
    Io(ar, nFourth);
    for (QString &t : texts)
        Io(ar, t);
    Io(ar, point);
    for (CZqPoint &p : outlineFrame)
        Io(ar, p);
    for (CZqPoint &p : seamFrame)
        Io(ar, p);
}
