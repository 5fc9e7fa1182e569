#include "CPeiJianBar.h"

CPeiJianBar::CPeiJianBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndPeiJian.Create();
    SetPane(&m_wndPeiJian);
}
