// The application's file commands: new drawings, the document manager, the records named
// on the command line, the recent working folders and the list of open records.
#include "CSketchloomApp.h"

#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "DocumentDialogs.h"
#include "DrawStrings.h"
#include "GlobalHelpers.h"
#include "ScreenMaximised.h"
#include "TransientForFrame.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/CStorageFormat.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/FileLock.h"
#include "platform/Registry.h"

#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QSet>

namespace {

QString TempFileRoot(const CSketchloomApp &app)
{
    return app.m_strProgramFolder + QStringLiteral("File/TempFile/");
}

} // namespace

CSketchloomDoc *CSketchloomApp::NewDrawing()
{
    if (!m_pMainWnd)
        return nullptr;
    auto *document = new CSketchloomDoc;
    document->SetHost(&m_pMainWnd->viewHost());
    auto *frame = new CChildFrame(*document);
    document->setParent(frame);
    document->SetFrame(frame);
    frame->setWidget(new CSketchloomView);
    m_pMainWnd->mdiArea()->addSubWindow(frame);
    document->OnNewDocument();
    frame->ActivateFrame();
    m_pMainWnd->SwitchTool(0);
    // The empty drawing starts beside the palette, not under it.
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView()))
        view->GetViewRectTool().StartClearOfCover();
    m_pMainWnd->SetupInputBar(24);
    m_pMainWnd->OnDrawingOpened();
    m_pMainWnd->update();
    return document;
}

void CSketchloomApp::OnFileNew()
{
    if (!m_bFirstFileNewDone) {
        NewDrawing();
        m_bFirstFileNewDone = 1;
        return;
    }
    CSketchloomDoc *before = AfxGetActiveDoc();
    int page = -1;
    if (!m_pDocumentDialogs || m_pDocumentDialogs->ArrangeNewFile(page) != IDOK)
        return;
    if (page == 0) {
        NewDrawing();
        m_pDocumentDialogs->RunPageStep(page);
        if (before && m_openDocuments.contains(before))
            before->m_strStyleNo.clear();
    } else if (page == 1 || page == 2) {
        m_pDocumentDialogs->RunPageStep(page);
    }
    if (m_pMainWnd)
        m_pMainWnd->StartFreePen();
}

void CSketchloomApp::OnFileOpen()
{
    ++m_nNewFileCount;
    if (m_pDocumentDialogs)
        m_pDocumentDialogs->ManageDocuments();
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return;
    if (document->m_bBlankRecord) {
        document->OnNewDocument();
        document->m_bBlankRecord = 0;
    } else if (m_bDocManagerCancelled || !m_pDocumentDialogs) {
        m_bDocManagerCancelled = 0;
    } else {
        document->UpdateTitle();
    }
    if (m_pMainWnd)
        m_pMainWnd->update();
}

void CSketchloomApp::OnFilePrint()
{
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        document->PrintReport();
}

bool CSketchloomApp::OpenCommandLineRecord()
{
    if (m_strRecordKey.isEmpty() || !m_pMainWnd || !m_pDocumentDialogs)
        return false;
    ShowMaximisedOnScreen(*m_pMainWnd);
    const bool opened = m_pDocumentDialogs->OpenRecord(m_strRecordKey, m_strTableName, m_strColumnName,
                                                       m_strFileKind, m_strTemplateKey);
    TransientForFrame::RaiseWithItsWindows(*m_pMainWnd);
    m_pMainWnd->activateWindow();
    return opened;
}

void CSketchloomApp::AddToRecentFileList(const QString &path)
{
    m_recentFiles.Add(path);
    WriteRecentFileList();
}

void CSketchloomApp::LoadRecentFileList()
{
    const Registry registry;
    m_recentFiles.ReadList(registry);
}

void CSketchloomApp::WriteRecentFileList()
{
    Registry registry;
    m_recentFiles.WriteList(registry);
    OnUpdateRecentFileMenu();
}

void CSketchloomApp::RemoveStaleWorkingFolders()
{
    QSet<QString> kept;
    for (const QString &entry : m_recentFiles.entries())
        kept.insert(QDir::cleanPath(QDir(entry).absolutePath()));
    const QFileInfoList folders = QDir(TempFileRoot(*this)).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
        const QString path = QDir::cleanPath(folder.absoluteFilePath());
        if (folder.isSymLink() || kept.contains(path) ||
            FileLock::isHeld(path + QLatin1Char('/') + QLatin1String(CSketchloomDoc::FolderLockName)))
            continue;
        CStorageFormat::del_file(path);
    }
}

void CSketchloomApp::PruneRecentFileList()
{
    m_recentFiles.Prune(TempFileRoot(*this));
}

QList<RecentFileList::MenuItem> CSketchloomApp::OnUpdateRecentFileMenu()
{
    QList<RecentFileList::MenuItem> items;
    if (!m_recentFiles.isEmpty()) {
        PruneRecentFileList();
        items = m_recentFiles.MenuItems();
    }
    if (m_pMainWnd)
        FillRecentFilesPage(m_pMainWnd->recentFilesPage(), items);
    return items;
}

void CSketchloomApp::FillRecentFilesPage(CBackStagePageRecentFiles *page,
                                         const QList<RecentFileList::MenuItem> &items)
{
    if (!page)
        return;
    // The page names each drawing by its working folder, which carries the drawing's title.
    QStringList texts;
    for (const RecentFileList::MenuItem &item : items)
        texts.append(QFileInfo(item.text.section(QStringLiteral(". "), 1)).fileName());
    page->SetFiles(texts);
    for (int row = 0; row < items.size(); ++row)
        page->fileList()->item(row)->setData(Qt::UserRole, items[row].command);
}

void CSketchloomApp::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= m_recentFiles.entries().size())
        return;
    const QString folder = m_recentFiles.entries()[index];
    const QString name = QFileInfo(folder).fileName();
    const QString file = RecentFileList::NewestWorkingFile(folder);
    if (file.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), AfxStrToUniCodeStr(IDS_FILE_GONE), MB_OK);
        m_recentFiles.Remove(index);
        WriteRecentFileList();
    } else if (CSketchloomDoc *document = AfxGetActiveDoc() ? AfxGetActiveDoc() : NewDrawing()) {
        const int number = CStorageFormat::ParseFileNumber(file, QLatin1String(DrawingExtension));
        document->OpenWorkingFile(folder, file, number > 0 ? number : 1);
        document->m_strFileName = name;
        LoadRecentRecordInfo(document->Layer().GetFileKey());
        document->SetTitle(name);
        if (m_pMainWnd)
            m_pMainWnd->SwitchTool(0);
        if (QWidget *view = AfxGetActiveToolView())
            view->update();
    }
    if (m_pMainWnd)
        m_pMainWnd->update();
}

bool CSketchloomApp::LoadRecentRecordInfo(const QString &key)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document)
        return false;
    const bool own = m_dataSet.DBIsHaveRecord(
        QStringLiteral(
            "SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ? AND cMaker = ? AND cType = 'Draw'"),
        SqlParameters(QVariantList{key, m_strUserName}));
    if (own) {
        m_dataSet.ExecSql(QStringLiteral("SELECT cMaker, cPaperState, SerialNo, cFileName FROM TBX_File "
                                         "WHERE MID = ? AND cType = 'Draw'"),
                          SqlParameters(QVariantList{key}));
        document->m_strMID = key;
        document->m_strMaker = m_dataSet.GetFieldValue(QStringLiteral("cMaker"));
        document->m_strPaperState = m_dataSet.GetFieldValue(QStringLiteral("cPaperState"));
        document->m_nSerialNo = AfxAtoI(m_dataSet.GetFieldValue(QStringLiteral("SerialNo")));
        document->m_strFileName = m_dataSet.GetFieldValue(QStringLiteral("cFileName"));
    } else {
        document->m_strMID.clear();
        document->m_strMaker.clear();
        document->m_strPaperState.clear();
        document->m_nSerialNo = 0;
        document->m_strFileName.clear();
    }
    document->m_strStateLabel = CSketchloomDoc::StateLabel(document->m_strPaperState, QString());
    if (document->m_strOpenTime.isEmpty())
        document->MarkOpenTime();
    return own;
}

bool CSketchloomApp::AddOpenFileName(const QString &key)
{
    if (m_openRecordKeys.contains(key)) {
        AfxSourcerMessageBox(IDS_ALREADY_OPEN, MB_OK, 0);
        return false;
    }
    m_openRecordKeys.append(key);
    return true;
}

DrawingSecretHandOver &CSketchloomApp::ReportSecrets()
{
    if (!m_pReportSecrets)
        m_pReportSecrets = std::make_unique<DrawingSecretHandOver>();
    m_pReportSecrets->releaseRedeemed();
    return *m_pReportSecrets;
}
