// The page-limit rectangle of command 33015, by hand: W and H of the work area, page extent E
// and margin M, every division truncated.
#include "PageLimit.h"

#include <gtest/gtest.h>

namespace {

TEST(PageLimit, RectanglesByHandAndTheCasesWithout)
{
    struct PageLimitCase
    {
        QRect area;
        int extent;
        int margin;
        std::optional<PageLimitRect> limit;
    };
    const PageLimitCase cases[] = {
        // P = 800·200/600 = 266, G = 300: top 100, bottom 400 + 100, left (800 − 532)/2.
        {QRect(0, 0, 800, 600), 200, 50, PageLimitRect{134, 100, 666, 500}},
        // P = 424, G = 317: top 22, bottom 655 + 22, P·H/G = 936, left 32.
        {QRect(0, 0, 1000, 700), 297, 10, PageLimitRect{32, 22, 968, 677}},
        {QRect(), 200, 50, std::nullopt},
        {QRect(0, 0, 800, 600), 200, 0, std::nullopt},
        {QRect(0, 0, 800, 600), 0, 50, std::nullopt},
        {QRect(0, 0, 1, 600), 200, 50, std::nullopt},
        {QRect(0, 0, 800, 0), 200, 50, std::nullopt},
    };
    for (const PageLimitCase &c : cases)
        EXPECT_EQ(ComputePageLimit(c.area, c.extent, c.margin), c.limit)
            << c.area.width() << "x" << c.area.height();
}

} // namespace
