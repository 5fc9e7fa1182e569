/*
 * Forwards the pending-fill calls to the all-over engine and shuts the selection gate while that
 * engine is active.
 */
#include "CZqMandiView.h"

#include "AllOverFillSettings.h"

int CZqMandiView::HasPendingFill() const
{
    const auto *tool = GetAllOverTool();
    return tool ? tool->HasPending() : 0;
}

void CZqMandiView::FinishPendingFill()
{
    if (auto *tool = GetAllOverTool())
        tool->Commit();
}

AllOverFillSettings *CZqMandiView::GetAllOverTool() const
{
    return MemberAs<AllOverFillSettings>(QStringLiteral("E"));
}

bool CZqMandiView::SelectionGateOpen() const
{
    const auto *tool = GetAllOverTool();
    // Without an engine the gate stays open.
    return !tool || !tool->IsActive();
}
