#include "THooliganFrm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

THooliganFrm::THooliganFrm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(u"THooliganFrm"_s);
    setWindowOpacity(Opacity / 255.0);
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, Qt::black);
    setPalette(shade);
}

void THooliganFrm::cover()
{
    m_released = false;
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    showFullScreen();
}

void THooliganFrm::release()
{
    m_released = true;
    close();
}

void THooliganFrm::closeEvent(QCloseEvent *event)
{
    if (m_released)
        event->accept();
    else
        event->ignore();
}

void THooliganFrm::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}
