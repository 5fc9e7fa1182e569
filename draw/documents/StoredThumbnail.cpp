#include "StoredThumbnail.h"

#include "draw/dialogs/panes/CNewPreviewDlg.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"

void MarkStoredAndRepaintThumbnail(CSketchloomDoc *document)
{
    if (!theApp.m_openDocuments.contains(document))
        return;
    document->m_bStoredMark = 1;
    if (theApp.m_pMainWnd && theApp.m_pMainWnd->previewBar()) {
        CNewPreviewDlg &preview = theApp.m_pMainWnd->previewBar()->previewPane();
        preview.RebuildThumbs(preview.m_nFirst, false, false);
    }
}
