/*
 * Turns pairs of left clicks into labels, which an inner label engine owned by this one draws.
 */
#include "CZqMultiLabelTool.h"

#include "LabelTool.h"

CZqMultiLabelTool::CZqMultiLabelTool(ToolCallTrace *trace)
    : CZqSeamTool(QStringLiteral("CZqMultiLabelTool"), -1, trace)
{
}

CZqMultiLabelTool::~CZqMultiLabelTool() = default;

void CZqMultiLabelTool::AdoptLabel(std::unique_ptr<CZqToolObject> label)
{
    // The cast is tested before the move, so a refused tool is destroyed on return and the label
    // held so far stays. m_pLabel is another face of the object m_label owns, so the two must
    // change together.
    auto *face = dynamic_cast<LabelTool *>(label.get());
    if (!face)
        return;
    m_label = std::move(label);
    m_pLabel = face;
    m_pLabel->SetLabelRole(1, 0, 2);
    m_pLabel->SetMultiLabel(1);
}

int CZqMultiLabelTool::Attach(CQoBaseView *view)
{
    if (m_label)
        m_label->Attach(view);
    return CZqSeamTool::Attach(view);
}

void CZqMultiLabelTool::Draw(QPainter *painter)
{
    CZqSeamTool::Draw(painter);
    if (m_label)
        m_label->Draw(painter);
}

void CZqMultiLabelTool::HandleLButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleLButtonDown(flags, point);
    if (!m_label)
        return;
    if (m_nClicks == 0)
        m_pLabel->SetAnchor(point);
    m_label->OnLButtonDown(flags, ZQPOINT(point));
    if (++m_nClicks == 2) {
        // Zeroed before FinishLabel, so the next click sets a new anchor: the count runs 0, 1,
        // then 2 and back to 0.
        m_nClicks = 0;
        m_pLabel->FinishLabel(flags, point);
    }
}

void CZqMultiLabelTool::HandleRButtonDown(unsigned flags, const CZqPoint &point)
{
    CZqSeamTool::HandleRButtonDown(flags, point);
    if (m_pLabel)
        m_pLabel->ClearLeader();
    m_nClicks = 0;
}
