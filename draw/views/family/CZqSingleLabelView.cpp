/*
 * Builds a label from three clicks, using two engines: "L" draws the label and "E" supplies the
 * height. The click count starts at -1 and selects the step in ClickSteps; a right click or Escape
 * clears the leader and puts it back to -1.
 */
#include "CZqSingleLabelView.h"

#include "KeyCodes.h"
#include "LabelMarker.h"
#include "LabelTool.h"

CZqSingleLabelView::CZqSingleLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    if (auto *label = MemberAs<LabelTool>(QStringLiteral("L")))
        label->SetLabelRole(1, 0, 2);
}

double CZqSingleLabelView::FixedHeight() const
{
    return MemberAs<LabelMarker>(QStringLiteral("E"))->SecondMark().y;
}

void CZqSingleLabelView::OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key)
{
    auto *single = MemberAs<LabelMarker>(QStringLiteral("E"));
    CZqToolObject *label = Member(QStringLiteral("L"));
    switch (message) {
    case ToolMessage::LButtonDown:
        ClickSteps(flags, p);
        break;
    case ToolMessage::MouseMove:
        // After the third click the count is 2 and the marker stops tracking, while the label
        // still gets moves.
        if (m_nClickCount != 2)
            single->TrackPoint(flags, p);
        // Only x follows the mouse: with a second mark at y 120, a move to (300, 85) reaches the
        // label as (300, 120).
        label->OnMouseMove(flags, ZQPOINT{p.x, FixedHeight(), 0.0});
        break;
    case ToolMessage::RButtonDown:
        MemberAs<LabelTool>(QStringLiteral("L"))->ClearLeader();
        m_nClickCount = -1;
        break;
    case ToolMessage::KeyDown:
        if (key == static_cast<unsigned>(VK_ESCAPE)) {
            MemberAs<LabelTool>(QStringLiteral("L"))->ClearLeader();
            m_nClickCount = -1;
        }
        break;
    default:
        break;
    }
}

void CZqSingleLabelView::ClickSteps(unsigned flags, const CZqPoint &p)
{
    CZqToolObject *label = Member(QStringLiteral("L"));
    if (m_nClickCount == 2)
        m_nClickCount = -1;
    // The step is chosen by the count before this click: -1 sets the anchor, 0 starts the leader,
    // 1 finishes the label. A fourth click finds 2, is reset to -1 and sets a new anchor.
    const int remembered = m_nClickCount++;
    if (remembered == 0) {
        label->OnLButtonDown(flags, ZQPOINT(p));
    } else if (remembered == 1) {
        CZqPoint atHeight = p;
        atHeight.y = FixedHeight();
        atHeight.z = ZqConst::kNoPoint;
        // The label engine needs this last point before FinishLabel, and both get the same fixed
        // height.
        label->OnLButtonDown(flags, ZQPOINT(atHeight));
        MemberAs<LabelTool>(QStringLiteral("L"))->FinishLabel(flags, atHeight);
    } else {
        MemberAs<LabelTool>(QStringLiteral("L"))->SetAnchor(p);
    }
}
