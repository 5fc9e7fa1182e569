#include "CColorTableBar.h"

CColorTableBar::CColorTableBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndColorTable.Create();
    SetPane(&m_wndColorTable);
}
