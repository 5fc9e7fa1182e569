// The frame's tool switch and its hook on the active drawing.
#include "CMainFrame.h"

#include "CChildFrame.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "DocumentDialogs.h"
#include "DrawStrings.h"
#include "DrawingRelease.h"
#include "ElementPictures.h"
#include "FrameCommands.h"
#include "FrameHandOff.h"
#include "GlobalHelpers.h"
#include "PageFrame.h"
#include "ProgramTools.h"
#include "ToolTable.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/panes/CBuJianBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/resources/panes/CReferenceLibBar.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZqDisplayMatMessageView.h"
#include "draw/views/family/CZqMandiView.h"
#include "kernel/CZqBase.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAction>
#include <QDockWidget>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The framework's close of the active drawing window (the tab row's second button).

} // namespace

// Looks the tool number up in ToolTable and lets the row's step bits decide how far the switch
// goes. A number without a row changes nothing. A MessageOnly row stops at its message, so neither
// the view nor the status bar name changes. A ColourScheme row runs the schemes and then goes on
// like other rows.
void CMainFrame::SwitchTool(int nTool)
{
    const ToolRow *row = ToolTable::Find(nTool);
    if (!row)
        return;
    if (row->steps & ToolRow::MessageOnly) {
        AfxShowMessageBox(QString(), QStringLiteral("线修改"), MB_OK);
        return;
    }
    if (row->steps & ToolRow::ColourScheme)
        RunColourSchemes();
    // Fetched after the colour schemes have run, so the drawing used below is the one active at
    // that point.
    CSketchloomDoc *document = AfxGetActiveDoc();
    // Counts as started when there is nothing to make: no active drawing, a row without a view
    // class, or a class with no registered factory. The tests short-circuit, so StartToolRow, with
    // its messages and layer changes, runs only when both a drawing and a factory exist, and only
    // its false result holds the new name back.
    const bool started = !document || !row->viewClass ||
                         !ViewRegistry::Program().HasFactory(QLatin1String(row->viewClass)) ||
                         StartToolRow(*row, *document);
    // A view that could not be made leaves the tool that was current, and its name.
    if (row->statusText && started)
        ShowToolName(row->statusText);
}

// Puts the name into element 110 of the status bar. The cast gives null when the bar is absent or
// the element is no QLabel, and the text is then skipped, while the repaint still happens. The
// name is read as UTF-8, so the table's strings must be stored in that encoding.
void CMainFrame::ShowToolName(const char *name)
{
    if (auto *toolName = qobject_cast<QLabel *>(m_wndStatusBar ? m_wndStatusBar->FindElement(110) : nullptr))
        toolName->setText(QString::fromUtf8(name));
    // A hint belongs to the tool that gave it.
    if (m_wndStatusBar)
        m_wndStatusBar->ShowHint(QString());
    update();
}

// Finds the row from the view class instead of the tool number, for a change of drawing, where no
// tool was chosen. A class without a row or without status text leaves the name that is shown.
void CMainFrame::ShowToolNameOf(const QString &viewClass)
{
    if (const ToolRow *row = ToolTable::FindByViewClass(viewClass); row && row->statusText)
        ShowToolName(row->statusText);
}

// Works only while the active tool view offers the registry's actions; otherwise the key changes
// neither the current command nor the view. The command is recorded before the pen starts.
void CMainFrame::OnFreePenKey()
{
    if (!ViewRegistry::Actions(AfxGetActiveToolView()))
        return;
    m_nCurrentToolCmd = FreePenCommand;
    StartFreePen();
}

// Carries out a row's steps in a fixed order: settle the view being left, prepare the layer and
// fill mode, switch, then set up what goes with the new view. Returns false only when the switch
// fails. The operation type, the closing of the text window and the input bar are applied either
// way; the stitch window and material tips need a successful switch.
bool CMainFrame::StartToolRow(const ToolRow &row, CSketchloomDoc &document)
{
    // Leaving the all-over view asks whether its placed pattern is to be applied.
    if (auto *mandi = qobject_cast<CZqMandiView *>(AfxGetActiveToolView());
        mandi && mandi->HasPendingFill() && AfxSourcerMessageBox(62157, MB_YESNO, 0) == IDYES)
        mandi->FinishPendingFill();
    // The old view is repainted here because the lines are taken from the layer whether or not the
    // switch below succeeds.
    if (row.steps & ToolRow::DeleteAidLines) {
        document.Layer().DelAuxiliaryLine();
        if (QWidget *view = AfxGetActiveToolView())
            view->update();
    }
    // Set before the switch, so a view that reads the mode while it is being made already finds 3.
    if (row.steps & ToolRow::LinearFillKind)
        m_app.m_nCurrentFillMode = 3;
    const bool switched = document.SwitchToolView(QLatin1String(row.viewClass));
    if (!switched)
        AfxShowMessageBox(QString(), QLatin1String(row.failureText), MB_OK);
    // An opType of 0 means the row has none, and the layer keeps its current type.
    if (row.opType)
        document.Layer().SetOpType(row.opType);
    if (row.steps & ToolRow::CloseTextWindow)
        viewHost().CloseTextInputWindow();
    // Setup 0 is a valid number here, so a negative value is what marks a row without an input bar
    // setup.
    if (row.inputSetup >= 0)
        SetupInputBar(row.inputSetup);
    if (!switched)
        return false;
    // The maker is an optional hook of the application; without it the step is skipped. The
    // previous window is deleted first, so one stitch window exists at a time, and deleting null
    // the first time does nothing. With WA_DeleteOnClose the new window frees itself when the user
    // closes it.
    if ((row.steps & ToolRow::NewStitchWindow) && m_app.m_makeStitchWindow) {
        delete m_pPatternStitchWnd.data();
        QWidget *stitch = m_app.m_makeStitchWindow(viewHost());
        stitch->setAttribute(Qt::WA_DeleteOnClose);
        stitch->show();
        m_pPatternStitchWnd = stitch;
    }
    // Asks for the active view again, since the switch has replaced it; the cast skips the step if
    // the new view is of another class.
    if (row.steps & ToolRow::MaterialTips) {
        if (auto *tips = qobject_cast<CZqDisplayMatMessageView *>(AfxGetActiveToolView()))
            tips->ShowMaterialTips(document.Layer().GetShowMatTips());
    }
    return true;
}

// Switches by class name alone, with none of a row's steps. A missing drawing and a failed switch
// give the same message, and since nothing is returned, callers go on in both cases.
void CMainFrame::StartToolView(const QString &viewClass)
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || !document->SwitchToolView(viewClass))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("pen failed"), MB_OK);
}

// Sets fill mode 3 even when no drawing is active, then runs the table's row for the tool.
// ToolTable must keep a row for LinearFillTool, as the result of Find is dereferenced directly. A
// failed switch shows the row's own failure text, not the message below.
void CMainFrame::StartLinearFill()
{
    m_app.m_nCurrentFillMode = 3;
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        StartToolRow(*ToolTable::Find(LinearFillTool), *document);
    else
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("pen failed"), MB_OK);
}

// Fill mode 2 goes in before the view is made. The input bar, tree item and popups are then
// handled regardless of how the switch went, because StartToolView reports failure only to the
// user.
void CMainFrame::StartTextureFill()
{
    m_app.m_nCurrentFillMode = 2;
    StartToolView(QStringLiteral("CZqTextureFillView"));
    SetupInputBar(13);
    SetToolTreeItem(60);
    if (m_wndTreeToolBar)
        m_wndTreeToolBar->palette()->ClosePopups();
}

// Runs on each subwindow activation and keeps two separate notes: m_pKernelDoc says whose ID
// counter is loaded, m_pActiveDoc whose tool state the frame shows. The counter is exchanged
// first, before the early return.
void CMainFrame::OnActiveFrameChanged()
{
    CSketchloomDoc *active = AfxGetActiveDoc();
    // CZqBase::m_nStaticID is one counter shared by all drawings, so each drawing keeps its own
    // copy while another is active. Leaving A at 120 for B at 45 stores 120 in A and loads 45;
    // without the exchange B would go on numbering from A's count.
    if (active && active != m_pKernelDoc) {
        // The pointer may belong to a drawing that has since closed, so it is written through only
        // while the application still lists it as open.
        if (m_pKernelDoc && m_app.m_openDocuments.contains(m_pKernelDoc))
            m_pKernelDoc->m_nStaticID = CZqBase::m_nStaticID;
        m_pKernelDoc = active;
        CZqBase::m_nStaticID = active->m_nStaticID;
    }
    // No drawing is active while a modal dialog runs: the drawing it returns to keeps its
    // current tool command.
    if (!active || active == m_pActiveDoc)
        return;
    // The fabric library's and the colour plates' current-theme buttons serve the drawing
    // types that carry themes; the plates of the drawing left are hidden.
    EnableCurrentThemeControls(active->m_nDocType == 1 || active->m_nDocType == 5);
    // Noted only now that the drawing really differs; activating the same one again skips
    // everything below.
    m_pActiveDoc = active;
    // The file panel shows the drawings of the active drawing's sheet.
    if (const QDockWidget *filePanel = m_panes.pane(FramePanes::FilePanelBar);
        filePanel && filePanel->isVisible() && m_app.m_pDocumentDialogs)
        m_app.m_pDocumentDialogs->RefreshFilePanel();
    QWidget *view = AfxGetActiveToolView();
    ShowToolNameOf(ViewRegistry::ClassName(view));
    const int command = ToolTable::CommandOfViewClass(ViewRegistry::ClassName(view));
    // A result of 0 means the view class has no command of its own, and the previous command stays
    // current.
    if (command)
        m_nCurrentToolCmd = command;
    ClearToolHighlight(2);
    if (view)
        ClearToolHighlight(1);
}

// Brings the current-theme controls of three bars to one state. Each bar may not exist yet, so
// each is tested on its own. The swatches are hidden whichever value is passed.
void CMainFrame::EnableCurrentThemeControls(bool themed)
{
    if (m_wndWorkRoomBar) {
        if (QWidget *theme = FindControl(&m_wndWorkRoomBar->workRoom(), CWorkRoomDlg::CurrentThemeButton))
            theme->setEnabled(themed);
    }
    if (m_wndBuJianBar) {
        m_wndBuJianBar->platePane().HideSwatches();
        m_wndBuJianBar->platePane().EnableCurrentTheme(themed);
    }
    if (m_wndReferenceBar)
        m_wndReferenceBar->referencePane().CurrentThemeRadio().setEnabled(themed);
}

// Enables the controls without looking at the drawing's type. The next change to another drawing
// sets them again by type in OnActiveFrameChanged.
void CMainFrame::OfferCurrentTheme()
{
    EnableCurrentThemeControls(true);
    if (auto *materials = findChild<CZokPeiJianDlg *>())
        materials->EnableThemeFilter(1);
}

// Connects command numbers to handlers and to the state functions that enable or check them. The
// MDI area, the command table and the ribbon bar must exist before it runs. Handlers look up the
// active drawing when the command arrives, never here, and test it for null themselves instead of
// relying on the disabled state.
void CMainFrame::RouteDocumentCommands()
{
    connect(m_mdiArea, &DrawingArea::subWindowActivated, this, &CMainFrame::OnActiveFrameChanged);
    m_commands->route(57603, [](int) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->OnFileSave();
    });
    // The document's own save commands; 33179 and 33180 reach two of them from the ribbon's
    // command menu. Save As and 32862 have no work (FrameSeams keeps them disabled).
    const std::pair<int, void (CSketchloomDoc::*)()> saveCommands[] = {
        {33005, &CSketchloomDoc::OnSaveAsStyleTemplate}, {33019, &CSketchloomDoc::OnSaveCurrent},
        {33020, &CSketchloomDoc::OnSaveTaskFiles},       {33179, &CSketchloomDoc::OnSaveTaskFiles},
        {33021, &CSketchloomDoc::OnSaveAsStyleTask},     {33180, &CSketchloomDoc::OnSaveAsStyleTask},
    };
    // The table is local and gone when a command arrives, so each handler copies its member
    // pointer through the init capture.
    for (const auto &[command, handler] : saveCommands) {
        m_commands->route(command, [handler = handler](int) {
            if (CSketchloomDoc *document = AfxGetActiveDoc())
                (document->*handler)();
        });
    }
    m_commands->route(32873, [](int) { DrawingRelease::OnPublish(AfxGetActiveDoc()); });
    m_commands->route(32874, [](int) { DrawingRelease::OnAudit(AfxGetActiveDoc()); });
    // Makes itself the current tool even when no client takes the sheet, and does nothing while an
    // earlier hand-off is still open. The state function below shows it checked for as long as
    // m_nCurrentToolCmd stays 33220.
    m_commands->route(33220, [this](int) {
        if (!m_bSheetCommandEnabled)
            return;
        m_nCurrentToolCmd = 33220;
        // Cleared only when a client took the sheet; message 1222 sets it again.
        if (FrameHandOff::StartSheetClient(AfxGetActiveDoc()))
            m_bSheetCommandEnabled = 0;
    });
    m_commands->update(
        33220, [this](int command, CommandState &state) { state.checked = m_nCurrentToolCmd == command; });
    m_commands->update(33210, [this](int, CommandState &state) {
        state.enabled = m_app.m_chooseExportPicture && AfxGetActiveDoc() && AfxGetActiveToolView();
    });
    // The picture is rendered first because the chooser is given its source. The chosen name and
    // the paper image start empty and are used only when the chooser returns true; otherwise
    // nothing is exported.
    m_commands->route(33210, [this](int) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!AfxGetActiveToolView() || !document)
            return;
        const QString source = ElementPictures::Render(document->Layer(), m_app.m_settings.BKGClr,
                                                       QStringLiteral("ProductStyle.emf"));
        QString chosen;
        QImage onPaper;
        if (m_app.m_chooseExportPicture && m_app.m_chooseExportPicture(source, chosen, onPaper))
            FrameHandOff::ExportPicture(document->Layer(), m_app.m_settings.BKGClr, chosen, onPaper);
    });
    // The page-frame switch of the active drawing; 33015 also places the frame from the page
    // settings.
    for (const int command : {33015, 33017}) {
        // Both commands toggle: a frame flag of 0 gives shown 1, and any other value gives 0. The
        // command number passed in tells them apart, 33017 handing over empty settings and an
        // empty area. The view may be null if it is no CQoBaseView.
        m_commands->route(command, [this](int routed) {
            CSketchloomDoc *document = AfxGetActiveDoc();
            if (!document)
                return;
            auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
            const int shown = !document->m_bPageFrame;
            if (routed == 33015)
                ApplyPageFrame(document, view, shown, m_app.m_pageFrameSettings, m_app.m_rcWorkArea);
            else
                ApplyPageFrame(document, view, shown, {}, {});
            if (view)
                view->update();
        });
    }
    // Each opener is copied into its handler, so openers have to be in the map before this method
    // runs; later entries get no route.
    for (auto opener = m_app.m_dialogCommands.cbegin(); opener != m_app.m_dialogCommands.cend(); ++opener)
        m_commands->route(opener.key(), [open = opener.value()](int) { open(); });
    // The rights dialog's command stays enabled only for an administrator (its opener reads
    // the flag afresh).
    m_commands->update(33023,
                       [this](int, CommandState &state) { state.enabled = m_app.m_rights.m_bGovernor != 0; });
    // Disabled, they say why with the texts the commands show when sent anyway.
    for (const int command : {33020, 33179}) {
        m_commands->update(command, [](int, CommandState &state) {
            CSketchloomDoc *document = AfxGetActiveDoc();
            state.enabled = document && document->OnUpdateSaveTaskFiles();
            if (document)
                state.reason = AfxStrToUniCodeStr(IDS_NO_TASK_FILES);
        });
    }
    for (const int command : {33021, 33180}) {
        m_commands->update(command, [](int, CommandState &state) {
            CSketchloomDoc *document = AfxGetActiveDoc();
            state.enabled = document && document->OnUpdateSaveAsStyleTask();
            if (document)
                state.reason = AfxStrToUniCodeStr(IDS_NOT_A_SCHEME);
        });
    }
    // The commands of the active drawing wait for one.
    for (const int command : {57603, 33005, 33019, 33081, 32873, 32874, 33015, 33017}) {
        m_commands->update(command,
                           [](int, CommandState &state) { state.enabled = AfxGetActiveDoc() != nullptr; });
    }
    m_commands->route(57600, [this](int) { m_app.OnFileNew(); });
    m_commands->route(57601, [this](int) { m_app.OnFileOpen(); });
    // Document management: the document manager modally.
    m_commands->route(32996, [this](int) {
        if (m_app.m_pDocumentDialogs)
            m_app.m_pDocumentDialogs->ManageDocuments();
    });
    m_commands->route(CSketchloomView::PrintCommand, [this](int) { m_app.OnFilePrint(); });
    // The offset from FirstCommand is the index in the recent list: FirstCommand itself opens
    // entry 0, FirstCommand + 2 opens entry 2.
    m_commands->routeRange(RecentFileList::FirstCommand, RecentFileList::LastCommand, [this](int command) {
        m_app.OnOpenRecentFile(command - RecentFileList::FirstCommand);
    });
    // Picking an entry goes through the same command route, so the item's user data must hold the
    // full command number, not the index.
    if (m_recentFiles)
        connect(m_recentFiles->fileList(), &QListWidget::itemActivated, this,
                [this](QListWidgetItem *item) { m_commands->execute(item->data(Qt::UserRole).toInt()); });
    // Exit closes the frame and Close the active drawing, each after its close questions.
    m_commands->route(57665, [this](int) { close(); });
    m_commands->route(57602, [this](int) {
        if (QMdiSubWindow *child = m_mdiArea->activeSubWindow())
            child->close();
    });
    m_commands->route(33081, [](int) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->OnOpenLocalFile();
    });
    // Serves the whole range with one handler. Preview returns before a printer is created; for
    // the rest the flag is true only for PrintDirectCommand. The child's widget must itself be a
    // CSketchloomView, otherwise nothing happens.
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
    // Printing the view itself needs the plain drawing view; the tool views print through the
    // report centre.
    m_commands->updateRange(CSketchloomView::PrintDirectCommand, CSketchloomView::PrintPreviewCommand,
                            [this](int, CommandState &state) {
                                auto *child = qobject_cast<CChildFrame *>(m_mdiArea->activeSubWindow());
                                state.enabled = child && qobject_cast<CSketchloomView *>(child->widget());
                            });
    // The report centre prints the records of styles, sheets and templates.
    m_commands->update(CSketchloomView::PrintCommand, [](int, CommandState &state) {
        const CSketchloomDoc *document = AfxGetActiveDoc();
        // Types 1 to 3 print here; type 5, which carries themes, stays disabled, as does having no
        // drawing.
        state.enabled = document && document->m_nDocType >= 1 && document->m_nDocType <= 3;
    });
    m_commands->update(57602,
                       [this](int, CommandState &state) { state.enabled = m_mdiArea->activeSubWindow(); });
    InstallDefaultAccelerators();
}

// Gives the shortcuts to the commands' shared actions and then extends the ribbon tips, in that
// order, because the tips are built from the shortcuts just set. Standard keys follow the
// platform, while Redo is fixed to Ctrl+Y.
void CMainFrame::InstallDefaultAccelerators()
{
    const std::pair<int, QKeySequence> keys[] = {
        {57600, QKeySequence::New},        {57601, QKeySequence::Open},
        {57603, QKeySequence::Save},       {CSketchloomView::PrintCommand, QKeySequence::Print},
        {UndoCommand, QKeySequence::Undo}, {RedoCommand, QKeySequence(Qt::CTRL | Qt::Key_Y)}};
    // Adding the action to the frame makes its key work even when no menu or toolbar shows it.
    // setShortcut replaces the earlier key, so if a command comes up twice the last key counts.
    const auto install = [this](int command, const QKeySequence &key) {
        QAction *action = m_commands->action(command);
        action->setShortcut(key);
        addAction(action);
    };
    for (const auto &[command, key] : keys)
        install(command, key);
    for (const ToolEntry &tool : ProgramToolViews().Makers().Entries())
        for (const ToolEntry::Key &key : tool.keys)
            install(key.command, key.key);
    // The tips of the buttons that show a command with a key name the key after a blank.
    for (QToolButton *button : m_wndRibbonBar->findChildren<QToolButton *>()) {
        // A button without the property gives command 0; one whose command has no action or no key
        // keeps its tip.
        const QAction *action = m_commands->find(button->property("commandId").toInt());
        if (!action || action->shortcut().isEmpty())
            continue;
        const QString key =
            QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
        // A tip "Save" with the key Ctrl+S becomes "Save (Ctrl+S)". The test for the ending keeps
        // the key from being added twice if this runs again.
        if (!button->toolTip().endsWith(key))
            button->setToolTip(button->toolTip() + key);
    }
}
