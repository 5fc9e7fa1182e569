// The colour-table bar: an information pane carrying the colour information panel (dialog
// 1733).
#pragma once

#include "CDockingPaneBar.h"

#include "draw/colours/CColorTableDlg.h"

class CColorTableBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CColorTableBar(int controlId, const QString &caption, QWidget *parent = nullptr);

    CColorTableDlg &colourPane() { return m_wndColorTable; }
    CColorTableDlg &panel() { return m_wndColorTable; }

private:
    CColorTableDlg m_wndColorTable;
};
