#include "CControlTableBar.h"

CControlTableBar::CControlTableBar(QWidget *parent) : CCaptionBar(BarId, 0, Width, parent)
{
    setWindowTitle(QStringLiteral("表格切换"));
    m_wndTablePane.Create();
    SetPane(&m_wndTablePane);
}
