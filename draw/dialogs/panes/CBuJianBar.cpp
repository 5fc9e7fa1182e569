#include "CBuJianBar.h"

CBuJianBar::CBuJianBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndBuJian.Create();
    SetPane(&m_wndBuJian);
}
