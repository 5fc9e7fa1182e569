#include "CombinationFit.h"

#include "draw/tools/edit/ReshapeGeometry.h"
#include "kernel/CZqPartDatas.h"

#include <cmath>

CZqPoint FitPartIntoBox(CZqPartDatas &part, const ZQRECT &box)
{
    const ZQRECT own = part.GetExternalRect();
    const double width = std::abs(own.pt2.x - own.pt1.x);
    const double height = std::abs(own.pt2.y - own.pt1.y);
    const double fx = width > 0.0 ? std::abs(box.pt2.x - box.pt1.x) / width : 1.0;
    const double fy = height > 0.0 ? std::abs(box.pt2.y - box.pt1.y) / height : 1.0;
    StretchPart(part, CZqPoint((own.pt1.x + own.pt2.x) / 2, (own.pt1.y + own.pt2.y) / 2, 0.0), fx, fy, 1,
                PunchHoles::WithOwnCentre);
    const ZQRECT scaled = part.GetExternalRect();
    const CZqPoint move(box.pt1.x - scaled.pt1.x, box.pt1.y - scaled.pt1.y, 0.0);
    part.TransferCoordinate(move);
    return move;
}
