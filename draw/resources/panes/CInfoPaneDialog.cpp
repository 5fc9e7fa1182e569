#include "CInfoPaneDialog.h"

#include "ActiveToolViewRefresh.h"

#include "draw/dialogs/panes/PaneHost.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>

CInfoPaneDialog::CInfoPaneDialog(int templateId, QWidget *parent) : CResizableDialog(templateId, parent) {}

PaneHost &CInfoPaneDialog::Host()
{
    return PaneHost::Current();
}

QDockWidget *CInfoPaneDialog::HostBar() const
{
    for (QWidget *above = parentWidget(); above; above = above->parentWidget())
        if (auto *bar = qobject_cast<QDockWidget *>(above))
            return bar;
    return nullptr;
}

void CInfoPaneDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        ChangeBarWidth(WidthStep);
    else if (event->button() == Qt::RightButton)
        ChangeBarWidth(-WidthStep);
    CResizableDialog::mouseReleaseEvent(event);
}

void CInfoPaneDialog::ChangeBarWidth(int change)
{
    QDockWidget *bar = HostBar();
    if (!bar || (change < 0 && bar->width() <= NarrowestToNarrow))
        return;
    const int width = bar->width() + change;
    auto *frame = qobject_cast<QMainWindow *>(bar->parentWidget());
    if (frame && !bar->isFloating())
        frame->resizeDocks({bar}, {width}, Qt::Horizontal);
    else
        bar->resize(width, bar->height());
    bar->show();
    update();
    bar->update();
    RefreshActiveToolView(Host());
}
