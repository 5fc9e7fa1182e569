#include "ShellEffectFillContext.h"

#include "CMainFrame.h"
#include "CTreeToolMiniFrame.h"
#include "GlobalHelpers.h"

#include "draw/views/base/CQoViewDocument.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZqLinearFillView.h"
#include "draw/views/family/EffectFillSettings.h"
#include "kernel/CZqLayer.h"

#include <QWidget>

namespace {

CZqLinearFillView *ActiveEffectFillView()
{
    QWidget *view = AfxGetActiveToolView();
    if (!view || ViewRegistry::ClassName(view) != QLatin1String("CZqLinearFillView"))
        return nullptr;
    return qobject_cast<CZqLinearFillView *>(view);
}

} // namespace

FillColorRegion *ShellEffectFillContext::SelectedEffectRegion()
{
    CZqLinearFillView *view = ActiveEffectFillView();
    if (!view || !view->GetLayer())
        return nullptr;
    const EffectFillSettings *tool = view->GetEffectTool();
    ZqList<FillColorRegion> &regions = view->GetLayer()->GetFillRegionApt();
    const int selected = tool ? tool->EditedRegion() : -1;
    if (selected < 0 || selected >= regions.size())
        return nullptr;
    return &regions[selected];
}

void ShellEffectFillContext::CommitBrushEdit()
{
    CZqLinearFillView *view = ActiveEffectFillView();
    if (!view)
        return;
    view->GetLayer()->MarkRegionsChanged();
    view->RefreshView();
    view->InvalidateRect(false);
    if (CQoViewDocument *document = view->GetViewDocument())
        document->SetModifiedFlag(true);
    view->CommitEdit();
}

QRect ShellEffectFillContext::MainWindowFrame() const
{
    return m_mainWindow.frameGeometry();
}

QRect ShellEffectFillContext::PaletteFrame() const
{
    const CTreeToolMiniFrame *palette = m_mainWindow.treeToolFrame();
    return palette && palette->isVisible() ? palette->frameGeometry() : QRect();
}
