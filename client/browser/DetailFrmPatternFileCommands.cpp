/*
 * Connects the browser's buttons and menu items for sheets, pattern files and new files to two
 * command objects, and gives these the callbacks they need for questions, task updates and the
 * current task. Several buttons are shared between functions, so their slots first check
 * currentFunction and leave the other cases to other handlers. After a command, the code here
 * brings the window up to date: by a refresh message, by a requery that returns to the row, or by
 * selecting the style again.
 */
#include "DetailFrmPatternFileCommands.h"

#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "FourGridPage.h"
#include "InformationPrompt.h"
#include "NeighbourWindows.h"
#include "SheetRecordEdits.h"
#include "SilentStop.h"
#include "TDetailFrm.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Empty without a current row, so the commands below can be called with an empty key.
QString currentKey(const ClientDataSet &list)
{
    return list.recNo() >= 0 ? list.field(u"MID"_s).toText() : QString();
}

} // namespace

DetailFrmPatternFileCommands::DetailFrmPatternFileCommands(TDetailFrm &window, TDataModule2 &data)
    : QObject(&window), m_window(window), m_commands(data, window.Ary_Txt)
{
    m_commands.confirm = [](const QString &question) { return Neighbours().askYesCancel(question); };
    m_commands.confirmPrompt = [](const QString &question, const QString &title) {
        return ShowInformationPrompt(question, 2, title, 0);
    };
    // The message goes to the window's parent, not to the browser itself; without a parent it is
    // dropped.
    m_commands.tasksChanged = [this] {
        if (QWidget *owner = m_window.parentWidget())
            SendClientMessage(owner, WM_TASKS_CHANGED);
    };
    m_newFiles.setCurrentTask = [this](const std::optional<WorkTask> &task) {
        m_window.context().setCurrentTask(task);
    };
    const DetailFrmControls &c = window.controls();
    const auto run = [](auto command) { return [command] { RunUserOperation(command); }; };
    // In the four-grid function the button opens BarPop_Edit, whose items edit.
    connect(c.btn_Edit, &QToolButton::clicked, this, run([this] {
                if (m_window.currentFunction() != 3)
                    EditCurrent();
            }));
    // A new drawing without sheet: btn_New in the sheet function and LBtn_Template.
    connect(c.btn_New, &QToolButton::clicked, this, run([this] {
                if (m_window.currentFunction() == 2)
                    m_newFiles.NewDrawingClick();
            }));
    connect(window.fourGrid().LBtn_Template, &QToolButton::clicked, this,
            run([this] { m_newFiles.NewDrawingClick(); }));
    // The item's tool tip, not its caption, tells the command which type of file to create. The
    // items under N10 work the same way.
    connect(c.BarPop_New_CAD, &QMenu::triggered, this, [this](QAction *item) {
        RunUserOperation([this, item] { m_newFiles.NewFileOfType(item->toolTip()); });
    });
    if (QAction *sheetFiles = c.Popup_Template->findChild<QAction *>(u"N10"_s))
        if (QMenu *kinds = sheetFiles->menu())
            connect(kinds, &QMenu::triggered, this, [this](QAction *item) {
                RunUserOperation([this, item] {
                    m_newFiles.NewPatternFileForSheet(m_window.Qry_Template(), item->toolTip());
                });
            });
    // Deletes in function 2 only. In function 1 the same button is served by DetailFrmRowCommands,
    // and the four-grid function has its own delete items in BarPop_Del.
    connect(c.btn_Del, &QToolButton::clicked, this, run([this] {
                if (m_window.currentFunction() != 2)
                    return;
                m_commands.DeleteSheet(currentKey(m_window.Qry_Template()));
                SendClientMessage(&m_window, WM_BROWSER_REFRESH);
            }));
    if (QAction *file = c.Popup_Main->findChild<QAction *>(u"N_IgnoreRedState"_s))
        connect(file, &QAction::triggered, this, run([this] {
                    ClientDataSet &files = m_window.ADOQuery3();
                    // The key is read before the requery, which reloads the rows; afterwards it is
                    // the means to find the same row again. If the command returns false, the list
                    // stays as it is.
                    const QString key = currentKey(files);
                    // The second argument tells the lists apart: false for a file, true in the
                    // sheet menu's handler below.
                    if (m_commands.IgnoreRedState(key, false)) {
                        files.requery();
                        m_window.LocateFileRow(files, key);
                    }
                }));
    if (QAction *sheet = c.Popup_Template->findChild<QAction *>(u"N32"_s))
        connect(sheet, &QAction::triggered, this, run([this] {
                    ClientDataSet &sheets = m_window.Qry_Template();
                    const QString key = currentKey(sheets);
                    if (m_commands.IgnoreRedState(key, true)) {
                        sheets.requery();
                        m_window.LocateFileRow(sheets, key);
                    }
                }));
}

// Both sheet cases refresh the window after the editor returns, whether or not anything was
// changed. A file is merely opened, without a refresh.
void DetailFrmPatternFileCommands::EditCurrent()
{
    switch (m_window.currentFunction()) {
    case 1:
        m_window.OpenSelectedFile();
        break;
    case 2:
        EditTemplateSheet(m_window.Qry_Template());
        m_window.btn_RefreshClick();
        break;
    case 3:
        EditTemplateSheet(m_window.fourGrid().Qry_2());
        m_window.btn_RefreshClick();
        break;
    default:
        break;
    }
}

// The result is kept outside the operation so that it can be examined after RunUserOperation
// returns. Only a finished paste refreshes the window and then selects the new sheet's style node,
// in that order, so that the selection is made in the refreshed window.
bool DetailFrmPatternFileCommands::PasteSheet(const QString &copiedKey)
{
    PatternFileCommands::PastedSheet pasted;
    RunUserOperation([&] { pasted = m_commands.PasteSheet(copiedKey); });
    if (pasted.outcome == PatternFileCommands::Paste::Done) {
        m_window.btn_RefreshClick();
        m_window.fourGrid().SelectStyleNode(pasted.styleType, pasted.styleSeries, 2, pasted.styleNo);
    }
    return pasted.outcome != PatternFileCommands::Paste::SourceGone;
}

bool DetailFrmPatternFileCommands::PastePatternFile(const QString &copiedKey, const QString &hint)
{
    // Starting with Cancelled covers an operation that ends before it assigns a result: nothing is
    // reloaded and the method returns true, so the menu keeps its copy source.
    PatternFileCommands::Paste outcome = PatternFileCommands::Paste::Cancelled;
    RunUserOperation([&] { outcome = m_commands.PastePatternFile(copiedKey, hint); });
    if (outcome == PatternFileCommands::Paste::Done)
        m_window.fourGrid().RerunStyleSelection();
    return outcome != PatternFileCommands::Paste::SourceGone;
}
