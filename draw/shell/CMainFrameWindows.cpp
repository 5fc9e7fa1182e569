// The main frame's windows: the drawings' tab groups and their menu, the window list, the
// customisation sheet, and the counters of size events and of repaints after a change of look.
#include "CMainFrame.h"

#include "CPreviewStripDlg.h"
#include "CWindowListDlg.h"
#include "FrameCommands.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/dialogs/panes/CPreviewBar.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>

#include <functional>

namespace {

// Numbers shared by the tab menus and the command table. Close and Save are the same 57602 and
// 57603 that RouteDocumentCommands routes, so choosing them from a tab runs the ordinary commands.
enum TabCommand : int
{
    CloseCommand = 57602,
    SaveCommand = 57603,
    NewVerticalGroup = 32852,
    NewHorizontalGroup = 32853,
    PreviousGroup = 32854,
    // Lies between the numbers of the two moves, so the group commands cannot be handled as one
    // unbroken range.
    CancelCommand = 32855,
    NextGroup = 32856,
};

void AddTabGroupEntries(QMenu &menu)
{
    SetCommandId(menu.addAction(QStringLiteral("New Horizontal Tab Group")), NewHorizontalGroup);
    SetCommandId(menu.addAction(QStringLiteral("New Vertical Tab Group")), NewVerticalGroup);
    SetCommandId(menu.addAction(QStringLiteral("Move to Next Tab Group")), NextGroup);
    SetCommandId(menu.addAction(QStringLiteral("Move to Previous Tab Group")), PreviousGroup);
}

void RegisterTabMenus()
{
    // The static's initialiser runs once, on the first call, so repeated right clicks do not
    // register the menus again. The builders capture nothing and can outlive this call.
    static const bool registered = [] {
        MenuResources::registerMenu(CMainFrame::TabMenu, [](QMenu &menu) {
            QMenu *tabs = menu.addMenu(QStringLiteral("MDI Tabs"));
            SetCommandId(tabs->addAction(QStringLiteral("Save")), SaveCommand);
            SetCommandId(tabs->addAction(QStringLiteral("Close")), CloseCommand);
            tabs->addSeparator();
            AddTabGroupEntries(*tabs);
        });
        MenuResources::registerMenu(CMainFrame::TabDropMenu, [](QMenu &menu) {
            QMenu *tabs = menu.addMenu(QStringLiteral("MDI Tabs"));
            AddTabGroupEntries(*tabs);
            tabs->addSeparator();
            SetCommandId(tabs->addAction(QStringLiteral("Cancel")), CancelCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

// Lists which entries of the registered menu apply. With allowed 10, that is 2 + 8, a plain menu
// gets 57603, 57602, 32853 and 32856; after a drop it gets 32853, 32856 and 32855. With 0 only
// Save and Close, or only Cancel, remain.
QList<int> CMainFrame::TabMenuCommands(unsigned allowed, bool drop)
{
    QList<int> commands;
    if (!drop)
        commands << SaveCommand << CloseCommand;
    // The bits come from AllowedTabGroups, which RouteWindowCommands tests with DrawingArea's
    // constants, so these numbers must agree with those.
    const std::pair<unsigned, int> groups[] = {
        {2, NewHorizontalGroup}, {1, NewVerticalGroup}, {8, NextGroup}, {4, PreviousGroup}};
    for (const auto &[bit, command] : groups)
        if (allowed & bit)
            commands << command;
    if (drop)
        commands << CancelCommand;
    return commands;
}

void CMainFrame::OnShowMDITabContextMenu(const QPoint &point, unsigned allowed, bool drop)
{
    // Has to precede the tracking, which finds the menus by their registered numbers.
    RegisterTabMenus();
    const int chosen =
        TrackLanguageMenuItems(drop ? TabDropMenu : TabMenu, 0, TabMenuCommands(allowed, drop), point, this);
    // A result of 0 and Cancel both leave the tabs as they are; anything else goes through the
    // command table.
    if (chosen != 0 && chosen != CancelCommand)
        m_commands->execute(chosen);
}

void CMainFrame::ShowWindowList()
{
    CWindowListDlg list(*m_mdiArea, this);
    list.exec();
}

// Ties the tab menu, the group moves and the window commands to the MDI area. The menu's contents
// and the enabled states both come from AllowedTabGroups, so the two agree on which moves are
// possible.
void CMainFrame::RouteWindowCommands()
{
    // The drawings stand in tab groups; a tab's menu acts on its drawing.
    connect(m_mdiArea, &DrawingArea::tabMenuRequested, this, [this](const QPoint &at, bool dropped) {
        OnShowMDITabContextMenu(at, AllowedTabGroups(), dropped);
    });
    // Command and orientation cross: New Vertical passes Qt::Horizontal and New Horizontal passes
    // Qt::Vertical. Matching them by word would exchange the two commands.
    const struct
    {
        int command;
        unsigned bit;
        std::function<bool()> move;
    } groupMoves[] = {
        {NewVerticalGroup, DrawingArea::NewVerticalGroup,
         [this] { return m_mdiArea->NewGroup(Qt::Horizontal); }},
        {NewHorizontalGroup, DrawingArea::NewHorizontalGroup,
         [this] { return m_mdiArea->NewGroup(Qt::Vertical); }},
        {PreviousGroup, DrawingArea::PreviousGroup, [this] { return m_mdiArea->MoveToGroup(-1); }},
        {NextGroup, DrawingArea::NextGroup, [this] { return m_mdiArea->MoveToGroup(1); }},
    };
    for (const auto &[command, bit, move] : groupMoves) {
        // The table is local, so move and bit are copied into the lambdas. Whether the move
        // succeeded is not used.
        m_commands->route(command, [move = move](int) { move(); });
        m_commands->update(command, [this, bit = bit](int, CommandState &state) {
            state.enabled = AllowedTabGroups() & bit;
        });
    }
    const auto whenDrawings = [this](int, CommandState &state) {
        state.enabled = !m_mdiArea->subWindowList().isEmpty();
    };
    // RouteDocumentCommands routes the same number to close the active subwindow; a change to one
    // belongs in the other as well.
    m_commands->route(CloseCommand, [this](int) { m_mdiArea->closeActiveSubWindow(); });
    m_commands->update(CloseCommand,
                       [this](int, CommandState &state) { state.enabled = m_mdiArea->activeSubWindow(); });
    m_commands->route(32823, [this](int) { ShowWindowList(); });
    m_commands->update(32823, whenDrawings);
    m_commands->route(32770, [this](int) { ShowRibbonCustomise(); });
}

// Holds the preview pane's width message back during the first resizes. Counting from 0, events 1
// to 3 send nothing to it, the fourth does and sets the counter to 5, and each later one sends
// again. The strip gets every size from the start.
void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    KeepPaletteClearOfRibbonSoon();
    // Stops at 5, so the counter cannot grow without end. It also counts while no preview bar
    // exists, so a bar created late may get its width at the next resize.
    if (m_nSizeEvents < 5)
        ++m_nSizeEvents;
    if (m_nSizeEvents >= 4 && m_wndPreviewBar) {
        m_nSizeEvents = 5;
        ControlNotifyEvent width(WM_PREVIEW_WIDTH, event->size().width(), event->size().height());
        // sendEvent delivers before it returns, which is why the event can live on the stack.
        QCoreApplication::sendEvent(&m_wndPreviewBar->previewPane(), &width);
    }
    if (m_wndPreviewStrip) {
        ControlNotifyEvent size(WM_STRIP_RESIZE, event->size().width(), event->size().height());
        QCoreApplication::sendEvent(m_wndPreviewStrip, &size);
    }
}

// Refreshes the preview over several repaints after a change of look. A count of 0 means idle, so
// the round must be started elsewhere with a positive value. Started at 1, four paints raise it to
// 5, each refreshing the preview; the last resets it and notes the look, which ends the round.
void CMainFrame::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (m_nLookAtRepaint == m_looks.current() || m_nLookRepaints <= 0)
        return;
    ++m_nLookRepaints;
    if (m_wndPreviewBar)
        m_wndPreviewBar->RefreshPreview(0xDDD4D0);
    if (m_nLookRepaints == 5) {
        m_nLookRepaints = 0;
        m_nLookAtRepaint = m_looks.current();
    }
}
