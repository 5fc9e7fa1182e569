/*
 * Fits the page with a margin above and below into the work area's height and centres it across
 * the width, in coordinates counted from 0 and not from the work area's own corner.
 */
#include "PageLimit.h"

std::optional<PageLimitRect> ComputePageLimit(const QRect &workArea, int extent, int margin)
{
    // The work area as its four edges (right and bottom exclusive, as the frame keeps them).
    const int left = workArea.left();
    const int top = workArea.top();
    // QRect::right() would be one less than left plus width.
    const int right = left + workArea.width();
    const int bottom = top + workArea.height();
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        return std::nullopt;
    const long long w = right - left;
    const long long h = bottom - top;
    if (h == 0)
        return std::nullopt;
    const long long p = w * extent / h;
    if (extent == 0 || p == 0 || margin == 0)
        return std::nullopt;
    // For a 1000 by 800 area, extent 200 and margin 50, p is 250 and g 300: top 133, bottom 533 +
    // 133 = 666, left (1000 - 666) / 2 = 167, right 833.
    const long long g = extent + 2LL * margin;
    PageLimitRect limit;
    limit.top = int(h * margin / g);
    limit.bottom = int(extent * h / g + limit.top);
    limit.left = int((w - p * h / g) / 2);
    limit.right = int(p * h / g + limit.left);
    return limit;
}
