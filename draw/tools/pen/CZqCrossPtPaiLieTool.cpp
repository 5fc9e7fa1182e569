/*
 * Collects two curves click by click, lays a zigzag of points between them and turns the points
 * into rings when the dialog is accepted. m_nStep drives this path: 0 while curve A is taken, 1
 * for curve B, 2 when a press on A sets the base point; a right click moves it on. A press with a
 * nonzero quick-input option leaves that path, and the next right click rings curve crossings
 * instead. Both paths clear the tool's state and the layer's selection before the undo step is
 * stored.
 */
#include "CZqCrossPtPaiLieTool.h"

#include "CCrossPtArrangeDlg.h"
#include "CZqFreePenView.h"
#include "CrossArrangeGeometry.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/AfxConvert.h"

#include <QPainter>

namespace {

const QString kPartName = QStringLiteral("JiaoDianPaiLie");

// A ring in the base drawing colour, as the pen's lines are.
CZqCircle Ring(const CZqPoint &centre, double radius)
{
    CZqCircle ring(centre, radius);
    ring.SetColor(CZqColor::s_colorBase);
    return ring;
}

} // namespace

CZqCrossPtPaiLieTool::CZqCrossPtPaiLieTool()
{
    Reset();
}

int CZqCrossPtPaiLieTool::Attach(CQoBaseView *view)
{
    // The default comes back here and not in Reset(), so an accepted radius carries over to the
    // next arrangement until the tool is attached again.
    m_dRadius = kDefaultRadius;
    CZqToolObject::Attach(view);
    m_nUnit = Host().LengthUnit();
    return 1;
}

void CZqCrossPtPaiLieTool::Reset()
{
    m_dStep = 0.0;
    m_nTakenCount = 0;
    m_nStep = 0;
    m_basePoint.Clear();
    m_curveA.m_ptArray.clear();
    m_curveB.m_ptArray.clear();
    m_zigzag.m_ptArray.clear();
    m_zigzag.SetAssiState(1);
    m_zigzag.SetColor(CZqColor::s_colorBase);
    m_points.clear();
    m_bZigzag = 0;
    m_nQuickInput = 0;
    m_bAsPart = 0;
}

void CZqCrossPtPaiLieTool::Arrange(const CZqPoint &base, double step)
{
    // Replaces the earlier points instead of adding to them, so the dialog can call this again
    // with another step.
    m_points = CrossArrange::ArrangeZigzag(m_curveA, m_curveB, base, step);
    m_zigzag.m_ptArray.clear();
    for (const CZqPoint &p : m_points)
        m_zigzag.m_ptArray.append(CZqPoint(p.x, p.y, 0.0));
    m_zigzag.MarkChanged();
}

void CZqCrossPtPaiLieTool::HandleLButtonUp(unsigned, CZqPoint point)
{
    if (m_nQuickInput != 0 || !m_pLayer || m_nStep > 1)
        return;
    const RefList &picks = m_pLayer->GetLInfoApt();
    // The press does the selecting; the release takes a pick when the list has grown by exactly
    // one. With m_nTakenCount 2 and three picks the third is taken, with two picks (a click that
    // hit nothing) none is.
    if (picks.size() == m_nTakenCount + 1) {
        const QOELEMENTINFO &last = picks.last();
        if (const CZqCurve *picked = GetCurve(last.id, last.kind, last.sub)) {
            // Further clicks in the same step append to the same curve, so one side can be chained
            // from several picked curves.
            CZqCurve &taken = m_nStep == 0 ? m_curveA : m_curveB;
            for (const CZqPoint &p : CrossArrange::TakenPoints(*picked, point))
                taken.m_ptArray.append(p);
            taken.MarkChanged();
        }
    }
    // The count follows the list even when nothing was taken, so the next click is compared with
    // the list as it now stands.
    m_nTakenCount = picks.size();
}

void CZqCrossPtPaiLieTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    // The option is read at the press and kept: the release and the right click act on this value,
    // not on what the bar shows by then.
    m_nQuickInput = CZqFreePenView::QuickInputOption(Host());
    if (m_nQuickInput != 0)
        return;
    m_pLayer->OnLSelect(point, 3.0);
    if (m_nStep != 2 || !IsPtOnCurve(point, &m_curveA, CrossArrange::kOnCurveTolerance))
        return;
    m_basePoint = CZqPoint(point.x, point.y, 0.0);
    // The dialog reads the base point and the step through the getters, so both are set and a
    // first arrangement is shown before it opens.
    m_dStep = CrossArrange::StepFromPoint(m_curveB, m_basePoint);
    Arrange(m_basePoint, m_dStep);
    Refresh();
    CCrossPtArrangeDlg dialog(this, GetView());
    const bool accepted = dialog.Run() == 1;
    if (accepted) {
        const QString radius = dialog.radiusText.trimmed();
        // A blank field gives 5.0, not the radius used last.
        m_dRadius = radius.isEmpty() ? kDefaultRadius : AfxAtoF(radius);
        AddRings();
    }
    // Reset() comes after AddRings(), which still reads the points, the zigzag and the two flags
    // that it clears.
    Reset();
    m_pLayer->OnClsState(0);
    if (accepted)
        CommitEdit();
    Refresh();
}

void CZqCrossPtPaiLieTool::AddRings()
{
    if (m_bAsPart) {
        CZqPartDatas outer;
        outer.SetIsDrawBasePoint(0);
        outer.SetContainerName(kPartName);
        outer.SetPartName(kPartName);
        // One inner part for each ring, with its base point at the ring's centre; the layer
        // receives them together as a single outer part.
        for (const CZqPoint &p : m_points) {
            auto *inner = new CZqPartDatas;
            inner->SetIsDrawBasePoint(0);
            inner->SetContainerName(kPartName);
            inner->SetPartName(kPartName);
            inner->SetBasePoint(p);
            inner->AddData(new CZqCircle(Ring(p, m_dRadius)));
            outer.AddData(inner);
        }
        m_pLayer->AddPart(outer);
    } else {
        for (const CZqPoint &p : m_points)
            m_pLayer->AddCircle(Ring(p, m_dRadius));
    }
    // The zigzag goes in as a curve of its own, outside the part, also when the rings form one.
    if (m_bZigzag)
        m_pLayer->AddCurve(m_zigzag);
}

void CZqCrossPtPaiLieTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    const RefList &picks = m_pLayer->GetLInfoApt();
    const RefList &dragged = m_pLayer->GetDragInfoApt();
    if (m_nQuickInput != 0) {
        if (!picks.isEmpty() && !dragged.isEmpty())
            RingCrossings();
        Reset();
        m_pLayer->OnClsState(0);
        CommitEdit();
        Refresh();
        return;
    }
    // Without a clicked pick, or with a box selection, the right click abandons the arrangement;
    // otherwise it closes the current curve.
    if (picks.isEmpty() || !dragged.isEmpty()) {
        Reset();
        m_pLayer->OnClsState(0);
        Refresh();
        return;
    }
    ++m_nStep;
}

void CZqCrossPtPaiLieTool::RingCrossings()
{
    // The centres are gathered first, so the layer is not added to while its selection lists are
    // walked. Two boxed and three clicked curves make six pairs, and a point shared by several
    // pairs gets a ring from each.
    QList<CZqPoint> centres;
    for (const QOELEMENTINFO &box : m_pLayer->GetDragInfoApt()) {
        const CZqCurve *boxed = GetCurve(box.id, box.kind, box.sub);
        if (!boxed)
            continue;
        for (const QOELEMENTINFO &click : m_pLayer->GetLInfoApt()) {
            const CZqCurve *clicked = GetCurve(click.id, click.kind, click.sub);
            if (!clicked)
                continue;
            QList<PT_ON_CURVE_INFO> onBoxed, onClicked;
            Get2CurveCrossPt(boxed, clicked, onBoxed, onClicked, CrossArrange::kOnCurveTolerance);
            for (const PT_ON_CURVE_INFO &crossing : onBoxed)
                centres.append(crossing.pt);
        }
    }
    for (const CZqPoint &centre : centres)
        m_pLayer->AddCircle(Ring(centre, m_dRadius));
}

void CZqCrossPtPaiLieTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) == VK_ESCAPE && m_pLayer) {
        Reset();
        m_pLayer->OnClsState(0);
    }
    Refresh();
}

void CZqCrossPtPaiLieTool::Draw(QPainter *painter)
{
    if (!painter)
        return;
    DrawCrosses(painter, m_points, 255, 255, 4.0);
    if (m_bZigzag)
        m_zigzag.Draw(painter, 1.0, ZQRECT{});
}

ToolEntry CZqCrossPtPaiLieTool::PressEntry()
{
    return {.row = {23, "CZqCrossPtPaiLieView", "交点排列", ToolRow::PenFailed, 0, ToolRow::None, 1},
            .currentCommand = 33158,
            .cells = {{.entry = 30,
                       .row = 13,
                       .column = 0,
                       .textId = 61886,
                       .label = "交点排列",
                       .pictures = {809, 808, 810, 807, 811},
                       .inputBar = 7,
                       .commands = {32943, 33089, 33158}}},
            .names = {{33158, "交点排列", true}}};
}
