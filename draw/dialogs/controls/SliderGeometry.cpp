/*
 * Converts linearly between value and pixel without clamping, catching a zero divisor first.
 */
#include "SliderGeometry.h"

#include <cmath>

int SliderTrack::PixelOfValue(int value) const
{
    if (maximum == minimum)
        return leftMargin;
    // Truncation loses precision: with length 50 and range 0 to 100, value 33 lies 16 past the
    // margin, which converts back to 32.
    return leftMargin + int(std::trunc(double(length) * (value - minimum) / double(maximum - minimum)));
}

int SliderTrack::ValueOfPixel(int x, int fallback) const
{
    if (length == 0)
        return fallback;
    return int(std::trunc(double(x - leftMargin) / length * double(maximum - minimum) + minimum));
}
