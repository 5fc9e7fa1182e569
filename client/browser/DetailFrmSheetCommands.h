#pragma once

#include "PeerNotifier.h"
#include "RowCommandContext.h"
#include "SheetScheduleCommand.h"

#include <QObject>

class TDataModule2;
class TDetailFrm;

// The sheet list's assignment commands (N_TemplateOrder, N68, N_ModifyMaker) on the current
// sheet, answered with the window's refresh and return to the row.
class DetailFrmSheetCommands final : public QObject
{
    Q_OBJECT
public:
    DetailFrmSheetCommands(TDetailFrm &window, TDataModule2 &data);

private:
    TDetailFrm &m_window;
    PeerNotifier m_notifier;
    RowCommandContext m_context;
    SheetScheduleCommand m_command;
};
