/*
 * Turns a system-key press over a curve into new construction lines or into the removal of one.
 * Mouse moves record the cursor point, and the key handler combines it with the layer's
 * nearest-element record to choose between adding and deleting. Adding puts a curve in the layer
 * and its id in the aid-line list; deleting takes out both, so the two stay in step. A key press
 * that adds or deletes ends in one CommitEdit.
 */
#include "CZqAidLineTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqElementDirection.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr int kKeyS = 'S';
constexpr int kKeyD = 'D';
constexpr COLORREF kAidLineColour = 0xFF0000;

} // namespace

void CZqAidLineTool::OnMouseMove(unsigned, ZQPOINT point)
{
    m_ptCursor = CZqPoint(point.x, point.y, 0.0);
}

int CZqAidLineTool::PreTranslateMessage(WindowMessage *message)
{
    // Every path returns 1, whether or not the key was used.
    if (!message || message->message != WM_SYSKEYDOWN || !m_pLayer)
        return 1;
    const int key = static_cast<int>(message->wParam);
    if (key != kKeyS && key != kKeyD)
        return 1;
    const QOELEMENTINFO near = m_pLayer->GetNearPtCurInfo();
    if (near.id < 0 || near.kind != 1 || m_ptCursor.IsInfPt())
        return 1;
    CZqCurve *curve = m_pLayer->GetCurveByInfo(near.id, near.kind, near.sub);
    if (!curve)
        return 1;
    if (IsPlainCurve(*curve)) {
        if (key == kKeyS)
            AddCross();
        else
            AddAlongAndAcross(*curve);
        CommitEdit();
    } else if (IsAidCurve(*curve)) {
        DeleteAidLine(near.id);
    }
    return 1;
}

void CZqAidLineTool::AddCross()
{
    const double x = m_ptCursor.x, y = m_ptCursor.y;
    AddAidLine(TwoPtGetCurve(CZqPoint(x - 3000, y, 0.0), CZqPoint(x + 3000, y, 0.0)));
    AddAidLine(TwoPtGetCurve(CZqPoint(x, y - 3000, 0.0), CZqPoint(x, y + 3000, 0.0)));
}

void CZqAidLineTool::AddAlongAndAcross(const CZqCurve &curve)
{
    // A two-point line gives its slope directly; other curves use the tangent direction at the
    // cursor. The slope is taken before any line is added to the layer.
    const double k = curve.GetPtSize() == 2 ? GetK(curve.m_ptArray[0], curve.m_ptArray[1])
                                            : std::tan(GetTDirection(curve, m_ptCursor));
    // 1e20 stands in for the vertical across a level line, where -1 / k would divide by zero; k =
    // 2 gives -0.5.
    const double normal = k == 0.0 ? 1e20 : -1.0 / k;
    for (const double slope : {k, normal}) {
        CZqPoint first, second;
        GetPointsOnSlope(3000.0, slope, m_ptCursor, first, second);
        AddAidLine(TwoPtGetCurve(first, m_ptCursor));
        AddAidLine(TwoPtGetCurve(m_ptCursor, second));
    }
}

void CZqAidLineTool::DeleteAidLine(int id)
{
    RemoveAidLineInfo(id, 1);
    m_pLayer->DaoDelete(id, 1);
    CommitEdit();
}

void CZqAidLineTool::AddAidLine(CZqCurve curve)
{
    if (!m_pLayer)
        return;
    curve.SetAssiState(1);
    curve.SetLineProptyState(2, kAidLineColour, 1.0, 2);
    const int id = m_pLayer->AddCurve(curve);
    // The list entry needs the id that AddCurve hands out, so the curve goes in first.
    m_pLayer->GetAidLInfoApt().append(QOELEMENTINFO{id, 1, 4});
}

void CZqAidLineTool::RemoveAidLineInfo(int id, int kind)
{
    ZqList<QOELEMENTINFO> &list = m_pLayer->GetAidLInfoApt();
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].id == id && list[i].kind == kind) {
            // One entry goes per call; returning at once also avoids walking on with indices that
            // removeAt has shifted.
            list.removeAt(i);
            return;
        }
    }
}

bool CZqAidLineTool::IsPlainCurve(const CZqBase &element)
{
    return element.GetAssiState() == 0 && element.GetMeasState() == 0 && element.GetModState() == 0;
}

bool CZqAidLineTool::IsAidCurve(const CZqBase &element)
{
    return element.GetAssiState() != 0;
}
