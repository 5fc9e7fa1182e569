/*
 * Moves, turns, mirrors and scales a held part and writes it into a layer. The changes that need a
 * centre take it from the part's present extent at each call and refuse a part without extent,
 * returning false and leaving it as it was; Offset needs no centre and has no such check. Place
 * either inserts the part as one piece or copies its elements one by one, and its result tells the
 * caller whether there is an edit to commit.
 */
#include "PartLoadGeometry.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqEllipse.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqRect.h"
#include "kernel/CZqText.h"
#include "kernel/ZqGeometry.h"

namespace PartLoadGeometry {

namespace {

CZqPoint ExtentCentre(const CZqPartDatas &part)
{
    // An extent from (0, 0) to (10, 4) gives the centre (5, 2).
    const ZQRECT rc = part.GetDataExternalRect();
    return CZqPoint((rc.pt1.x + rc.pt2.x) / 2.0, (rc.pt1.y + rc.pt2.y) / 2.0, (rc.pt1.z + rc.pt2.z) / 2.0);
}

// Adds a copy of one element of the part; the new id, 0 for a kind that is not placed.
int AddElementCopy(CZqLayer &layer, CZqBase *element, int &kind)
{
    switch (CZqDatasBlock::GetElementMode(element)) {
    case CZqDatasBlock::ModeCurve:
        kind = ZQ_KIND_CURVE;
        return layer.AddCurve(*static_cast<CZqCurve *>(element));
    case CZqDatasBlock::ModeRect:
        kind = ZQ_KIND_RECT;
        return layer.AddRect(*static_cast<CZqRect *>(element));
    case CZqDatasBlock::ModeCircle:
        kind = ZQ_KIND_CIRCLE;
        return layer.AddCircle(*static_cast<CZqCircle *>(element));
    case CZqDatasBlock::ModeText:
        kind = ZQ_KIND_TEXT;
        return layer.AddText(*static_cast<CZqText *>(element));
    case CZqDatasBlock::ModeEllipse:
        kind = ZQ_KIND_ELLIPSE;
        return layer.AddEllipse(*static_cast<CZqEllipse *>(element));
    case CZqDatasBlock::ModePart:
        kind = ZQ_KIND_PART;
        return layer.AddPart(*static_cast<CZqPartDatas *>(element));
    default:
        return 0;
    }
}

bool AddElementCopies(CZqLayer &layer, CZqPartDatas &part, bool withFills)
{
    FillColorRegion::IdMap newIds;
    bool written = false;
    for (int i = 0; i < part.GetObjectNum(); ++i) {
        CZqBase *element = part.GetObjectPtr(i);
        int kind = 0;
        const int id = AddElementCopy(layer, element, kind);
        if (id == 0)
            continue;
        written = true;
        // The key joins kind and old id, so a curve 3 and a circle 3 keep separate entries.
        // Rectangles, texts and nested parts are left out of the map.
        if (kind == ZQ_KIND_CURVE || kind == ZQ_KIND_CIRCLE || kind == ZQ_KIND_ELLIPSE)
            newIds.insert(qMakePair(kind, element->GetID()), id);
    }
    if (!withFills)
        return written;
    // Has to come before the regions are copied, so that the copies refer to the ids the layer
    // gave. It works on the part itself, not on a copy; PlacePart drops the part afterwards.
    part.GetDatasBlock().ChangeRegionElementIDs(newIds);
    for (const FillColorRegion &region : part.GetRegionApt()) {
        FillColorRegion copy = region;
        copy.refPoint.z = 0.0;
        layer.AddRegion(copy);
        written = true;
    }
    return written;
}

} // namespace

bool HasExtent(const CZqPartDatas &part)
{
    return ZqGeom::HasExtent(part.GetDataExternalRect());
}

void Offset(CZqPartDatas &part, int direction, double step)
{
    // Directions 0 and 1 go along x, 2 and 3 along y, the first of each pair towards smaller
    // values. Any other direction moves by nothing.
    const double dx = direction == 0 ? -step : direction == 1 ? step : 0.0;
    const double dy = direction == 2 ? -step : direction == 3 ? step : 0.0;
    part.TransferCoordinate(CZqPoint(dx, dy, 0.0));
}

bool Rotate(CZqPartDatas &part, double degrees)
{
    if (!HasExtent(part))
        return false;
    part.Rotate(ExtentCentre(part), degrees);
    return true;
}

bool Mirror(CZqPartDatas &part, bool verticalAxis)
{
    if (!HasExtent(part))
        return false;
    const CZqPoint centre = ExtentCentre(part);
    // Two points fix the mirror line; the distance of 10 only keeps them apart and does not affect
    // the result.
    CZqPoint second = centre;
    if (verticalAxis)
        second.y += 10.0;
    else
        second.x += 10.0;
    part.Symmetry(centre, second);
    return true;
}

bool Scale(CZqPartDatas &part, double factor)
{
    if (!HasExtent(part))
        return false;
    // The centre stays in place: factor 1.1 turns an extent from 0 to 100 into one from -5 to 105.
    part.ScaleCoordinate(ExtentCentre(part), factor);
    return true;
}

bool Place(CZqLayer &layer, CZqPartDatas &part, int mode, int insertPos)
{
    switch (mode) {
    case PlaceWhole:
        // The only mode that uses insertPos.
        layer.InsertPartAt(insertPos, part);
        return true;
    case PlaceElements:
        return AddElementCopies(layer, part, false);
    case PlaceElementsWithFills:
        return AddElementCopies(layer, part, true);
    default:
        return false;
    }
}

} // namespace PartLoadGeometry
