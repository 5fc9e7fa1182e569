/*
 * Streams a cut piece's fields in one fixed order and derives its size from the two outline
 * corners.
 */
#include "StruCaiPian.h"

#include "ZqSerial.h"

#include <cmath>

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

double StruCaiPian::GetWidth() const
{
    if (outlineFrame[0].IsInfPt() || outlineFrame[1].IsInfPt())
        return 0.0;
    // The corners may come in either order: x values 30 and 10 give a width of 20.
    return std::abs(outlineFrame[1].x - outlineFrame[0].x);
}

double StruCaiPian::GetHeight() const
{
    if (outlineFrame[0].IsInfPt() || outlineFrame[1].IsInfPt())
        return 0.0;
    return std::abs(outlineFrame[1].y - outlineFrame[0].y);
}
