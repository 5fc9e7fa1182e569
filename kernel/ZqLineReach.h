// How far the picture of a line reaches beyond the geometric line: a part in layer units (a
// pen's width in the drawing's units, a mark's size) and a part in pixels (a cosmetic pen's
// width, the raster's rounding), whatever the scale it is drawn at.
#pragma once

#include <QRectF>
#include <algorithm>
#include <vector>

struct ZqReach
{
    double units = 0.0;
    double pixels = 0.0;

    double At(double pixelsPerUnit) const { return units + pixels / pixelsPerUnit; }
    static ZqReach Max(const ZqReach &a, const ZqReach &b)
    {
        return {std::max(a.units, b.units), std::max(a.pixels, b.pixels)};
    }
};

// Boxes about lines in layer units, their reach in units taken in: the lines' pictures lie
// within them grown by pixels.
struct ZqLineBoxes
{
    std::vector<QRectF> boxes;
    double pixels = 0.0;
};
