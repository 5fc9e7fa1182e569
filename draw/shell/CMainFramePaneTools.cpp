// The tool commands of the frame's second tool bar (tool bar 536) and of its tool menus that
// run one row of the tool switch, with the update handlers that check the current one, and the
// free pen's corner dart pane.
#include "CMainFrame.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "PaneToolCommands.h"
#include "ToolPaletteActions.h"

#include "draw/dialogs/panes/CWorkRoomBar.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/tools/pen/CCornerDartPane.h"
#include "draw/tools/pen/CZqFreePenView.h"
#include "draw/views/family/CZqTextureFillView.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QDockWidget>

namespace {

constexpr int FabricEditTool = 49;
constexpr int MaterialTipsTool = 50;

// The ribbon's forwarders to other frame commands: the command, whether it becomes the current
// tool command, the command it runs.
struct ForwardedCommand
{
    int command;
    // When false, the forwarder leaves m_nCurrentToolCmd alone, so the check mark changes only if
    // the target's own handler changes it.
    bool setsCurrent;
    int target;
};
// For example, 33165 stores itself as the current command and then executes 33042, while 33163
// runs 32986 and stores nothing itself.
constexpr ForwardedCommand ForwardedCommands[] = {
    {33162, true, 32928},  {33163, false, 32986}, {33164, false, 33014}, {33165, true, 33042},
    {33166, true, 33048},  {33167, false, 33026}, {33168, false, 33029}, {33169, false, 33031},
    {33170, false, 33030}, {33171, true, 33036},  {33172, false, 33044}, {33173, true, 33027},
    {33174, true, 32940},  {33175, true, 32938},  {33176, true, 32945},  {33177, true, 32952},
};

} // namespace

void CMainFrame::RoutePaneToolCommands()
{
    using namespace PaneToolCommands;
    // The tool bar is looked up through this when a command runs, not when the routes are made, so
    // it must exist by the first command.
    const auto closePopups = [this] { m_wndTreeToolBar->palette()->ClosePopups(); };
    for (const PaneToolCommand &entry : All()) {
        // The entry is captured by value, so the handler does not depend on the table's storage
        // after this loop ends.
        m_commands->route(entry.command, [this, entry, closePopups](int) {
            if (entry.command == IntervalLineCommand) {
                // Without a document, the interval line stops before the current command, the tool
                // or the highlight changes.
                if (!AfxGetActiveDoc())
                    return;
                ToolPaletteActions::EnterIntervalMode();
            }
            if (entry.setsCurrent)
                m_nCurrentToolCmd = entry.command;
            SwitchTool(entry.tool);
            // A negative setup leaves the input bar as it is; 0 is a real setup number.
            if (entry.inputSetup >= 0)
                SetupInputBar(entry.inputSetup);
            // A negative value keeps both highlights. Otherwise the palette's entry is reset to
            // -1, so that the palette and the frame's buttons do not both show a pressed tool.
            if (entry.pressed >= 0) {
                m_nPressedPaneTool = entry.pressed;
                ClearToolHighlight(2);
                update();
            }
            closePopups();
        });
    }
    m_commands->route(MaterialDisplayCommand, [this, closePopups](int command) {
        m_nCurrentToolCmd = command;
        CSketchloomDoc *document = AfxGetActiveDoc();
        // The flag flips between 0 and 1 only when a document and a tool view are active; the tool
        // switch below runs either way.
        if (document && AfxGetActiveToolView())
            document->Layer().SetShowMatTips(document->Layer().GetShowMatTips() ? 0 : 1);
        SwitchTool(MaterialTipsTool);
        SetupInputBar(13);
        update();
        closePopups();
        // update() merely queues the repaint, so a value set after it still reaches the painting.
        m_nPressedPaneTool = 0;
    });
    // The mark follows the active document's layer flag instead of m_nCurrentToolCmd, so it can
    // stay on while another tool is current.
    m_commands->update(MaterialDisplayCommand, [](int, CommandState &state) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        state.checked = document && document->Layer().GetShowMatTips();
    });
    m_commands->route(FillDeleteCommand, [this](int command) {
        m_nCurrentToolCmd = command;
        if (CSketchloomDoc *document = AfxGetActiveDoc()) {
            if (!document->SwitchToolView(QStringLiteral("CZqFillAreaDelView")))
                AfxShowMessageBox(QString(), QStringLiteral("pen failed"), MB_OK);
            SetupInputBar(13);
        }
        m_nPressedPaneTool = 12;
        ClearToolHighlight(2);
        update();
    });
    m_commands->route(FabricEditCommand, [this](int) { StartFabricEdit(); });
    // The corner dart pane over the free pen's own dart tool, once the pen has handed it a seam.
    m_commands->route(CornerDartCommand, [](int) {
        auto *pen = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
        if (!pen)
            return;
        // The pane works on the dart object inside the pen, not on a copy, so it must not be used
        // after that pen is gone.
        auto *pane = new CCornerDartPane(&pen->ConstructTool().CornerDart(), pen);
        // Closing the pane deletes it, which is why no pointer to it is kept here.
        pane->setAttribute(Qt::WA_DeleteOnClose);
        pane->setWindowFlag(Qt::Tool);
        pane->show();
    });
    m_commands->update(CornerDartCommand, [](int, CommandState &state) {
        auto *pen = qobject_cast<CZqFreePenView *>(AfxGetActiveToolView());
        // A seam of 0 or 1 points keeps the command disabled; 2 points enable it.
        state.enabled = pen && pen->ConstructTool().CornerDart().m_Seam.GetPtSize() > 1;
        state.reason = QStringLiteral("请先用智能笔选定缝线");
    });
    for (const ForwardedCommand &forward : ForwardedCommands) {
        m_commands->route(forward.command, [this, forward](int) {
            if (forward.setsCurrent)
                m_nCurrentToolCmd = forward.command;
            m_commands->execute(forward.target);
        });
    }

    std::vector<int> checked;
    for (const PaneToolCommand &entry : All())
        if (entry.setsCurrent)
            checked.push_back(entry.command);
    // 32944 and 32951 store themselves in RoutePaletteCommands, but their check marks are served
    // here.
    for (const int command : {FillDeleteCommand, FabricEditCommand, 32944, 32951})
        checked.push_back(command);
    for (const int command : checked) {
        m_commands->update(command, [this](int routed, CommandState &state) {
            state.checked = routed == m_nCurrentToolCmd;
            // Other commands keep the enabled state they came with. In NeedsCurves, 33150 and
            // 33152 depend on curves, but 33151 between them does not.
            if (NeedsCurves(routed))
                state.enabled = AfxCurveToolsAllowed();
        });
    }
}

void CMainFrame::StartFabricEdit()
{
    m_nCurrentToolCmd = PaneToolCommands::FabricEditCommand;
    if (m_wndWorkRoomBar)
        m_wndWorkRoomBar->workRoom().InitOnFirstShow();
    // These panes are hidden before the fabric library is shown and raised; a pane that is not
    // found is skipped.
    for (const int pane : {FramePanes::GraphicsLibraryPane, FramePanes::ReferenceLibraryPane, 1111115,
                           1111117, 1111112, 1111116, 1111118}) {
        if (QDockWidget *dock = m_panes.pane(pane))
            dock->hide();
    }
    if (QDockWidget *fabrics = m_panes.pane(FramePanes::FabricLibraryPane)) {
        fabrics->show();
        fabrics->raise();
    }
    if (m_wndDaoControlBar)
        m_wndDaoControlBar->panel().SelectButton(1);
    SwitchTool(FabricEditTool);
    // The cast must follow SwitchTool, because it needs the view that the switch made active. If
    // that is not a texture fill view, the edit mode is left unset and the rest still runs.
    if (auto *texture = qobject_cast<CZqTextureFillView *>(AfxGetActiveToolView()))
        texture->SetFabricEditMode(1);
    SetupInputBar(13);
    m_nPressedPaneTool = 13;
    ClearToolHighlight(2);
    m_wndTreeToolBar->palette()->ClosePopups();
    update();
}
