#include "DetailFrmPatternFileCommands.h"

#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "InformationPrompt.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDetailFrm.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

QString currentKey(const ClientDataSet &list)
{
    return list.recNo() >= 0 ? list.field(u"MID"_s).toText() : QString();
}

} // namespace

DetailFrmPatternFileCommands::DetailFrmPatternFileCommands(TDetailFrm &window, TDataModule2 &data)
    : QObject(&window), m_window(window), m_commands(data, window.Ary_Txt)
{
    m_commands.confirm = [](const QString &question) { return Neighbours().askYesCancel(question); };
    m_commands.confirmChange = [](const QString &question) {
        return ShowInformationPrompt(question, 2, u"忽略红灯同步状态"_s, 0);
    };
    m_commands.tasksChanged = [this] {
        if (QWidget *owner = m_window.parentWidget())
            SendClientMessage(owner, WM_TASKS_CHANGED);
    };
    const DetailFrmControls &c = window.controls();
    const auto run = [](auto command) { return [command] { RunUserOperation(command); }; };
    connect(c.btn_Del, &QToolButton::clicked, this, run([this] {
                if (m_window.currentFunction() != 2)
                    return;
                m_commands.DeleteSheet(currentKey(m_window.Qry_Template()));
                SendClientMessage(&m_window, WM_BROWSER_REFRESH);
            }));
    if (QAction *file = c.Popup_Main->findChild<QAction *>(u"N_IgnoreRedState"_s))
        connect(file, &QAction::triggered, this, run([this] {
                    ClientDataSet &files = m_window.ADOQuery3();
                    const QString key = currentKey(files);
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
