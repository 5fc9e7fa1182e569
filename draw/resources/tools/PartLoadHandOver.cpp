/*
 * Carries a pane's part into the tool of the active drawing and later cuts the pointer that tool
 * keeps into the pane's counters. Both ways find the tool by the same view-class check, so a view
 * of another class gives null and is left alone.
 */
#include "PartLoadHandOver.h"

#include "CZqPartLoadTool.h"
#include "ViewEngine.h"

#include "draw/views/base/PaneHost.h"
#include "kernel/CZqPartDatas.h"

#include <functional>

namespace {

const char PartLoadViewClass[] = "CZqPartLoadView";

CZqPartLoadTool *PartLoadToolOf(CQoBaseView *view)
{
    return EngineOfView<CZqPartLoadTool>(view, PartLoadViewClass);
}

void ForgetCounter(CZqPartLoadTool *tool, const int *first, const int *last)
{
    // std::less orders unrelated pointers too, which a plain < does not promise for a counter
    // outside the range.
    const std::less<const int *> before;
    if (tool && tool->m_pZoomSteps && !before(tool->m_pZoomSteps, first) && before(tool->m_pZoomSteps, last))
        tool->m_pZoomSteps = nullptr;
}

} // namespace

bool SwitchToPartLoadView(PaneHost &host)
{
    return host.SwitchActiveToolView(QString::fromLatin1(PartLoadViewClass));
}

CZqPartLoadTool *HandPartToLoadTool(PaneHost &host, const PartHandOver &handOver)
{
    SwitchToPartLoadView(host);
    CQoBaseView *view = host.ActiveToolView();
    CZqPartLoadTool *tool = PartLoadToolOf(view);
    if (!tool)
        return nullptr;
    tool->m_nPlaceMode = handOver.placeMode;
    if (handOver.placeMode == 2)
        tool->m_nInsertPos = handOver.insertPos;
    tool->SetPart(handOver.part);
    if (handOver.zoomSteps) {
        // Set after SetPart, which drops the counter the tool held before; the copy is then scaled
        // by the steps already counted.
        tool->m_pZoomSteps = handOver.zoomSteps;
        tool->ZoomPart(*handOver.zoomSteps);
    }
    view->update();
    return tool;
}

void ForgetZoomCounters(PaneHost &host, const int *first, const int *last)
{
    ForgetCounter(PartLoadToolOf(host.ActiveToolView()), first, last);
    for (int drawing = 0; drawing < host.DrawingCount(); ++drawing)
        for (CQoBaseView *view : host.Drawing(drawing).toolViews)
            ForgetCounter(PartLoadToolOf(view), first, last);
}

void InvertBackgroundElements(CZqPartDatas &part, COLORREF background)
{
    for (int i = 0; i < part.GetObjectNum(); ++i) {
        CZqBase *element = part.GetObjectPtr(i);
        if (element && element->GetColor() == background)
            element->SetColor((element->GetColor() & 0xFF000000u) | (~element->GetColor() & 0x00FFFFFFu));
    }
}
