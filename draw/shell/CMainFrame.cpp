/*
 * Builds and runs the drawing program's main window, from the hosts its panes need to the closing
 * of its drawings. The constructor makes the command table, the drawing area and the two hosts;
 * LoadFrame then opens the message port and has OnCreate add the ribbon, status bar, panes and
 * command routes, in an order where later steps use earlier ones. Commands reach the frame through
 * m_commands, while other programs reach it through the port and handleMessage. Panes are made on
 * request by CreatePaneBar, which wires them to the hosts and contexts the frame owns. On closing,
 * the drawings are asked first and closed after, and the destructor detaches what could still call
 * into the frame.
 */
#include "CMainFrame.h"

#include "CChildFrame.h"
#include "CDebugInfoDlg.h"
#include "CPreviewStripDlg.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "ClassicMenus.h"
#include "DocumentDialogs.h"
#include "DrawingProgramIcon.h"
#include "FrameCommands.h"
#include "FrameRibbon.h"
#include "FrameSeams.h"
#include "HandOverReceiver.h"
#include "InputBarSetups.h"
#include "PaletteEntries.h"
#include "ShellPaneHost.h"
#include "ShellViewHost.h"
#include "TransientForFrame.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/panes/CBuJianBar.h"
#include "draw/dialogs/panes/CColorTableBar.h"
#include "draw/dialogs/panes/CControlTableBar.h"
#include "draw/dialogs/panes/CEffectPicBar.h"
#include "draw/dialogs/panes/CNavigationViewDlg.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/panes/CFujianBar.h"
#include "draw/materials/panes/CPeiJianBar.h"
#include "draw/resources/panes/CDbResourceBar.h"
#include "draw/resources/panes/CReferenceLibBar.h"
#include "draw/resources/panes/InformationBars.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/tools/lines/CLineBaseBar.h"
#include "draw/tools/lines/CLineBaseDlg.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/RibbonBar.h"
#include "guikit/RibbonCustomiseDialog.h"
#include "libs/sqldb/AfxRegistryKeys.h"
#include "libs/sqldb/AfxTrace.h"
#include "platform/Registry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabBar>
#include <QToolBar>

// Makes what must exist before OnCreate can run; the visible bars are not built here. Members are
// initialised in the order the class declares them, so m_port already exists when the body sets
// its handler.
CMainFrame::CMainFrame(CSketchloomApp &app)
    : m_app(app), m_commands(new FrameCommands(this)), m_mdiArea(new DrawingArea(this))
{
    setCentralWidget(m_mdiArea);
    setWindowIcon(DrawingProgramIcon());
    new TransientForFrame(*this);
    // The tool views' and the panes' hosts, before the input bar and the panes that take them.
    m_viewHost = std::make_unique<ShellViewHost>(*this);
    m_paneHost = std::make_unique<ShellPaneHost>(*this);
    // The input bar takes the view host by reference, so the host has to be made first and must
    // outlive the bar's use of it.
    m_inputBar = new CZhiNengInPutDlg(*m_viewHost, this);
    m_inputBar->Create();
    m_inputBar->hide();
    // The handler is set before LoadFrame opens the port, so a message that arrives as soon as the
    // port is open already finds it.
    m_port.setHandler([this](const WindowMessage &message) { return handleMessage(message); });
    // The fabric editor is a single shared instance, not a child of the frame. It keeps a pointer
    // to a member of this frame, which the destructor takes back.
    CFabricEditDlg::GetInstance().SetContext(&m_fabricEditContext);
}

CMainFrame::CMainFrame() : CMainFrame(theApp) {}

CQoViewHost &CMainFrame::viewHost() const
{
    return *m_viewHost;
}

PaneHost &CMainFrame::paneHost() const
{
    return *m_paneHost;
}

// The body runs before the members are destroyed, and the members go before QMainWindow deletes
// the remaining child widgets. Whatever reaches a host or context from its own destructor
// therefore has to be detached or deleted here.
CMainFrame::~CMainFrame()
{
    // The drawings go with the frame's children, after its host: they end on hosts of their own.
    for (QMdiSubWindow *window : m_mdiArea->subWindowList())
        if (auto *child = qobject_cast<CChildFrame *>(window))
            child->document().SetHost(nullptr);
    // The bars' panels reach the program through the frame's hosts and contexts, their
    // destructors too: they go while the frame is whole, before its members.
    qDeleteAll(findChildren<QDockWidget *>(Qt::FindDirectChildrenOnly));
    // The trace target is a window handle of one of m_debugWindows, which are destroyed with the
    // members after this body. Clearing it first keeps later trace output from going to a dead
    // window.
    if (!m_debugWindows.empty())
        AfxSetDeBugWnd(0);
    // The context is cleared only if it is still this frame's own; one that has been set since by
    // someone else stays.
    if (CFabricEditDlg::GetInstance().Context() == &m_fabricEditContext)
        CFabricEditDlg::GetInstance().SetContext(nullptr);
}

// The port comes first and the test short-circuits: when the port does not open, OnCreate is not
// run and no bars are built.
bool CMainFrame::LoadFrame()
{
    return m_port.open() && OnCreate() == 0;
}

// The order matters: BuildClassicMenus adds to the ribbon, PlaceInputBar needs the status bar, and
// the panes are made over hosts from the constructor. New steps belong after the members they
// dereference have been set.
int CMainFrame::OnCreate()
{
    m_wndRibbonBar = new RibbonBar([this](int command) { return m_commands->action(command); }, this);
    m_recentFiles = new CBackStagePageRecentFiles;
    CSketchloomApp::FillRecentFilesPage(m_recentFiles, m_app.m_recentFiles.MenuItems());
    FrameRibbon::Build(*m_wndRibbonBar, m_recentFiles);
    BuildClassicMenus();
    auto *ribbonRow = new QToolBar(this);
    m_ribbonRow = ribbonRow;
    ribbonRow->setObjectName(QStringLiteral("RibbonRow"));
    ribbonRow->setMovable(false);
    ribbonRow->setFloatable(false);
    ribbonRow->setContextMenuPolicy(Qt::PreventContextMenu);
    // QMainWindow's own popup menu lists the toggle actions of its toolbars. Hiding this one keeps
    // the ribbon from being switched off there.
    ribbonRow->toggleViewAction()->setVisible(false);
    ribbonRow->layout()->setContentsMargins(0, 0, 0, 0);
    ribbonRow->addWidget(m_wndRibbonBar);
    addToolBar(Qt::TopToolBarArea, ribbonRow);
    connect(m_wndRibbonBar, &RibbonBar::aboutToShowCategory, m_commands, &FrameCommands::runUpdatePass);
    // The check state is worked out afresh from m_looks at each update, so the mark follows the
    // current look without being moved by the look command.
    m_commands->updateRange(
        ApplicationLooks::First, ApplicationLooks::Last,
        [this](int command, CommandState &state) { state.checked = command == m_looks.current(); }, true);
    m_commands->routeRange(ApplicationLooks::First, ApplicationLooks::Last,
                           [this](int command) { OnApplicationLook(command); });
    // One below the stored look, so the first comparison with that look finds a difference: a
    // stored 33506 gives 33505 here. It is read before OnApplicationLook hands the registry to the
    // looks.
    m_nLookAtRepaint = ApplicationLooks::Stored(Registry()) - 1;
    OnApplicationLook(33506);

    m_wndStatusBar = new CRibbonStatusBar(*m_commands, GetAppVersion(), this);
    setStatusBar(m_wndStatusBar);
    m_wndStatusBar->PlaceInputBar(m_inputBar);

    // The callback lets m_panes ask for a pane's bar by its number. A null answer means that the
    // frame has no special bar for that pane.
    m_panes.Create(*this,
                   [this](int paneId, const QString &caption) { return CreatePaneBar(paneId, caption); });
    // The strip stands in a column of its own beside the left panes.
    m_wndControlTableBar = new CControlTableBar(paneHost(), this);
    // The look was applied above while this bar was still null and was skipped, so the bar is
    // given the colour here.
    m_wndControlTableBar->tablePane().SetLookColour(m_looks.current());
    addDockWidget(Qt::LeftDockWidgetArea, m_wndControlTableBar, Qt::Horizontal);
    CreateResourceCaptionBars();
    m_panes.RestoreWidths(*this);
    CreateToolPalette();
    m_pNavigationDlg = std::make_unique<CNavigationViewDlg>(paneHost(), this);
    m_pNavigationDlg->setWindowFlag(Qt::Tool);
    m_pNavigationDlg->Create();
    auto *debugKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_L), this);
    // Application context makes the key work from the program's other windows too, such as a
    // floating pane; the default would tie it to the frame's window.
    debugKey->setContext(Qt::ApplicationShortcut);
    connect(debugKey, &QShortcut::activated, this, &CMainFrame::OpenDebugWindow);
    auto *closeDrawing = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(closeDrawing, &QShortcut::activated, this, [this] { mdiArea()->closeActiveSubWindow(); });
    // The free-pen key (the key left of 1), program-wide while the frame is in front.
    auto *freePenKey = new QShortcut(QKeySequence(Qt::Key_QuoteLeft), this);
    freePenKey->setContext(Qt::ApplicationShortcut);
    connect(freePenKey, &QShortcut::activated, this, &CMainFrame::OnFreePenKey);
    m_bInputBarShown = 0;
    m_inputBar->hide();
    RouteDocumentCommands();
    RoutePaletteCommands();
    RoutePaneToolCommands();
    RouteToolViewCommands();
    RoutePaneCommands();
    RouteDialogCommands();
    RouteLibraryCommands();
    RouteConstructCommands();
    RouteWindowCommands();
    ReportScreenPlaces();
    CSketchloomView::RegisterContextMenu();
    FrameSeams::Disable(*m_commands);
    // The idle updates start last, when the handlers of all the Route calls above are registered.
    m_commands->startIdleUpdates();
    return 0;
}

// The index is captured by value and comes back through OnInformationPanelCancelled, so it must
// match the panel's position in m_informationPanels. The extra arguments go in front of the pane
// number in the bar's constructor, as the fastener table does with the view host.
template <typename Bar, typename... PanelArguments>
QDockWidget *CMainFrame::MakeInformationBar(size_t panel, int paneId, const QString &caption,
                                            PanelArguments &...panelArguments)
{
    auto *bar = new Bar(panelArguments..., paneId, caption, this);
    bar->panel().m_onCancel = [this, panel] { OnInformationPanelCancelled(panel); };
    // Decided at compile time, so panels without that base need no SetContext. The reference is
    // stripped because is_base_of is false for a reference type, which would silently leave the
    // context unset.
    if constexpr (std::is_base_of_v<CInfoPaneDialog, std::remove_reference_t<decltype(bar->panel())>>)
        bar->panel().SetContext(m_paneHost.get());
    return bar;
}

// The pane number is remembered after the first call, so a width the user drags later is kept. A
// first call with 300 sizes the pane; a second call for the same pane returns at once, whatever
// its width.
void CMainFrame::TakeWidthOnce(QDockWidget *bar, int paneId, int width)
{
    if (m_sizedTablePanes.contains(paneId))
        return;
    m_sizedTablePanes.insert(paneId);
    resizeDocks({bar}, {width}, Qt::Horizontal);
}

void CMainFrame::KeepWorkingWidth(QDockWidget *bar, int width)
{
    // Every time, not only the first: a pane hidden and shown again comes back at the narrow
    // width of its panel's minimum.
    connect(bar, &QDockWidget::visibilityChanged, this, [this, bar, width](bool visible) {
        // The width is a lower bound: with 400 asked, a pane at 250 is widened and one at 520 is
        // left alone. Floating panes are skipped because resizeDocks works on the docked layout.
        if (visible && !bar->isFloating() && bar->width() < width)
            resizeDocks({bar}, {width}, Qt::Horizontal);
    });
}

// The bars have the frame as parent, and the pointers kept in members are for access, not
// ownership. A pane whose panel needs a context gets it here, before the bar is handed back to
// m_panes.
QDockWidget *CMainFrame::CreatePaneBar(int paneId, const QString &caption)
{
    switch (paneId) {
    case FramePanes::ReferenceLibraryPane:
        m_wndReferenceBar = new CReferenceLibBar(paneId, caption, viewHost(), paneHost(), this);
        KeepWorkingWidth(m_wndReferenceBar, CDaoReferenceDlg::PaneWidth);
        return m_wndReferenceBar;
    case FramePanes::FabricLibraryPane:
        m_wndWorkRoomBar = new CWorkRoomBar(paneId, caption, this);
        m_wndWorkRoomBar->workRoom().m_strProgramFolder = theApp.m_strProgramFolder;
        m_wndWorkRoomBar->workRoom().SetContext(&m_colourContext);
        KeepWorkingWidth(m_wndWorkRoomBar, CWorkRoomDlg::PaneWidth);
        return m_wndWorkRoomBar;
    case FramePanes::ResourceLibraryPane:
        m_wndDbResourceBar = new CDbResourceBar(paneId, caption, viewHost(), paneHost(), this);
        WireResourcePanel(m_wndDbResourceBar->panel());
        KeepWorkingWidth(m_wndDbResourceBar, CDbResourceDlg::PaneWidth);
        return m_wndDbResourceBar;
    case FramePanes::MaterialsPane:
        m_wndPeiJianBar = new CPeiJianBar(paneId, caption, viewHost(), paneHost(), this);
        m_wndPeiJianBar->materialsPanel().SetContext(&m_materialContext);
        KeepWorkingWidth(m_wndPeiJianBar, CZokPeiJianDlg::PaneWidth);
        return m_wndPeiJianBar;
    case FramePanes::AccessoryPane:
        m_wndFujianBar = new CFujianBar(paneId, caption, viewHost(), this);
        m_wndFujianBar->accessoryPanel().SetContext(&m_materialContext, &paneHost());
        KeepWorkingWidth(m_wndFujianBar, CFujianDlg::PaneWidth);
        return m_wndFujianBar;
    case FramePanes::ColourPlatePane:
        m_wndBuJianBar = new CBuJianBar(paneId, caption, this);
        m_wndBuJianBar->platePane().SetContext(&m_colourContext);
        KeepWorkingWidth(m_wndBuJianBar, CBuJianDlg::PaneWidth);
        return m_wndBuJianBar;
    case FramePanes::ColourTablePane:
        m_wndColorTableBar = new CColorTableBar(paneId, caption, this);
        m_wndColorTableBar->panel().SetContext(&m_colourContext);
        m_wndColorTableBar->panel().m_onCancel = [this] { OnColourTableCancelled(); };
        return m_wndColorTableBar;
    case FramePanes::EffectPicturePane:
        m_wndEffectPicBar = new CEffectPicBar(
            paneId, caption,
            m_app.m_pDocumentDialogs ? m_app.m_pDocumentDialogs->CreateStyleMatchPane() : nullptr, this);
        return m_wndEffectPicBar;
    case FramePanes::FilePanelBar: {
        QWidget *content =
            m_app.m_pDocumentDialogs ? m_app.m_pDocumentDialogs->CreateFilePanelBar(paneHost()) : nullptr;
        if (!content)
            return nullptr;
        auto *bar = new QDockWidget(caption, this);
        bar->setWidget(content);
        return bar;
    }
    case FramePanes::FabricTablePane:
        // The first argument is the flag's index in m_informationPanels. Index 2 is absent from
        // these cases because it belongs to the colour table, whose cancel goes to
        // OnColourTableCancelled instead.
        return MakeInformationBar<CFabricStatBar>(0, paneId, caption);
    case FramePanes::FastenerTablePane:
        return MakeInformationBar<CFastenerInfoBar>(1, paneId, caption, viewHost());
    case FramePanes::PatternTablePane:
        return MakeInformationBar<CProcessStatBar>(3, paneId, caption);
    case FramePanes::SpecificationTablePane:
        return MakeInformationBar<CSpecInfoBar>(4, paneId, caption);
    case FramePanes::LabelTablePane:
        return MakeInformationBar<CLabelInfoBar>(5, paneId, caption);
    case FramePanes::GraphicsLibraryPane: {
        auto *bar = new CElementRoomBar(viewHost(), paneHost(), paneId, caption, this);
        KeepWorkingWidth(bar, CElementRoomDlg::PaneWidth);
        return bar;
    }
    case FramePanes::LineLibraryPane: {
        auto *bar = new CLineBaseBar(paneId, caption, *m_viewHost, this);
        KeepWorkingWidth(bar, CLineBaseDlg::PaneWidth);
        return bar;
    }
    case FramePanes::PreviewBar:
        m_wndPreviewStrip = new CPreviewStripDlg;
        m_wndPreviewBar = new CPreviewBar(paneHost(), paneId, caption, m_wndPreviewStrip, false,
                                          CPreviewBar::RibbonMode, this);
        return m_wndPreviewBar;
    default:
        return nullptr;
    }
}

// The first call comes from OnCreate before the panes exist, hence the null checks. The ribbon has
// no check and must have been made.
void CMainFrame::OnApplicationLook(int command)
{
    Registry workspace;
    m_looks.Apply(command, *m_wndRibbonBar, *this, workspace);
    if (m_wndControlTableBar)
        m_wndControlTableBar->tablePane().SetLookColour(m_looks.current());
    if (m_wndDaoControlBar)
        m_wndDaoControlBar->panel().SetThemeColor(m_looks.current());
    if (m_wndPreviewBar)
        m_wndPreviewBar->RefreshPreview(0xDDD4D0);
}

void CMainFrame::OnDrawingOpened()
{
    if (m_wndPreviewBar)
        m_wndPreviewBar->previewPane().RebuildThumbs(m_wndPreviewBar->previewPane().m_nFirst, false, true);
}

void CMainFrame::ShowProgressBar(bool show, int upperBound)
{
    m_wndStatusBar->ShowProgressBar(show, upperBound);
}

void CMainFrame::SetProgressPos(int position)
{
    m_wndStatusBar->SetProgressPos(position);
}

void CMainFrame::SetupInputBar(int setup)
{
    // Set afresh for each setup, so leaving the overall stretch for another tool puts it back to
    // 0.
    m_nStretchInput = setup == InputBarSetups::OverallStretch ? 1 : 0;
    InputBarSetups::Apply(*m_inputBar, setup, m_bInputBarShown);
}

// The newest window takes over the trace output, while earlier ones stay open and owned by
// m_debugWindows until the frame goes. If the window cannot be created, the function returns
// before touching the trace target, so the previous one stays in use.
void CMainFrame::OpenDebugWindow()
{
    auto window = std::make_unique<CDebugInfoDlg>();
    if (!window->CreateWindow())
        return;
    window->show();
    AfxSetDeBugWnd(window->handle());
    m_debugWindows.push_back(std::move(window));
}

CDebugInfoDlg *CMainFrame::debugWindow() const
{
    return m_debugWindows.empty() ? nullptr : m_debugWindows.back().get();
}

void CMainFrame::BuildClassicMenus()
{
    // Ribbon mode: the classic menu bar exists (the menus are translated on it) but is hidden;
    // the ribbon's menu category shows its popups and those of the command menu.
    const RibbonBar::ActionLookup actions = [this](int command) { return m_commands->action(command); };
    ClassicMenus::Fill(*menuBar(), ClassicMenus::Items(ClassicMenus::FrameMenu), actions);
    // The translation runs on the filled menu bar before its popups are handed to the ribbon
    // category below.
    m_app.TranslateMenu(QString::number(ClassicMenus::FrameMenu), menuBar()->actions());
    menuBar()->hide();
    m_commandMenu = new QMenu(this);
    ClassicMenus::Fill(*m_commandMenu, ClassicMenus::Items(ClassicMenus::CommandMenu), actions);
    m_app.TranslateMenu(QString::number(ClassicMenus::CommandMenu), m_commandMenu->actions());
    m_wndRibbonBar->addCategory(ClassicMenus::Category(*menuBar(), *m_commandMenu));
    // The search box also finds the palette's tools by their labels.
    std::vector<RibbonButton> paletteTools;
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        // An entry whose first command is 0 has nothing to run and is left out of the search.
        if (entry.commands[0] != 0) {
            const QString label = QString::fromUtf8(entry.label);
            paletteTools.push_back(MakeRibbonButton(entry.commands[0], label, -1, -1, false, label));
        }
    }
    m_wndRibbonBar->addSearchCommands(paletteTools);
    connect(m_wndRibbonBar, &RibbonBar::customiseRequested, this, &CMainFrame::ShowRibbonCustomise);
    // A disabled command chosen in the search box says in the status bar why it does not run.
    connect(m_wndRibbonBar, &RibbonBar::unavailableChosen, this, [this](int, const QString &message) {
        constexpr int shownFor = 8000;
        // The check is needed because this connection is made before OnCreate creates the status
        // bar; the member is read when the signal fires, not now.
        if (m_wndStatusBar)
            m_wndStatusBar->showMessage(message, shownFor);
    });
    const std::vector<int> kept = FrameRibbon::QuickAccessFromText(
        Registry()
            .readString(QLatin1String(FrameRibbon::QuickAccessKey), QStringLiteral("Commands"))
            .value_or(QString()));
    // A missing registry value reads as empty text. When no commands come out of it, the ribbon
    // keeps the quick-access bar it already has.
    if (!kept.empty())
        m_wndRibbonBar->setQuickAccessCommands(kept);
}

void CMainFrame::ShowRibbonCustomise()
{
    RibbonCustomiseDialog sheet(*m_wndRibbonBar,
                                m_wndRibbonBar->customiseGroups(FrameRibbon::PopularCommands()),
                                FrameRibbon::CustomiseTexts(), this);
    // Cancelling, or accepting with the same commands in the same order, changes neither the
    // ribbon nor the registry.
    if (sheet.exec() != QDialog::Accepted || sheet.quickAccess() == m_wndRibbonBar->quickAccessCommands())
        return;
    m_wndRibbonBar->setQuickAccessCommands(sheet.quickAccess());
    Registry().writeString(QLatin1String(FrameRibbon::QuickAccessKey), QStringLiteral("Commands"),
                           FrameRibbon::QuickAccessText(sheet.quickAccess()));
}

// Turning updates back on makes Qt schedule a full update, and repaint then paints at once instead
// of waiting for the event loop.
void CMainFrame::ShowAndRedraw()
{
    show();
    setUpdatesEnabled(false);
    setUpdatesEnabled(true);
    repaint();
}

// Two passes make closing all or nothing. With three drawings, a cancel at the third question
// returns false while the first two are still open, though they may have been saved by then.
bool CMainFrame::CloseAllDocuments()
{
    // A copy is walked because the open list can change while questions are asked and drawings
    // close. Both loops look a document up in the live list before using its pointer, so one that
    // has gone in the meantime is skipped.
    const QList<CSketchloomDoc *> documents = m_app.m_openDocuments;
    for (CSketchloomDoc *document : documents) {
        if (m_app.m_openDocuments.contains(document) && !document->SaveModified())
            return false;
    }
    for (CSketchloomDoc *document : documents) {
        if (!m_app.m_openDocuments.contains(document))
            continue;
        document->OnCloseDocument();
        // The frame's pointers to the document are dropped before its window is deleted. The
        // document is still used on the next line, so OnCloseDocument must not free it.
        ForgetDocument(document);
        if (CChildFrame *window = document->frame())
            delete window;
    }
    return true;
}

void CMainFrame::ForgetDocument(const CSketchloomDoc *document)
{
    if (m_pKernelDoc == document)
        m_pKernelDoc = nullptr;
    if (m_pActiveDoc == document)
        m_pActiveDoc = nullptr;
}

// A refused close leaves everything as it was: the palette's place is not stored and the caller is
// not told. Both happen only after the drawings are closed.
void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (!CloseAllDocuments()) {
        event->ignore();
        return;
    }
    StorePalettePlace();
    // A handle of 0 means no program announced itself. The window is tested as well, since the
    // caller may have ended in the meantime, and the message is posted so that closing does not
    // wait for an answer.
    if (m_app.m_hCallerWnd != 0 && MessagePort::IsWindow(m_app.m_hCallerWnd))
        MessagePort::PostMessage(m_app.m_hCallerWnd, WM_DRAW_CLOSED, 0, 0);
    QMainWindow::closeEvent(event);
}

// Runs for messages arriving on the port. The answer is 0 for known and unknown messages alike, so
// a sender cannot tell from it whether the message was handled.
qint64 CMainFrame::handleMessage(const WindowMessage &message)
{
    switch (message.message) {
    case WM_SHEET_SHOWN:
        m_bSheetCommandEnabled = 1;
        break;
    case WM_DRAW_CLOSE:
        // The frame is shown first so that the save questions raised by close appear over a
        // visible window. A cancelled question leaves the program open and in view.
        ShowAndRedraw();
        close();
        break;
    case WM_OPEN_FILE_ARG:
    case WM_OPEN_LAUNCH_ARGS:
        HandOverReceiver::Receive(*this, message.message);
        break;
    case WM_DRAW_CALLER:
        // The first caller is kept: if window 500 announces itself and then window 700, the handle
        // stays 500 and that window gets WM_DRAW_CLOSED. The frame is shown for both.
        if (m_app.m_hCallerWnd == 0)
            m_app.m_hCallerWnd = WindowHandle(message.wParam);
        ShowAndRedraw();
        break;
    default:
        break;
    }
    return 0;
}
