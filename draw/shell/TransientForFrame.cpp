#include "TransientForFrame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

TransientForFrame::TransientForFrame(QWidget &frame) : QObject(&frame), m_frame(&frame)
{
    qApp->installEventFilter(this);
}

bool TransientForFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !m_frame)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || window == m_frame || !window->isWindow())
        return false;
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        break;
    default: // popups, tool tips and the like place themselves
        return false;
    }
    QWindow *handle = window->windowHandle();
    QWindow *frame = m_frame->windowHandle();
    if (!handle || !frame || handle == frame)
        return false;
    const QWindow *owner = handle->transientParent();
    if (!owner || !owner->isVisible())
        handle->setTransientParent(frame);
    return false;
}
