// The slider's value and pixel arithmetic: double precision, truncated toward zero.
#pragma once

struct SliderTrack
{
    int leftMargin = 0;
    int length = 0; // channel width minus both margins
    int minimum = 0;
    int maximum = 100;

    // The x of value v; the left margin on an empty range.
    int PixelOfValue(int value) const;
    // The value at x; fallback when the track has no length.
    int ValueOfPixel(int x, int fallback) const;
};
