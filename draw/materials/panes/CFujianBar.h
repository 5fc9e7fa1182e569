// The accessory bar: the pane "部件库" (1111116) of the main frame, carrying the accessory
// parts panel (dialog 441), which fills it at every size and dock position.
#pragma once

#include "CFujianDlg.h"

#include "draw/dialogs/panes/CDockingPaneBar.h"

class CQoViewHost;

class CFujianBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CFujianBar(int controlId, const QString &caption, CQoViewHost &host, QWidget *parent = nullptr);

    CFujianDlg &accessoryPanel() { return m_wndFujian; }

private:
    CFujianDlg m_wndFujian;
};
