/*
 * Scale gives the pixels per range unit; the thumb edges multiply by it and MovementUnits divides
 * by it. Clamp settles the positions that a drag asks for.
 */
#include "RangeSliderGeometry.h"

#include <algorithm>

namespace RangeSliderGeometry {

bool IsValidRange(int minimum, int maximum, int step)
{
    const int span = maximum - minimum;
    return span >= 2 && span % 2 == 0 && step > 0 && span % step == 0;
}

double Scale(int trackLength, int minimum, int maximum)
{
    if (trackLength <= TrackMargin || maximum <= minimum)
        return 0.0;
    return static_cast<double>(trackLength - TrackMargin) / (maximum - minimum);
}

int TickOffset(int index, int intervals, int trackLength)
{
    // Index 0 gives 14, the last index trackLength - 14.
    return static_cast<int>(14.0 + static_cast<double>(index) * (trackLength - TrackMargin) / intervals);
}

bool IsLongTick(int index, int intervals)
{
    const int half = intervals / 2;
    // Half is 0 for one interval, and the modulo below would divide by zero.
    if (half == 0)
        return index == 0 || index == intervals;
    return index % half == 0;
}

int LowThumbEdge(int position, int minimum, double scale)
{
    return static_cast<int>((position - minimum) * scale) + 15;
}

int HighThumbEdge(int position, int minimum, double scale)
{
    return static_cast<int>((position - minimum) * scale) + 14;
}

int MovementUnits(int movement, double scale)
{
    return scale > 0.0 ? static_cast<int>(movement / scale) : 0;
}

// Low 70 moved against high 50 gives 50, 50; with neither flag set, crossed positions come back
// crossed.
std::pair<int, int> Clamp(int low, int high, int minimum, int maximum, bool moveLow, bool moveHigh)
{
    low = std::max(low, minimum);
    high = std::min(high, maximum);
    if (moveLow && high < low)
        low = high;
    if (moveHigh && high < low)
        high = low;
    return {low, high};
}

} // namespace RangeSliderGeometry
