#include "PartLoadHandOver.h"

#include "CZqPartLoadTool.h"

#include "draw/dialogs/panes/PaneHost.h"
#include "draw/views/family/CQoTableToolView.h"

namespace {

const char PartLoadViewClass[] = "CZqPartLoadView";

} // namespace

CZqPartLoadTool *HandPartToLoadTool(PaneHost &host, const PartHandOver &handOver)
{
    const QString viewClass = QString::fromLatin1(PartLoadViewClass);
    host.SwitchActiveToolView(viewClass);
    auto *view = dynamic_cast<CQoTableToolView *>(host.ActiveToolView());
    if (!view || view->GetViewClassName() != viewClass)
        return nullptr;
    auto *tool = view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"));
    if (!tool)
        return nullptr;
    tool->m_nPlaceMode = handOver.placeMode;
    if (handOver.placeMode == 2)
        tool->m_nInsertPos = handOver.insertPos;
    tool->SetPart(handOver.part);
    if (handOver.zoomSteps) {
        tool->m_pZoomSteps = handOver.zoomSteps;
        tool->ZoomPart(*handOver.zoomSteps);
    }
    view->update();
    return tool;
}
