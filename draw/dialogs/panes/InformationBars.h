// The design resource library's docking bars of the main frame: four of the information panes
// with their panels (the size table's is among the resource panes' bars), and the graphics library pane with
// the element room. Each holds its panel as a member, filling the bar.
#pragma once

#include "CPanelBar.h"

#include "draw/resources/CElementRoomDlg.h"
#include "draw/resources/CFabricStatDlg.h"
#include "draw/resources/CFastenerInfoDlg.h"
#include "draw/resources/CGongYiStatisticsDlg.h"
#include "draw/resources/CLabelInfoDlg.h"

using CFabricStatBar = CPanelBar<CFabricStatDlg>;
using CFastenerInfoBar = CPanelBar<CFastenerInfoDlg>;
using CProcessStatBar = CPanelBar<CGongYiStatisticsDlg>;
using CLabelInfoBar = CPanelBar<CLabelInfoDlg>;
using CElementRoomBar = CPanelBar<CElementRoomDlg>;
