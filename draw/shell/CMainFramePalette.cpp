// The frame's tool palette: its floating bar, the commands that run its entries' actions,
// and the highlight that the palette and the frame's own tool buttons share.
#include "CMainFrame.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CTreeToolMiniFrame.h"
#include "DrawingArea.h"
#include "FervoLaunch.h"
#include "FrameCommands.h"
#include "FrameSeams.h"
#include "GlobalHelpers.h"
#include "PaletteEntries.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/family/CZhiNengInPutDlg.h"

#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/Shell.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int AllOverCopyCommand = 33095;
constexpr int AllOverFillCommand = 33042;

} // namespace

void CMainFrame::CreateToolPalette()
{
    m_wndTreeToolBar = new CTreeToolBar;
    m_wndTreeToolBar->setWindowTitle(QStringLiteral("Stylewise"));
    m_pTreeToolFrame = new CTreeToolMiniFrame(*m_wndTreeToolBar, this);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    m_pTreeToolFrame->move(CTreeToolMiniFrame::FloatingPosition(m_app.m_settings.TreeToolLeftPos,
                                                                m_app.m_settings.TreeToolTopPos, screenSize));
    connect(m_pTreeToolFrame, &CTreeToolMiniFrame::movedByHand, this, [this] {
        m_bPaletteAtDrawingsCorner = false;
        m_mdiArea->setContentsMargins(0, 0, 0, 0);
        KeepFitClearOfPalette();
    });
    m_mdiArea->installEventFilter(this);
    m_pTreeToolFrame->installEventFilter(this);
}

void CMainFrame::StorePalettePlace()
{
    // A place the frame chose (over the ribbon or off the screen as stored) is chosen again at
    // the next start; a place the user gave is kept as the floating window's top left.
    if (!m_pTreeToolFrame || m_bPaletteAtDrawingsCorner)
        return;
    m_app.m_settings.TreeToolLeftPos = m_pTreeToolFrame->x();
    m_app.m_settings.TreeToolTopPos = m_pTreeToolFrame->y();
}

void CMainFrame::RoutePaletteCommands()
{
    // The ribbon's tool block records the command that chose the tool; of the tool menu's
    // commands only these two do.
    const auto recordsTool = [](int command) {
        return command >= FirstRibbonToolCommand || command == 32944 || command == 32951;
    };
    for (const auto *table : {&PaletteEntries::All(), &PaletteEntries::CommandActions()}) {
        for (const PaletteEntry &entry : *table) {
            for (const int command : entry.commands) {
                if (command == 0)
                    break;
                m_commands->route(command, [this, &entry, recordsTool](int chosen) {
                    if (recordsTool(chosen))
                        m_nCurrentToolCmd = chosen;
                    m_wndTreeToolBar->palette()->actions().Run(entry);
                });
            }
        }
    }
    // The command menu's entries whose tools are not part of this program only record
    // themselves as the current tool command (FrameSeams keeps them disabled); "满地复制" then
    // runs the all-over fill.
    for (const auto &[first, last] : FrameSeams::RecordOnlyRanges())
        m_commands->routeRange(first, last, [this](int command) { m_nCurrentToolCmd = command; });
    m_commands->route(AllOverCopyCommand, [this](int command) {
        m_nCurrentToolCmd = command;
        m_commands->execute(AllOverFillCommand);
    });
    // The ribbon's tool block shows the current tool command checked; the tools that work on
    // curves wait for an active drawing to hold one.
    m_commands->updateRange(FirstRibbonToolCommand, LastRibbonToolCommand,
                            [this](int command, CommandState &state) {
                                if (!HasToolCheckMark(command))
                                    return;
                                state.checked = command == m_nCurrentToolCmd;
                                if (NeedsCurves(command))
                                    state.enabled = AfxCurveToolsAllowed();
                            });
}

bool CMainFrame::HasToolCheckMark(int command)
{
    return command != 33074 && command != 33081 && command != 33131 && (command <= 33177 || command == 33181);
}

bool CMainFrame::NeedsCurves(int command)
{
    return command == 33135 || command == 33138 || (command >= 33144 && command <= 33150) ||
           (command >= 33152 && command <= 33158);
}

void CMainFrame::ClearToolHighlight(int what)
{
    if (what == 1) {
        m_nPressedPaneTool = -1;
        update();
    } else if (what == 2) {
        SetToolTreeItem(-1);
    }
}

void CMainFrame::SetToolTreeItem(int item)
{
    if (m_wndTreeToolBar)
        m_wndTreeToolBar->palette()->setCurrentEntry(item);
}

void CMainFrame::StartFervo(const QString &form, int formNumber)
{
    emit fervoRequested(form, formNumber);
    const QString program = m_app.m_strFervoPath;
    const CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("当前文档为空"), MB_OK);
        return;
    }
    if (program.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("fervo路径为空,请在[系统设置]里面设置!"), MB_OK);
        return;
    }
    // The frame makes way for the ERP client only when it starts.
    hide();
    m_inputBar->hide();
    const QString block = m_app.ReportSecrets().deposit({m_app.m_strDBPassword, QString()});
    Shell::startProgram(program,
                        FervoLaunch::Arguments(qint64(handle()), form,
                                               FervoLaunch::RecordValue(*document, formNumber), block));
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_pTreeToolFrame && !m_pTreeToolFrame->isVisible() && !m_wndTreeToolBar->isHidden())
        m_pTreeToolFrame->show();
    KeepPaletteClearOfRibbonSoon();
}

void CMainFrame::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    KeepPaletteClearOfRibbonSoon();
}

void CMainFrame::KeepPaletteClearOfRibbonSoon()
{
    // Once the frame's layout has placed the ribbon and the drawing area.
    QTimer::singleShot(0, this, [this] { KeepPaletteClearOfRibbon(); });
}

void CMainFrame::KeepPaletteClearOfRibbon()
{
    if (!m_pTreeToolFrame || !m_ribbonRow || !isVisible() || m_pTreeToolFrame->isMoving())
        return;
    const QScreen *screen = m_pTreeToolFrame->screen();
    if (!screen)
        return;
    const QRect ribbon(m_ribbonRow->mapToGlobal(QPoint(0, 0)), m_ribbonRow->size());
    // The drawing area with its tab rows, whose place moves as panes come and go beside it.
    const QRect drawingArea(m_mdiArea->mapToGlobal(QPoint(0, 0)), m_mdiArea->size());
    const QPoint given = m_pTreeToolFrame->pos();
    const QSize size = m_pTreeToolFrame->size();
    const QRect available = screen->availableGeometry();
    // Once put at the drawings' corner, the palette follows it until the user moves it by hand.
    const QPoint place = m_bPaletteAtDrawingsCorner
                             ? CTreeToolMiniFrame::DrawingsCorner(size, available, ribbon, drawingArea)
                             : CTreeToolMiniFrame::ClearOfRibbon(given, size, available, ribbon, drawingArea);
    if (place != given)
        m_bPaletteAtDrawingsCorner = true;
    m_pTreeToolFrame->move(place);
    // There it stands in a column of its own left of the drawings, so it covers neither their
    // tab rows nor their work; a palette the user placed floats over them. A hidden palette
    // (an information panel hides it) leaves its column to the drawings.
    const int column = m_bPaletteAtDrawingsCorner && m_pTreeToolFrame->isVisible() ? size.width() : 0;
    if (m_mdiArea->contentsMargins().left() != column)
        m_mdiArea->setContentsMargins(column, 0, 0, 0);
    KeepFitClearOfPalette();
}

void CMainFrame::KeepFitClearOfPalette()
{
    // A drawing still shown as fitted fits again around the palette's new place.
    if (auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView()))
        view->KeepFit();
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The drawing area and the first tab group's drawings move and resize, the palette's
    // floating frame shows and hides: the only objects the frame watches.
    const bool palette = watched == m_pTreeToolFrame;
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    const bool shown = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (palette ? shown : moved)
        KeepPaletteClearOfRibbonSoon();
    return QMainWindow::eventFilter(watched, event);
}
