#include "BlackWhite.h"

#include <algorithm>
#include <cmath>

namespace BlackWhite {

namespace {

enum Channel
{
    Red,
    Green,
    Blue
};

struct Ranked
{
    int value;
    Channel channel;
};

// Largest first; ties keep red before green before blue.
std::array<Ranked, 3> Rank(int red, int green, int blue)
{
    std::array<Ranked, 3> ranked{{{red, Red}, {green, Green}, {blue, Blue}}};
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.value > b.value; });
    return ranked;
}

int ChannelWeight(Channel channel, const Weights &weights)
{
    return channel == Red ? weights.red : channel == Green ? weights.green : weights.blue;
}

int PairWeight(Channel first, Channel second, const Weights &weights)
{
    const int pair = (1 << first) | (1 << second);
    if (pair == ((1 << Red) | (1 << Green)))
        return weights.yellow;
    if (pair == ((1 << Red) | (1 << Blue)))
        return weights.magenta;
    return weights.cyan;
}

// The value plus one half, truncated toward zero.
int Rounded(double value)
{
    return static_cast<int>(value + 0.5);
}

QRgb WithChannels(const std::array<Ranked, 3> &order, int high, int middle, int low)
{
    std::array<int, 3> channels{};
    channels[order[0].channel] = high & 0xFF;
    channels[order[1].channel] = middle & 0xFF;
    channels[order[2].channel] = low & 0xFF;
    return qRgb(channels[Red], channels[Green], channels[Blue]);
}

} // namespace

int Grey(int red, int green, int blue, const Weights &weights)
{
    const std::array<Ranked, 3> ranked = Rank(red, green, blue);
    const Ranked &max = ranked[0];
    const Ranked &mid = ranked[1];
    const Ranked &min = ranked[2];
    const int grey =
        min.value + ((max.value - mid.value) * ChannelWeight(max.channel, weights) +
                     (mid.value - min.value) * PairWeight(max.channel, mid.channel, weights) + 50) /
                        100;
    return std::clamp(grey, 0, 255);
}

QImage Convert(const QImage &source, const Weights &weights)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    QImage result(rgb.size(), QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *in = rgb.constScanLine(y);
        uchar *out = result.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x, in += 3, out += 3) {
            const auto grey = static_cast<uchar>(Grey(in[0], in[1], in[2], weights));
            out[0] = out[1] = out[2] = grey;
        }
    }
    return result;
}

std::optional<TintTable> MakeTintTable(QRgb tint)
{
    const std::array<Ranked, 3> order = Rank(qRed(tint), qGreen(tint), qBlue(tint));
    const int d = order[0].value - order[2].value;
    const int m = order[1].value - order[2].value;
    if (d == 0)
        return std::nullopt;
    const double r = double(m) / d;
    constexpr std::array<double, 3> luminance{0.3, 0.59, 0.11};
    const double wMax = luminance[order[0].channel];
    const double wMid = luminance[order[1].channel];
    const double wMin = luminance[order[2].channel];
    TintTable table{};
    for (int g = 0; g < 256; ++g) {
        const int a = Rounded(g - (d - m) * wMax + m * wMin);
        int low = a - m;
        int high = 0;
        int middle = 0;
        if (low < 0 || a <= 0) {
            high = Rounded(g / (wMax + r * wMid));
            middle = Rounded(high * r);
            low = 0;
        } else if (low + d > 255) {
            high = 255;
            low = Rounded((g - 255 * (wMax + r * wMid)) / (wMin - (r - 1) * wMid));
            middle = Rounded(low + (255 - low) * r);
        } else {
            high = low + d;
            middle = a;
        }
        table[g] = WithChannels(order, high, middle, low);
    }
    return table;
}

void ApplyTint(QImage &result, const TintTable &table)
{
    if (result.format() != QImage::Format_RGB888)
        result = result.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < result.height(); ++y) {
        uchar *pixel = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x, pixel += 3) {
            const QRgb colour = table[pixel[2]];
            pixel[0] = static_cast<uchar>(qRed(colour));
            pixel[1] = static_cast<uchar>(qGreen(colour));
            pixel[2] = static_cast<uchar>(qBlue(colour));
        }
    }
}

Hsv ToHsv(QRgb colour)
{
    const int red = qRed(colour);
    const int green = qGreen(colour);
    const int blue = qBlue(colour);
    const int max = std::max({red, green, blue});
    const int delta = max - std::min({red, green, blue});
    Hsv hsv;
    hsv.value = max;
    if (delta == 0)
        return hsv;
    if (max == red)
        hsv.hue = ((green - blue) * 60 + 30) / delta;
    else if (max == green)
        hsv.hue = ((blue - red) * 60 + 30) / delta + 120;
    else
        hsv.hue = ((red - green) * 60 + 30) / delta + 240;
    if (hsv.hue < 0)
        hsv.hue += 360;
    hsv.saturation = delta * 100 / max;
    return hsv;
}

QRgb FromHsv(const Hsv &hsv)
{
    const int value = hsv.value;
    if (hsv.saturation == 0)
        return qRgb(value, value, value);
    const int sector = hsv.hue / 60;
    int f = hsv.hue % 60;
    if (sector % 2 == 0)
        f = 60 - f;
    const int x = (6000 - hsv.saturation * f) * value / 6000;
    const int p = (100 - hsv.saturation) * value / 100;
    switch (sector) {
    case 0:
        return qRgb(value, x, p);
    case 1:
        return qRgb(x, value, p);
    case 2:
        return qRgb(p, value, x);
    case 3:
        return qRgb(p, x, value);
    case 4:
        return qRgb(x, p, value);
    default:
        return qRgb(value, p, x);
    }
}

} // namespace BlackWhite
