/*
 * Creates the panel, built with the view and pane hosts, then sets it as pane.
 */
#include "CPeiJianBar.h"

CPeiJianBar::CPeiJianBar(int controlId, const QString &caption, CQoViewHost &host, PaneHost &panes,
                         QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_wndPeiJian(host, panes)
{
    m_wndPeiJian.Create();
    SetPane(&m_wndPeiJian);
}
