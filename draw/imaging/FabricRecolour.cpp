#include "FabricRecolour.h"

#include <algorithm>
#include <map>

namespace FabricRecolour {

namespace {

template <typename Change> QImage EachPixel(const QImage &picture, Change change)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            pixel[x] = change(pixel[x]);
    }
    return result;
}

int Scaled(int channel, int from, int to)
{
    return from == 0 ? 0 : std::clamp(channel * to / from, 0, 255);
}

} // namespace

QImage Grey(const QImage &picture)
{
    return EachPixel(picture, [](QRgb pixel) {
        const int grey = static_cast<int>(0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

QRgb DominantColour(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ++counts[pixel[x]];
    }
    QRgb dominant = 0;
    int most = 0;
    for (const auto &[value, count] : counts) {
        if (count > most) {
            most = count;
            dominant = value;
        }
    }
    return dominant;
}

QImage Recolour(const QImage &picture, QRgb dominant, QRgb target)
{
    if (dominant == 0)
        return picture;
    return EachPixel(picture, [dominant, target](QRgb pixel) {
        return qRgba(Scaled(qRed(pixel), qRed(dominant), qRed(target)),
                     Scaled(qGreen(pixel), qGreen(dominant), qGreen(target)),
                     Scaled(qBlue(pixel), qBlue(dominant), qBlue(target)), qAlpha(pixel));
    });
}

QImage Brighten(const QImage &picture, int amount)
{
    return EachPixel(picture, [amount](QRgb pixel) {
        return qRgba(std::clamp(qRed(pixel) + amount, 0, 255), std::clamp(qGreen(pixel) + amount, 0, 255),
                     std::clamp(qBlue(pixel) + amount, 0, 255), qAlpha(pixel));
    });
}

} // namespace FabricRecolour
