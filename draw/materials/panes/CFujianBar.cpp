#include "CFujianBar.h"

CFujianBar::CFujianBar(int controlId, const QString &caption, QWidget *parent)
    : CDockingPaneBar(controlId, caption, parent)
{
    m_wndFujian.Create();
    SetPane(&m_wndFujian);
}
