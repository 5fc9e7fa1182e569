/*
 * Runs the figure pen through two states, held in m_nPenMode and m_bFigureReady. In mode 1 without
 * a figure the mouse drives the inner select tool, and a right click captures the dragged elements
 * into m_Figure. After that, left clicks add points to m_Path and moves shift its open end, until
 * a right click ends the path, places the copies and empties the path again. The figure stays
 * ready for the next path; a second right click in a row in mode 1 drops it.
 */
#include "CZqTuXingPenTool.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "ElementCopy.h"
#include "FigureKeys.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr COLORREF kPathColour = 0x808080;

CZqPoint ZqTuXingPenToolFresh(const ZQPOINT &p)
{
    return CZqPoint(p.x, p.y, p.z);
}

} // namespace

CZqTuXingPenTool::CZqTuXingPenTool() : m_Path(2, 0, 1, 0)
{
    m_Path.SetColor(kPathColour);
    m_Path.SetPenStyle(2);
}

int CZqTuXingPenTool::Attach(CQoBaseView *view)
{
    m_dSpacing = 0.0;
    m_nPenMode = 1;
    // The inner tool needs the view as well, since it handles the mouse and draws its rectangle
    // until a figure is ready.
    m_Select.Attach(view);
    CZqToolObject::Attach(view);
    ShowPrompt(61501);
    return 1;
}

void CZqTuXingPenTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (m_nPenMode == 2) {
        m_Path.Add(ZqTuXingPenToolFresh(point), 1);
        m_bFigureReady = 1;
        return;
    }
    // A left click breaks a run of right clicks. Right, left, right therefore captures, draws and
    // places, while right, right captures and drops.
    m_nRightClicks = 0;
    if (m_bFigureReady)
        m_Path.Add(ZqTuXingPenToolFresh(point), 1);
    else
        m_Select.SetDragPoints(flags, ZqTuXingPenToolFresh(point));
}

void CZqTuXingPenTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (m_bFigureReady)
        m_Path.Add(ZqTuXingPenToolFresh(point), 0);
    else
        m_Select.OnMouseMove(flags, ZqTuXingPenToolFresh(point));
}

void CZqTuXingPenTool::OnLButtonUp(unsigned flags, ZQPOINT point)
{
    if (m_nPenMode == 1 && !m_bFigureReady)
        m_Select.OnLButtonUp(flags, ZqTuXingPenToolFresh(point));
}

int CZqTuXingPenTool::OnRButtonDown(unsigned, ZQPOINT point)
{
    if (!m_pLayer)
        return 0;
    ++m_nRightClicks;
    if (m_nRightClicks >= 2 && m_nPenMode == 1) {
        DropFigure();
        return 1;
    }
    if (!m_bFigureReady && m_nPenMode == 1) {
        // HasBaseCurvePick also stores the base curve's index, so it has to run before the figure
        // is captured and placed.
        m_nJoin = HasBaseCurvePick() ? 2 : 1;
        // Nothing dragged means nothing to capture; the tool goes on selecting.
        if (m_pDragInfo->isEmpty())
            return 1;
        m_bFigureReady = 1;
        CaptureFigure(ZqTuXingPenToolFresh(point));
        if (m_strKind.isEmpty())
            FillInputTexts();
        return 1;
    }
    // Keys may have turned or moved the figure since its capture, so the join is worked out afresh
    // for each path. When the check fails, the copies are placed without joining.
    if (m_nJoin == 2 && !CheckJoinFigure())
        m_nJoin = 1;
    // The last point is fixed before Done, and the path is cleared only after PlaceAlongPath,
    // which reads it.
    m_Path.Add(ZqTuXingPenToolFresh(point), 1);
    m_Path.Done();
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    PlaceAlongPath(m_bFitWidth);
    m_Path.Clear();
    return 1;
}

// Needs a layer, which the caller has checked. Emptying m_strKind makes the next capture fill the
// input texts anew.
void CZqTuXingPenTool::DropFigure()
{
    m_bFigureReady = 0;
    m_strKind.clear();
    m_strCount.clear();
    m_strUnit.clear();
    m_strAngle.clear();
    m_pLayer->ClsSelState();
    m_pLayer->ClsModState();
}

void CZqTuXingPenTool::FillInputTexts()
{
    m_strKind = QStringLiteral("gy");
    m_strCount = QString::asprintf("%d", 2);
    m_strUnit = CZqMeasure::lenunit(Host().LengthUnit(), 0, 1.0, 1);
    m_strAngle = QString::asprintf("%.2f", 0.0);
    if (ToolInputFields *bar = Host().InputFields())
        bar->ShowInputFields(m_strAngle, m_strCount, m_strUnit);
}

void CZqTuXingPenTool::CaptureFigure(const CZqPoint &base)
{
    if (m_pDragInfo->isEmpty())
        return;
    // The former figure's elements go first; otherwise the new ones would be added to them.
    m_Figure.GetDatasBlock().ReleaseBlockDatas();
    for (const QOELEMENTINFO &info : *m_pDragInfo)
        if (CZqBase *copy = CopyElementForPart(*m_pLayer, info))
            m_Figure.AddData(copy);
    m_Figure.SetBasePoint(base);
    const ZQRECT extent = m_Figure.GetDataExternalRect();
    // The spacing starts as the figure's width: an extent from x = 100 to 340 gives 240.
    m_dSpacing = std::fabs(extent.pt1.x - extent.pt2.x);
}

void CZqTuXingPenTool::SetPenPart(const CZqPartDatas &part)
{
    m_Figure.GetDatasBlock().ReleaseBlockDatas();
    m_Figure = part;
    // Has to follow the assignment, since the middle is taken from the new part.
    m_Figure.SetBasePoint(m_Figure.DaoGetMiddlePoint());
    m_bFigureReady = 1;
    const ZQRECT extent = m_Figure.GetDataExternalRect();
    m_dSpacing = std::fabs(extent.pt1.x - extent.pt2.x);
    FillInputTexts();
}

bool CZqTuXingPenTool::HasBaseCurvePick()
{
    // Reset first, so that an early return leaves no index from an earlier pick.
    m_nBaseCurve = -1;
    if (m_pLInfo->size() != 1 || (*m_pLInfo)[0].kind != ZQ_KIND_CURVE || m_pDragInfo->size() != 2)
        return false;
    m_nBaseCurve = m_pLayer->GetIndex((*m_pLInfo)[0].id, ZQ_KIND_CURVE);
    return m_nBaseCurve >= 0;
}

// Finds the figure curve and the end of it that lie nearest to the base curve. The index is tested
// against the curve list again, because the list may have become shorter since the pick.
bool CZqTuXingPenTool::CheckJoinFigure()
{
    if (m_Figure.GetObjectNum() != 2 || m_nBaseCurve < 0 || m_nBaseCurve >= m_pLayer->GetCurveApt().GetSize())
        return false;
    const CZqCurve &base = m_pLayer->GetCurveApt()[m_nBaseCurve];
    double best = 1e20;
    for (int i = 0; i < 2; ++i) {
        auto *curve = dynamic_cast<CZqCurve *>(m_Figure.GetObjectPtr(i));
        if (!curve || CZqDatasBlock::GetElementMode(curve) != CZqDatasBlock::ModeCurve)
            return false;
        const double d1 = base.PtToCurveDistance(curve->GetPoint(0));
        const double d2 = base.PtToCurveDistance(curve->GetPoint(curve->GetPtSize() - 1));
        // Equal distances single out no nearer end, so the figure cannot be joined.
        if (d1 == d2)
            return false;
        const double nearer = std::min(d1, d2);
        if (nearer < best) {
            best = nearer;
            // Curve 0 with ends 5 and 80 away beats curve 1 with 60 and 12, as 5 is below 12. Both
            // members become 1: first curve, joined at its beginning.
            m_nJoinCurve = i == 0 ? 1 : 0;
            m_nJoinEnd = d1 < d2 ? 1 : 0;
        }
    }
    return true;
}

void CZqTuXingPenTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_CONTROL) {
        m_Path.SetDZCState(!m_Path.GetDZCState());
        return;
    }
    if (key == VK_ESCAPE) {
        if (m_pLayer) {
            m_pLayer->ClsSelState();
            m_pLayer->ClsModState();
        }
        return;
    }
    if (key == 'P') {
        m_bFitWidth = 0;
        return;
    }
    if (!m_bFigureReady)
        return;
    if (key == 'W') {
        m_Figure.TransferCoordinate(CZqPoint(0.0, -1.0, 0.0));
        return;
    }
    const double factor = ApplyFigureKey(m_Figure, key);
    // Scale and spacing take the same factor, so the copies' distance follows their size: 1.1
    // turns a spacing of 200 into 220.
    m_dScale *= factor;
    m_dSpacing *= factor;
}

void CZqTuXingPenTool::Draw(QPainter *painter)
{
    if (m_nPenMode <= 1)
        m_Select.Draw(painter);
    if (!painter)
        return;
    m_Path.Draw(painter, 1.0, ZQRECT{});
    // Without a path no preview is drawn, and m_nCount is not refreshed.
    if (m_Path.GetPtSize() == 0)
        return;
    DrawCopyPreview(painter);
    DrawFigureText(painter, m_Path.GetPoint(0),
                   QString::asprintf("scale: %.4f <E,R,T,A,S,D,F,G,Z,X>", m_dScale));
}
