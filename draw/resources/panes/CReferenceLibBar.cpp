#include "CReferenceLibBar.h"

CReferenceLibBar::CReferenceLibBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndReference.Create();
    SetPane(&m_wndReference);
}
