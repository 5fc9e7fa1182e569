/*
 * Shows a frameless, see-through loading window in the middle of the primary screen. The picture
 * is painted once at construction, sets the window's fixed size, and is copied out unchanged on
 * each paint event.
 */
#include "TLoadingFrm.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

TLoadingFrm::TLoadingFrm(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen), m_picture(picture())
{
    setObjectName(QStringLiteral("TLoadingFrm"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(m_picture.size());
    // Centred in the available area, which leaves out taskbars; without a screen the position is
    // left alone.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QImage TLoadingFrm::picture()
{
    QImage image(550, 373, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(0x2f, 0x6f, 0xb5, 240));
    gradient.setColorAt(1, QColor(0x17, 0x3a, 0x63, 240));
    QPainterPath panel;
    // The inset of 10 leaves a transparent margin around a 530 by 353 panel.
    panel.addRoundedRect(QRectF(10, 10, image.width() - 20, image.height() - 20), 24, 24);
    painter.fillPath(panel, gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(34);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(40, 120, image.width() - 80, 60), Qt::AlignCenter, QStringLiteral("KT development system"));
    font.setPixelSize(16);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(40, 200, image.width() - 80, 30), Qt::AlignCenter, QStringLiteral("正在加载，请稍候…"));
    return image;
}

void TLoadingFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source mode replaces the pixels with their alpha. Blending would let what is already in the
    // window show through the half-transparent parts and build up over repeated paints.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, m_picture);
}
