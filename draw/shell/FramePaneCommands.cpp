// The frame's pane groups and display commands: the table panes the strip toggles, the
// navigation window, outlines only, the aid lines, the figure pen, effect matching and the
// walk through the drawings' windows.
#include "CMainFrame.h"

#include "CNavigationViewDlg.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "DocumentDialogs.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "PaletteEntries.h"

#include "draw/dialogs/panes/CDockingPaneBar.h"
#include "draw/resources/InformationPanel.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/MaterialTipWindows.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/family/CZqElementRoomView.h"
#include "draw/views/family/CZqTuXingPenView.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAbstractButton>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The information panes and the file panel: one of them shows at a time.
constexpr std::initializer_list<int> kTablePaneSet = {143, 141, 142, 144, 145, 140, FramePanes::FilePanelBar};
// The information panel commands 61853-61858 and their panes: fabric, fastener, colour,
// pattern, size and label tables.
constexpr int FirstPanelCommand = 61853;
constexpr int kPanelPanes[] = {140, 141, 142, 143, 144, 145};
constexpr int FirstLabelCommand = 33037;
constexpr int LineLabelCommand = 33038;
constexpr int LastLabelCommand = 33041;
// A table pane's width the first time it shows.
constexpr int kTablePaneWidth = 221;

// The information panel a pane bar carries; none for a plain pane.
InformationPanel *PanelOf(QDockWidget *pane)
{
    auto *bar = qobject_cast<CDockingPaneBar *>(pane);
    return bar ? dynamic_cast<InformationPanel *>(bar->pane()) : nullptr;
}

int TablePaneOfGroup(int group)
{
    switch (group) {
    case 0:
        return FramePanes::FilePanelBar;
    case 1:
        return 140;
    case 2:
        return 144;
    case 3:
        return 145;
    default:
        return 0;
    }
}

} // namespace

void CMainFrame::CheckStatusElement(int element, bool checked)
{
    if (auto *button =
            qobject_cast<QAbstractButton *>(m_wndStatusBar ? m_wndStatusBar->FindElement(element) : nullptr))
        button->setChecked(checked);
}

void CMainFrame::PlaceActiveTipWindows()
{
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (CQoBaseView *view = viewHost().ActiveToolView(); document && view)
        PlaceMaterialTipWindows(&document->Layer(), view, nullptr);
}

void CMainFrame::ShowTablePanes(int group)
{
    const int paneId = TablePaneOfGroup(group);
    if (QDockWidget *pane = paneId ? m_panes.pane(paneId) : nullptr) {
        // An information pane coming into view reloads on its own (RefreshInformationPanesWhenShown).
        if (group == 0 && m_app.m_pDocumentDialogs)
            m_app.m_pDocumentDialogs->RefreshFilePanel();
        else if (InformationPanel *panel = PanelOf(pane); panel && pane->isVisible())
            panel->Refresh();
        if (m_panes.ToggleAmong(paneId, kTablePaneSet) && group > 0)
            TakeWidthOnce(pane, paneId, kTablePaneWidth);
    }
    PlaceActiveTipWindows();
}

void CMainFrame::RefreshInformationPanes()
{
    for (const int paneId : kPanelPanes)
        if (QDockWidget *pane = m_panes.pane(paneId); pane && pane->isVisible())
            if (InformationPanel *panel = PanelOf(pane))
                panel->Refresh();
}

void CMainFrame::CancelOpenToolEdit()
{
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView()))
        view->CancelOpenEdit();
}

void CMainFrame::ApplyInformationPanels()
{
    for (const int element : {61853, 61854, 61855, 61857, 61858})
        CheckStatusElement(element, m_informationPanels[size_t(element - FirstPanelCommand)]);
    // The pattern table comes last: its ribbon check box shows it like the others.
    for (const int index : {0, 5, 4, 2, 1, 3}) {
        QDockWidget *pane = m_panes.pane(kPanelPanes[index]);
        if (!pane)
            continue;
        InformationPanel *panel = PanelOf(pane);
        if (!m_informationPanels[size_t(index)]) {
            if (panel)
                panel->ClosePanel();
            pane->hide();
            continue;
        }
        CancelOpenToolEdit();
        // A pane that comes into view reloads on its own (RefreshInformationPanesWhenShown); one in view
        // reloads here.
        const bool inView = pane->isVisible();
        pane->show();
        pane->raise();
        if (panel && inView)
            panel->Refresh();
        m_wndTreeToolBar->hide();
        m_wndTreeToolBar->palette()->ClosePopups();
        m_bInputBarShown = 0;
        m_inputBar->hide();
    }
}

void CMainFrame::RefreshInformationPanesWhenShown()
{
    // However a pane comes into view (its command, its check box, the pane menu), it shows the
    // active drawing's content.
    for (const int id : kPanelPanes) {
        QDockWidget *pane = m_panes.pane(id);
        if (!pane)
            continue;
        connect(pane, &QDockWidget::visibilityChanged, this, [pane](bool visible) {
            if (InformationPanel *panel = PanelOf(pane); panel && visible)
                panel->Refresh();
        });
    }
}

void CMainFrame::OnInformationPanelCancelled(size_t panel)
{
    m_informationPanels[panel] = !m_informationPanels[panel];
    CheckStatusElement(FirstPanelCommand + int(panel), false);
    if (QDockWidget *pane = m_panes.pane(kPanelPanes[panel]))
        pane->hide();
}

void CMainFrame::OnColourTableCancelled()
{
    constexpr size_t ColourTablePanel = 2;
    OnInformationPanelCancelled(ColourTablePanel);
    if (m_wndTreeToolBar) {
        m_wndTreeToolBar->show();
        m_wndTreeToolBar->raise();
    }
    if (CSketchloomDoc *document = AfxGetActiveDoc())
        document->Layer().OnClsState(0);
}

void CMainFrame::RoutePaneCommands()
{
    RefreshInformationPanesWhenShown();
    m_commands->routeRange(FirstPanelCommand, FirstPanelCommand + 5, [this](int command) {
        const size_t chosen = size_t(command - FirstPanelCommand);
        // A pane the user closed on its own title bar counts as off, so the next press shows it.
        const QDockWidget *pane = m_panes.pane(kPanelPanes[chosen]);
        if (pane && !pane->isVisible())
            m_informationPanels[chosen] = 0;
        for (size_t panel = 0; panel < m_informationPanels.size(); ++panel)
            m_informationPanels[panel] = panel == chosen ? !m_informationPanels[panel] : 0;
        ApplyInformationPanels();
    });
    // The ribbon's check boxes show which pane is open.
    m_commands->updateRange(
        FirstPanelCommand, FirstPanelCommand + 5, [this](int command, CommandState &state) {
            const QDockWidget *pane = m_panes.pane(kPanelPanes[command - FirstPanelCommand]);
            state.checked = pane && pane->isVisible();
        });
    m_commands->route(32916, [this](int) {
        const bool shown = CQoBaseView::GetNavigatorShown();
        if (m_pNavigationDlg)
            m_pNavigationDlg->setVisible(!shown);
        CQoBaseView::SetNavigatorShown(!shown);
    });
    m_commands->update(32916, [](int, CommandState &state) {
        state.checked = CQoBaseView::GetNavigatorShown();
        state.enabled = AfxCurveToolsAllowed();
    });
    m_commands->route(32917, [this](int) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        CQoBaseView *view = viewHost().ActiveToolView();
        if (!document || !view)
            return;
        document->Layer().SetFrameDisplay(!document->Layer().GetFrameDisplay());
        view->RefreshView();
        view->InvalidateRect(false);
    });
    m_commands->update(32917, [](int, CommandState &state) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        state.checked = document && document->Layer().GetFrameDisplay();
        state.enabled = AfxCurveToolsAllowed();
    });
    m_commands->route(33013, [this](int) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!document)
            return;
        StartFreePen();
        document->Layer().DelAuxiliaryLine();
        if (CQoBaseView *view = viewHost().ActiveToolView()) {
            view->RefreshView();
            view->InvalidateRect(false);
        }
        document->Layer().DaoSaveTempFile();
    });
    m_commands->route(33027, [this](int) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        if (!document)
            return;
        if (!document->SwitchToolView(QStringLiteral("CZqTuXingPenView")))
            AfxShowMessageBox(QString(), QStringLiteral("pen failed"), MB_OK);
        if (auto *pen = qobject_cast<CZqTuXingPenView *>(AfxGetActiveToolView()))
            pen->SetGraphicPenMode();
        viewHost().CloseTextInputWindow();
    });
    // The label tool group: each runs its palette tool and presses its pane-tool value.
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        for (const int command : entry.commands) {
            if (command < FirstLabelCommand || command > LastLabelCommand)
                continue;
            const int value = command - FirstLabelCommand + 1;
            m_commands->route(command, [this, &entry, value](int chosen) {
                if (chosen == LineLabelCommand)
                    m_nCurrentToolCmd = chosen;
                m_wndTreeToolBar->palette()->actions().Run(entry);
                m_nPressedPaneTool = value;
            });
            m_commands->update(
                command,
                [this, value](int chosen, CommandState &state) {
                    state.checked = chosen == LineLabelCommand ? m_nCurrentToolCmd == chosen
                                                               : m_nPressedPaneTool == value;
                },
                command != LineLabelCommand);
        }
    }
    m_commands->route(32994, [this](int command) {
        m_nCurrentToolCmd = command;
        if (CSketchloomDoc *document = AfxGetActiveDoc()) {
            if (!document->SwitchToolView(QStringLiteral("CZqElementRoomView")))
                AfxShowMessageBox(QString(), QStringLiteral("pen failed"), MB_OK);
            // The element room edits the placed pictures, every frame shown, its save mode off.
            if (auto *room = qobject_cast<CZqElementRoomView *>(AfxGetActiveToolView())) {
                room->SetSaveMode(0);
                room->ShowAllElementFrames();
                room->update();
            }
            SetupInputBar(13);
        }
        m_nPressedPaneTool = 14;
        ClearToolHighlight(2);
    });
    m_commands->update(
        32994, [this](int command, CommandState &state) { state.checked = m_nCurrentToolCmd == command; });
    m_commands->route(33219, [this](int) { OnEffectMatching(); });
    m_commands->update(33219, [this](int command, CommandState &state) {
        CSketchloomDoc *document = AfxGetActiveDoc();
        state.checked = m_nCurrentToolCmd == command;
        state.enabled = document && document->m_nDocType == 1;
        state.reason = QStringLiteral("请先打开产品款式图");
    });
    m_commands->route(32987, [this](int) {
        const QList<QMdiSubWindow *> children = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        QMdiSubWindow *first = m_mdiArea->activeSubWindow();
        if (!first)
            return;
        QMdiSubWindow *child = first;
        do {
            AfxShowMessageBox(QString(), child->windowTitle(), MB_OK);
            m_mdiArea->activateNextSubWindow();
            child = m_mdiArea->activeSubWindow();
        } while (child && child != first && children.contains(child));
    });
}
