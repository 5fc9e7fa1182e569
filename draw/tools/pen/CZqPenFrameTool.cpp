/*
 * Lays a repeat frame over the layer's curves in two presses. Moves between the presses only set
 * m_p2, and Draw builds the four sides anew from the two corners at each paint. The second press
 * runs Commit, which adds curves and lists the cut ones in m_removal, then RemoveCutCurves, then
 * takes the undo step. Points that are not set read as infinite, and m_bDone tells the release
 * that the mode can end.
 */
#include "CZqPenFrameTool.h"

#include "KeyCodes.h"
#include "PenGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveFit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kSideColour = 0x25A088;
constexpr COLORREF kNeighbourColour = 0x0000FF;

QOELEMENTINFO CurveRef(int id)
{
    return GetInfoBy3Val(id, 1, -1);
}

} // namespace

CZqCurve CZqPenFrameTool::MakeSide(const CZqPoint &from, const CZqPoint &to)
{
    CZqCurve side(2, 0, 1.0, 0);
    side.Clear();
    side.SetColor(0xFF0000);
    side.SetPenStyle(1);
    side.SetPenWidth(0.5);
    side.Add(from, 1);
    side.Add(to, 1);
    return side;
}

void CZqPenFrameTool::Cancel()
{
    for (CZqCurve &side : m_sides)
        side.Clear();
    m_p1 = CZqPoint();
    m_p2 = CZqPoint();
    m_bDone = 0;
}

int CZqPenFrameTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    Cancel();
    return CZqToolObject::OnRButtonDown(flags, point);
}

void CZqPenFrameTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (IsCurrent()) {
        Refresh();
        // No second corner yet, or a frame with no room for a tile: nothing is laid; the
        // release gives the mode back, so that it starts no line.
        if (m_p2.IsInfPt() || std::fabs(m_p1.x - m_p2.x) < 1.0 || std::fabs(m_p1.y - m_p2.y) < 1.0) {
            Cancel();
            // Set after Cancel, which clears it; otherwise the release would keep the frame mode
            // on.
            m_bDone = 1;
            return;
        }
        m_bDone = 1;
        Commit();
        RemoveCutCurves();
        // After the removal, so that undo gives back the drawing before the frame.
        CommitEdit();
        // The next start sets only m_p1, so a corner left in m_p2 would let a second press without
        // a drag lay a frame to the old place.
        m_p1 = CZqPoint();
        m_p2 = CZqPoint();
        return;
    }
    if ((flags & MK_CONTROL) && IsNoOpMode() && m_pLayer) {
        SetOpMode(kOpMode);
        m_removal.clear();
        m_p1 = CZqPoint(point.x, point.y, 0.0);
        m_bDone = 0;
    }
}

void CZqPenFrameTool::OnMouseMove(unsigned, ZQPOINT point)
{
    if (!IsCurrent())
        return;
    if (!m_p1.IsInfPt())
        m_p2 = CZqPoint(point.x, point.y, 0.0);
    Refresh();
}

void CZqPenFrameTool::OnLButtonUp(unsigned, ZQPOINT)
{
    // The release of the starting press finds m_bDone at 0 and leaves the mode on for the drag.
    if (IsCurrent() && m_bDone)
        ResetOpMode();
}

void CZqPenFrameTool::Draw(QPainter *painter)
{
    if (!painter || m_bDone || m_p1.IsInfPt() || m_p2.IsInfPt())
        return;
    const PenGeometry::FrameSides sides = PenGeometry::RepeatFrameSides(m_p1, m_p2);
    for (int j = 0; j < 4; ++j) {
        m_sides[j] = MakeSide(sides.from[j], sides.to[j]);
        m_sides[j].Draw(painter, 1.0, ZQRECT{});
    }
}

void CZqPenFrameTool::Commit()
{
    // The corners ordered, so that the shifts wrap cut parts inwards whatever the drag.
    m_frame = PenGeometry::OrderedFrame(m_p1, m_p2);
    m_pLayer->AddDaoSiFangRc(m_frame);
    const CZqPoint a(m_frame.pt1), b(m_frame.pt2);
    const PenGeometry::FrameSides sides = PenGeometry::RepeatFrameSides(a, b);
    // Copies wait in a list during the walk, which would otherwise visit them too. They come in
    // fours, in the order of the new records, which start at this index.
    const int firstRecord = static_cast<int>(m_pLayer->GetDaoSiFangApt().size());
    QList<CZqCurve> copies;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    // The size is read again on each pass because cut parts are added to this same array. Cut
    // curves are only listed, so that the indexes already noted stay valid.
    for (int i = 0; i < curves.GetSize(); ++i) {
        CZqCurve curve = curves[i];
        if (curve.IsRectOn(m_frame, 1)) {
            for (int k = 0; k < 4; ++k) {
                copies.append(curve);
                copies.last().TransferCoordinate(sides.shift[k]);
            }
            struSiFang record;
            record.rect = m_frame;
            record.info = CurveRef(curve.GetID());
            m_pLayer->AddDaoSiFang(record);
            continue;
        }
        if (!curve.IsRectOn(m_frame, 2))
            continue;
        for (int j = 0; j < 4; ++j) {
            PenGeometry::SideCut cut = PenGeometry::CutAtSide(curve, sides.from[j], sides.to[j]);
            if (!cut.found)
                continue;
            const bool moveFromCut = PenGeometry::WrapsPartFromCut(cut, sides, j);
            RemoveMorePoints(cut.partToCut, 10.0);
            RemoveMorePoints(cut.partFromCut, 10.0);
            CZqCurve &moved = moveFromCut ? cut.partFromCut : cut.partToCut;
            const CZqCurve &kept = moveFromCut ? cut.partToCut : cut.partFromCut;
            // Copies move by the shift, a wrapped part by its opposite: with a shift of (100, 0),
            // a point at x 120 lands at 20.
            moved.TransferCoordinate(-sides.shift[j]);
            m_removal.append(i);
            m_pLayer->AddCurve(kept);
            m_pLayer->AddCurve(moved);
            // Cut once: the walk reaches both parts, which are cut further in their turn.
            break;
        }
    }
    for (int m = 0; m < copies.size(); ++m) {
        const int id = m_pLayer->AddCurve(copies[m]);
        // Copy 6, for example, belongs to the second new record (6 / 4 = 1) and fills its slot 2.
        m_pLayer->GetDaoSiFangApt()[firstRecord + m / 4].infos[m % 4] = CurveRef(id);
    }
    struSiFang frameRecords[4];
    CZqCurve sideCurves[4];
    for (int j = 0; j < 4; ++j) {
        sideCurves[j] = MakeSide(sides.from[j], sides.to[j]);
        sideCurves[j].SetAssiState(1);
        sideCurves[j].SetColor(kSideColour);
        frameRecords[j].rect = m_frame;
        frameRecords[j].info = CurveRef(m_pLayer->AddCurve(sideCurves[j]));
    }
    // Mirroring the other three sides across side j outlines the tile beyond it. Side j is shared
    // by both tiles, so slot j of its record is left unset.
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 4; ++k) {
            if (k == j)
                continue;
            CZqCurve neighbour = MakeSide(sides.from[k], sides.to[k]);
            MirrorCurveAcross(sideCurves[j], neighbour);
            neighbour.SetColor(kNeighbourColour);
            neighbour.SetAssiState(1);
            frameRecords[j].infos[k] = CurveRef(m_pLayer->AddCurve(neighbour));
        }
    }
    m_pLayer->AddDaoSFFrame(frameRecords);
}

void CZqPenFrameTool::RemoveCutCurves()
{
    // Each removal moves the later curves down by one, so ascending indexes 2, 5 and 7 are removed
    // at 2, 4 and 5.
    QList<int> indexes = m_removal;
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int k = 0; k < indexes.size(); ++k)
        m_pLayer->RemoveCurveAt(indexes[k] - k);
    m_removal.clear();
}
