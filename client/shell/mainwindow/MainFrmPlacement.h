#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the floating tool bar may stand: its start position from the stored one and the
// screen's work area, and the correction after the user dragged it.
namespace MainFrmPlacement {
// The highest start Top and Left (also the defaults): 165 pixels above the work area's
// bottom and 25 left of its right edge (both edges exclusive).
int maximumTop(const QRect &workArea, const QSize &window);
int maximumLeft(const QRect &workArea, const QSize &window);
// A stored value above its maximum becomes the maximum; smaller ones stay, negatives too.
int startValue(int stored, int maximum);
// Keeps the window 20 pixels inside the screen's sides and top, and 5 above the height
// the work area leaves (workHeight).
QPoint keptOnScreen(const QPoint &position, const QSize &window, const QSize &screen, int workHeight);
} // namespace MainFrmPlacement
