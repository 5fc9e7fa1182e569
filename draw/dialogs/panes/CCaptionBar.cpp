#include "CCaptionBar.h"

namespace {

// The dock takes its title's height from the title widget's size hint, which is -1 for a
// plain widget without a layout.
class NoTitle : public QWidget
{
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {0, 0}; }
};

} // namespace

CCaptionBar::CCaptionBar(int controlId, int height, int width, QWidget *parent)
    : CDockingPaneBar(controlId, QString(), parent)
{
    setTitleBarWidget(new NoTitle(this));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    if (width > 0)
        contentArea()->setFixedWidth(width);
    else
        contentArea()->setFixedHeight(height);
}
