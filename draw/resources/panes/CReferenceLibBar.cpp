#include "CReferenceLibBar.h"

CReferenceLibBar::CReferenceLibBar(int controlId, const QString &caption, CQoViewHost &host, PaneHost &panes,
                                   QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_wndReference(host, panes)
{
    m_wndReference.Create();
    SetPane(&m_wndReference);
}
