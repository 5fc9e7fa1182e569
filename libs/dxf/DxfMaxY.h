// The largest y of a record or container: an integer that starts at 0, takes a larger y
// truncated toward zero, and saturates at the int range.
#pragma once

#include <climits>

inline void DxfUpdateMaxY(int &maxY, double y)
{
    if (maxY < y)
        maxY = y >= double(INT_MAX) ? INT_MAX : static_cast<int>(y);
}

inline void DxfTakeMaxY(int &maxY, int other)
{
    if (maxY < other)
        maxY = other;
}
