// Stitch rows of the pattern stitch: one base curve becomes the curves of one row (crosses, a
// restyled or dashed copy of the line, ticks with their centre line, or a zigzag) in a row
// style. Pure functions: the pattern-stitch tool's overlay and its commit share their lists.
#pragma once

#include "draw/dialogs/controls/CLineStyleItem.h"
#include "kernel/CZqCurve.h"

#include <QList>

// A row's style is a CLineStyleItem; its spacing and length are pixels at the view scale the
// style was read at. What the row's curves are drawn with, and the view scale the pixel values convert at.
struct StruStitchPen
{
    COLORREF colour = 0;
    int width = 1;
    double layerUnitsPerPixel = 1.0;
};

namespace StitchRowGeometry {

// The row's curves on the base curve. Kind 2 restyles the base curve itself (colour, width,
// dash entries) and gives its copy; kind 3 a copy with pen style 7, dash length and gap in whole
// pixels; kinds 1, 4 and 5 divide the base curve at the spacing and build the motif; any other
// kind gives nothing.
QList<CZqCurve> BuildRow(CZqCurve &base, const CLineStyleItem &style, const StruStitchPen &pen);
// The motif curves over the division points at distance a on both sides.
QList<CZqCurve> BuildMotif(const CZqCurve &divided, double a, const CLineStyleItem &style,
                           const StruStitchPen &pen);

} // namespace StitchRowGeometry
