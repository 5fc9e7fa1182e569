/*
 * Three left clicks advance m_nState from -1 to 2 and collect A, B and C; the third runs
 * PlaceLabel. That stores the marks' curve as an edit of its own, fills the held label engine
 * m_label and opens its dialog. Draw shows the marks, the guides to the cursor and the engine's
 * working text, so it depends on both this tool's state and the engine's.
 */
#include "CZqMultiLabelTool.h"
#include "draw/views/family/TextInputSettings.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqLabel.h"

#include <QPainter>

namespace {

constexpr QRgb kGuidePen = 0xFFADADAD;

} // namespace

CZqMultiLabelTool::CZqMultiLabelTool()
{
    m_label.SetLabelRole(CZqTextTool::SingleLabel, 0, 2);
    m_label.SetMultiLabel(1);
}

int CZqMultiLabelTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_label.Attach(view);
    if (CZqLayer *layer = GetLayer())
        layer->OnClsState(0);
    return 1;
}

void CZqMultiLabelTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    // The counter moves before it is tested, so from -1 the first click is handled as state 0.
    ++m_nState;
    point.z = 0.0;
    if (m_nState == 0)
        m_ptFirst = point;
    else if (m_nState == 1)
        m_ptSecond = point;
    else if (m_nState == 2) {
        m_ptLabel = point;
        PlaceLabel();
    }
}

void CZqMultiLabelTool::PlaceLabel()
{
    CZqLayer *layer = GetLayer();
    if (layer) {
        m_curve.Clear();
        // C goes between the marks, so the curve bends at the label: A (0,0), B (10,0) and C (5,5)
        // give (0,0), (5,5), (10,0).
        for (const CZqPoint &p : {m_ptFirst, m_ptLabel, m_ptSecond})
            m_curve.Add(p, 1);
        layer->AddCurve(m_curve);
        // The marks' curve is the click's own edit: its undo step comes now, the text's with
        // the text dialog's OK.
        CommitEdit();
        m_curve.Clear();
        Refresh();
        if (GetView())
            GetView()->update();
        SetOpMode(-1);
        layer->OnClsState(0);
    }
    // The straight line A-B serves only as the working text's base curve; it is not added to the
    // layer here.
    CZqCurve base(2, 0, 1, 0);
    base.Add(m_ptFirst, 1);
    base.Add(m_ptSecond, 1);
    base.SetPenStyle(2);
    m_label.m_workText.SetBaseCurve(base);
    // The engine receives its own copies of the points, so ResetMarks below cannot take them away
    // from the dialog.
    m_label.m_ptLabelPos = m_ptLabel;
    m_label.m_ptFirstMark = m_ptFirst;
    m_label.m_ptSecondMark = m_ptSecond;
    m_label.SetAnchor(m_ptFirst);
    // An open text input window only takes the preview flag; the marks go either way, so the
    // next click starts a new label.
    m_label.OpenDialog();
    ResetMarks();
}

void CZqMultiLabelTool::HandleMouseMove(unsigned, CZqPoint point)
{
    // The guides run from both A and B, so the cursor is recorded only after the second click and
    // before the third.
    if (m_nState == 1)
        m_ptCursor = CZqPoint(point.x, point.y, 0.0);
    Refresh();
}

void CZqMultiLabelTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    ResetMarks();
    if (CZqLayer *layer = GetLayer()) {
        // The loop runs over a copy of the list, so edits to the layer's labels cannot disturb it.
        // It goes on after a hit, but EditText opens no second dialog while one is open.
        const ZqList<ZQLABEL> labels = layer->GetLabelApt();
        for (const ZQLABEL &label : labels) {
            if (label.textId < 0 || !label.rect.IsComplete() || !label.rect.IsPtInRect(point))
                continue;
            // A label knows its text by id; the array position has to be looked up, and a negative
            // result means the layer has no such text.
            const int index = layer->GetIndex(label.textId, ZQ_KIND_TEXT);
            if (index >= 0)
                m_label.EditText(&layer->GetTextApt()[index]);
        }
    }
    CZqToolObject::OnRButtonDown(flags, ZQPOINT(point));
}

void CZqMultiLabelTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == static_cast<unsigned>(VK_ESCAPE) && m_nState != -1) {
        m_curve.Clear();
        m_nState = -1;
    }
}

// A cleared point counts as infinite, which keeps Draw from showing guides until the mouse moves
// after the next second click.
void CZqMultiLabelTool::ResetMarks()
{
    CZqLabelMarkerBase::ResetMarks();
    m_ptLabel.Clear();
    m_ptCursor.Clear();
}

void CZqMultiLabelTool::Draw(QPainter *painter)
{
    if (painter) {
        DrawMarks(painter, true);
        if (m_nState == 1 && !m_ptCursor.IsInfPt()) {
            painter->save();
            QPen guide(QColor::fromRgba(kGuidePen), 2.0);
            guide.setStyle(Qt::DashDotLine);
            painter->setPen(guide);
            const QPointF cursor(m_ptCursor.x, m_ptCursor.y);
            painter->drawLine(QPointF(m_ptFirst.x, m_ptFirst.y), cursor);
            painter->drawLine(QPointF(m_ptSecond.x, m_ptSecond.y), cursor);
            painter->restore();
        }
        CZqText &text = m_label.m_workText;
        if (!text.GetTextAry().isEmpty())
            text.DaoDraw(painter, 1.0, ZQRECT{});
        // The base line appears only between labels, while the text dialog flag is 1 and there is
        // text to show. It is drawn from a copy because the text gives out its base curve as
        // const.
        if (m_nState == -1 && Host().Settings<TextInputSettings>().textDialogFlag == 1 &&
            !text.GetTextAry().isEmpty())
            if (const CZqCurve *base = text.GetBaseCurve()) {
                CZqCurve shown = *base;
                shown.Draw(painter, 1.0, ZQRECT{});
            }
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqMultiLabelTool::PressEntry()
{
    return {.row = {26, "CZqMultiLabelView", "两点标记", ToolRow::PenFailed},
            .currentCommand = 9,
            .pictures = {{32911, "snap-nodes-midpoint"}},
            .names = {{32911, "两点标记"}},
            .paneCommands = {{.command = 32911, .setsCurrent = true, .inputSetup = 13, .pressed = 9}}};
}
