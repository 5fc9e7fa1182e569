#pragma once

#include "OutsideProgramCommands.h"

#include <QObject>

class TDetailFrm;

// Connects the marker item N6 of the file list's menu, btn_Print, N_Output, btn_Teaching,
// btn_QQ and dxBarLargeButton5 of the data browser to the outside programs' commands.
class DetailFrmOutsidePrograms final : public QObject
{
    Q_OBJECT
public:
    DetailFrmOutsidePrograms(TDetailFrm &window, TDataModule2 &data, OutsideProgramCommands::Context context);

    OutsideProgramCommands &commands() { return m_commands; }
    // Popup_Main opens: N6 gets its caption and marker extension from the current file.
    void PrepareMarkerItem();
    void MarkerFromSelectedFiles();

private:
    TDetailFrm &m_window;
    OutsideProgramCommands m_commands;
};
