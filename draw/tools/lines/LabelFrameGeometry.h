// A label's frame and its eight handles: where the handles sit, what a press takes hold of,
// what a drag does to the frame and the cursor that shows it. Handles are numbered 1 to 8
// (corners 1, 3, 6, 8; sides 2, 4, 5, 7); a hold is the drag kind 0 to 7 of a handle or
// kFrameInside.
#pragma once

#include "kernel/CZqRect.h"

#include <Qt>

namespace LabelFrameGeometry {

constexpr int kFrameInside = 8;
constexpr int kNoHold = -1;
constexpr double kHandleHalf = 3.0;

// The square of handle 1 to 8: 6 units wide around its centre, the centre's coordinates
// truncated to whole units.
CZqRect HandleSquare(const CZqRect &frame, int handle);
// The drag kind of handle 1 to 8.
int HandleHold(int handle);
// What a press at the point takes: the first handle (tested 1, 2, 3, 5, 8, 7, 6, 4) holding
// it, else the inside, else nothing.
int HoldAt(const CZqRect &frame, const CZqPoint &point);
// The frame after a drag of that hold to the point; the inside moves by the point less the
// drag point, which then becomes the point.
void DragFrame(CZqRect &frame, int hold, const CZqPoint &point, CZqPoint &dragPoint);
// The cursor over the point: a handle's (tested 2, 7, 4, 5, 1, 8, 6, 3), the move cursor
// inside, else the arrow.
Qt::CursorShape CursorAt(const CZqRect &frame, const CZqPoint &point);
// The frame with its smaller corner first.
CZqRect Normalised(const CZqRect &frame);

} // namespace LabelFrameGeometry
