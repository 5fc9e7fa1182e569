#include "ActiveToolViewRefresh.h"

#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"

void RefreshActiveToolView(CQoViewHost &host)
{
    if (!host.ActiveDocument())
        return;
    if (CQoBaseView *view = host.ActiveToolView()) {
        view->GetViewRectTool().ZoomToFit();
        view->update();
    }
}
