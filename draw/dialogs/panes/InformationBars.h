// The design resource library's docking bars of the main frame: the five information panes
// with their panels, and the graphics library pane with the element room. Each holds its
// panel as a member, filling the bar.
#pragma once

#include "CPanelBar.h"

#include "draw/resources/CElementRoomDlg.h"
#include "draw/resources/CFabricStatDlg.h"
#include "draw/resources/CFastenerInfoDlg.h"
#include "draw/resources/CGongYiStatisticsDlg.h"
#include "draw/resources/CLabelInfoDlg.h"
#include "draw/resources/CSizeTableInfoDlg.h"

class CFabricStatBar : public CPanelBar<CFabricStatDlg>
{
public:
    using CPanelBar::CPanelBar;
};

class CFastenerInfoBar : public CPanelBar<CFastenerInfoDlg>
{
public:
    using CPanelBar::CPanelBar;
};

class CProcessStatBar : public CPanelBar<CGongYiStatisticsDlg>
{
public:
    using CPanelBar::CPanelBar;
};

class CSpecInfoBar : public CPanelBar<CSpecInfoDlg>
{
public:
    using CPanelBar::CPanelBar;
};

class CLabelInfoBar : public CPanelBar<CLabelInfoDlg>
{
public:
    using CPanelBar::CPanelBar;
};

class CElementRoomBar : public CPanelBar<CElementRoomDlg>
{
public:
    using CPanelBar::CPanelBar;
};
