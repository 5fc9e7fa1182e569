#include "ActiveToolViewRefresh.h"

#include "draw/views/base/PaneHost.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ViewRegistry.h"

void RefreshActiveToolView(PaneHost &host)
{
    CQoBaseView *view = host.ActiveToolView();
    if (!view || ViewRegistry::ClassName(view) == QLatin1String("CSketchloomView"))
        return;
    view->ZoomToFit();
}
