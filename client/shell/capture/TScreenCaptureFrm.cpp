#include "TScreenCaptureFrm.h"

#include "ScreenGrab.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TScreenCaptureFrm::TScreenCaptureFrm(const QImage &screen, const QRect &geometry, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_screen(screen)
{
    setObjectName(QStringLiteral("ScreenCaptureFrm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setGeometry(geometry);
}

QRect TScreenCaptureFrm::selection() const
{
    return ScreenGrab::selection(m_left, m_top, m_right, m_bottom);
}

void TScreenCaptureFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    QCursor::setPos(mapToGlobal(QPoint(0, 0)));
}

void TScreenCaptureFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_screen);
    if (m_firstCornerSet) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawRect(QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)).normalized());
    }
    if (m_lastPointer.x() >= 0) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        painter.drawLine(m_lastPointer.x(), 0, m_lastPointer.x(), height());
        painter.drawLine(0, m_lastPointer.y(), width(), m_lastPointer.y());
    }
}

void TScreenCaptureFrm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    if (!m_firstCornerSet) {
        const QPoint point = event->position().toPoint();
        m_firstCornerSet = true;
        m_left = m_right = point.x();
        m_top = m_bottom = point.y();
        update();
    } else {
        m_secondClick = true;
    }
}

void TScreenCaptureFrm::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        m_right = point.x();
        m_bottom = point.y();
    }
    m_lastPointer = point;
    update();
}

void TScreenCaptureFrm::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_secondClick)
        return;
    m_dragging = false;
    accept();
}

void TScreenCaptureFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
}
