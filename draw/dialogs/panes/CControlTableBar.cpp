#include "CControlTableBar.h"

CControlTableBar::CControlTableBar(QWidget *parent) : CCaptionBar(BarId, 0, Width, parent)
{
    m_wndTablePane.Create();
    SetPane(&m_wndTablePane);
}
