// Black and white with six colour weights, and the tint laid over the result: integer steps
// that truncate toward zero, as the black-and-white dialog renders them.
#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <optional>

namespace BlackWhite {

// Percent, -200..300 each.
struct Weights
{
    int red = 0;
    int yellow = 0;
    int green = 0;
    int cyan = 0;
    int blue = 0;
    int magenta = 0;
};

// The preset rows before the last one ("自定义"), which keeps the current weights.
inline constexpr std::array<Weights, 11> Presets{{
    {40, 60, 40, 60, 20, 80},
    {128, 128, 100, 100, 128, 100},
    {100, 100, 100, 100, 100, 100},
    {0, 0, 0, 0, 0, 0},
    {-40, 235, 144, -68, -3, -107},
    {120, 110, -10, -50, 0, 120},
    {50, 120, 90, 50, 0, 0},
    {0, 0, 0, 110, 110, 110},
    {120, 120, -10, -50, -50, 120},
    {-50, -50, -50, 150, 150, 150},
    {120, 110, 40, -30, 0, 70},
}};
inline constexpr int PresetTextBase = 62164;
inline constexpr int CustomPreset = 11;
// The tint the dialog starts with and every preset resets to.
inline constexpr QRgb DefaultTint = 0xFFE1D3B3;

struct Hsv
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    bool operator==(const Hsv &) const = default;
};

// The grey level of one pixel, clamped to 0..255.
int Grey(int red, int green, int blue, const Weights &weights);
// The picture in black and white, 24-bit.
QImage Convert(const QImage &source, const Weights &weights);

// For every grey level, the tint's colour of that luminance; none for a grey tint.
using TintTable = std::array<QRgb, 256>;
std::optional<TintTable> MakeTintTable(QRgb tint);
// Replaces every pixel of a black-and-white picture by the table's colour of its grey level.
void ApplyTint(QImage &result, const TintTable &table);

Hsv ToHsv(QRgb colour);
// Alpha 255.
QRgb FromHsv(const Hsv &hsv);

} // namespace BlackWhite
