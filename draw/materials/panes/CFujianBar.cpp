/*
 * Creates the member panel first, then sets it as the bar's pane.
 */
#include "CFujianBar.h"

CFujianBar::CFujianBar(int controlId, const QString &caption, CQoViewHost &host, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_wndFujian(host)
{
    m_wndFujian.Create();
    SetPane(&m_wndFujian);
}
