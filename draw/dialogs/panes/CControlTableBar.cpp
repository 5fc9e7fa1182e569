#include "CControlTableBar.h"

CControlTableBar::CControlTableBar(PaneHost &host, QWidget *parent)
    : CCaptionBar(BarId, 0, Width, parent), m_wndTablePane(host)
{
    setWindowTitle(QStringLiteral("表格切换"));
    m_wndTablePane.Create();
    SetPane(&m_wndTablePane);
}
