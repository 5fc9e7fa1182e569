#pragma once

#include "PatternFileCommands.h"

#include <QObject>

class TDetailFrm;

// Connects the sheet delete of btn_Del (sheet list) and "忽略红灯状态" of the file and sheet
// menus to the pattern-file commands, with the window's refresh and return to the row.
class DetailFrmPatternFileCommands final : public QObject
{
    Q_OBJECT
public:
    DetailFrmPatternFileCommands(TDetailFrm &window, TDataModule2 &data);

    PatternFileCommands &commands() { return m_commands; }

private:
    TDetailFrm &m_window;
    PatternFileCommands m_commands;
};
