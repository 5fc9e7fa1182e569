// The resource library pane (1111118, "资源库"): a docking bar carrying the resource bank panel.
#pragma once

#include "CDbResourceDlg.h"

#include "draw/dialogs/panes/CPanelBar.h"

class CDbResourceBar : public CPanelBar<CDbResourceDlg>
{
public:
    CDbResourceBar(int controlId, const QString &caption, CQoViewHost &host, PaneHost &panes,
                   QWidget *parent = nullptr)
        : CPanelBar(host, panes, controlId, caption, parent)
    {
    }
};
