#include "CPeiJianBar.h"

CPeiJianBar::CPeiJianBar(int controlId, const QString &caption, CQoViewHost &host, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent), m_wndPeiJian(host)
{
    m_wndPeiJian.Create();
    SetPane(&m_wndPeiJian);
}
