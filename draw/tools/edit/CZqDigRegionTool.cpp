/*
 * Works in two phases told apart by m_placing: while it is 0 the left button sets the corners of
 * m_digRect, and once a right click has set it to 1 a left drag moves the copies and the release
 * drops them. ExtractRegion cuts the selected curves into m_pieces, and CollectCopies fills
 * m_copies from these, the parts and the frame. Moving, scaling, DropCopies and
 * OpenCopiesAsDrawing then all work on m_copies. m_copiesPicture is the drawn form of that list,
 * so code that changes the list has to move or reset the picture too.
 */
#include "CZqDigRegionTool.h"

#include "BreakGeometry.h"
#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "DragCopies.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QPainter>
#include <QTransform>

namespace {

// A COLORREF holds its bytes as 0x00BBGGRR, so FF in the high byte is blue, not red.
constexpr COLORREF kDigFrameBlue = 0xFF0000;
constexpr COLORREF kDigFrameGreen = 0x00FF00;
constexpr double kDigWindowMargin = 2.0;
// Widened from float, the factors keep the float's rounding. They aren't inverses: one F and then
// one G leave 1.1 * 0.9 = 0.99 of the size.
constexpr double kDigGrowFactor = double(1.1f);
constexpr double kDigShrinkFactor = double(0.9f);

CZqPoint DigPoint(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

CZqCurve DigSideLine(const CZqPoint &from, const CZqPoint &to)
{
    CZqCurve side(2, 0, 1, 0);
    side.Add(from, 1);
    side.Add(to, 1);
    return side;
}

ZQRECT DigBoxOf(CZqBase &element)
{
    return element.GetExternalRect();
}

// A coordinate that reaches kNoPoint in size, with either sign, marks a box without a place; z
// isn't looked at.
bool IsRealDigCorner(const ZQPOINT &p)
{
    return std::abs(p.x) < ZqConst::kNoPoint && std::abs(p.y) < ZqConst::kNoPoint;
}

} // namespace

int CZqDigRegionTool::Attach(CQoBaseView *view)
{
    m_digRect.SetColor(kDigFrameBlue);
    m_digRect.SetPenWidth(1.0);
    m_digRect.SetPenStyle(2);
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqDigRegionTool::Draw(QPainter *painter)
{
    if (painter) {
        // The second corner is set on release and not by OnMouseMove, so the box doesn't follow
        // the pointer while it is being drawn.
        if (!m_digRect.GetStartPt().IsInfPt() && !m_digRect.GetEndPt().IsInfPt())
            m_digRect.Draw(painter, 1.0, ZQRECT{});
        QList<CZqCircle> noCircles;
        DrawDragCopies(painter, m_copiesPicture, m_copies, noCircles);
    }
    CZqToolObject::Draw(painter);
}

void CZqDigRegionTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    // The box has to survive the placing phase, because DropCopies still looks up the source's
    // labels with it.
    if (m_placing)
        return;
    m_digRect.Clear();
    m_digRect.SetStartPt(DigPoint(point.x, point.y));
}

void CZqDigRegionTool::HandleRButtonDown(unsigned, CZqPoint)
{
    m_placing = 1;
    SetOpMode(kOpMode);
    ExtractRegion();
}

void CZqDigRegionTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (!(flags & MK_LBUTTON))
        return;
    // Each move adds only the step since the last one: from (10, 10) to (13, 8) every point and
    // the picture shift by (3, -2), so the two stay together.
    m_curPoint = DigPoint(point.x, point.y);
    // Without a point to move from, the first step only takes its point.
    if (!m_copies.isEmpty() && !m_lastPoint.IsInfPt()) {
        const CZqPoint d = m_curPoint - m_lastPoint;
        m_copiesPicture.Move(QTransform::fromTranslate(d.x, d.y));
        for (CZqCurve &copy : m_copies) {
            for (CZqPoint &p : copy.m_ptArray)
                p += d;
            // The points were written straight into m_ptArray, so the curve has to be told that it
            // changed.
            copy.MarkChanged();
        }
    }
    m_lastPoint = m_curPoint;
    if (!m_copies.isEmpty())
        Refresh();
}

void CZqDigRegionTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    // While placing, a release drops the copies even if the pointer never moved.
    if (m_placing) {
        DropCopies();
        return;
    }
    m_digRect.SetEndPt(DigPoint(point.x, point.y));
    Refresh();
}

void CZqDigRegionTool::ExtractRegion()
{
    m_pieces.clear();
    m_copies.clear();
    m_copiesPicture.Reset();
    if (!m_pLayer)
        return;
    // Without a selection nothing is copied, not even the parts inside the box. A selection that
    // holds no curves does go on, and gives the parts and the frame.
    if (!m_pDragInfo || m_pDragInfo->isEmpty()) {
        m_pLayer->OnClsState(0);
        return;
    }
    const CZqPoint s = m_digRect.GetStartPt(), e = m_digRect.GetEndPt();
    if (s.IsInfPt() || e.IsInfPt())
        return;
    // The sides run round the box from its start point: (0, 0) and (100, 50) give (0, 0)-(100, 0),
    // (100, 0)-(100, 50), (100, 50)-(0, 50) and (0, 50)-(0, 0).
    const CZqCurve sides[] = {DigSideLine(s, DigPoint(e.x, s.y)), DigSideLine(DigPoint(e.x, s.y), e),
                              DigSideLine(e, DigPoint(s.x, e.y)), DigSideLine(DigPoint(s.x, e.y), s)};
    QList<CZqCurve> work;
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        if (info.kind == ZQ_KIND_CURVE)
            if (const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub))
                SplitAtEdge(*curve, sides[0], work);
    // Each pass cuts what the pass before left, and the last one writes to m_pieces. In that box a
    // line from (-10, 20) to (110, 20) is cut at x = 100 in pass 1 and at x = 0 in pass 3, which
    // makes three pieces.
    for (int pass = 1; pass < 4; ++pass) {
        QList<CZqCurve> next;
        for (const CZqCurve &curve : work)
            SplitAtEdge(curve, sides[pass], pass == 3 ? m_pieces : next);
        work = next;
    }
    CollectCopies();
    Refresh();
}

// The curve comes in by value, so points inserted here don't reach the layer's own curve.
void CZqDigRegionTool::SplitAtEdge(CZqCurve curve, const CZqCurve &side, QList<CZqCurve> &out)
{
    if (curve.GetPtSize() > 2 && curve.GetCurStyle() == 2)
        curve.NewInsertPt(20.0, 3, 30, 0);
    QList<PT_ON_CURVE_INFO> onCurve, onSide;
    Get2CurveCrossPt(&curve, &side, onCurve, onSide, 1.0);
    const CrossingBreak cut = BreakAtCrossings(curve.m_ptArray, onCurve);
    if (!cut.cut) {
        out.append(curve);
        return;
    }
    const bool longer = curve.GetPtSize() > 2;
    QList<ZqList<CZqPoint>> parts = cut.pieces;
    // The rest is kept apart from the pieces, so without this the stretch it holds would be lost.
    parts.append(cut.rest);
    for (const ZqList<CZqPoint> &points : parts) {
        CZqCurve piece = curve;
        piece.m_ptArray = points;
        // An arc cut out of a circle or ellipse is no longer one, so the flags must not outlive
        // the cut. An uncut curve returned above and keeps them.
        if (longer) {
            piece.SetIsCircle(0);
            piece.SetIsEllipse(0);
        }
        piece.MarkChanged();
        out.append(piece);
    }
}

void CZqDigRegionTool::CollectCopies()
{
    const CZqPoint s = m_digRect.GetStartPt(), e = m_digRect.GetEndPt();
    // Pieces cut at a side end exactly on it, so the window is widened first: x from 0 to 100
    // becomes -2 to 102, and a piece ending at 100 lies within it.
    const ZQRECT grown{ZQPOINT{s.x - kDigWindowMargin, s.y - kDigWindowMargin, 0.0},
                       ZQPOINT{e.x + kDigWindowMargin, e.y + kDigWindowMargin, 0.0}};
    for (CZqCurve &piece : m_pieces)
        if (piece.IsRectOn(grown, 1))
            m_copies.append(piece);
    ZqArray<CZqPartDatas> &parts = m_pLayer->GetPartApt();
    for (int i = 0; i < parts.GetSize(); ++i) {
        const ZQRECT box = parts[i].GetExternalRect();
        // The comparison is strict: a part whose box touches the grown window's edge is left out.
        const bool inside = grown.pt1.x < box.pt1.x && grown.pt1.y < box.pt1.y && grown.pt2.x > box.pt2.x &&
                            grown.pt2.y > box.pt2.y;
        if (!inside)
            continue;
        const CZqDatasBlock &block = parts[i].GetDatasBlock();
        // The cast alone would also accept classes derived from CZqCurve; the name test keeps
        // plain curves only. The part's other objects aren't copied.
        for (int k = 0; k < block.GetObjectNum(); ++k)
            if (const auto *curve = dynamic_cast<const CZqCurve *>(block.GetObjectPtr(k));
                curve && curve->ClassName() == QLatin1String("CZqCurve"))
                m_copies.append(*curve);
    }
    CZqCurve frame(2, 0, 1, 0);
    frame.SetColor(kDigFrameGreen);
    frame.SetCurveStyle(3);
    const CZqPoint corners[] = {s, DigPoint(e.x, s.y), e, DigPoint(s.x, e.y)};
    // The modulo closes the frame, as side 3 runs from corner 3 back to corner 0. These four
    // curves are added even when the window is empty, so m_copies has at least 4 entries after
    // this.
    for (int k = 0; k < 4; ++k) {
        CZqCurve side = frame;
        side.Add(corners[k], 1);
        side.Add(corners[(k + 1) % 4], 1);
        m_copies.append(side);
    }
}

// An empty list gives an inverted box, with its low corner at +kNoPoint and its high corner at
// -kNoPoint, so callers should test for an empty list first.
ZQRECT CZqDigRegionTool::GetCopiesBounds(QList<CZqCurve> &curves)
{
    ZQRECT bounds{ZQPOINT{ZqConst::kNoPoint, ZqConst::kNoPoint, 0.0},
                  ZQPOINT{-ZqConst::kNoPoint, -ZqConst::kNoPoint, 0.0}};
    if (curves.isEmpty())
        return bounds;
    bounds = DigBoxOf(curves.first());
    CZqPoint low(bounds.pt1.x, bounds.pt1.y, bounds.pt1.z), high(bounds.pt2.x, bounds.pt2.y, bounds.pt2.z);
    for (int i = 1; i < curves.size(); ++i) {
        const ZQRECT box = DigBoxOf(curves[i]);
        if (!IsRealDigCorner(box.pt1) || !IsRealDigCorner(box.pt2))
            continue;
        low = GetMinCoorVal(low, CZqPoint(box.pt1.x, box.pt1.y, box.pt1.z));
        high = GetMaxCoorVal(high, CZqPoint(box.pt2.x, box.pt2.y, box.pt2.z));
    }
    return ZQRECT{ZQPOINT{low.x, low.y, low.z}, ZQPOINT{high.x, high.y, high.z}};
}

void CZqDigRegionTool::ScaleCopies(double factor)
{
    if (m_copies.isEmpty())
        return;
    // Scaling about the middle of the common box keeps the copies where they are: with x from 0 to
    // 100, a factor of 1.1 gives -5 to 105. The picture shows the old size and is reset
    // afterwards.
    const ZQRECT bounds = GetCopiesBounds(m_copies);
    const CZqPoint centre((bounds.pt1.x + bounds.pt2.x) * 0.5, (bounds.pt1.y + bounds.pt2.y) * 0.5,
                          (bounds.pt1.z + bounds.pt2.z) * 0.5);
    for (CZqCurve &copy : m_copies)
        copy.ScaleCoordinate(centre, factor);
    m_copiesPicture.Reset();
}

void CZqDigRegionTool::DropCopies()
{
    m_placing = 0;
    if (!m_pLayer)
        return;
    for (const CZqCurve &copy : m_copies)
        m_pLayer->AddCurve(copy);
    // The frame alone makes four copies, so this holds after any completed extraction and fails
    // when there was nothing to drop.
    if (m_copies.size() >= 4) {
        struChildLab record;
        const ZQRECT bounds = GetCopiesBounds(m_copies);
        record.rect.SetStartPt(CZqPoint(bounds.pt1.x, bounds.pt1.y, bounds.pt1.z));
        record.rect.SetEndPt(CZqPoint(bounds.pt2.x, bounds.pt2.y, bounds.pt2.z));
        // The window is still the source box, which doesn't move with the copies, while
        // record.rect is the place where they were dropped. That is why m_digRect is cleared only
        // at the end.
        const ZQRECT window = DigBoxOf(m_digRect);
        ZqList<ZQLABEL> &labels = m_pLayer->GetLabelApt();
        for (int i = 0; i < labels.size(); ++i) {
            if (labels[i].classFlag != 0)
                continue;
            // The overlap is asked both ways round, label against window and window against label,
            // and either answer is enough. The record keeps positions in the label list, not the
            // labels themselves.
            if (labels[i].rect.IsRectOn(window, 2) || m_digRect.IsRectOn(DigBoxOf(labels[i].rect), 2))
                record.labelIndexes.append(i);
        }
        m_pLayer->AddChildLabs(record);
    }
    m_pLayer->ClsSelState();
    Refresh();
    CommitEdit();
    m_pLayer->ClsSelState();
    ResetOpMode();
    m_copies.clear();
    m_copiesPicture.Reset();
    m_digRect.Clear();
    Refresh();
}

void CZqDigRegionTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (key) {
    case VK_ESCAPE:
    case VK_DELETE:
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ResetOpMode();
        break;
    case 'F':
        ScaleCopies(kDigGrowFactor);
        break;
    case 'G':
        ScaleCopies(kDigShrinkFactor);
        break;
    case 'N':
        OpenCopiesAsDrawing();
        break;
    default:
        break;
    }
    Refresh();
}

// Pads to two digits, so 3 ends in "03" and 12 in "12"; 100 keeps its three digits.
QString CZqDigRegionTool::SmallDrawingTitle(int n)
{
    return QStringLiteral("缝制样式图小图") + QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// A missing connection, a failed query and a record without rows all give 0, so the caller can't
// tell them apart and the title then ends in "00".
int CZqDigRegionTool::CountLinkedRows(const QString &recordKey) const
{
    CSQLDataSetBase *data = Host().DataSet();
    if (!data || !data->m_pConnection || !data->m_pConnection->isOpen())
        return 0;
    if (!data->ExecSql(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE LID = ?"),
                       SqlParameters(QVariantList{recordKey})))
        return 0;
    const int n = data->IsEof() ? 0 : data->GetFieldValueN(QStringLiteral("num"));
    data->Close();
    return n;
}

void CZqDigRegionTool::OpenCopiesAsDrawing()
{
    CQoViewHost &host = Host();
    CQoViewDocument *source = host.ActiveDocument();
    // These tests come before anything is cleared, so a refusal leaves the copies and the box as
    // they were.
    if (m_copies.isEmpty() || !source || !m_pLayer || host.DocumentType(source) != kSewingDrawing)
        return;
    const QString sourceKey = host.DocumentRecordKey(source);
    if (sourceKey.isEmpty())
        return;
    m_pLayer->ClsSelState();
    Refresh();
    m_pLayer->ClsSelState();
    ResetOpMode();
    m_digRect.Clear();
    Refresh();
    CQoViewDocument *drawing = host.NewDrawing();
    if (!drawing)
        return;
    CZqLayer &layer = drawing->Layer();
    host.SetDocumentType(drawing, kSmallDrawing);
    host.SetDocumentRecordKey(drawing, layer.GetFileKey());
    for (CZqCurve copy : m_copies) {
        // The loop works on copies by value, so clearing the selection state leaves m_copies
        // alone.
        copy.SetSelState(0);
        layer.AddCurve(copy);
    }
    // The active view is used only if it shows the new drawing's layer; otherwise the zoom and the
    // commit would hit another drawing.
    if (CQoBaseView *view = host.ActiveToolView(); view && view->GetLayer() == &layer) {
        view->ZoomToFit();
        view->CommitEdit();
    }
    host.SetDocumentParentKey(drawing, sourceKey);
    const QString title = SmallDrawingTitle(CountLinkedRows(sourceKey));
    host.SetDocumentTitle(drawing, title);
    host.SetDocumentFolder(drawing, title);
    m_copies.clear();
}

ToolEntry CZqDigRegionTool::PressEntry()
{
    return {.row = {51, "CZqDigRegionView", "提取放大", "Create ZqDigRegionView"},
            .cells = {{.entry = 21,
                       .row = 11,
                       .column = 0,
                       .textId = 61877,
                       .label = "提取放大",
                       .pictures = {789, 788, 790, 787, 791},
                       .inputBar = 13,
                       .commands = {32936, 33113, 33154}}},
            .names = {{33154, "提取放大", true}}};
}
