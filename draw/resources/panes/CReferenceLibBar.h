// The theme reference bar: a library pane carrying the theme reference panel (dialog 660).
#pragma once

#include "draw/dialogs/panes/CDockingPaneBar.h"

#include "CDaoReferenceDlg.h"

class CQoViewHost;
class PaneHost;

class CReferenceLibBar : public CDockingPaneBar
{
    Q_OBJECT

public:
    CReferenceLibBar(int controlId, const QString &caption, CQoViewHost &host, PaneHost &panes,
                     QWidget *parent = nullptr);

    CDaoReferenceDlg &referencePane() { return m_wndReference; }

private:
    CDaoReferenceDlg m_wndReference;
};
