// The design resource library's docking bars of the main frame: the information panes with
// their panels, and the graphics library pane with
// the element room. Each holds its panel as a member, filling the bar.
#pragma once

#include "CFastenerInfoDlg.h"
#include "draw/dialogs/panes/CPanelBar.h"

#include "CElementRoomDlg.h"
#include "draw/resources/CFabricStatDlg.h"
#include "draw/resources/CGongYiStatisticsDlg.h"
#include "draw/resources/CLabelInfoDlg.h"
#include "draw/resources/CSizeTableInfoDlg.h"

using CFabricStatBar = CPanelBar<CFabricStatDlg>;
using CFastenerInfoBar = CPanelBar<CFastenerInfoDlg>;
using CProcessStatBar = CPanelBar<CGongYiStatisticsDlg>;
using CLabelInfoBar = CPanelBar<CLabelInfoDlg>;
using CSpecInfoBar = CPanelBar<CSpecInfoDlg>;
using CElementRoomBar = CPanelBar<CElementRoomDlg>;
