/*
 * Owns the drawing's elements in one array per kind, gives them ids from a shared counter, and
 * finds, deletes, measures, draws and exports them. References are id and kind pairs that GetIndex
 * turns into array positions, so lookups and deletions go through it. Drawing runs from the public
 * draw methods through DrawBlockAtScale to DrawElements, which draws everything for a zero clip
 * and otherwise leaves the choice to DrawClipped. A change counter tells whether the extent kept
 * for that choice is still current, so changes to the plain region and picture lists raise it by
 * hand.
 */
#include "CZqLayer.h"

#include "BlockDrawing.h"
#include "ElementPlacement.h"
#include "ZqClippedDraw.h"
#include "ZqGeometry.h"
#include "ZqImageExport.h"
#include "ZqPaint.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>

namespace {

// Pixels around a clip within which segments are still drawn.
constexpr double kClipMarginPixels = 8.0;
// The side of the tiles that tell whether a line comes near the boxes of a draw near them, in
// pixels: a line is taken up to that much farther from them than it reaches.
constexpr double kMaskTilePixels = 4.0;

// Linear search that returns the first match, or -1; with duplicate ids the earliest element wins.
template <typename T> int FindById(const ZqArray<T> &array, int id)
{
    for (int i = 0; i < array.GetSize(); ++i) {
        if (array[i].GetID() == id)
            return i;
    }
    return -1;
}

// The line a line label measures: of its curves (the size line, the leader's two halves, the
// end lines), the one whose line runs nearest its middle point, the longer on a tie; none when
// it has no curve of two points.
QLineF LineLabelSizeLine(const ZQLABEL &label, const ZqArray<CZqCurve> &curves, QPointF middle)
{
    QLineF best;
    double bestDistance = 0.0;
    QList<int> ids = label.curveIds;
    ids << label.curveId;
    for (const int id : ids) {
        const int index = FindById(curves, id);
        if (index < 0 || curves[index].GetPtSize() < 2)
            continue;
        const CZqCurve &curve = curves[index];
        const CZqPoint from = curve.GetPoint(0), to = curve.GetPoint(curve.GetPtSize() - 1);
        const QLineF line(from.x, from.y, to.x, to.y);
        // A line without length has no direction and would divide by zero below. Skipping it also
        // means that best is null only until the first usable line is found.
        if (line.length() <= 0.0)
            continue;
        const QPointF d = middle - line.p1();
        // The cross product over the length gives the distance to the line extended without end,
        // not to the segment. For a line from (0,0) to (10,0) and the middle (5,3) it is |10*3 -
        // 0*5| / 10 = 3.
        const double distance = std::fabs(line.dx() * d.y() - line.dy() * d.x()) / line.length();
        if (best.isNull() || distance < bestDistance - 1e-9 ||
            (std::fabs(distance - bestDistance) <= 1e-9 && line.length() > best.length())) {
            best = line;
            bestDistance = distance;
        }
    }
    return best;
}

// A line label's own text element holds no characters (its record holds the typed text): the
// typed text is drawn horizontally beside the label's size line, at its middle (the text's start
// point, where the leader leaves its gap), off the line so the line never crosses it.
void DrawLineLabelTexts(QPainter *painter, const ZqList<ZQLABEL> &labels, const ZqArray<CZqText> &texts,
                        const ZqArray<CZqCurve> &curves)
{
    for (const ZQLABEL &label : labels) {
        if (label.classFlag != ZQLABEL::LineLabel || label.texts[0].isEmpty())
            continue;
        const int index = FindById(texts, label.textId);
        // A text element with characters of its own is drawn with the other texts, so drawing it
        // here as well would show it twice.
        if (index < 0 || !texts[index].GetText().isEmpty() || texts[index].GetStartPt().IsInfPt())
            continue;
        // The work is done on a copy, so the layer's text stays empty and keeps its angle. Angle
        // and characters must be set before the box is measured, because both change its size.
        CZqText shown(texts[index]);
        shown.SetAngle(0.0);
        shown.SetText(label.texts[0]);
        const CZqPoint centre = texts[index].GetStartPt();
        const QLineF line = LineLabelSizeLine(label, curves, QPointF(centre.x, centre.y));
        const ZQRECT box = shown.GetExternalRect();
        const QRectF extent =
            QRectF(QPointF(box.pt1.x, box.pt1.y), QPointF(box.pt2.x, box.pt2.y)).normalized();
        const QRectF place = LineLabelTextBox(line, QPointF(centre.x, centre.y), extent.size());
        // The box's top left lies where the start point's box had it.
        const CZqPoint start = shown.GetStartPt();
        // The start point moves by as much as the box does, which keeps its offset within the box.
        // With the start at x 20, the box's left edge at 18 and the chosen place at 30, the new
        // start is 32, still 2 from the edge.
        shown.SetStartPt(
            CZqPoint(start.x + place.left() - extent.left(), start.y + place.top() - extent.top(), 0.0));
        shown.Draw(painter, 1.0, ZQRECT{});
    }
}

// A placed picture's bounds, smaller corner first; none while a corner is unset.
std::optional<QRectF> PlacedBounds(const DaoElementRegion &element)
{
    const CZqPoint start = element.bounds.GetStartPt(), end = element.bounds.GetEndPt();
    if (start.IsInfPt() || end.IsInfPt())
        return std::nullopt;
    return QRectF(QPointF(start.x, start.y), QPointF(end.x, end.y)).normalized();
}

} // namespace

CZqLayer::CZqLayer()
{
    // Each array is registered under the kind by which its elements are later looked up, so a new
    // element array needs its own line here.
    m_groups.Track(this, ZQ_KIND_GROUP);
    m_parts.Track(this, ZQ_KIND_PART);
    m_curves.Track(this, ZQ_KIND_CURVE);
    m_rects.Track(this, ZQ_KIND_RECT);
    m_circles.Track(this, ZQ_KIND_CIRCLE);
    m_arcs.Track(this, ZQ_KIND_ARC);
    m_ellipses.Track(this, ZQ_KIND_ELLIPSE);
    m_texts.Track(this, ZQ_KIND_TEXT);
}

CZqLayer::~CZqLayer()
{
    // The arrays report to the tables below them, so they empty first.
    BeginBulkChange();
    ArrayEmpty();
}

// Clones the element, gives the clone a fresh id and lets the array own it. The caller's object
// keeps its old id and stays the caller's. The result is the new id, not an array index. Since the
// counter is shared by all kinds, a curve that gets 8 may be followed by a text that gets 9.
template <typename T> int CZqLayer::AddCopy(ZqArray<T> &array, const T &element)
{
    std::unique_ptr<T> copy(static_cast<T *>(element.Clone()));
    copy->SetID(++m_nElementCounter);
    array.Adopt(std::move(copy));
    return m_nElementCounter;
}

int CZqLayer::AddCurve(const CZqCurve &curve)
{
    return AddCopy(m_curves, curve);
}

bool CZqLayer::RemoveCurveAt(int index)
{
    if (index < 0 || index >= m_curves.GetSize())
        return false;
    m_curves.RemoveAt(index);
    return true;
}

void CZqLayer::AddDaoSFFrame(const struSiFang (&sides)[4])
{
    // Sides add up over repeated calls: each call appends four entries in the order given, and two
    // frames take up eight.
    for (const struSiFang &side : sides)
        m_siFangSides.append(side);
}

int CZqLayer::AddRect(const CZqRect &rect)
{
    return AddCopy(m_rects, rect);
}

int CZqLayer::AddCircle(const CZqCircle &circle)
{
    return AddCopy(m_circles, circle);
}

int CZqLayer::AddArcCircle(const CZqArcCircle &arc)
{
    return AddCopy(m_arcs, arc);
}

int CZqLayer::AddEllipse(const CZqEllipse &ellipse)
{
    return AddCopy(m_ellipses, ellipse);
}

int CZqLayer::AddText(const CZqText &text)
{
    return AddCopy(m_texts, text);
}

int CZqLayer::AddPart(const CZqPartDatas &part)
{
    return AddCopy(m_parts, part);
}

int CZqLayer::InsertPartAt(int i, const CZqPartDatas &part)
{
    // An index outside the array, including one equal to its size, appends the part instead of
    // failing.
    if (i < 0 || i >= m_parts.GetSize())
        return AddPart(part);
    CZqPartDatas copy(part);
    copy.SetID(++m_nElementCounter);
    m_parts.InsertAt(i, copy);
    return m_nElementCounter;
}

int CZqLayer::AddRegion(const FillColorRegion &region)
{
    FillColorRegion copy = region;
    // The copy starts with an empty render cache, so nothing rendered for the source region is
    // carried over to this one.
    copy.rendered = ZqRenderCache();
    // Each change to m_regions in this class's add, insert and delete methods resets this state
    // and raises the change counter; a new method that edits the list has to do both as well.
    m_nRegionState = 0;
    ++m_nChangeCount;
    return m_regions.Add(copy);
}

int CZqLayer::InsertRegion(int index, const FillColorRegion &region)
{
    FillColorRegion copy = region;
    copy.rendered = ZqRenderCache();
    m_nRegionState = 0;
    ++m_nChangeCount;
    // The position is forced into range, so in a list of four regions an index of -3 becomes 0 and
    // 99 becomes 4. The returned value is the position really used, which may differ from the one
    // asked for.
    const int at = std::clamp(index, 0, int(m_regions.size()));
    m_regions.insert(at, copy);
    return at;
}

bool CZqLayer::DeleteReg(int index)
{
    if (index < 0 || index >= m_regions.size())
        return false;
    m_regions.removeAt(index);
    m_nRegionState = 0;
    ++m_nChangeCount;
    return true;
}

// Shared by the two side lists. Unlike AddRegion it leaves m_nRegionState alone, as that state
// goes with m_regions.
int CZqLayer::AddRegionCopy(ZqList<FillColorRegion> &list, const FillColorRegion &region)
{
    FillColorRegion copy = region;
    copy.rendered = ZqRenderCache();
    ++m_nChangeCount;
    return list.Add(copy);
}

int CZqLayer::AddSiFangRegion(const FillColorRegion &region)
{
    return AddRegionCopy(m_siFangRegions, region);
}

int CZqLayer::AddTempRegion(const FillColorRegion &region)
{
    return AddRegionCopy(m_tempRegions, region);
}

int CZqLayer::AddDaoElement(const DaoElementRegion &element)
{
    DaoElementRegion copy = element;
    copy.aux = ZqRenderCache();
    ++m_nChangeCount;
    return m_elementRegions.Add(copy);
}

bool CZqLayer::DeleteElement(int index)
{
    if (index < 0 || index >= m_elementRegions.size())
        return false;
    m_elementRegions.removeAt(index);
    ++m_nChangeCount;
    return true;
}

void CZqLayer::DrawPendingElement(QPainter *painter)
{
    // Without a preview point there is no place to draw the pending picture, so nothing is decoded
    // either.
    if (!painter || m_elementPreviewPoint.IsInfPt())
        return;
    const QImage *picture = ElementPlacement::Decoded(m_pendingElement);
    if (!picture)
        return;
    ElementPlacement::DrawTurned(
        painter, *picture,
        ElementPlacement::CentredBounds(picture->size(), m_defaultElementBox, m_elementPreviewPoint), 0.0);
}

void CZqLayer::DrawPlacedElements(QPainter *painter, const ZQRECT &clip)
{
    // A zero rectangle stands for no clip at all, so it must not be tested as an empty box, which
    // would meet no picture.
    const bool all = IsZeroRect(clip);
    const QRectF box = QRectF(QPointF(clip.pt1.x, clip.pt1.y), QPointF(clip.pt2.x, clip.pt2.y)).normalized();
    for (DaoElementRegion &element : m_elementRegions) {
        const std::optional<QRectF> placed = PlacedBounds(element);
        if (!placed)
            continue;
        const QRectF &bounds = *placed;
        // A turned picture stays within the circle around its bounds.
        const double reach = std::hypot(bounds.width(), bounds.height()) / 2.0;
        const QPointF centre = bounds.center();
        if (!all && !box.intersects(QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach)))
            continue;
        // The picture is asked for only after the clip test, so those outside the clip cost no
        // decoding. One that can't be decoded is skipped.
        if (const QImage *picture = ElementPlacement::Decoded(element))
            ElementPlacement::DrawTurned(painter, *picture, bounds, element.angle);
    }
}

int CZqLayer::AddGroup(const CQoGroup &group)
{
    auto copy = std::make_unique<CQoGroup>(group);
    copy->SetID(++m_nElementCounter);
    // The copy is bound to this layer before the array takes it, so it never stands in the array
    // unbound.
    copy->AppendBind(this);
    m_groups.Adopt(std::move(copy));
    return m_nElementCounter;
}

// Turns an id and kind into an array position. The table normally gives the element itself, whose
// position the array then tells. When it reports the id as ambiguous the pointer can't be relied
// on, and a scan picks the first element with that id. An unknown id, or a kind without an array,
// gives -1. Positions shift when elements are removed, so don't keep the result across a deletion.
int CZqLayer::GetIndex(int id, int kind) const
{
    bool ambiguous = false;
    ZqTracked *item = m_ids.Find(kind, id, ambiguous);
    if (!item && !ambiguous)
        return -1;
    return WithArray(*this, kind, -1, [&](const auto &array) {
        using T = std::remove_cv_t<std::remove_reference_t<decltype(array[0])>>;
        return ambiguous ? FindById(array, id) : array.IndexOf(static_cast<const T *>(item));
    });
}

// The pointer returned still belongs to the layer and must not be deleted by the caller. Groups
// have no case here and give null; GetGroupByID finds them.
CZqBase *CZqLayer::GetElementByInfo(const QOELEMENTINFO &info)
{
    const int i = GetIndex(info);
    if (i < 0)
        return nullptr;
    switch (info.kind) {
    case ZQ_KIND_CURVE:
        return m_curves.GetPtr(i);
    case ZQ_KIND_RECT:
        return m_rects.GetPtr(i);
    case ZQ_KIND_ELLIPSE:
        return m_ellipses.GetPtr(i);
    case ZQ_KIND_CIRCLE:
        return m_circles.GetPtr(i);
    case ZQ_KIND_ARC:
        return m_arcs.GetPtr(i);
    case ZQ_KIND_TEXT:
        return m_texts.GetPtr(i);
    case ZQ_KIND_PART:
        return m_parts.GetPtr(i);
    default:
        return nullptr;
    }
}

CZqCurve *CZqLayer::GetCurveByInfo(int id, int kind, int sub)
{
    Q_UNUSED(sub);
    if (kind != ZQ_KIND_CURVE)
        return nullptr;
    const int i = GetIndex(id, kind);
    return i < 0 ? nullptr : m_curves.GetPtr(i);
}

CQoGroup *CZqLayer::GetCpGrpByMarkVal(int mark)
{
    // Negative marks never match, not even a group whose own mark is negative.
    if (mark < 0)
        return nullptr;
    for (int i = 0; i < m_groups.GetSize(); ++i) {
        if (m_groups[i].GetSameCpMark() == mark)
            return m_groups.GetPtr(i);
    }
    return nullptr;
}

// Removes the element first and then the references to it in the selections and the near-point
// record. An id that isn't found returns 0 before anything changes.
int CZqLayer::DaoDelete(int id, int kind)
{
    const int i = GetIndex(id, kind);
    if (i < 0)
        return 0;
    WithArray(*this, kind, 0, [i](auto &array) {
        array.RemoveAt(i);
        return 0;
    });
    DropFromSelections(GetInfoBy3Val(id, kind, -1));
    if (m_nearInfo.id == id && m_nearInfo.kind == kind)
        ClearNearPtCurInfo();
    return 1;
}

void CZqLayer::DelAuxiliaryLine()
{
    // Loops over a copy, because DaoDelete drops the deleted element from reference lists while
    // the loop runs.
    const ZqList<QOELEMENTINFO> aidLines = m_aidLines;
    for (const QOELEMENTINFO &info : aidLines)
        DaoDelete(info.id, info.kind);
    m_aidLines.clear();
}

int CZqLayer::DaoOnDeleteObjects()
{
    // Each array loses its doomed elements in one pass.
    const QList<QOELEMENTINFO> doomed = m_pickInfo + m_dragInfo;
    // All elements are resolved to addresses before the first removal, since removing one would
    // shift the positions of those after it. The set also merges repeats: a curve that is both
    // picked and dragged is stored once and counted once in the result.
    std::unordered_set<const ZqTracked *> elements;
    for (const QOELEMENTINFO &info : doomed) {
        const int i = GetIndex(info);
        if (i >= 0)
            WithArray(*this, info.kind, 0, [&](auto &array) {
                elements.insert(array.GetPtr(i));
                return 0;
            });
    }
    int deleted = 0;
    for (int kind : {ZQ_KIND_GROUP, ZQ_KIND_PART, ZQ_KIND_CURVE, ZQ_KIND_RECT, ZQ_KIND_CIRCLE, ZQ_KIND_ARC,
                     ZQ_KIND_ELLIPSE, ZQ_KIND_TEXT})
        deleted += WithArray(*this, kind, 0, [&](auto &array) {
            return array.RemoveIf([&](const auto &e) { return elements.count(&e) != 0; });
        });
    // This runs over every doomed reference, including those that resolved to no element, so stale
    // entries leave the selections too.
    for (const QOELEMENTINFO &info : doomed) {
        DropFromSelections(info);
        if (IsSameElement(m_nearInfo, info))
            ClearNearPtCurInfo();
    }
    m_pickInfo.RemoveAll();
    m_dragInfo.RemoveAll();
    return deleted;
}

// Empties the elements, then the lists that refer to them and the records kept beside them, all
// within one bulk change. The id counter is not reset, so elements added afterwards don't reuse
// the ids of the removed ones.
void CZqLayer::ArrayEmpty()
{
    BeginBulkChange();
    m_groups.RemoveAll();
    m_parts.RemoveAll();
    m_curves.RemoveAll();
    m_rects.RemoveAll();
    m_circles.RemoveAll();
    m_arcs.RemoveAll();
    m_ellipses.RemoveAll();
    m_texts.RemoveAll();
    m_struCp.RemoveAll();
    for (ZqList<QOELEMENTINFO> *list : ReferenceLists())
        list->RemoveAll();
    m_paraFb.RemoveAll();
    m_matInfo.RemoveAll();
    m_fjw.RemoveAll();
    m_fjwCopy.RemoveAll();
    m_fbJiao.RemoveAll();
    m_fbJiaoCopy.RemoveAll();
    m_regions.RemoveAll();
    m_elementRegions.RemoveAll();
    m_siFangRegions.RemoveAll();
    m_tempRegions.RemoveAll();
    m_arrows.RemoveAll();
    m_blocks.RemoveAll();
    m_siFangFrames.RemoveAll();
    m_siFang.RemoveAll();
    m_siFangSides.RemoveAll();
    m_labels.RemoveAll();
    m_daoKou.RemoveAll();
    m_childLabs.RemoveAll();
    m_topstitch.RemoveAll();
    m_signPts.RemoveAll();
    m_zsMarkPts.RemoveAll();
    m_zipSewInfo.Clear();
    m_nRegionState = 0;
    ClearNearPtCurInfo();
    EndBulkChange();
}

// ArrayEmpty clears the lists named here, so a reference list added to the class but not to this
// one would keep its entries after the elements are gone.
QList<ZqList<QOELEMENTINFO> *> CZqLayer::ReferenceLists()
{
    return {&m_cpDelJb,    &m_adjustJb, &m_aloneEditJb, &m_aidLines, &m_fbInfo,    &m_bwlInfo,
            &m_buWenLInfo, &m_zsBs,     &m_dragInfo,    &m_pickInfo, &m_rightInfo, &m_opLPtyGroup};
}

CQoGroup *CZqLayer::GetGroupByID(int id)
{
    const int i = GetIndex(id, ZQ_KIND_GROUP);
    return i < 0 ? nullptr : m_groups.GetPtr(i);
}

// Parts come first and texts last, the same order in which DrawElements draws without a clip.
// Groups are left out. The pointers stay owned by the arrays and hold only while the elements do.
QList<CZqBase *> CZqLayer::AllElements()
{
    QList<CZqBase *> all;
    auto append = [&all](auto &array) {
        for (int i = 0; i < array.GetSize(); ++i)
            all.append(array.GetPtr(i));
    };
    append(m_parts);
    append(m_rects);
    append(m_circles);
    append(m_arcs);
    append(m_ellipses);
    append(m_curves);
    append(m_texts);
    return all;
}

// The same elements in the same order as AllElements, each paired with its kind; keep the two in
// step.
QList<ZqNearSearch::Item> CZqLayer::AllItems()
{
    QList<ZqNearSearch::Item> all;
    auto append = [&all](auto &array, int kind) {
        for (int i = 0; i < array.GetSize(); ++i)
            all.append({array.GetPtr(i), kind});
    };
    append(m_parts, ZQ_KIND_PART);
    append(m_rects, ZQ_KIND_RECT);
    append(m_circles, ZQ_KIND_CIRCLE);
    append(m_arcs, ZQ_KIND_ARC);
    append(m_ellipses, ZQ_KIND_ELLIPSE);
    append(m_curves, ZQ_KIND_CURVE);
    append(m_texts, ZQ_KIND_TEXT);
    return all;
}

ZQRECT CZqLayer::GetExternalRect()
{
    return GetArrayExternalRect(AllElements());
}

ZQRECT CZqLayer::GetPictureExtent()
{
    // Starts from the elements' extent and widens it by each placed picture, which GetExternalRect
    // doesn't cover.
    ZQRECT extent = GetExternalRect();
    for (const DaoElementRegion &element : m_elementRegions) {
        const std::optional<QRectF> placed = PlacedBounds(element);
        if (!placed)
            continue;
        // An unturned picture needs just its own bounds. A turned one of 30 by 40 centred at
        // (100,100) reaches 25 and takes the square from 75 to 125 on both axes.
        const double reach =
            element.angle == 0.0f ? 0.0 : std::hypot(placed->width(), placed->height()) / 2.0;
        // A turned picture stays within the circle around its bounds.
        const QRectF box =
            reach > 0.0 ? QRectF(placed->center() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach))
                        : *placed;
        ZqGeom::Unite(extent,
                      ZQRECT{ZQPOINT{box.left(), box.top(), 0.0}, ZQPOINT{box.right(), box.bottom(), 0.0}});
    }
    return extent;
}

CZqPoint CZqLayer::GetMinPt()
{
    const ZQRECT rc = GetExternalRect();
    // A layer without extent gives a default point instead of a corner that means nothing.
    return ZqGeom::HasExtent(rc) ? CZqPoint(rc.pt1.x, rc.pt1.y, 0.0) : CZqPoint();
}

CZqPoint CZqLayer::GetMaxPt()
{
    const ZQRECT rc = GetExternalRect();
    return ZqGeom::HasExtent(rc) ? CZqPoint(rc.pt2.x, rc.pt2.y, 0.0) : CZqPoint();
}

int CZqLayer::GetPtSize()
{
    // Curves count by their points and each other element counts as one: curves of 5 and 3 points
    // with a circle and a text make 10. Groups add nothing.
    int n = 0;
    for (int i = 0; i < m_curves.GetSize(); ++i)
        n += m_curves[i].GetPtSize();
    return n + m_rects.GetSize() + m_circles.GetSize() + m_arcs.GetSize() + m_ellipses.GetSize() +
           m_texts.GetSize() + m_parts.GetSize();
}

void CZqLayer::DaoDraw(QPainter *painter, double scale, const ZQRECT &clip)
{
    // Frame display passes an empty fill list, so the outlines are drawn without coloured regions.
    DrawWithFills(painter, scale, clip, m_nFrameDisplay ? ZqList<FillColorRegion>() : m_regions);
}

void CZqLayer::DaoPermuDraw(const ZqList<FillColorRegion> &regions, const QVector<int> &regionIndexes,
                            const QVector<int> &colours, QPainter *painter, double scale, const ZQRECT &clip)
{
    // The scheme is applied to a copy, so the layer's own regions keep their colours after the
    // drawing.
    ZqList<FillColorRegion> fills = m_regions;
    ApplyScheme(fills, regions, regionIndexes, colours);
    DrawWithFills(painter, scale, clip, fills);
}

void CZqLayer::DaoDrawElements(QPainter *painter, const ZQRECT &clip)
{
    DrawElements(painter, clip, nullptr);
}

void CZqLayer::DaoDrawNear(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> &boxes)
{
    DrawBlockAtScale(painter, 1.0, m_nFrameDisplay ? ZqList<FillColorRegion>() : m_regions,
                     [&] { DrawElements(painter, clip, &boxes); });
}

// Draws the placed pictures first, then the elements, then the label texts on top. The curve boxes
// matter only together with a clip: with a zero clip everything is drawn and they are ignored.
// Null boxes mean that the clip alone decides.
void CZqLayer::DrawElements(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> *curveBoxes)
{
    if (!painter)
        return;
    DrawPlacedElements(painter, clip);
    if (!IsZeroRect(clip)) {
        DrawClipped(painter, clip, curveBoxes);
    } else {
        auto drawAll = [painter, &clip](auto &array) {
            for (int i = 0; i < array.GetSize(); ++i)
                array[i].Draw(painter, 1.0, clip);
        };
        drawAll(m_parts);
        drawAll(m_rects);
        drawAll(m_circles);
        drawAll(m_arcs);
        drawAll(m_ellipses);
        drawAll(m_curves);
        drawAll(m_texts);
    }
    DrawLineLabelTexts(painter, m_labels, m_texts, m_curves);
}

void CZqLayer::DaoDrawAroundElements(QPainter *painter, const std::function<void()> &drawElements)
{
    DrawBlockAtScale(painter, 1.0, m_nFrameDisplay ? ZqList<FillColorRegion>() : m_regions, drawElements);
}

void CZqLayer::DrawWithFills(QPainter *painter, double scale, const ZQRECT &clip,
                             const ZqList<FillColorRegion> &fills)
{
    // The scale goes to DrawBlockAtScale alone; the elements themselves are drawn at 1.0.
    DrawBlockAtScale(painter, scale, fills, [this, painter, &clip] { DaoDrawElements(painter, clip); });
}

void CZqLayer::DrawClipped(QPainter *painter, const ZQRECT &clip, const std::vector<QRectF> *curveBoxes)
{
    // Segments within a few pixels of the clip are drawn too, so that line ends and joins
    // reaching into it are whole.
    const double pixelsPerUnit = std::sqrt(std::abs(painter->combinedTransform().determinant()));
    const double margin = kClipMarginPixels / std::max(pixelsPerUnit, 1e-9);
    const QRectF box = QRectF(QPointF(std::min(clip.pt1.x, clip.pt2.x), std::min(clip.pt1.y, clip.pt2.y)),
                              QPointF(std::max(clip.pt1.x, clip.pt2.x), std::max(clip.pt1.y, clip.pt2.y)))
                           .adjusted(-margin, -margin, margin, margin);
    if (!curveBoxes) {
        const ZQRECT &extent = KeptExtent();
        const QRectF drawing(QPointF(extent.pt1.x, extent.pt1.y), QPointF(extent.pt2.x, extent.pt2.y));
        // When the clip takes in the whole drawing, a search would find everything anyway, so it
        // is skipped. This applies only without curve boxes, which may leave out curves inside the
        // clip.
        if (ZqGeom::HasExtent(extent) && box.contains(drawing.normalized()))
            return DrawEveryIndexedElement(painter);
    }
    ZqClippedDraw taken;
    const ZqNearSearch &search = Search();
    if (!curveBoxes) {
        search.VisitEntries(box, [&taken](const ZqNearSearch::Entry &e) { taken.Take(e); });
    } else {
        // The other elements are few: each meeting the clip is drawn whole.
        const ZQRECT grown{{box.left(), box.top(), 0.0}, {box.right(), box.bottom(), 0.0}};
        for (const ZqNearSearch::Item &item : AllItems()) {
            if (item.kind != ZQ_KIND_CURVE && ZqPaint::BoxMeetsClip(item.element->GetExternalRect(), grown))
                taken.TakeWhole(item);
        }
        // The curves' segments are taken where their lines reach into one of the boxes, through
        // a mask of them all, so each entry near them is read once.
        const ZqBoxMask near(*curveBoxes, box, kMaskTilePixels / std::max(pixelsPerUnit, 1e-9));
        // A mask without bounds has no box to be near, so no curve is taken and only the other
        // elements are drawn.
        if (near.Bounds()) {
            const auto reachesNear = [&](const QRectF &b) {
                return near.Meets(b.adjusted(-margin, -margin, margin, margin));
            };
            search.VisitEntriesWhere(near.Bounds()->adjusted(-margin, -margin, margin, margin), reachesNear,
                                     [&](const ZqNearSearch::Entry &e) {
                                         // The search also visits entries of other kinds. Those
                                         // were taken whole above, so only curves pass here.
                                         if (e.kind == ZQ_KIND_CURVE)
                                             taken.TakeNear(e, near, pixelsPerUnit);
                                     });
        }
    }
    // Drawing waits until everything is collected, because the elements were not necessarily taken
    // in their drawing order.
    taken.Draw(painter, SearchOrder());
}

void CZqLayer::DrawEveryIndexedElement(QPainter *painter)
{
    // The index holds each curve with a vertex (all of its segments meet the box, so its runs
    // join into the whole curve) and each other element with an extent; the arrays come in
    // the drawing order's ranks.
    const auto drawEach = [painter](auto &array) {
        for (int i = 0; i < array.GetSize(); ++i) {
            if (ZqGeom::HasExtent(array[i].GetExternalRect()))
                array[i].Draw(painter, 1.0, ZQRECT{});
        }
    };
    drawEach(m_parts);
    drawEach(m_rects);
    drawEach(m_circles);
    drawEach(m_arcs);
    drawEach(m_ellipses);
    for (int i = 0; i < m_curves.GetSize(); ++i) {
        const int n = m_curves[i].GetPtSize();
        // The run covers the first to the last vertex, so a curve of 5 points gives the pair (0,
        // 4). Empty curves are skipped, as their last index would be -1.
        if (n > 0)
            m_curves[i].DrawRuns(painter, std::array{std::pair(0, n - 1)});
    }
    drawEach(m_texts);
}

// The extent is kept with the change count it was computed at and measured again once the two
// differ. A change that affects the extent without raising the counter would leave an old value
// here. The reference points into the kept value, which the next measurement replaces.
const ZQRECT &CZqLayer::KeptExtent()
{
    if (!m_keptExtent || m_keptExtent->first != m_nChangeCount)
        m_keptExtent = std::make_pair(m_nChangeCount, GetExternalRect());
    return m_keptExtent->second;
}

int CZqLayer::SaveImageFile(const QString &path, COLORREF bg, const QString &ext)
{
    // The zero clip draws everything, and the extent includes placed pictures, so none is cut off
    // at the image's edge.
    return ZqImageExport::Save([this](QPainter *p) { DaoDraw(p, 1.0, ZQRECT{}); }, GetPictureExtent(), path,
                               bg, ext);
}

int CZqLayer::SaveThumbImageFile(const QString &path, COLORREF bg, const QString &ext, int width, int height)
{
    // A size without area is turned down before any drawing and gives 0.
    if (width <= 0 || height <= 0)
        return 0;
    return ZqImageExport::Save([this](QPainter *p) { DaoDraw(p, 1.0, ZQRECT{}); }, GetPictureExtent(), path,
                               bg, ext, width, height);
}

int CZqLayer::DelMatInfoByMark(const QString &mark)
{
    // Removes every record whose mark is exactly equal and returns how many went; 0 means that
    // none matched.
    return int(m_matInfo.removeIf(
        [&](const StruMatInfo &info) { return info.GetText(StruMatInfo::kMark) == mark; }));
}

int CZqLayer::DelMatInfoByMatName(const QString &mark, const QString &materialName)
{
    // Both texts must match, so records of the same mark with another material stay.
    return int(m_matInfo.removeIf([&](const StruMatInfo &info) {
        return info.GetText(StruMatInfo::kMark) == mark &&
               info.GetText(StruMatInfo::kMaterialName) == materialName;
    }));
}

int CZqLayer::DelMatInfoFromMatType(const QString &mark, const QString &bigType)
{
    return int(m_matInfo.removeIf([&](const StruMatInfo &info) {
        return info.GetText(StruMatInfo::kMark) == mark && info.GetText(StruMatInfo::kBigType) == bigType;
    }));
}

ZqList<StruMatInfo> CZqLayer::GetMatInfoByMark(const QString &mark) const
{
    // The matches are copied in list order, so changing the result leaves the layer's records as
    // they are.
    ZqList<StruMatInfo> found;
    for (const StruMatInfo &info : m_matInfo) {
        if (info.GetText(StruMatInfo::kMark) == mark)
            found.Add(info);
    }
    return found;
}
