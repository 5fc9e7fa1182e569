/*
 * Shows the splash picture in a frameless window of the picture's size, centred on the primary
 * screen's available area.
 */
#include "TLoadingFrm.h"

#include "ClientPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TLoadingFrm::TLoadingFrm(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen),
      m_picture(picture())
{
    setObjectName(QStringLiteral("TLoadingFrm"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(m_picture.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QImage TLoadingFrm::picture()
{
    return ClientPictures::picture(ClientPictures::Splash);
}

void TLoadingFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source mode replaces the window's pixels, alpha included, instead of blending, so repainting
    // does not build up the half-transparent edges.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}
