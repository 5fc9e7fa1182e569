/*
 * Splits the end of an edit in two: StoreFillChange sets the modified flag and commits when the
 * layer differs from its snapshot, RefreshAndInvalidate brings the screen up to date.
 */
#include "FillEdits.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CZqToolObject.h"

#include "kernel/CZqLayer.h"

void StoreFillChange(CZqToolObject &tool)
{
    CZqLayer *layer = tool.GetLayer();
    if (!layer || layer->IsSnapshotCurrent())
        return;
    // A tool without a view or document still commits its edit; just the flag is skipped.
    if (CQoBaseView *view = tool.GetView(); view && view->GetViewDocument())
        view->GetViewDocument()->SetModifiedFlag(true);
    tool.CommitEdit();
}

void RefreshAndInvalidate(CZqToolObject &tool)
{
    tool.Refresh();
    if (CQoBaseView *view = tool.GetView())
        view->update();
}
