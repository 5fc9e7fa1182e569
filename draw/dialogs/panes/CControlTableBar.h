// The table switch strip (caption bar 147): an upright strip 23 pixels wide carrying the tab
// pane CControlTableDlg.
#pragma once

#include "CCaptionBar.h"
#include "CControlTableDlg.h"

class CControlTableBar : public CCaptionBar
{
    Q_OBJECT

public:
    static constexpr int BarId = 147;
    static constexpr int Width = 23;

    explicit CControlTableBar(PaneHost &host, QWidget *parent = nullptr);

    CControlTableDlg &tablePane() { return m_wndTablePane; }

private:
    CControlTableDlg m_wndTablePane;
};
