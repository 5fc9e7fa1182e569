/*
 * Turns colour pixels into greys by six weights, and greys into shades of a tint. Convert ranks
 * the channels of each pixel and weights the two gaps between them, so its result has three equal
 * bytes per pixel. ApplyTint relies on that and uses one byte as the index into the 256 colours
 * that MakeTintTable prepared, so it must follow Convert. ToHsv and FromHsv work in whole numbers,
 * and a colour sent through both can come back slightly changed.
 */
#include "BlackWhite.h"

#include <algorithm>
#include <cmath>

namespace BlackWhite {

namespace {

// The values serve as indexes into the weight, luminance and output arrays, so their order must
// stay red, green, blue.
enum Channel
{
    Red,
    Green,
    Blue
};

// The channel travels with its value through the sort, so WithChannels can put the results back
// where they belong.
struct Ranked
{
    int value;
    Channel channel;
};

void Order(Ranked &first, Ranked &second)
{
    if (first.value < second.value)
        std::swap(first, second);
}

// Largest first; ties keep red before green before blue (three neighbour swaps on a strict
// compare, so equal values never pass each other).
std::array<Ranked, 3> Rank(int red, int green, int blue)
{
    std::array<Ranked, 3> ranked{{{red, Red}, {green, Green}, {blue, Blue}}};
    Order(ranked[0], ranked[1]);
    Order(ranked[1], ranked[2]);
    Order(ranked[0], ranked[1]);
    return ranked;
}

// The weights of the three primaries and, by the channel left out, of the two-channel mixes.
struct ChannelWeights
{
    std::array<int, 3> primary;
    std::array<int, 3> mixWithout;
};

// The mix weights stand at the index of the missing channel: cyan has no red, magenta no green,
// yellow no blue.
ChannelWeights ByChannel(const Weights &weights)
{
    return {{weights.red, weights.green, weights.blue}, {weights.cyan, weights.magenta, weights.yellow}};
}

// Which of two equal channels counts as the largest or the smallest changes nothing: its weight
// is multiplied by the zero difference between them.
int GreyOf(int red, int green, int blue, const ChannelWeights &weights)
{
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int mid = red + green + blue - max - min;
    const int maxWeight = red == max     ? weights.primary[Red]
                          : green == max ? weights.primary[Green]
                                         : weights.primary[Blue];
    const int mixWeight = blue == min    ? weights.mixWithout[Blue]
                          : green == min ? weights.mixWithout[Green]
                                         : weights.mixWithout[Red];
    // With red 40 and yellow 60, the pixel (200, 100, 50) gives 50 + (100 * 40 + 50 * 60 + 50) /
    // 100 = 120. The 50 rounds to the nearest whole for positive sums.
    const int grey = min + ((max - mid) * maxWeight + (mid - min) * mixWeight + 50) / 100;
    // Weights reach from -200 to 300, so the sum can leave the byte range: pure red at 300 gives
    // 765, which becomes 255.
    return std::clamp(grey, 0, 255);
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
    return GreyOf(red, green, blue, ByChannel(weights));
}

QImage Convert(const QImage &source, const Weights &weights)
{
    const ChannelWeights byChannel = ByChannel(weights);
    // 32-bit pixels are read as they stand; alpha plays no part in the grey.
    const bool straight = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
    // Other formats, premultiplied ones included, are first brought to three bytes per pixel. A
    // null picture has no rows, so the result is null too.
    const QImage input = straight ? source : source.convertToFormat(QImage::Format_RGB888);
    QImage result(input.size(), QImage::Format_RGB888);
    for (int y = 0; y < input.height(); ++y) {
        // Asked for again in each row, because rows are padded and do not follow each other
        // without gaps.
        uchar *out = result.scanLine(y);
        auto write = [&](int x, int red, int green, int blue) {
            const auto grey = static_cast<uchar>(GreyOf(red, green, blue, byChannel));
            out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = grey;
        };
        if (straight) {
            const auto *in = reinterpret_cast<const QRgb *>(input.constScanLine(y));
            for (int x = 0; x < input.width(); ++x)
                write(x, qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
        } else {
            const uchar *in = input.constScanLine(y);
            for (int x = 0; x < input.width(); ++x)
                write(x, in[3 * x], in[3 * x + 1], in[3 * x + 2]);
        }
    }
    return result;
}

std::optional<TintTable> MakeTintTable(QRgb tint)
{
    const std::array<Ranked, 3> order = Rank(qRed(tint), qGreen(tint), qBlue(tint));
    // For the tint (225, 211, 179) the spread d is 46 and the middle channel lies m = 32 above the
    // lowest. Both distances are kept wherever the grey leaves room for them.
    const int d = order[0].value - order[2].value;
    const int m = order[1].value - order[2].value;
    // A grey tint has no colour to give, and the ratio below would divide by zero.
    if (d == 0)
        return std::nullopt;
    const double r = double(m) / d;
    constexpr std::array<double, 3> luminance{0.3, 0.59, 0.11};
    const double wMax = luminance[order[0].channel];
    const double wMid = luminance[order[1].channel];
    const double wMin = luminance[order[2].channel];
    TintTable table{};
    for (int g = 0; g < 256; ++g) {
        // The middle channel that gives the colour luminance g with both distances kept. For the
        // tint above and g = 128 it is 127, so the colour becomes (141, 127, 95).
        const int a = Rounded(g - (d - m) * wMax + m * wMin);
        int low = a - m;
        int high = 0;
        int middle = 0;
        if (low < 0 || a <= 0) {
            // Too dark for the full spread: the lowest channel stays at 0 and the others shrink in
            // the ratio r. For g = 20 the example gives (28, 19, 0).
            high = Rounded(g / (wMax + r * wMid));
            middle = Rounded(high * r);
            low = 0;
        } else if (low + d > 255) {
            high = 255;
            // Too bright: the highest channel stays at 255 and the lowest is solved from the
            // luminance. As r is at most 1 the divisor is positive, and g = 255 ends in white.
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
            // Any of the three equal bytes would do as the grey, but it must be read before the
            // writes below. A second pass would take the tinted blue for a grey.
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
    // Grey keeps hue and saturation 0. Black ends here as well, so the division by max below never
    // meets zero.
    if (delta == 0)
        return hsv;
    // For (225, 211, 179) the hue is (32 * 60 + 30) / 46 = 42 and the saturation 46 * 100 / 225 =
    // 20.
    if (max == red)
        hsv.hue = ((green - blue) * 60 + 30) / delta;
    else if (max == green)
        hsv.hue = ((blue - red) * 60 + 30) / delta + 120;
    else
        hsv.hue = ((red - green) * 60 + 30) / delta + 240;
    // Happens when red is largest and blue exceeds green, which lies just below the full circle.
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
    // The middle channel rises through even sectors and falls through odd ones, so f is the
    // distance from the end where it equals the highest.
    if (sector % 2 == 0)
        f = 60 - f;
    // Hue 42, saturation 20 and value 225 give f = 18, x = 211 and p = 180, hence (225, 211, 180).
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
