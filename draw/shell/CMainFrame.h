// The drawing program's main frame: drawings in an MDI area, the ribbon and status bar over
// the frame's command table, the tool input bar, the looks, and a message port through
// which the suite's programs address the frame.
#pragma once

#include "ApplicationLooks.h"
#include "DrawingArea.h"
#include "FramePanes.h"
#include "ShellColourContext.h"
#include "ShellEffectFillContext.h"
#include "ShellFabricEditContext.h"

#include "platform/MessagePort.h"

#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <array>
#include <functional>

#include <memory>
#include <vector>

class CBuJianBar;
class QMenu;
class CColorTableBar;
class CControlTableBar;
class CDaoCankaoBar;
class CDaoControlBar;
class CDaoMianLKouJBar;
class CDaoMoBangBar;
class CSamplePicBar;
class CDebugInfoDlg;
class CEffectPicBar;
class CNavigationViewDlg;
class CPreviewBar;
class CReferenceLibBar;
class CDbResourceBar;
class CDbResourceDlg;
class CPreviewStripDlg;
class CTreeToolBar;
class CWorkRoomBar;
class CPeiJianBar;
class CFujianBar;
class CTreeToolMiniFrame;
class CSketchloomDoc;
class CZqLayer;
class CZqPartDatas;
class CRibbonStatusBar;
struct ToolRow;
class CSketchloomApp;
class CQoViewHost;
class CZhiNengInPutDlg;
class CBackStagePageRecentFiles;
class FrameCommands;
class QDockWidget;
class RibbonBar;
class PaneHost;
class ShellPaneHost;
class ShellViewHost;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int FreePenCommand = 33132;
    static constexpr int UndoCommand = 32881;
    static constexpr int RedoCommand = 32882;
    // The first of the ribbon's tool commands (33072-33181).
    static constexpr int FirstRibbonToolCommand = 33072;
    static constexpr int LastRibbonToolCommand = 33181;
    // Whether a command of the ribbon's tool block is checked while it is the current tool
    // command, and whether it is disabled while the active drawing holds no curves.
    static bool HasToolCheckMark(int command);
    static bool NeedsCurves(int command);

    explicit CMainFrame(CSketchloomApp &app);
    CMainFrame();
    ~CMainFrame() override;

    // Opens the message port and builds the frame; false when either fails.
    bool LoadFrame();

    WindowHandle handle() const { return m_port.handle(); }
    MessagePort &port() { return m_port; }
    DrawingArea *mdiArea() const { return m_mdiArea; }
    CZhiNengInPutDlg *inputBar() const { return m_inputBar; }
    // The host the frame's drawings and their tool views reach the program through.
    CQoViewHost &viewHost() const;
    // The host the frame's panes, bars and library dialogs reach the program through.
    PaneHost &paneHost() const;
    FrameCommands &commands() const { return *m_commands; }
    RibbonBar *ribbonBar() const { return m_wndRibbonBar; }
    CRibbonStatusBar *statusBarElements() const { return m_wndStatusBar; }
    CBackStagePageRecentFiles *recentFilesPage() const { return m_recentFiles; }
    const ApplicationLooks &looks() const { return m_looks; }
    const FramePanes &framePanes() const { return m_panes; }

    void OnApplicationLook(int command);
    void ShowProgressBar(bool show, int upperBound);
    void SetProgressPos(int position);
    // Shows and labels the tool input bar for a tool (setups 0-25).
    void SetupInputBar(int setup);
    // Switches the active drawing to the tool's view and writes the tool's status text.
    void SwitchTool(int nTool);
    // The status bar's tool name: the text given, or the name of the tool of a view class (a
    // class no tool switches to leaves the name).
    void ShowToolName(const char *name);
    void ShowToolNameOf(const QString &viewClass);
    void StartFreePen() { SwitchTool(0); }
    // Make the basic-fill view and the sewing-mark view (as the line base panel starts it) the
    // active drawing's view at once ("pen failed" without one).
    void StartBasicFill() { StartToolView(QStringLiteral("CZqBasicFillView")); }
    void StartSewMark() { StartToolView(QStringLiteral("CZqSewMarkView")); }
    // Fabric editing (command 33164): the texture-fill view in fabric edit mode, the fabric
    // library pane in front of the other library panes.
    void StartFabricEdit();
    void StartToolView(const QString &viewClass);
    // The effect fill: the fill source 3, its tool view and the layer's operation type.
    void StartLinearFill();
    // Fill source 2 (a texture material), the texture fill's view, its input bar and palette entry.
    void StartTextureFill();
    // The tool numbers of the element-room view, the label-boundary view and the effect-fill view.
    static constexpr int ElementRoomTool = 28;
    static constexpr int LabelBoundaryTool = 56;
    static constexpr int LinearFillTool = 33;
    // The free-pen key: in a tool view it makes the free pen the current tool.
    void OnFreePenKey();
    // The active drawing changed: each drawing keeps its run of element ids, and the current
    // tool command follows the active tool view.
    void OnActiveFrameChanged();
    // Ctrl+Shift+Alt+L: a new trace window, made the database library's trace target.
    void OpenDebugWindow();
    // The newest trace window; none before the first.
    CDebugInfoDlg *debugWindow() const;
    // Shows the ribbon's customisation sheet modally; a changed quick-access bar is kept.
    void ShowRibbonCustomise();
    // The tab menu of the drawings' tab row at a screen point: menu 133 after a drop, else
    // menu 132; each tab-group entry only when its bit is allowed (1 new vertical group,
    // 2 new horizontal group, 4 previous group, 8 next group). Runs the command chosen.
    void OnShowMDITabContextMenu(const QPoint &point, unsigned allowed, bool drop);
    static constexpr int TabMenu = 132;
    static constexpr int TabDropMenu = 133;
    // The commands of the tab menu as it shows with those bits allowed.
    static QList<int> TabMenuCommands(unsigned allowed, bool drop);
    // The tab-group entries the active drawing's tab menu offers (the bits above).
    unsigned AllowedTabGroups() const { return m_mdiArea->AllowedGroupMoves(); }
    // Every tab-group bit.
    static constexpr unsigned AllTabGroups = 15;
    // The window list of the drawing area, modally.
    void ShowWindowList();
    int sizeEventCount() const { return m_nSizeEvents; }
    int lookRepaintCount() const { return m_nLookRepaints; }
    // The command menu 993 (its popups also stand in the ribbon's menu category).
    QMenu *commandMenu() const { return m_commandMenu; }
    // 1: no pane-tool button shows as pressed; 2: the palette has no current entry.
    void ClearToolHighlight(int what);
    // The tool palette's current entry; -1 for none.
    void SetToolTreeItem(int item);
    // Starts the ERP client on a form; comes with the frame's publishing commands, until then
    // it only announces the request.
    void StartFervo(const QString &form, int formNumber);

    CTreeToolBar *treeToolBar() const { return m_wndTreeToolBar; }
    CTreeToolMiniFrame *treeToolFrame() const { return m_pTreeToolFrame; }
    CPreviewStripDlg *previewStrip() const { return m_wndPreviewStrip; }
    CReferenceLibBar *referenceBar() const { return m_wndReferenceBar; }
    CDbResourceBar *resourceBar() const { return m_wndDbResourceBar; }
    CColorTableBar *colorTableBar() const { return m_wndColorTableBar; }
    CBuJianBar *colourPlateBar() const { return m_wndBuJianBar; }
    CEffectPicBar *effectPicBar() const { return m_wndEffectPicBar; }
    CControlTableBar *controlTableBar() const { return m_wndControlTableBar; }
    CPreviewBar *previewBar() const { return m_wndPreviewBar; }
    CWorkRoomBar *workRoomBar() const { return m_wndWorkRoomBar; }
    CPeiJianBar *materialsBar() const { return m_wndPeiJianBar; }
    CFujianBar *accessoryBar() const { return m_wndFujianBar; }
    // The four picture strips (style reference, style template, fabrics and trims, sample
    // pictures) and the library button strip; none before OnCreate.
    QDockWidget *pictureStrip(int strip) const;
    CDaoControlBar *libraryButtonBar() const { return m_wndDaoControlBar; }
    // A drawing was made or opened: the preview pane shows it as the newest.
    void OnDrawingOpened();
    // The panes offer the current theme to a style drawing: the work room's "当前主题" (1205)
    // is enabled and the materials panel filters by the current theme.
    void OfferCurrentTheme();
    // The "当前主题" controls of the fabric library (1205), the colour plates (1205, their
    // swatches hidden) and the theme reference (1319) panes, enabled or disabled together.
    void EnableCurrentThemeControls(bool themed);
    // The navigation view (dialog 1160), made hidden with the frame.
    CNavigationViewDlg *navigationView() const { return m_pNavigationDlg.get(); }

    // Toggles the table pane of a group (0 file panel, 1 fabric table, 2 size table,
    // 3 label table), hiding the other information panes when it shows; any other group only
    // lays the frame out again.
    void ShowTablePanes(int group);
    // The library button strip's switch: library 0 refreshes the graphics library panel and
    // toggles its pane among the library panes; every library re-places the tip windows.
    void ShowLibraryPanes(int library);
    // Effect matching (33219) from the active product style drawing.
    void OnEffectMatching();
    // The composite of the drawing (record key, style key) and the styles chosen, a new
    // drawing of type 10; none when no drawing could be made.
    CSketchloomDoc *BuildEffectComposite(const QString &recordKey, const QString &styleKey,
                                         QStringList selection);
    // Opens a stored product style drawing into a new drawing; none when it is open already.
    CSketchloomDoc *OpenStyleDrawing(const QString &recordKey, const QString &styleKey);
    // Copies the source's elements into the target as one part beside its last part and
    // records the key; false when either has no layer.
    bool AddDocumentAsPart(CSketchloomDoc *target, CSketchloomDoc *source, const QString &recordKey);
    // The source layer's elements copied into one part based at its middle, texts in the
    // current text colour.
    CZqPartDatas PartOfDrawing(CZqLayer &from) const;
    // Refreshes the panel of each information pane that is shown.
    void RefreshInformationPanes();
    ColourContext &Colours() { return m_colourContext; }
    // The colour-scheme dialog on the active drawing (command 32918 and the tool switch).
    void RunColourSchemes();
    // What the palettes' effect-fill dialogs reach; one for the program's run.
    EffectFillContext &EffectFills() { return m_effectFillContext; }

    int m_nCurrentToolCmd = FreePenCommand;
    // Size events so far (counting stops at 5), repaints after a change of look (0: done) and
    // the look of the last such repaint.
    int m_nSizeEvents = 0;
    int m_nLookRepaints = 1;
    int m_nLookAtRepaint = 0;
    // The current-theme position the theme trees write while their theme sync is on: the
    // theme group among the tree's roots and the theme among its group (-1 for none).
    int m_nCurrentThemeGroup = -1;
    int m_nCurrentTheme = -1;
    int m_bSheetCommandEnabled = 1;
    int m_bInputBarShown = 0;
    // Set while the input bar takes the overall stretch's ratios or values (setup 9), which
    // buttons A and B relabel; 0 otherwise.
    int m_nStretchInput = 0;
    // The pane-tool button shown as pressed (1 to 14), -1 for none.
    int m_nPressedPaneTool = -1;
    // The pattern-stitch pane's window; none while closed.
    QPointer<QWidget> m_pPatternStitchWnd;
    // The drawing whose element-id run the kernel holds, and the frame's active drawing.
    CSketchloomDoc *m_pKernelDoc = nullptr;
    CSketchloomDoc *m_pActiveDoc = nullptr;
    // Asks each open drawing's close question in turn; false (everything stays open) when one
    // is cancelled, else every drawing is closed with its window.
    bool CloseAllDocuments();
    // A closed drawing is neither the kernel's nor the active one any more.
    void ForgetDocument(const CSketchloomDoc *document);

signals:
    void fervoRequested(const QString &form, int formNumber);

protected:
    // -1 when a bar cannot be made.
    int OnCreate();
    void closeEvent(QCloseEvent *event) override;
    // Counts the size events: the preview pane takes the new size from the fourth on, the
    // preview strip every time.
    void resizeEvent(QResizeEvent *event) override;
    // The first repaints after a change of look give the preview bar the look's colour.
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Shown, moved or resized, the frame keeps the tool palette clear of its ribbon; so it does
    // when its drawing area moves or changes size.
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 handleMessage(const WindowMessage &message);
    void ShowAndRedraw();
    void BuildClassicMenus();
    void RefreshInformationPanesWhenShown();
    void RouteDocumentCommands();
    // The row's view into the drawing with the row's steps around the switch.
    // False when the row's view could not be made.
    bool StartToolRow(const ToolRow &row, CSketchloomDoc &document);
    // The tool commands of the second tool bar and the tool menus that run one tool row.
    void RoutePaneToolCommands();
    // The frame's accelerator table: Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+P.
    void InstallDefaultAccelerators();
    void CreateToolPalette();
    // Keeps the palette's place in the settings for the next start, unless it stands where
    // the frame put it.
    void StorePalettePlace();
    // The palette stays where it floats while it lies whole on the screen clear of the ribbon;
    // else it goes to the drawing area's top left corner, under the ribbon and the drawings' tabs.
    void KeepPaletteClearOfRibbon();
    void KeepPaletteClearOfRibbonSoon();
    // The active drawing's fit, while it holds, leaves the palette's new place free.
    void KeepFitClearOfPalette();
    void RoutePaletteCommands();
    // Registers the tool view classes, installs the views' host and hands the frame's undo,
    // redo and zoom commands to the active tool view; command 32993 toggles the press-frame switch.
    void RouteToolViewCommands();
    void RoutePaneCommands();
    // Shows the information panels whose flags are set and hides the others.
    void ApplyInformationPanels();
    // A pane or strip shown: the active tool view throws away an edit it holds open.
    void CancelOpenToolEdit();
    // An information panel closed itself: its flag is inverted, its status element unchecked
    // and its pane hidden.
    void OnInformationPanelCancelled(size_t panel);
    // The colour table's own close: its pane hides, the tool tree shows again and the active
    // drawing's selection clears.
    void OnColourTableCancelled();
    // Checks or clears the status bar's element of that number, when it has one.
    void CheckStatusElement(int element, bool checked);
    // Re-places the material tip windows of the active tool view, when a drawing is active.
    void PlaceActiveTipWindows();
    // The four picture strips at the bottom and the library button strip on the right.
    void CreateResourceCaptionBars();
    // Shows the picture strip whose flag is set and hides the others.
    void ApplyPictureStrips();
    void RouteLibraryCommands();
    // The resource bank's ways to the program: choosers, the name dialog, the progress strip.
    void WireResourcePanel(CDbResourceDlg &panel);
    void RouteDialogCommands();
    // The two-point menu's commands: each picks the free pen's construction for its third click
    // and sets up the input bar for it.
    void RouteConstructCommands();
    // The drawings' tab groups with their menus and moves (32852-32854, 32856), the window
    // list (32823), the customisation sheet (32770) and the tab menu's Close (57602).
    void RouteWindowCommands();
    // Where the road test finds the quick-input fields and the active tool view, with two
    // points of its mapping (platform/ScreenPlaces; nothing without QELVO_SCREEN_PLACES).
    void ReportScreenPlaces();
    // The bar of a pane that has its own; none for a plain pane.
    QDockWidget *CreatePaneBar(int paneId, const QString &caption);
    // The pane takes that width unless it took its width before.
    void TakeWidthOnce(QDockWidget *bar, int paneId, int width);
    // The docked pane stands at least that wide whenever it comes into view.
    void KeepWorkingWidth(QDockWidget *bar, int width);
    // An information pane's bar whose panel's own close reports to the frame.
    // The bar of information panel index; the panel is made over the arguments given.
    template <typename Bar, typename... PanelArguments>
    QDockWidget *MakeInformationBar(size_t panel, int paneId, const QString &caption,
                                    PanelArguments &...panelArguments);

    CSketchloomApp &m_app;
    MessagePort m_port;
    FrameCommands *m_commands;
    DrawingArea *m_mdiArea;
    CZhiNengInPutDlg *m_inputBar = nullptr;
    RibbonBar *m_wndRibbonBar = nullptr;
    QWidget *m_ribbonRow = nullptr;
    QMenu *m_commandMenu = nullptr;
    CBackStagePageRecentFiles *m_recentFiles = nullptr;
    CRibbonStatusBar *m_wndStatusBar = nullptr;
    ApplicationLooks m_looks;
    FramePanes m_panes;
    CTreeToolBar *m_wndTreeToolBar = nullptr;
    CTreeToolMiniFrame *m_pTreeToolFrame = nullptr;
    CPreviewStripDlg *m_wndPreviewStrip = nullptr;
    CReferenceLibBar *m_wndReferenceBar = nullptr;
    CDbResourceBar *m_wndDbResourceBar = nullptr;
    CColorTableBar *m_wndColorTableBar = nullptr;
    CBuJianBar *m_wndBuJianBar = nullptr;
    CEffectPicBar *m_wndEffectPicBar = nullptr;
    CControlTableBar *m_wndControlTableBar = nullptr;
    CPreviewBar *m_wndPreviewBar = nullptr;
    CWorkRoomBar *m_wndWorkRoomBar = nullptr;
    CPeiJianBar *m_wndPeiJianBar = nullptr;
    CFujianBar *m_wndFujianBar = nullptr;
    CDaoCankaoBar *m_wndCankaoBar = nullptr;
    CDaoMoBangBar *m_wndMoBangBar = nullptr;
    CDaoMianLKouJBar *m_wndMianLKouJBar = nullptr;
    CSamplePicBar *m_wndSamplePicBar = nullptr;
    CDaoControlBar *m_wndDaoControlBar = nullptr;
    std::unique_ptr<ShellPaneHost> m_paneHost;
    std::unique_ptr<CNavigationViewDlg> m_pNavigationDlg;
    std::vector<std::unique_ptr<CDebugInfoDlg>> m_debugWindows;
    bool m_bClosing = false;
    // The information panel flags (fabric, fastener, colour, pattern, size, label
    // table): at most one is set after a panel command.
    std::array<int, 6> m_informationPanels{};
    // The picture strip flags (style reference, style template, fabrics and trims, sample
    // pictures): at most one is set after a strip command.
    std::array<int, 4> m_pictureStrips{};
    // The table panes that took their width on first showing.
    QSet<int> m_sizedTablePanes;
    // Set while the palette stands where the frame put it, at the drawings' corner.
    bool m_bPaletteAtDrawingsCorner = false;
    std::unique_ptr<ShellViewHost> m_viewHost;
    ShellColourContext m_colourContext{*this};
    ShellMaterialContext m_materialContext;
    ShellEffectFillContext m_effectFillContext{*this};
    ShellFabricEditContext m_fabricEditContext;
};
