/*
 * Keeps the marker curve, the state and both marks in step for the derived tools: ResetMarks puts
 * them all back together, and DrawMarks chooses what to show from the state.
 */
#include "CZqLabelMarkerBase.h"

#include "LabelMarks.h"

CZqLabelMarkerBase::CZqLabelMarkerBase() : m_curve(MakeMarkerCurve()) {}

void CZqLabelMarkerBase::ResetMarks()
{
    m_curve.Clear();
    m_nState = -1;
    m_ptFirst.Clear();
    m_ptSecond.Clear();
}

void CZqLabelMarkerBase::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    ResetMarks();
    CZqToolObject::OnRButtonDown(flags, ZQPOINT(point));
}

void CZqLabelMarkerBase::DrawMarks(QPainter *painter, bool withSecond)
{
    if (!painter)
        return;
    if (m_curve.GetPtSize() > 1)
        m_curve.Draw(painter, 1.0, ZQRECT{});
    // Without withSecond, "a" disappears as soon as the state leaves 0.
    if (m_nState == 0 || (withSecond && m_nState == 1))
        DrawLabelMark(painter, m_ptFirst, QStringLiteral("a"));
    if (withSecond && m_nState == 1)
        DrawLabelMark(painter, m_ptSecond, QStringLiteral("b"));
}
