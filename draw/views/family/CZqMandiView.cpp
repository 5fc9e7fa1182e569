#include "CZqMandiView.h"

#include "CZqMandiTool.h"

int CZqMandiView::HasPendingFill() const
{
    const auto *tool = MemberAs<CZqMandiTool>(QStringLiteral("E"));
    return tool ? tool->HasPending() : 0;
}

void CZqMandiView::FinishPendingFill()
{
    if (auto *tool = MemberAs<CZqMandiTool>(QStringLiteral("E")))
        tool->FinishPending();
}

bool CZqMandiView::SelectionGateOpen() const
{
    const auto *tool = MemberAs<CZqMandiTool>(QStringLiteral("E"));
    return !tool || !tool->m_bPlacing;
}
