#include "DxfColours.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kForeground = 0xFFFFFF;

COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

// Hue in degrees, saturation and value 0-1, channels cut toward zero.
COLORREF FromHsv(double hue, double saturation, double value)
{
    const double v = 255.0 * value;
    const double low = v * (1.0 - saturation);
    const int sector = int(hue / 60.0) % 6;
    const double f = hue / 60.0 - std::floor(hue / 60.0);
    const double rising = low + (v - low) * f, falling = v - (v - low) * f;
    // Red, green and blue in each sixth of the hue circle.
    const double channels[6][3] = {{v, rising, low},  {falling, v, low}, {low, v, rising},
                                   {low, falling, v}, {rising, low, v},  {v, low, falling}};
    const double *c = channels[sector];
    return Rgb(int(c[0]), int(c[1]), int(c[2]));
}

} // namespace

namespace DxfColours {

COLORREF ToColorRef(int colourNumber)
{
    const int n = std::abs(colourNumber);
    static const COLORREF kFirst[10] = {
        kForeground,    Rgb(255, 0, 0),   Rgb(255, 255, 0), Rgb(0, 255, 0),     Rgb(0, 255, 255),
        Rgb(0, 0, 255), Rgb(255, 0, 255), kForeground,      Rgb(128, 128, 128), Rgb(192, 192, 192)};
    if (n < 10)
        return kFirst[n];
    if (n < 250) {
        // Ten numbers a hue: brightness by pairs, the odd number of a pair half saturated.
        static const double kValues[5] = {1.0, 165.0 / 255.0, 127.0 / 255.0, 76.0 / 255.0, 38.0 / 255.0};
        const int hueStep = (n - 10) / 10, shade = n % 10;
        return FromHsv(hueStep * 15.0, shade % 2 ? 0.5 : 1.0, kValues[shade / 2]);
    }
    if (n < 256) {
        const int grey = (n - 250) * 51;
        return Rgb(grey, grey, grey);
    }
    return kForeground;
}

} // namespace DxfColours
