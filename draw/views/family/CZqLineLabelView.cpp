#include "CZqLineLabelView.h"

#include "CTextInputDlg.h"
#include "KeyCodes.h"
#include "LabelMarker.h"
#include "LabelTool.h"
#include "LeaderTool.h"

#include "kernel/CZqLayer.h"

CZqLineLabelView::CZqLineLabelView(CQoViewDocument *document, const ToolViewClass &viewClass, QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    if (auto *label = MemberAs<LabelTool>(QStringLiteral("L")))
        label->SetLabelRole(2, 0, 0);
}

void CZqLineLabelView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    m_bWaiting = 0;
}

void CZqLineLabelView::OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key)
{
    auto *lineLabel = MemberAs<LabelMarker>(QStringLiteral("E"));
    CZqToolObject *lineLabelSlots = Member(QStringLiteral("E"));
    CZqToolObject *label = Member(QStringLiteral("L"));
    auto *arrow = MemberAs<LeaderTool>(QStringLiteral("A"));
    CZqToolObject *arrowSlots = Member(QStringLiteral("A"));
    switch (message) {
    case ToolMessage::LButtonDown:
        ClickSteps(flags, p);
        break;
    case ToolMessage::MouseMove:
        lineLabel->TrackPoint(flags, p);
        label->OnMouseMove(flags, ZQPOINT(p));
        arrow->OnMouseMove(flags, p);
        break;
    case ToolMessage::RButtonDown:
        MemberAs<LabelTool>(QStringLiteral("L"))->ClearLeader();
        m_nClickCount = -1;
        break;
    case ToolMessage::KeyDown:
        if (key == static_cast<unsigned>(VK_ESCAPE)) {
            EscapeSteps();
        } else {
            lineLabelSlots->OnKeyDown(key, 1, flags);
            arrowSlots->OnKeyDown(key, 1, flags);
            label->OnKeyDown(key, 1, flags);
        }
        break;
    default:
        break;
    }
}

void CZqLineLabelView::ClickSteps(unsigned flags, const CZqPoint &p)
{
    CZqToolObject *label = Member(QStringLiteral("L"));
    auto *arrow = MemberAs<LeaderTool>(QStringLiteral("A"));
    const int remembered = m_nClickCount++;
    if (remembered == -1) {
        m_endLineIds[0] = m_endLineIds[1] = -1;
        label->OnLButtonDown(flags, ZQPOINT(p));
        arrow->OnLButtonDown(flags, p);
        return;
    }
    if (remembered != 0)
        return;
    m_bWaiting = 1;
    label->OnLButtonDown(flags, ZQPOINT(p));
    // A text input window already open: no dialog will clear the wait, so it ends here.
    if (!MemberAs<LabelTool>(QStringLiteral("L"))->FinishLabel(flags, p))
        m_bWaiting = 0;
    arrow->OnLButtonDown(flags, p);
    arrow->FinishLabelLeader(flags, p);
    m_nClickCount = -1;
}

void CZqLineLabelView::EscapeSteps()
{
    MemberAs<LabelTool>(QStringLiteral("L"))->ClearLeader();
    MemberAs<LabelMarker>(QStringLiteral("E"))->ResetMarks();
    m_nClickCount = -1;
    MemberAs<LeaderTool>(QStringLiteral("A"))->ClearCurve();
}

void CZqLineLabelView::SetEndLines(int flag)
{
    CZqLayer *layer = GetLayer();
    auto *arrow = MemberAs<LeaderTool>(QStringLiteral("A"));
    if (!layer || !arrow)
        return;
    if (flag) {
        for (int i = 0; i < 2; ++i)
            m_endLineIds[i] = layer->AddCurve(arrow->EndLine(i));
        return;
    }
    ZqArray<CZqCurve> &curves = layer->GetCurveApt();
    const int count = curves.GetSize();
    if (m_endLineIds[0] < 0 || count < 2 || curves[count - 2].GetID() != m_endLineIds[0] ||
        curves[count - 1].GetID() != m_endLineIds[1])
        return;
    layer->RemoveCurveAt(count - 1);
    layer->RemoveCurveAt(count - 2);
    m_endLineIds[0] = m_endLineIds[1] = -1;
}

void CZqLineLabelView::AddSizeLineCurve()
{
    auto *lineLabel = MemberAs<LabelMarker>(QStringLiteral("E"));
    CZqLayer *layer = GetLayer();
    if (!layer || !lineLabel || lineLabel->MarkerCurve().GetPtSize() != 2)
        return;
    CZqCurve curve = lineLabel->MarkerCurve();
    curve.SetPenStyle(0);
    layer->AddCurve(curve);
}

QList<int> CZqLineLabelView::LabelCurveIds() const
{
    QList<int> added;
    if (auto *arrow = MemberAs<LeaderTool>(QStringLiteral("A")))
        added = arrow->LabelLeaderIds();
    for (int id : m_endLineIds)
        if (id >= 0)
            added << id;
    QList<int> held;
    CZqLayer *layer = GetLayer();
    for (auto id = added.crbegin(); layer && id != added.crend(); ++id)
        if (layer->GetIndex(*id, ZQ_KIND_CURVE) >= 0 && !held.contains(*id))
            held << *id;
    return held;
}
