/*
 * Plain integer arithmetic on points and sizes, with no window or state, so equal input gives
 * equal rectangles.
 */
#include "ScreenCaptureGeometry.h"

#include <algorithm>

namespace ScreenCaptureGeometry {

namespace {

constexpr int StartOffset = 4;
constexpr int ReadoutGap = 3;
constexpr int ReadoutLines = 6;

} // namespace

ItemRect StartRect(QPoint press)
{
    return {press.x(), press.y(), press.x() + StartOffset, press.y() + StartOffset};
}

ItemRect DragRect(QPoint press, QPoint pointer)
{
    // A press at (10, 10) with the pointer at (50, 30) gives 14, 14, 50, 30; a pointer up or left
    // of the press leaves the edges swapped until CopyArea orders them.
    return {press.x() + StartOffset, press.y() + StartOffset, pointer.x(), pointer.y()};
}

std::optional<QRect> CopyArea(const ItemRect &rect, QSize screen)
{
    const int left = std::max(std::min(rect.left, rect.right), 0);
    const int top = std::max(std::min(rect.top, rect.bottom), 0);
    const int right = std::min(std::max(rect.left, rect.right), screen.width());
    const int bottom = std::min(std::max(rect.top, rect.bottom), screen.height());
    // Covers a rectangle without width or height and one wholly off the screen.
    if (right <= left || bottom <= top)
        return std::nullopt;
    return QRect(left, top, right - left, bottom - top);
}

ItemRect ReadoutBox(QPoint cursor, int boxWidth, int lineHeight, int screenWidth)
{
    int left = cursor.x() + ReadoutGap;
    int right = cursor.x() + boxWidth + ReadoutGap;
    // Cursor 1900, width 100, screen 1920: 2000 reaches the edge, so the box spans 1797 to 1897.
    if (cursor.x() + boxWidth >= screenWidth) {
        left = cursor.x() - boxWidth - ReadoutGap;
        right = cursor.x() - ReadoutGap;
    }
    int top = cursor.y() - ReadoutLines * lineHeight - ReadoutGap;
    int bottom = cursor.y() - ReadoutGap;
    // With lines of 16 and the cursor at 96 the sum is 0, so the box goes below, from 99 to 195.
    if (top + ReadoutGap <= 0) {
        top = cursor.y() + ReadoutGap;
        bottom = cursor.y() + ReadoutLines * lineHeight + ReadoutGap;
    }
    return {left, top, right, bottom};
}

} // namespace ScreenCaptureGeometry
