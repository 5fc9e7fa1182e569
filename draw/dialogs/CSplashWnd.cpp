#include "CSplashWnd.h"

#include "guikit/ProgramPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

CSplashWnd::CSplashWnd(int pictureNumber, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_picture(ProgramPictures::picture(pictureNumber))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    const QSize size = m_picture.isNull() ? QSize(1, 1) : m_picture.size();
    setFixedSize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    m_timer = startTimer(RepaintMs);
}

void CSplashWnd::ShowAndPaint()
{
    show();
    repaint();
}

void CSplashWnd::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}

void CSplashWnd::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer)
        repaint();
    QDialog::timerEvent(event);
}
