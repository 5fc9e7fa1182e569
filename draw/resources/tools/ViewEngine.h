// The engine (role "E") of a table tool view of one class, as the library panes' hand-overs
// reach the tool they start.
#pragma once

#include "draw/views/family/CQoTableToolView.h"

// Null when the view is no table tool view of viewClass or its engine is no Tool.
template <class Tool> Tool *EngineOfView(CQoBaseView *anyView, const char *viewClass)
{
    auto *view = dynamic_cast<CQoTableToolView *>(anyView);
    if (!view || view->GetViewClassName() != QLatin1String(viewClass))
        return nullptr;
    return view->MemberAs<Tool>(QStringLiteral("E"));
}
