#include "CControlTableBar.h"

CControlTableBar::CControlTableBar(QWidget *parent) : CDockingPaneBar(BarId, QString(), parent)
{
    auto *noTitle = new QWidget(this);
    noTitle->setFixedHeight(0);
    setTitleBarWidget(noTitle);
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    contentArea()->setFixedWidth(Width);
    m_wndTablePane.Create();
    SetPane(&m_wndTablePane);
}
