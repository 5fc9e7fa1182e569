/*
 * Keeps the latest miniature under a mutex shared by Present, Presented and paintEvent; a picture
 * replaced before the next paint is never drawn.
 */
#include "CQoNavigatorWindow.h"

#include <QMetaObject>
#include <QPainter>

CQoNavigatorWindow::CQoNavigatorWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQoNavigatorWindow::Present(const QImage &picture)
{
    {
        QMutexLocker locker(&m_mutex);
        m_picture = picture.copy();
    }
    // Queued because a widget may only be updated from the GUI thread.
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

QImage CQoNavigatorWindow::Presented() const
{
    QMutexLocker locker(&m_mutex);
    return m_picture;
}

void CQoNavigatorWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QMutexLocker locker(&m_mutex);
    painter.drawImage(0, 0, m_picture);
}
