// The table switch strip (caption bar 147): a dock 23 pixels wide, without title or dock
// features, carrying the tab pane CControlTableDlg.
#pragma once

#include "CControlTableDlg.h"
#include "CDockingPaneBar.h"

class CControlTableBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    static constexpr int BarId = 147;
    static constexpr int Width = 23;

    explicit CControlTableBar(QWidget *parent = nullptr);

    CControlTableDlg &tablePane() { return m_wndTablePane; }

private:
    CControlTableDlg m_wndTablePane;
};
