/*
 * Ties a frame to its eight handles in both directions. HandleSquare places a square from the
 * fractions in kHandles; HoldAt and CursorAt search those squares for a point, and DragFrame moves
 * the edges that a hold from HoldAt stands for. No state is kept here: the caller carries the
 * hold, the frame and the drag point from one mouse move to the next.
 */
#include "LabelFrameGeometry.h"

#include <algorithm>
#include <cmath>

namespace LabelFrameGeometry {

namespace {

struct HandlePlace
{
    double u;
    double v;
    int hold;
    Qt::CursorShape cursor;
};

// Handle n at index n - 1: its place as fractions of the width and height, its drag kind and
// its cursor.
constexpr HandlePlace kHandles[] = {
    {0.0, 0.0, 0, Qt::SizeFDiagCursor}, {0.5, 0.0, 1, Qt::SizeVerCursor},
    {1.0, 0.0, 2, Qt::SizeBDiagCursor}, {0.0, 0.5, 7, Qt::SizeHorCursor},
    {1.0, 0.5, 3, Qt::SizeHorCursor},   {0.0, 1.0, 6, Qt::SizeBDiagCursor},
    {0.5, 1.0, 5, Qt::SizeVerCursor},   {1.0, 1.0, 4, Qt::SizeFDiagCursor},
};

// On a frame so small that squares overlap, the first entry holding the point wins, so the order
// decides which edges a press takes.
constexpr int kPressOrder[] = {1, 2, 3, 5, 8, 7, 6, 4};
// Hovering has its own order: where squares 1 and 2 overlap, handle 2 gives the cursor.
constexpr int kHoverOrder[] = {2, 7, 4, 5, 1, 8, 6, 3};

} // namespace

CZqRect HandleSquare(const CZqRect &frame, int handle)
{
    // The cleared square is the answer for a handle outside 1 to 8 and for an incomplete frame.
    CZqRect square(0, 1, 0);
    square.Clear();
    if (handle < 1 || handle > 8 || !frame.IsComplete())
        return square;
    const HandlePlace &place = kHandles[handle - 1];
    const CZqPoint &start = frame.GetStartPt();
    // Truncation goes towards zero: a start of 10.6 and a width of 25 put the middle handle at
    // 23.1, so its centre is 23 and its square runs from 20 to 26.
    const double cx = std::trunc(start.x + frame.GetWidth() * place.u);
    const double cy = std::trunc(start.y + frame.GetHeight() * place.v);
    square.SetStartPt(CZqPoint(cx - kHandleHalf, cy - kHandleHalf, 0.0));
    square.SetEndPt(CZqPoint(cx + kHandleHalf, cy + kHandleHalf, 0.0));
    return square;
}

int HandleHold(int handle)
{
    return handle >= 1 && handle <= 8 ? kHandles[handle - 1].hold : kNoHold;
}

int HoldAt(const CZqRect &frame, const CZqPoint &point)
{
    for (int handle : kPressOrder)
        if (HandleSquare(frame, handle).IsPtInRect(point))
            return HandleHold(handle);
    return frame.IsPtInRect(point) ? kFrameInside : kNoHold;
}

void DragFrame(CZqRect &frame, int hold, const CZqPoint &point, CZqPoint &dragPoint)
{
    CZqPoint start = frame.GetStartPt();
    CZqPoint end = frame.GetEndPt();
    // Holds run round the frame from the start corner, even numbers moving two edges and odd ones
    // a single edge. An edge may pass its opposite, leaving start beyond end; Normalised puts them
    // back in order.
    switch (hold) {
    case 0:
        start.x = point.x;
        start.y = point.y;
        break;
    case 1:
        start.y = point.y;
        break;
    case 2:
        start.y = point.y;
        end.x = point.x;
        break;
    case 3:
        end.x = point.x;
        break;
    case 4:
        end.x = point.x;
        end.y = point.y;
        break;
    case 5:
        end.y = point.y;
        break;
    case 6:
        start.x = point.x;
        end.y = point.y;
        break;
    case 7:
        start.x = point.x;
        break;
    case kFrameInside:
        // The shift is relative to the last drag point, which must follow the mouse: from 10 to 14
        // moves the frame by 4, and without the update the next move would add those 4 again.
        frame.TransferCoordinate(CZqPoint(point.x - dragPoint.x, point.y - dragPoint.y, 0.0));
        dragPoint = CZqPoint(point.x, point.y, 0.0);
        return;
    default:
        return;
    }
    frame.SetStartPt(start);
    frame.SetEndPt(end);
}

Qt::CursorShape CursorAt(const CZqRect &frame, const CZqPoint &point)
{
    for (int handle : kHoverOrder)
        if (HandleSquare(frame, handle).IsPtInRect(point))
            return kHandles[handle - 1].cursor;
    return frame.IsPtInRect(point) ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

CZqRect Normalised(const CZqRect &frame)
{
    CZqRect normal = frame;
    if (!frame.IsComplete())
        return normal;
    const CZqPoint &a = frame.GetStartPt();
    const CZqPoint &b = frame.GetEndPt();
    // The heights are not sorted with x and y: a.z stays with the start and b.z with the end.
    normal.SetStartPt(CZqPoint(std::min(a.x, b.x), std::min(a.y, b.y), a.z));
    normal.SetEndPt(CZqPoint(std::max(a.x, b.x), std::max(a.y, b.y), b.z));
    return normal;
}

} // namespace LabelFrameGeometry
