#include "DocumentFrames.h"

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"

bool ActivateDocumentFrames(CSketchloomDoc *document)
{
    if (!document || !theApp.m_pMainWnd || !document->frame())
        return true;
    DrawingArea *area = theApp.m_pMainWnd->mdiArea();
    area->setUpdatesEnabled(false);
    area->setActiveSubWindow(document->frame());
    area->setUpdatesEnabled(true);
    area->repaint();
    return true;
}

bool IsOpenDocument(const CSketchloomDoc *document)
{
    return document && theApp.m_openDocuments.contains(const_cast<CSketchloomDoc *>(document));
}
