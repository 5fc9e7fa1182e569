#include "ToastBackground.h"

#include <QPainter>
#include <cmath>

namespace {
quint32 kindOffset(int kind)
{
    switch (kind) {
    case 0:
        return 0xD906;
    case 2:
        return 1;
    default:
        return 0x357;
    }
}
} // namespace

QColor ToastBackground::bandColour(int kind, int band)
{
    // A colour value in the 0x00BBGGRR form.
    const quint32 value = (quint32(255 - band) << 16) - kindOffset(kind);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QImage ToastBackground::paint(int kind, const QSize &clientSize)
{
    QImage image(clientSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double bandHeight = clientSize.height() / 256.0;
    for (int band = 0; band < 255; ++band) {
        const int top = int(std::lround(band * bandHeight));
        const int bottom = int(std::lround((band + 1) * bandHeight));
        painter.fillRect(QRect(0, top, clientSize.width(), bottom - top), bandColour(kind, band));
    }
    return image;
}
