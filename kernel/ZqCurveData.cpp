/*
 * Passes a curve's data blocks through the archive field by field, in the order the members are
 * declared. That order is the stored layout, so a field added, dropped or moved shifts those after
 * it.
 */
#include "ZqCurveData.h"

#include "ZqSerial.h"

namespace ZqSerial {

void Io(CArchive &ar, StruFBWidth &v)
{
    Io(ar, v.width);
    Io(ar, v.startWidth);
    Io(ar, v.endWidth);
}

void Io(CArchive &ar, NotchData &v)
{
    Io(ar, v.number);
    Io(ar, v.numberExtra);
    Io(ar, v.posOnHost);
    Io(ar, v.host);
    Io(ar, v.joinMarker);
    Io(ar, v.firstCurve);
    Io(ar, v.secondCurve);
    Io(ar, v.name);
    Io(ar, v.value1);
    Io(ar, v.value2);
    Io(ar, v.ownerFb);
    Io(ar, v.ownerSpecial);
    Io(ar, v.ownerPlain);
    Io(ar, v.dxfFirstRef);
    Io(ar, v.dxfNotchId);
    Io(ar, v.dxfPosition);
    IoList(ar, v.notchIds, 4);
    IoList(ar, v.startList, 4);
    IoList(ar, v.endList, 4);
}

void Io(CArchive &ar, LinkData &v)
{
    Io(ar, v.linkNumber);
    Io(ar, v.jbRef);
    Io(ar, v.ownFbRef);
    // Goes through the StruFBWidth overload above, so a change to that record changes the layout
    // of this block too.
    Io(ar, v.fbWidth);
    IoList(ar, v.copyLinks, 12);
}

void Io(CArchive &ar, TopstitchData &v)
{
    Io(ar, v.serial);
    Io(ar, v.source);
    Io(ar, v.distance);
    Io(ar, v.side);
    Io(ar, v.rebuildMarker);
    Io(ar, v.hasTopstitch);
    IoList(ar, v.serialList, 4);
}

void Io(CArchive &ar, DashData &v)
{
    // The count is a stored field of its own; nothing here ties it to the size of entries.
    Io(ar, v.count);
    IoList(ar, v.entries, 8);
    Io(ar, v.length);
    Io(ar, v.gap);
    Io(ar, v.solidLength);
}

void Io(CArchive &ar, MeasureData &v)
{
    Io(ar, v.typedLength);
    Io(ar, v.lengthUnit);
    Io(ar, v.labelUnit);
    Io(ar, v.centre);
    Io(ar, v.jmx);
    Io(ar, v.measuring);
}

} // namespace ZqSerial
