// The sixteen stitch symbols of knitted weave diagrams: front, back and the left and right
// crossings 1x1 to 5x5, 2x1 and 1x2. Each is a picture 14 pixels high whose width covers the
// cells it crosses; its number (838 + index) is what a diagram cell holds.
#pragma once

#include <QImage>
#include <QString>

namespace StitchSymbols {

inline constexpr int Count = 16;
inline constexpr int FirstNumber = 838;
inline constexpr int Height = 14;

QString Caption(int index);
int Width(int index);
// The symbol's picture; a null image for a number outside 838..853.
QImage Picture(int number);

} // namespace StitchSymbols
