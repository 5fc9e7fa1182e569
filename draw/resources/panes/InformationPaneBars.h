// The docking bars of the main frame whose information panels live among the resource panes.
#pragma once

#include "CSizeTableInfoDlg.h"

#include "draw/dialogs/panes/CPanelBar.h"

using CSpecInfoBar = CPanelBar<CSpecInfoDlg>;
