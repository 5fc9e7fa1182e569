// The application's file commands: new drawings and the recent working folders.
#include "CSketchloomApp.h"

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"

#include <QMdiArea>

CSketchloomDoc *CSketchloomApp::NewDrawing()
{
    if (!m_pMainWnd)
        return nullptr;
    auto *document = new CSketchloomDoc;
    auto *frame = new CChildFrame(*document);
    document->setParent(frame);
    document->SetFrame(frame);
    frame->setWidget(new CSketchloomView);
    m_pMainWnd->mdiArea()->addSubWindow(frame);
    document->OnNewDocument();
    frame->ActivateFrame();
    m_pMainWnd->SwitchTool(0);
    m_pMainWnd->SetupInputBar(24);
    m_pMainWnd->update();
    return document;
}

void CSketchloomApp::OnFileNew()
{
    if (!m_bFirstFileNewDone) {
        NewDrawing();
        m_bFirstFileNewDone = 1;
    }
}

void CSketchloomApp::AddToRecentFileList(const QString &path)
{
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > RecentFileCount)
        m_recentFiles.removeLast();
    if (m_pMainWnd)
        m_pMainWnd->recentFilesPage()->SetFiles(m_recentFiles);
}
