/*
 * Paints the login picture in memory, with a gradient panel over black and a title on top.
 */
#include "LoginBackground.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage LoginBackground()
{
    QImage image(440, 280, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Smoothing would blend the panel's corners with black, and those dark but not quite black
    // pixels would survive the cut-out.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(0x2f, 0x6f, 0xb5));
    // Two stops this close make a near-sharp edge: at height 280 they lie at about 106 and 109.
    gradient.setColorAt(0.38, QColor(0x4a, 0x90, 0xd9));
    gradient.setColorAt(0.39, QColor(0xf4, 0xf7, 0xfb));
    gradient.setColorAt(1, QColor(0xe3, 0xea, 0xf3));
    QPainterPath panel;
    panel.addRoundedRect(QRectF(0, 0, image.width(), image.height()), 14, 14);
    painter.fillPath(panel, gradient);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPixelSize(26);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(24, 22, image.width() - 48, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("KT development system"));
    return image;
}
