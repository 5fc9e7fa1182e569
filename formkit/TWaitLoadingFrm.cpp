#include "TWaitLoadingFrm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TWaitLoadingFrm::TWaitLoadingFrm()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      m_picture(QImage(QStringLiteral(":/MYICON/LOADING")).convertToFormat(QImage::Format_ARGB32))
{
    setObjectName(QStringLiteral("TWaitLoadingFrm"));
    setWindowTitle(QStringLiteral("Loading"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(m_picture.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void TWaitLoadingFrm::showNow()
{
    show();
    repaint();
}

void TWaitLoadingFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}
