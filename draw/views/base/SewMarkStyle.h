// One sewing-mark style of the line base panel, the six values the sewing-mark tool takes
// first: seam distance (also the sample's step), height or amplitude, base line offset, kind
// (0 parallel dashed lines, 1 double wave, 2 ladder, 3 zig-zag with base line), line count
// (kind 0) and stitch length.
#pragma once

#include <array>

struct SewMarkStyle
{
    int distance = 0;
    int height = 0;
    int offset = 0;
    int kind = 0;
    int count = 0;
    int stitchLength = 0;

    bool operator==(const SewMarkStyle &) const = default;
};

// The five styles the panel offers, fixed.
inline constexpr std::array<SewMarkStyle, 5> kSewMarkStyles{{
    {8, 0, 0, 0, 4, 5},
    {8, 6, 0, 1, 0, 5},
    {8, 10, 0, 2, 0, 5},
    {8, 10, 10, 3, 0, 5},
    {8, 10, 5, 3, 0, 5},
}};
