// The materials bar: the pane "配件库" of the main frame, carrying the materials panel
// (dialog 6), which fills it at every size and dock position.
#pragma once

#include "CZokPeiJianDlg.h"

#include "draw/dialogs/panes/CDockingPaneBar.h"

class CQoViewHost;
class PaneHost;

class CPeiJianBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CPeiJianBar(int controlId, const QString &caption, CQoViewHost &host, PaneHost &panes,
                QWidget *parent = nullptr);

    CZokPeiJianDlg &materialsPanel() { return m_wndPeiJian; }

private:
    CZokPeiJianDlg m_wndPeiJian;
};
