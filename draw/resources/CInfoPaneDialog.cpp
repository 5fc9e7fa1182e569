#include "CInfoPaneDialog.h"

#include "InformationPaneContext.h"

#include "draw/dialogs/ControlId.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>

CInfoPaneDialog::CInfoPaneDialog(int templateId, QWidget *parent) : CResizableDialog(templateId, parent) {}

CZqLayer *CInfoPaneDialog::ActiveLayer() const
{
    return m_context ? m_context->ActiveLayer() : nullptr;
}

QWidget *CInfoPaneDialog::HostBar() const
{
    for (QWidget *above = parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<QDockWidget *>(above))
            return above;
    return parentWidget();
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
    QWidget *bar = HostBar();
    if (!bar || (change < 0 && bar->width() <= NarrowestToNarrow))
        return;
    SetBarWidth(bar->width() + change);
}

void CInfoPaneDialog::SetBarWidth(int width)
{
    QWidget *bar = HostBar();
    if (!bar)
        return;
    auto *dock = qobject_cast<QDockWidget *>(bar);
    auto *frame = dock ? qobject_cast<QMainWindow *>(dock->parentWidget()) : nullptr;
    if (frame && !dock->isFloating()) {
        frame->resizeDocks({dock}, {width}, Qt::Horizontal);
        dock->show();
    } else {
        bar->resize(width, bar->height());
    }
    update();
    bar->update();
    if (m_context)
        m_context->RefreshActiveToolView();
}

QLabel *CInfoPaneDialog::MakeWidthHint()
{
    auto *hint = new QLabel(QStringLiteral("在这个区域点击左键或右键改变窗体大小"), this);
    SetControlId(hint, 1341);
    hint->setAlignment(Qt::AlignCenter);
    return hint;
}
