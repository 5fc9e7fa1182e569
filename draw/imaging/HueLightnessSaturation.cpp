#include "HueLightnessSaturation.h"

#include <QImage>

#include <algorithm>

namespace HueLightnessSaturation {

namespace {

int Clamp(int value)
{
    return std::clamp(value, 0, 255);
}

int Lighten(int channel, int amount)
{
    if (amount > 0)
        return Clamp(channel + (255 - channel) * amount / 255);
    return Clamp(channel + channel * amount / 255);
}

Channels Lighten(Channels pixel, int amount)
{
    return {Lighten(pixel.red, amount), Lighten(pixel.green, amount), Lighten(pixel.blue, amount)};
}

Channels HueAndSaturation(Channels pixel, int hue, int saturation)
{
    const int high = std::max({pixel.red, pixel.green, pixel.blue});
    const int low = std::min({pixel.red, pixel.green, pixel.blue});
    if (high == low)
        return pixel;
    const int delta = high - low;
    const int sum = high + low;
    const int light = sum / 2;
    const int sat0 = light < 128 ? delta * 255 / sum : delta * 255 / (510 - sum);
    Channels result = pixel;
    if (hue != 0) {
        // Red stays the maximum against an equal green or blue, green against an equal blue.
        int h;
        if (pixel.red >= pixel.green && pixel.red >= pixel.blue)
            h = (pixel.green - pixel.blue) * 60 / delta;
        else if (pixel.green > pixel.blue)
            h = (pixel.blue - pixel.red) * 60 / delta + 120;
        else
            h = (pixel.red - pixel.green) * 60 / delta + 240;
        h += hue;
        if (h < 0)
            h += 360;
        else if (h > 360)
            h -= 360;
        const int sector = h / 60;
        int f = h % 60;
        if (sector % 2 == 1)
            f = 60 - f;
        int v = (f * 255 + 30) / 60;
        v -= (255 - sat0) * (v - 128) / 255;
        if (light > 128)
            v += ((255 - v) * (light - 128) + 64) / 128;
        else if (light < 128)
            v += (light - 128) * v / 128;
        v = Clamp(v);
        switch (sector) {
        case 1:
            result = {v, high, low};
            break;
        case 2:
            result = {low, high, v};
            break;
        case 3:
            result = {low, v, high};
            break;
        case 4:
            result = {v, low, high};
            break;
        case 5:
            result = {high, low, v};
            break;
        default:
            result = {high, v, low};
            break;
        }
    }
    if (saturation != 0) {
        int factor = saturation;
        if (saturation > 0) {
            const int d = sat0 + saturation >= 255 ? sat0 : 255 - saturation;
            factor = 65025 / d - 255;
        }
        auto saturate = [&](int c) { return Clamp(c + (c - light) * factor / 255); };
        result = {saturate(result.red), saturate(result.green), saturate(result.blue)};
    }
    return result;
}

} // namespace

Channels Adjust(Channels pixel, int hue, int saturation, int lightness)
{
    const int s = saturation * 255 / 100;
    const int l = lightness * 255 / 100;
    if (s > 0 && l != 0)
        pixel = Lighten(pixel, l);
    pixel = HueAndSaturation(pixel, hue, s);
    if (l != 0 && s <= 0)
        pixel = Lighten(pixel, l);
    return pixel;
}

void Adjust(QImage &picture, int hue, int saturation, int lightness)
{
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb value = row[x];
            const Channels adjusted =
                Adjust(Channels{qRed(value), qGreen(value), qBlue(value)}, hue, saturation, lightness);
            row[x] = qRgba(adjusted.red, adjusted.green, adjusted.blue, qAlpha(value));
        }
    }
}

} // namespace HueLightnessSaturation
