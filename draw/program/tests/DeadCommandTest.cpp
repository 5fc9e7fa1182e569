// No dead commands: every command a user reaches in the main frame (PressableCommands: the
// ribbon with its check boxes and menus, the classic menus, the backstage, the status bar, the
// view's context menu, the frame's keys) and every cell of the tool palette either does
// something a user or the program can tell, or is disabled by the update pass. The commands
// whose work is still a seam are disabled and listed in FrameSeams.
#include "PressableCommands.h"
#include "ProgramFrame.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CRibbonStatusBar.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/CSketchloomView.h"
#include "draw/shell/CToolTreeDlg.h"
#include "draw/shell/CTreeToolBar.h"
#include "draw/shell/CTreeToolMiniFrame.h"
#include "draw/shell/FrameCommands.h"
#include "draw/shell/FrameSeams.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/shell/PaletteEntries.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/tools/lines/LinePropertySettings.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ViewRegistry.h"
#include "guikit/CMsgWnd.h"
#include "guikit/RibbonBar.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

// Modal dialogs and popup menus that a command opens are recorded and closed at once, as a
// user would cancel them.
class DeadCommandCanceller
{
public:
    // A modal dialog runs its own event loop inside the command that opened it, and this timer
    // keeps firing there. Without it the walk would wait at the first dialog for a user. The timer
    // is a member, so polling ends with the object.
    DeadCommandCanceller()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // Each tick handles at most one popup and one dialog; nested ones are reached on later
            // ticks.
            if (QWidget *popup = QApplication::activePopupWidget()) {
                m_seen << QStringLiteral("menu %1").arg(QLatin1String(popup->metaObject()->className()));
                popup->close();
            }
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                m_seen << QStringLiteral("dialog %1 %2")
                              .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle());
                dialog->reject();
            }
        });
        m_poll.start(15);
    }
    // The list only grows, so a caller compares its size before and after a command.
    const QStringList &seen() const { return m_seen; }

private:
    QStringList m_seen;
    QTimer m_poll;
};

// Joins the visibility and text of every descendant widget into one string for comparison. Only
// labels and line edits supply text; the others still count through their visibility.
QString DeadCommandWidgetTexts(const QWidget *root)
{
    QStringList texts;
    for (const QWidget *child : root->findChildren<QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(child))
            text = edit->text();
        texts << QStringLiteral("%1:%2").arg(child->isVisible()).arg(text);
    }
    return texts.join(QLatin1Char('|'));
}

// Describes the folder by path, size and modification time, without reading contents. A file
// written again with the same size still shows through its time.
QString DeadCommandFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QStringLiteral("%1 %2 %3")
                     .arg(it.filePath())
                     .arg(it.fileInfo().size())
                     .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, so unsorted entries could make an unchanged folder look
    // changed.
    files.sort();
    return files.join(QLatin1Char('|'));
}

// What a user sees of the frame and what the program keeps: the tool, the views, the
// windows, panes, command states, bars, the drawing and the files.
QStringList DeadCommandObserve(CMainFrame &frame, const QString &folder)
{
    // Two calls with nothing done in between must give equal lists. A fact that changes by itself
    // would make a dead command look alive, so add only values that stay put while the program is
    // idle.
    QStringList facts;
    facts << QStringLiteral("tool command %1, pane tool %2, palette %3, stretch %4")
                 .arg(frame.m_nCurrentToolCmd)
                 .arg(frame.m_nPressedPaneTool)
                 .arg(frame.treeToolBar()->palette()->currentEntry())
                 .arg(frame.m_nStretchInput);
    QWidget *view = AfxGetActiveToolView();
    // The address is included so that a new view of the same class counts as a change.
    facts << QStringLiteral("view %1 %2").arg(ViewRegistry::ClassName(view)).arg(quintptr(view));
    if (auto *base = qobject_cast<CQoBaseView *>(view)) {
        facts << QStringLiteral("zoom %1 %2 %3 %4")
                     .arg(base->GetViewportExt().width())
                     .arg(base->GetViewportExt().height())
                     .arg(base->GetViewportOrg().x())
                     .arg(base->GetViewportOrg().y());
    }
    facts << QStringLiteral("documents %1").arg(theApp.m_openDocuments.size());
    if (CSketchloomDoc *document = AfxGetActiveDoc()) {
        // The hash of the drawing's serialised bytes reveals an edit that leaves the title, flags
        // and operation type as they were.
        facts << QStringLiteral("drawing %1 %2 %3 %4 %5")
                     .arg(document->GetTitle())
                     .arg(document->IsModified())
                     .arg(document->m_bPageFrame)
                     .arg(document->Layer().GetOpType())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(document->Layer().ToQodBytes(), QCryptographicHash::Md5)
                             .toHex()));
    }
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Menus and tooltips are left out because they come and go without being a command's
        // lasting result. The tooltip class is private to Qt, hence the test by name.
        if (window->isVisible() && !qobject_cast<QMenu *>(window) && !window->inherits("QTipLabel"))
            facts << QStringLiteral("window %1 %2")
                         .arg(QLatin1String(window->metaObject()->className()), window->windowTitle());
    }
    for (const QDockWidget *dock : frame.findChildren<QDockWidget *>())
        facts << QStringLiteral("pane %1 %2").arg(dock->windowTitle()).arg(dock->isVisible());
    // Enabled and checked states are brought up to date by this pass, so it must run before they
    // are read.
    frame.commands().runUpdatePass();
    for (const int command : frame.commands().commands()) {
        const QAction *action = frame.commands().find(command);
        facts << QStringLiteral("command %1 %2 %3 %4")
                     .arg(command)
                     .arg(action->isEnabled())
                     .arg(action->isChecked())
                     .arg(action->text());
    }
    facts << QStringLiteral("status %1").arg(DeadCommandWidgetTexts(frame.statusBarElements()));
    facts << QStringLiteral("input bar %1 %2")
                 .arg(frame.inputBar()->isVisible())
                 .arg(DeadCommandWidgetTexts(frame.inputBar()));
    facts << QStringLiteral("frame %1 %2 %3")
                 .arg(frame.isVisible())
                 .arg(frame.windowState().toInt())
                 .arg(frame.looks().current());
    facts << QStringLiteral("line tools %1 %2")
                 .arg(theApp.m_toolSettings.Get<LinePropertySettings>().decorationMode)
                 .arg(int(theApp.m_toolSettings.Get<LinePropertySettings>().kind ==
                          LinePropertySettings::Cut));
    facts << QStringLiteral("files %1").arg(DeadCommandFiles(folder));
    // The address tells a new popup from the old one even when both carry the same message.
    facts << QStringLiteral("popup %1 %2")
                 .arg(quintptr(theApp.m_pPopupWnd.get()))
                 .arg(theApp.m_pPopupWnd ? theApp.m_pPopupWnd->message() : QString());
    return facts;
}

// The commands of the list that are enabled after the update pass and change nothing.
QList<int> DeadCommandsAmong(ProgramFrame &shown, const std::set<int> &commands, int *disabled)
{
    // Runs each command between two observations. The counter behind the disabled pointer is only
    // added to, so the caller must set it to zero first.
    QList<int> dead;
    MessageBoxRecorder boxes;
    DeadCommandCanceller canceller;
    for (const int command : commands) {
        // Done before every command, so that one command's effects are not counted for or against
        // the next.
        shown.Baseline();
        // Being disabled is an accepted outcome: the command is counted, not run and not reported.
        if (!shown.state(command).enabled) {
            ++*disabled;
            continue;
        }
        const QStringList before = DeadCommandObserve(*shown.frame, shown.program.path());
        const int boxesBefore = boxes.boxes().size();
        const int dialogsBefore = canceller.seen().size();
        const bool routed = shown.run(command);
        // Lets effects that a command posted to the event loop arrive before the second
        // observation.
        QApplication::processEvents();
        // A dialog that was cancelled or a recorded message box may leave the frame exactly as it
        // was, so its appearance alone counts as doing something.
        const bool answered = boxes.boxes().size() != boxesBefore || canceller.seen().size() != dialogsBefore;
        // A command without a route is dead whatever else happened. For an answered one the second
        // observation, which hashes the drawing and lists the files, is skipped.
        if (!routed || (!answered && DeadCommandObserve(*shown.frame, shown.program.path()) == before))
            dead << command;
    }
    return dead;
}

// The palette's cells that a click leaves without an observable change.
QStringList DeadPaletteCells(ProgramFrame &shown)
{
    QStringList dead;
    MessageBoxRecorder boxes;
    DeadCommandCanceller canceller;
    CToolTreeDlg &palette = *shown.frame->treeToolBar()->palette();
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        shown.Baseline();
        const QStringList before = DeadCommandObserve(*shown.frame, shown.program.path());
        const int boxesBefore = boxes.boxes().size();
        const int dialogsBefore = canceller.seen().size();
        // The click goes through the palette's own mouse handling, so a cell whose rectangle and
        // hit test disagree is found too. Unlike commands, cells have no disabled case: each must
        // show an effect.
        QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, palette.CellRect(entry).center());
        QApplication::processEvents();
        const bool answered = boxes.boxes().size() != boxesBefore || canceller.seen().size() != dialogsBefore;
        if (!answered && DeadCommandObserve(*shown.frame, shown.program.path()) == before)
            dead << QString::fromUtf8(entry.label);
    }
    return dead;
}

} // namespace

TEST(DeadCommands, EveryEnabledCommandOfTheFrameDoesSomething)
{
    ProgramFrame shown;
    // Both conditions stop the test here, since the walk needs a loaded frame and an open
    // document.
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(shown.document);
    std::set<int> commands = PressableCommands(*shown.frame);
    // Leaving the program ends the walk; it is tried last.
    commands.erase(57665);
    int disabled = 0;
    const QList<int> dead = DeadCommandsAmong(shown, commands, &disabled);
    QStringList named;
    for (const int command : dead)
        named << QString::number(command);
    EXPECT_TRUE(dead.isEmpty()) << "enabled and doing nothing: " << named.join(u' ').toStdString();
    int seams = 0;
    for (const int command : FrameSeams::Commands()) {
        // Only seams that a user can reach in this frame are checked; others in the list are
        // passed over.
        if (commands.count(command)) {
            ++seams;
            EXPECT_FALSE(shown.state(command).enabled) << command << " is a seam";
        }
    }
    // The counts are printed for the reader and not checked, so adding commands does not break the
    // test.
    std::cout << "commands walked: " << commands.size() << ", disabled: " << disabled
              << ", seam commands: " << seams << std::endl;
}

TEST(DeadCommands, EveryCellOfTheToolPaletteDoesSomething)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(shown.document);
    EXPECT_EQ(DeadPaletteCells(shown), QStringList());
}

// The walk finds a command that a button shows and whose route was unhooked.
TEST(DeadCommands, AnUnhookedCommandIsFound)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(shown.document);
    // The empty handler stands in for the real one, so the command can still be dispatched but has
    // no effect; the comparison of observations has to catch it.
    shown.frame->commands().route(32901, [](int) {});
    int disabled = 0;
    // 32904 keeps its route and serves as the control: a walk that called everything dead would
    // fail here as well.
    EXPECT_EQ(DeadCommandsAmong(shown, {32901, 32904}, &disabled), QList<int>{32901});
    // Zero shows that both commands were really run, not skipped as disabled.
    EXPECT_EQ(disabled, 0);
}
