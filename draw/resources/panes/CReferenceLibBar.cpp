#include "CReferenceLibBar.h"

CReferenceLibBar::CReferenceLibBar(int controlId, const QString &caption, CQoViewHost &host, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_wndReference(host)
{
    m_wndReference.Create();
    SetPane(&m_wndReference);
}
