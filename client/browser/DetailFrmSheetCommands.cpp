/*
 * Connects three items of the sheet list's menu to the sheet command and supplies the callbacks
 * through which it refreshes the browser, returns to a row and reports changed tasks. Each click
 * reads the current sheet afresh and runs the command inside RunUserOperation.
 */
#include "DetailFrmSheetCommands.h"

#include "UserAccountStore.h"

#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TDetailFrm.h"
#include "UploadedFileSave.h"
#include "platform/CodePage.h"

#include <QAction>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

DetailFrmSheetCommands::DetailFrmSheetCommands(TDetailFrm &window, TDataModule2 &data)
    : QObject(&window), m_window(window), m_notifier(data.ADOConnection1(), CodePage::system()),
      m_context(data, window.Ary_Txt), m_command(m_context)
{
    m_context.refreshList = [this] { SendClientMessage(&m_window, WM_BROWSER_REFRESH); };
    // Reloads the sheets first and then finds the row by its key, since its position may have
    // changed.
    m_context.returnToRow = [this](const QString &key) {
        ClientDataSet &sheets = m_window.Qry_Template();
        sheets.requery();
        m_window.LocateFileRow(sheets, key);
    };
    m_context.tasksChanged = [this] {
        if (QWidget *owner = m_window.parentWidget())
            SendClientMessage(owner, WM_TASKS_CHANGED);
    };
    // The notice carries the default branch code in the place where the row commands pass a
    // message key, and the kind "Task" instead of "Notice".
    m_command.sendTaskNotice = [this](const QString &receiver) {
        m_notifier.NotifyPeer(QString::fromLatin1(UserAccountStore::DefaultBranchCode), receiver, u"Task"_s);
    };
    // Evaluated at the click, not when connecting, and empty without a current row. The slots hold
    // it by copy because this local variable ends with the constructor.
    const auto current = [this](const char *field) {
        const ClientDataSet &sheets = m_window.Qry_Template();
        return sheets.recNo() >= 0 ? sheets.field(QString::fromLatin1(field)).toText() : QString();
    };
    QMenu *menu = window.controls().Popup_Template;
    if (QAction *order = menu->findChild<QAction *>(u"N_TemplateOrder"_s))
        connect(order, &QAction::triggered, this, [this, order, current] {
            RunUserOperation(
                [&] { m_command.N_TemplateOrderClick(current("MID"), order->text(), order->toolTip()); });
        });
    if (QAction *notice = menu->findChild<QAction *>(u"N68"_s))
        connect(notice, &QAction::triggered, this, [this, notice, current] {
            RunUserOperation([&] { m_command.N68Click(current("MID"), notice->text(), notice->toolTip()); });
        });
    if (QAction *owner = menu->findChild<QAction *>(u"N_ModifyMaker"_s))
        connect(owner, &QAction::triggered, this, [this, current] {
            RunUserOperation([&] { m_command.N_ModifyMakerClick(current("MID"), current("cAuditMan")); });
        });
}
