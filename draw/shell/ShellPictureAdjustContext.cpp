/*
 * Lets the picture dialogs read, replace and commit the picture of the selected fill region. Each
 * request looks the region up again from the active view, so it follows the current selection and
 * fails quietly when there is none. WriteRegionPicture may be called repeatedly as a preview;
 * CommitPictureEdit then marks the document changed and closes the edit on the view.
 */
#include "ShellPictureAdjustContext.h"

#include "GlobalHelpers.h"

#include "draw/views/base/CQoViewDocument.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZqTextureFillView.h"
#include "draw/views/family/TextureFillSettings.h"
#include "kernel/CZqLayer.h"

#include <QWidget>

namespace {

CZqTextureFillView *ActiveTextureFillView()
{
    QWidget *view = AfxGetActiveToolView();
    if (!view || ViewRegistry::ClassName(view) != QLatin1String("CZqTextureFillView"))
        return nullptr;
    return qobject_cast<CZqTextureFillView *>(view);
}

// The selected region of the active texture-fill view; null when there is none.
FillColorRegion *SelectedRegion(CZqTextureFillView **owner = nullptr)
{
    CZqTextureFillView *view = ActiveTextureFillView();
    if (!view || !view->GetLayer())
        return nullptr;
    const TextureFillSettings *tool = view->GetTextureTool();
    ZqList<FillColorRegion> &regions = view->GetLayer()->GetFillRegionApt();
    // No tool is treated as no selection, through -1. The range check also catches an index left
    // over from a longer list: with 3 regions, 3 is refused. The pointer returned leads into the
    // layer's list, so it must not be kept across changes to that list.
    const int selected = tool ? tool->SelectedRegion() : -1;
    if (selected < 0 || selected >= regions.size())
        return nullptr;
    // The owner is written on success alone; callers test the returned region before they use the
    // view.
    if (owner)
        *owner = view;
    return &regions[selected];
}

} // namespace

QByteArray ShellPictureAdjustContext::RegionPicture() const
{
    const FillColorRegion *region = SelectedRegion();
    // Built from pointer and length, so zero bytes inside the picture survive and the result has
    // its own copy of the data.
    return region ? QByteArray(region->picture.constData(), region->picture.size()) : QByteArray();
}

bool ShellPictureAdjustContext::WriteRegionPicture(const QByteArray &picture)
{
    CZqTextureFillView *view = nullptr;
    FillColorRegion *region = SelectedRegion(&view);
    if (!region)
        return false;
    region->picture = picture;
    // The rendered form was made from the old picture; unless it is dropped, the view could go on
    // showing that one.
    region->rendered.Reset();
    view->RefreshView();
    view->InvalidateRect(false);
    return true;
}

void ShellPictureAdjustContext::CommitPictureEdit()
{
    CZqTextureFillView *view = nullptr;
    // A selected region is required again here. If the selection was lost since the last write,
    // nothing is marked or committed.
    if (!SelectedRegion(&view))
        return;
    if (CQoViewDocument *document = view->GetViewDocument())
        document->SetModifiedFlag(true);
    view->CommitEdit();
}

QRect ShellPictureAdjustContext::MainWindowFrame() const
{
    return m_mainWindow.frameGeometry();
}
