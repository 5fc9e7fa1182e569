#include "TransientForFrame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <vector>

TransientForFrame::TransientForFrame(QWidget &frame) : QObject(&frame), m_frame(&frame)
{
    qApp->installEventFilter(this);
}

bool TransientForFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_frame)
        return false;
    if (event->type() == QEvent::Expose && watched == m_frame->windowHandle()) {
        FrameExposed();
        return false;
    }
    if (event->type() == QEvent::WindowActivate && watched == m_frame) {
        RaiseItsWindows(*m_frame);
        return false;
    }
    if (event->type() != QEvent::Show)
        return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (!window || !window->isWindow())
        return false;
    if (window == m_frame) {
        // Its window exists now: the filter hears when the window manager first shows it.
        if (QWindow *frame = m_frame->windowHandle())
            frame->installEventFilter(this);
        return false;
    }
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

void TransientForFrame::FrameExposed()
{
    QWindow *frame = m_frame->windowHandle();
    if (m_frameCameUp || !frame->isExposed())
        return;
    m_frameCameUp = true;
    // A window shown before the window manager took the frame on named an owner that the
    // manager did not know, and the manager keeps it out of the frame's stacking for as long
    // as it is shown; shown again, it stays above the frame. A window that shows another with
    // it (the palette its shadow) shows it again itself.
    std::vector<QPointer<QWidget>> early;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QWindow *handle = window->windowHandle();
        // A modal dialog is left alone: hidden, it would end as cancelled.
        if (handle && handle != frame && window->isVisible() && !window->isModal() &&
            handle->transientParent() == frame)
            early.emplace_back(window);
    }
    for (const QPointer<QWidget> &window : early)
        if (window)
            window->hide();
    for (const QPointer<QWidget> &window : early)
        if (window && !window->isVisible())
            window->show();
}

void TransientForFrame::RaiseWithItsWindows(QWidget &frame)
{
    frame.raise();
    RaiseItsWindows(frame);
}

void TransientForFrame::RaiseItsWindows(const QWidget &frame)
{
    const QWindow *owner = frame.windowHandle();
    if (!owner)
        return;
    std::vector<QWidget *> throughs, windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QWindow *handle = window->windowHandle();
        if (window == &frame || !handle || !window->isVisible() || handle->transientParent() != owner)
            continue;
        (window->windowFlags().testFlag(Qt::WindowTransparentForInput) ? throughs : windows)
            .push_back(window);
    }
    for (QWidget *window : throughs)
        window->raise();
    for (QWidget *window : windows)
        window->raise();
}
