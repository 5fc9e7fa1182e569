/*
 * Lets a library part float over the drawing until the right button writes it into the layer.
 * SetPart copies the part in; mouse and key input then changes only that copy and refreshes, so
 * the layer stays untouched until PlacePart. The moving, turning, mirroring and scaling methods
 * return 0 when nothing is held or the geometry refuses, and 1 after a change. PlacePart drops the
 * copy, so the next placement needs a new SetPart.
 */
#include "CZqPartLoadTool.h"

#include "PartLoadGeometry.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "kernel/CZqPartDatas.h"

CZqPartLoadTool::CZqPartLoadTool() = default;

CZqPartLoadTool::~CZqPartLoadTool() = default;

int CZqPartLoadTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    ShowPrompt(kPrompt);
    return 1;
}

void CZqPartLoadTool::Draw(QPainter *painter)
{
    if (painter && m_pPart)
        m_pPart->Draw(painter, 1.0, ZQRECT{});
}

void CZqPartLoadTool::SetPart(const CZqPartDatas *part)
{
    // The new copy is made before the old one goes, so HeldPart() itself may be passed in.
    m_pPart.reset(part ? new CZqPartDatas(*part) : nullptr);
    // Whoever sets m_pZoomSteps must do so after this call, or the counter is lost again.
    m_pZoomSteps = nullptr;
}

void CZqPartLoadTool::ZoomPart(int steps)
{
    // Only one of the loops runs, by the sign of steps. Two steps give 1.1 * 1.1 = 1.21, minus two
    // give 0.81; one up and one down leave 0.99, not 1.
    for (int i = 0; i < steps; ++i)
        ScalePart(true, 0.1);
    for (int i = 0; i < -steps; ++i)
        ScalePart(false, 0.1);
}

int CZqPartLoadTool::PlacePart()
{
    if (!m_pPart)
        return 0;
    const bool written = m_pLayer && PartLoadGeometry::Place(*m_pLayer, *m_pPart, m_nPlaceMode, m_nInsertPos);
    // Mode and position hold for one placement and fall back even when nothing was written.
    m_nPlaceMode = PartLoadGeometry::PlaceElements;
    m_nInsertPos = -1;
    if (written)
        CommitEdit();
    ReleasePart();
    return 1;
}

int CZqPartLoadTool::MovePart(int direction, double step)
{
    if (!m_pPart)
        return 0;
    PartLoadGeometry::Offset(*m_pPart, direction, step);
    Refresh();
    return 1;
}

int CZqPartLoadTool::RotatePart(bool positive, double degrees)
{
    if (!m_pPart || !PartLoadGeometry::Rotate(*m_pPart, positive ? degrees : -degrees))
        return 0;
    Refresh();
    return 1;
}

int CZqPartLoadTool::MirrorPart(bool verticalAxis)
{
    if (!m_pPart || !PartLoadGeometry::Mirror(*m_pPart, verticalAxis))
        return 0;
    Refresh();
    return 1;
}

int CZqPartLoadTool::ScalePart(bool up, double step)
{
    if (!m_pPart || !PartLoadGeometry::Scale(*m_pPart, up ? 1.0 + step : 1.0 - step))
        return 0;
    Refresh();
    return 1;
}

void CZqPartLoadTool::ReleasePart()
{
    m_pPart.reset();
}

int CZqPartLoadTool::OnRButtonDown(unsigned, ZQPOINT)
{
    // The click position is not used: the part is written where it stands.
    if (m_pPart)
        PlacePart();
    Refresh();
    return 1;
}

void CZqPartLoadTool::OnLButtonDown(unsigned, ZQPOINT point)
{
    FollowPoint(point);
}

void CZqPartLoadTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    if (flags & MK_LBUTTON)
        FollowPoint(point);
}

void CZqPartLoadTool::FollowPoint(const ZQPOINT &point)
{
    if (!m_pPart)
        return;
    m_pPart->MoveToNewBasePoint(CZqPoint(point.x, point.y, 0.0));
    Refresh();
}

void CZqPartLoadTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    switch (key) {
    case 'A':
        MovePart(0, 1.0);
        break;
    case 'D':
        MovePart(1, 1.0);
        break;
    case 'W':
        MovePart(2, 1.0);
        break;
    case 'S':
        MovePart(3, 1.0);
        break;
    case 'E':
        RotatePart(false, 1.0);
        break;
    case 'Q':
        RotatePart(true, 1.0);
        break;
    case 'R':
        RotatePart(true, 90.0);
        break;
    case 'X':
        MirrorPart(false);
        break;
    case 'Z':
        MirrorPart(true);
        break;
    case 'F':
        if (m_pZoomSteps) {
            ++*m_pZoomSteps;
            ScalePart(true, 0.1);
        }
        break;
    case 'G':
        if (m_pZoomSteps) {
            --*m_pZoomSteps;
            ScalePart(false, 0.1);
        }
        break;
    case 'H':
        if (m_pPart) {
            // State 3 turns to 1, and any other state turns to 3.
            m_pPart->SetDisplayState(m_pPart->GetDisplayState() == 3 ? 1 : 3);
            Refresh();
        }
        break;
    default:
        break;
    }
}
