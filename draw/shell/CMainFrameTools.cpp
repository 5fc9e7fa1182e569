// The frame's tool switch and its hook on the active drawing.
#include "CMainFrame.h"

#include "CChildFrame.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "ToolTable.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/views/ViewRegistry.h"
#include "kernel/CZqBase.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPrinter>

void CMainFrame::SwitchTool(int nTool)
{
    const ToolRow *row = ToolTable::Find(nTool);
    if (!row)
        return;
    if (row->steps & ToolRow::MessageOnly) {
        AfxShowMessageBox(QString(), QStringLiteral("线修改"), MB_OK);
        return;
    }
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (document && row->viewClass && ViewRegistry::Program().HasFactory(QLatin1String(row->viewClass))) {
        if (!document->SwitchToolView(QLatin1String(row->viewClass)))
            AfxShowMessageBox(QString(), QLatin1String(row->failureText), MB_OK);
        if (row->opType)
            document->Layer().SetOpType(row->opType);
        if (row->inputSetup >= 0)
            SetupInputBar(row->inputSetup);
    }
    if (!row->statusText)
        return;
    if (auto *toolName = qobject_cast<QLabel *>(m_wndStatusBar ? m_wndStatusBar->FindElement(110) : nullptr))
        toolName->setText(QString::fromUtf8(row->statusText));
    update();
}

void CMainFrame::OnActiveFrameChanged()
{
    CSketchloomDoc *active = AfxGetActiveDoc();
    if (active && active != m_pKernelDoc) {
        if (m_pKernelDoc && m_app.m_openDocuments.contains(m_pKernelDoc))
            m_pKernelDoc->m_nStaticID = CZqBase::m_nStaticID;
        m_pKernelDoc = active;
        CZqBase::m_nStaticID = active->m_nStaticID;
    }
    if (active == m_pActiveDoc)
        return;
    m_pActiveDoc = active;
    if (!active)
        return;
    const int command = ToolTable::CommandOfViewClass(ViewRegistry::ClassName(AfxGetActiveToolView()));
    if (command)
        m_nCurrentToolCmd = command;
}

void CMainFrame::RouteDocumentCommands()
{
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::OnActiveFrameChanged);
    m_commands->route(57603, [](int) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->OnFileSave();
    });
    m_commands->route(57600, [this](int) { m_app.OnFileNew(); });
    m_commands->route(57601, [this](int) { m_app.OnFileOpen(); });
    m_commands->route(CSketchloomView::PrintCommand, [this](int) { m_app.OnFilePrint(); });
    m_commands->routeRange(RecentFileList::FirstCommand, RecentFileList::LastCommand, [this](int command) {
        m_app.OnOpenRecentFile(command - RecentFileList::FirstCommand);
    });
    if (m_recentFiles)
        connect(m_recentFiles->fileList(), &QListWidget::itemActivated, this,
                [this](QListWidgetItem *item) { m_commands->execute(item->data(Qt::UserRole).toInt()); });
    m_commands->route(33081, [](int) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->OnOpenLocalFile();
    });
    const auto printing = [this](int command) {
        auto *child = qobject_cast<CChildFrame *>(m_mdiArea->activeSubWindow());
        auto *view = child ? qobject_cast<CSketchloomView *>(child->widget()) : nullptr;
        if (!view)
            return;
        if (command == CSketchloomView::PrintPreviewCommand) {
            view->OnFilePrintPreview();
            return;
        }
        QPrinter printer;
        view->OnFilePrint(printer, command == CSketchloomView::PrintDirectCommand);
    };
    m_commands->routeRange(CSketchloomView::PrintDirectCommand, CSketchloomView::PrintPreviewCommand,
                           printing);
    InstallDefaultAccelerators();
}

void CMainFrame::InstallDefaultAccelerators()
{
    const std::pair<int, QKeySequence::StandardKey> keys[] = {
        {57600, QKeySequence::New},
        {57601, QKeySequence::Open},
        {57603, QKeySequence::Save},
        {CSketchloomView::PrintCommand, QKeySequence::Print}};
    for (const auto &[command, key] : keys) {
        QAction *action = m_commands->action(command);
        action->setShortcut(key);
        addAction(action);
    }
}
