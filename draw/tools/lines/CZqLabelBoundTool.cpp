/*
 * Edits a label's frame through a working copy, m_frame. SelectLabel fills the copy from the
 * label's record or derives it from a curve, mouse moves change only the copy, and the release
 * writes it back and commits. m_nHold ties press, move and release together and is kNoHold between
 * drags. Labels are addressed by their index in the layer's array, which IsLabel checks again at
 * each use.
 */
#include "CZqLabelBoundTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"
#include "LabelFrameGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqLabel.h"
#include "kernel/ZqPointGeometry.h"
#include "kernel/ZqRecords.h"

using namespace LabelFrameGeometry;

CZqLabelBoundTool::CZqLabelBoundTool() : m_frame(0, 1, 0)
{
    m_frame.Clear();
    m_frame.SetColor(0x646464);
    m_frame.SetPenStyle(2);
}

bool CZqLabelBoundTool::IsLabel(int index) const
{
    CZqLayer *layer = GetLayer();
    return layer && index >= 0 && index < layer->GetLabelApt().GetSize();
}

void CZqLabelBoundTool::SelectLabel(int index)
{
    if (!IsLabel(index))
        return;
    m_nLabel = index;
    const ZQLABEL &label = GetLayer()->GetLabelApt()[index];
    m_frame.SetStartPt(label.rect.GetStartPt());
    m_frame.SetEndPt(label.rect.GetEndPt());
    // A derived frame lives only in m_frame; the record stays without one until a drag is
    // released.
    if (!m_frame.IsComplete())
        DeriveFrame(label);
    m_frame.SetColor(kFrameColour);
    m_frame.SetPenStyle(2);
    // Drops a drag begun on the previous label, so the next move cannot pull the new frame.
    m_nHold = kNoHold;
    Refresh();
}

void CZqLabelBoundTool::DeriveFrame(const ZQLABEL &label)
{
    CZqLayer &layer = *GetLayer();
    CZqCurve source;
    if (label.curveId < 0) {
        const int text = layer.GetIndex(label.textId, ZQ_KIND_TEXT);
        // A text can exist without a base curve, so both are checked before the pointer is
        // followed.
        if (text < 0 || !layer.GetTextApt()[text].GetBaseCurve())
            return;
        source = *layer.GetTextApt()[text].GetBaseCurve();
    } else {
        const int curve = layer.GetIndex(label.curveId, ZQ_KIND_CURVE);
        if (curve < 0)
            return;
        source = layer.GetCurveApt()[curve];
    }
    // An empty curve has no extent to take, so the frame stays as it was.
    if (source.GetPtSize() == 0)
        return;
    m_frame.SetStartPt(source.GetMinPt());
    m_frame.SetEndPt(source.GetMaxPt());
}

CZqRect CZqLabelBoundTool::GetLabelRect(int index) const
{
    if (IsLabel(index))
        return GetLayer()->GetLabelApt()[index].rect;
    CZqRect none(0, 1, 0);
    none.Clear();
    return none;
}

void CZqLabelBoundTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    m_nHold = HoldAt(m_frame, point);
    m_ptDrag = CZqPoint(point.x, point.y, 0.0);
}

void CZqLabelBoundTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    const CZqPoint at(point.x, point.y, point.z);
    // Set before the button test, so the cursor also shows the handle under it while merely
    // hovering.
    if (GetView())
        GetView()->setCursor(CursorAt(m_frame, at));
    if (!(flags & MK_LBUTTON) || m_nHold == kNoHold)
        return;
    DragFrame(m_frame, m_nHold, at, m_ptDrag);
    Refresh();
}

void CZqLabelBoundTool::OnLButtonUp(unsigned, ZQPOINT)
{
    // The hold is cleared before any check, so every early return below still ends the drag.
    const int hold = m_nHold;
    m_nHold = kNoHold;
    if (hold == kNoHold || !IsLabel(m_nLabel) || !m_frame.IsComplete())
        return;
    // Handles dragged past the opposite edge stay on the side they were dragged to.
    const CZqRect normal = Normalised(m_frame);
    // With x from 10 to 20, dragging the left edge to 30 leaves x running from 30 to 20;
    // normalised it runs from 20 to 30. The working frame takes this too, so it matches the record
    // at the next press.
    m_frame.SetStartPt(normal.GetStartPt());
    m_frame.SetEndPt(normal.GetEndPt());
    CZqRect &stored = GetLayer()->GetLabelApt()[m_nLabel].rect;
    // Zero tolerance: only an identical frame skips the undo step. A label with an incomplete
    // stored frame gets one on release even if nothing moved.
    if (stored.IsComplete() && Is2PtEqual(stored.GetStartPt(), normal.GetStartPt(), 0.0) &&
        Is2PtEqual(stored.GetEndPt(), normal.GetEndPt(), 0.0))
        return;
    stored.SetStartPt(normal.GetStartPt());
    stored.SetEndPt(normal.GetEndPt());
    CommitEdit();
    Refresh();
}

void CZqLabelBoundTool::Draw(QPainter *painter)
{
    if (painter && m_frame.IsComplete()) {
        m_frame.Draw(painter, 1.0, ZQRECT{});
        for (int handle = 1; handle <= 8; ++handle) {
            CZqRect square = HandleSquare(m_frame, handle);
            square.SetColor(kFrameColour);
            square.SetPenStyle(2);
            square.Draw(painter, 1.0, ZQRECT{});
        }
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqLabelBoundTool::PressEntry()
{
    return {.row = {56, "CZqLabelBoundView", "标注边界", "Create CZqLabelBoundView"}};
}
