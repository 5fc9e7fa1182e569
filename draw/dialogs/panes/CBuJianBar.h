// The colour library bar (pane 1111115 "颜色库"): carries the colour-plate pane (dialog 432),
// which fills it at every size and dock position.
#pragma once

#include "CDockingPaneBar.h"

#include "draw/colours/CBuJianDlg.h"

class CBuJianBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CBuJianBar(int controlId, const QString &caption, QWidget *parent = nullptr);

    CBuJianDlg &platePane() { return m_wndBuJian; }

private:
    CBuJianDlg m_wndBuJian;
};
