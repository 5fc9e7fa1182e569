// Plain records of the kernel: colour value, point, rectangle and line.
#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR (red in the low byte).
using COLORREF = std::uint32_t;

struct ZQPOINT
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Two corners; extents come back with the smaller corner first. All-zero means "no clipping"
// when handed to Draw.
struct ZQRECT
{
    ZQPOINT pt1;
    ZQPOINT pt2;
};

struct ZQLINE
{
    ZQPOINT pt1;
    ZQPOINT pt2;
};

// True for the all-zero rectangle, which Draw reads as "draw everything".
inline bool IsZeroRect(const ZQRECT &rc)
{
    return rc.pt1.x == 0.0 && rc.pt1.y == 0.0 && rc.pt2.x == 0.0 && rc.pt2.y == 0.0;
}
