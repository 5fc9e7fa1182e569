#include "HueLightnessSaturation.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdint>

namespace HueLightnessSaturation {

namespace {

// floor(2^32 / d) + 1 for every divisor 1..510 a pixel can give: multiplying by it and shifting
// divides exactly for dividends below 2^32 / 510, with no division per pixel.
constexpr int kLargestDivisor = 510;
constexpr auto kReciprocals = [] {
    std::array<std::uint64_t, kLargestDivisor + 1> table{};
    for (std::uint64_t d = 1; d <= kLargestDivisor; ++d)
        table[d] = (std::uint64_t(1) << 32) / d + 1;
    return table;
}();

// value / divisor, truncated toward zero as the operator is; |value| < 2^32 / 510.
int Divide(int value, int divisor)
{
    const auto magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    const int quotient = static_cast<int>((magnitude * kReciprocals[divisor]) >> 32);
    return value < 0 ? -quotient : quotient;
}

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

// Where the largest, the shifted and the smallest channel go, by the 60-degree sector of the
// new hue (a full turn, 360, lands in the first sector again).
struct Placement
{
    int red;
    int green;
    int blue;
};
constexpr std::array<Placement, 7> kSectorPlacements{{
    {0, 1, 2},
    {1, 0, 2},
    {2, 0, 1},
    {2, 1, 0},
    {1, 2, 0},
    {0, 2, 1},
    {0, 1, 2},
}};

// One adjustment worked out once for every pixel: the lightness as a table of the 256 channel
// values, the saturation's factor by the pixel's own saturation. The steps of a pixel are inlined
// into the picture's loop, which runs them 24 million times for a photo.
class Plan
{
public:
    Plan(int hue, int saturationPercent, int lightnessPercent)
        : m_hue(hue), m_saturation(saturationPercent * 255 / 100)
    {
        const int lightness = lightnessPercent * 255 / 100;
        m_lightenFirst = m_saturation > 0 && lightness != 0;
        m_lightenAfter = lightness != 0 && m_saturation <= 0;
        for (int value = 0; value < 256; ++value)
            m_lighten[size_t(value)] = static_cast<uchar>(Lighten(value, lightness));
        if (m_saturation > 0)
            for (int sat0 = 1; sat0 < 256; ++sat0) {
                const int d = sat0 + m_saturation >= 255 ? sat0 : 255 - m_saturation;
                m_factors[size_t(sat0)] = Divide(65025, d) - 255;
            }
        else
            m_factors.fill(m_saturation);
    }

    Q_ALWAYS_INLINE Channels Apply(Channels pixel) const
    {
        if (m_lightenFirst)
            pixel = Lightened(pixel);
        pixel = HueAndSaturation(pixel);
        if (m_lightenAfter)
            pixel = Lightened(pixel);
        return pixel;
    }

private:
    Q_ALWAYS_INLINE Channels Lightened(Channels pixel) const
    {
        return {m_lighten[size_t(pixel.red)], m_lighten[size_t(pixel.green)], m_lighten[size_t(pixel.blue)]};
    }

    Q_ALWAYS_INLINE Channels HueAndSaturation(Channels pixel) const
    {
        const int high = std::max({pixel.red, pixel.green, pixel.blue});
        const int low = std::min({pixel.red, pixel.green, pixel.blue});
        if (high == low)
            return pixel;
        const int delta = high - low;
        const int sum = high + low;
        const int light = sum / 2;
        const int sat0 = Divide(delta * 255, light < 128 ? sum : 510 - sum);
        Channels result = pixel;
        if (m_hue != 0)
            result = HueShifted(pixel, high, low, delta, light, sat0);
        if (m_saturation != 0) {
            const int factor = m_factors[size_t(sat0)];
            auto saturate = [&](int c) { return Clamp(c + (c - light) * factor / 255); };
            result = {saturate(result.red), saturate(result.green), saturate(result.blue)};
        }
        return result;
    }

    Q_ALWAYS_INLINE Channels HueShifted(Channels pixel, int high, int low, int delta, int light,
                                        int sat0) const
    {
        // Red stays the maximum against an equal green or blue, green against an equal blue.
        // Every choice below is a select on values worked out both ways, as photos give the
        // branches no pattern to predict.
        const bool redHighest = pixel.red >= pixel.green && pixel.red >= pixel.blue;
        const bool greenHighest = !redHighest && pixel.green > pixel.blue;
        const int difference = redHighest     ? pixel.green - pixel.blue
                               : greenHighest ? pixel.blue - pixel.red
                                              : pixel.red - pixel.green;
        const int start = redHighest ? 0 : greenHighest ? 120 : 240;
        int h = Divide(difference * 60, delta) + start + m_hue;
        h += h < 0 ? 360 : h > 360 ? -360 : 0;
        const int sector = h / 60;
        const int within = h % 60;
        const int f = sector % 2 == 1 ? 60 - within : within;
        int v = (f * 255 + 30) / 60;
        v -= (255 - sat0) * (v - 128) / 255;
        const int lighter = ((255 - v) * (light - 128) + 64) / 128;
        const int darker = (light - 128) * v / 128;
        v += light > 128 ? lighter : light < 128 ? darker : 0;
        const std::array<int, 3> values{high, Clamp(v), low};
        const Placement &placement = kSectorPlacements[size_t(sector)];
        return {values[size_t(placement.red)], values[size_t(placement.green)],
                values[size_t(placement.blue)]};
    }

    int m_hue;
    int m_saturation;
    bool m_lightenFirst = false;
    bool m_lightenAfter = false;
    std::array<uchar, 256> m_lighten{};
    std::array<int, 256> m_factors{};
};

} // namespace

Channels Adjust(Channels pixel, int hue, int saturation, int lightness)
{
    return Plan(hue, saturation, lightness).Apply(pixel);
}

void Adjust(QImage &picture, int hue, int saturation, int lightness)
{
    if (picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    const Plan plan(hue, saturation, lightness);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb value = row[x];
            const Channels adjusted = plan.Apply(Channels{qRed(value), qGreen(value), qBlue(value)});
            row[x] = qRgba(adjusted.red, adjusted.green, adjusted.blue, qAlpha(value));
        }
    }
}

} // namespace HueLightnessSaturation
