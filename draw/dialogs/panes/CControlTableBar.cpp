#include "CControlTableBar.h"

namespace {

// The dock takes its title's height from the title widget's size hint, which is -1 for a
// plain widget without a layout.
class NoTitleBar : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {0, 0}; }
};

} // namespace

CControlTableBar::CControlTableBar(QWidget *parent) : CDockingPaneBar(BarId, QString(), parent)
{
    setTitleBarWidget(new NoTitleBar(this));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    contentArea()->setFixedWidth(Width);
    m_wndTablePane.Create();
    SetPane(&m_wndTablePane);
}
