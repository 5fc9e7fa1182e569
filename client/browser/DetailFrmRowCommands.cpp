/*
 * Turns clicks on the bar and its drop-downs into row commands on the file list or the sheet list.
 * The constructor fills one shared context with callbacks for refreshing, returning to a row and
 * sending messages; each method then reads the keys and fields of the current or selected rows and
 * starts a short-lived command object on that context. The commands report back through the
 * callbacks, so they need not know the window. The current function decides which list is read and
 * which field names apply.
 */
#include "DetailFrmRowCommands.h"

#include "AuditLockCommand.h"
#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "FileDeleteCommand.h"
#include "FileRenameCommand.h"
#include "NeighbourWindows.h"
#include "SampleStateCommand.h"
#include "SilentStop.h"
#include "SortAndBackupCommand.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"
#include "platform/CodePage.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Gives an empty text when the list has no current row, so the methods below need no check of
// their own before they read a field.
QString fieldText(const ClientDataSet &list, const QString &field)
{
    return list.recNo() >= 0 ? list.field(field).toText() : QString();
}

// The drop-down items of "样品凭证" that set a sample state, with their tags.
const std::pair<const char *, int> SampleStateItems[] = {
    {"dxBarLargeButton1", 0}, {"dxBarLargeButton3", 1}, {"dxBarLargeButton2", 2}};

} // namespace

// The members build on each other: m_messages is given m_notifier, so the notifier has to stay
// declared before it in the class.
DetailFrmRowCommands::DetailFrmRowCommands(TDetailFrm &window, TDataModule2 &data)
    : QObject(&window), m_window(window), m_notifier(data.ADOConnection1(), CodePage::system()),
      m_messages(data, m_notifier, data.options().programFolder), m_context(data, window.Ary_Txt)
{
    m_messages.messagesChanged = [this] { SendClientMessage(&m_window, WM_MESSAGES_CHANGED); };
    m_context.refreshList = [this] {
        SendClientMessage(&m_window, WM_BROWSER_REFRESH);
        ClientDataSet &files = m_window.ADOQuery3();
        // Announces the current row again although its number may be the same as before, so that
        // whatever follows the file list also takes up the row's new contents. This concerns the
        // file list even when the sheet list is shown.
        emit files.currentChanged(files.recNo());
    };
    m_context.returnToRow = [this](const QString &key) { returnToRow(key); };
    m_context.tasksChanged = [this] {
        if (QWidget *owner = m_window.parentWidget())
            SendClientMessage(owner, WM_TASKS_CHANGED);
    };
    // Takes over the callback set on m_messages above, so that assignment has to come first.
    m_context.messagesChanged = m_messages.messagesChanged;
    m_context.resetQuickButtonsFor = [](const QString &key) { Neighbours().resetQuickButtonsFor(key); };
    m_context.postOperationMessage = [this](const QString &key, const QString &side, const QString &type,
                                            const QString &receiver, const QString &operation) {
        m_messages.PostOperationMessage(key, side, type, receiver, operation);
    };
    m_context.notifyPeer = [this](const QString &messageKey, const QString &receiver) {
        m_notifier.NotifyPeer(messageKey, receiver, u"Notice"_s);
    };

    const DetailFrmControls &c = window.controls();
    const auto run = [](auto command) { return [command] { RunUserOperation(command); }; };
    // The sheet function's delete hangs on the same button in DetailFrmPatternFileCommands; the
    // check for function 1 keeps one click from running both.
    connect(c.btn_Del, &QToolButton::clicked, this, run([this] {
                if (m_window.currentFunction() == 1)
                    DeleteSelectedFiles();
            }));
    connect(c.btn_Audit, &QToolButton::clicked, this, run([this] { SetAuditLock(); }));
    if (QAction *rename = c.dxBarSubItem2Menu->findChild<QAction *>(u"dxBarBtn_ReName"_s))
        connect(rename, &QAction::triggered, this, run([this] { RenameCurrentFile(); }));
    // The tag is copied into each slot, since the loop's own variables are gone when the item is
    // clicked. The numbers in the names are not the tags: dxBarLargeButton3 calls
    // SetSampleState(1) and dxBarLargeButton2 calls SetSampleState(2).
    for (const auto &[name, tag] : SampleStateItems)
        if (QAction *item = c.BarPop_State->findChild<QAction *>(QLatin1String(name)))
            connect(item, &QAction::triggered, this, run([this, tag = tag] { SetSampleState(tag); }));
    if (QAction *exception = c.BarPop_State->findChild<QAction *>(u"dxBarLargeButton4"_s))
        connect(exception, &QAction::triggered, this, run([this] { RecordTemplateException(); }));
    connect(c.btn_Sort, &QToolButton::clicked, this, run([this] { SortAndBackupCurrentFile(); }));
}

// The sheet list belongs to function 2; every other function gets the file list.
ClientDataSet &DetailFrmRowCommands::listOfFunction() const
{
    return m_window.currentFunction() == 2 ? m_window.Qry_Template() : m_window.ADOQuery3();
}

// Reloads the list of the function current at the time of the call, then looks the row up by its
// key, because a row number may point to another record after the requery.
void DetailFrmRowCommands::returnToRow(const QString &key)
{
    ClientDataSet &list = listOfFunction();
    list.requery();
    m_window.LocateFileRow(list, key);
}

void DetailFrmRowCommands::DeleteSelectedFiles()
{
    ClientDataSet &files = m_window.ADOQuery3();
    if (files.isEmpty())
        return;
    // Keys and names are gathered before the command starts, because its callbacks can reload the
    // list and row numbers would then no longer fit.
    QList<FileDeleteCommand::SelectedFile> selected;
    for (const int row : m_window.controls().cxGrid1->selectedRows())
        selected << FileDeleteCommand::SelectedFile{
            files.value(row, files.fieldIndex(u"MID"_s)).toString(),
            files.value(row, files.fieldIndex(u"cFileName"_s)).toString()};
    FileDeleteCommand(m_context).DeleteSelectedFiles(selected);
}

void DetailFrmRowCommands::RenameCurrentFile()
{
    const ClientDataSet &files = m_window.ADOQuery3();
    FileRenameCommand(m_context).Rename(fieldText(files, u"MID"_s), fieldText(files, u"cFileName"_s),
                                        fieldText(files, u"cFileExt"_s));
}

void DetailFrmRowCommands::SetAuditLock()
{
    const int function = m_window.currentFunction();
    if (function != 1 && function != 2)
        return;
    // The button's caption decides the direction: the command gets true if it equals text 86,
    // otherwise false. The caption must therefore match the current row's state when the button is
    // clicked.
    const QString caption = m_window.controls().btn_Audit->text();
    AuditLockCommand(m_context).SetAuditLock(
        function == 1 ? AuditLockCommand::Side::File : AuditLockCommand::Side::Sheet,
        fieldText(listOfFunction(), u"MID"_s), caption == SysMgr().Text(86), caption);
}

// The two lists spell the number's field differently: function 1 reads cTempletNo, the sheet list
// cTempleteNo. File type and LID are read for files alone and stay empty for a sheet.
void DetailFrmRowCommands::SetSampleState(int tag)
{
    const ClientDataSet &list = listOfFunction();
    const bool files = m_window.currentFunction() == 1;
    SampleStateCommand(m_context).SetSampleState(
        m_window.currentFunction(),
        {fieldText(list, u"MID"_s), files ? fieldText(list, u"cFileType_"_s) : QString(),
         files ? fieldText(list, u"LID"_s) : QString(),
         fieldText(list, files ? u"cTempletNo"_s : u"cTempleteNo"_s)},
        tag);
}

// Takes the file list's current row whatever the function is.
void DetailFrmRowCommands::SortAndBackupCurrentFile()
{
    SortAndBackupCommand(m_context).Run(fieldText(m_window.ADOQuery3(), u"MID"_s), &m_window);
}

void DetailFrmRowCommands::RecordTemplateException()
{
    const ClientDataSet &list = listOfFunction();
    const bool files = m_window.currentFunction() == 1;
    // Unlike SetSampleState, this leaves the file type empty for files too.
    SampleStateCommand(m_context).RecordTemplateException(
        m_window.currentFunction(),
        {fieldText(list, u"MID"_s), QString(), files ? fieldText(list, u"LID"_s) : QString(),
         fieldText(list, files ? u"cTempletNo"_s : u"cTempleteNo"_s)});
}
