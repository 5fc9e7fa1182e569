/*
 * Builds an index from the points of a block and asks it for places, either on a numbered layer or
 * on any layer. The tests cover exact matching, a block of thousands of points and an empty block.
 */
#include "DxfPointIndex.h"
#include "CQoDXFBlock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

CQoDXFPoint Point(const char *layer, double x, double y)
{
    CQoDXFPoint point;
    point.SetLayer(QString::fromLatin1(layer));
    point.x = x;
    point.y = y;
    return point;
}

TEST(DxfPointIndex, FindsExactPlacesOnTheirLayerOrOnAny)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CQoDXFBlock block;
    // The same place is stored on layers 2 and 4, and one layer is written "04".
    for (const CQoDXFPoint &point : {Point("2", 1.5, -3.0), Point("4", 1.5, -3.0), Point("4", 0.0, 0.0),
                                     Point("04", 7.0, 8.0), Point("4", nan, 1.0), Point("4", 1.0, 2.0)})
        block.AddPoint(point);
    const DxfPointIndex index(block);
    // A miss on the layer can still be a hit on any: nothing lies at (1.5, -3) on layer 3. There
    // is no tolerance, so -3.0000000001 misses. (2, 1) is a stored point with x and y swapped, and
    // a NaN place is not found although one was stored.
    struct Case
    {
        int layer;
        double x, y;
        bool onLayer, onAny;
    } cases[] = {
        {2, 1.5, -3.0, true, true},
        {4, 1.5, -3.0, true, true},
        {3, 1.5, -3.0, false, true},
        // Signed zeros are the same place; the layer name is read as a number.
        {4, -0.0, -0.0, true, true},
        {4, 7.0, 8.0, true, true},
        {4, 1.5, -3.0000000001, false, false},
        {4, 2.0, 1.0, false, false},
        {4, nan, 1.0, false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(index.Contains(c.layer, c.x, c.y), c.onLayer) << c.layer << " " << c.x << "," << c.y;
        EXPECT_EQ(index.ContainsOnAnyLayer(c.x, c.y), c.onAny) << c.x << "," << c.y;
    }
}

TEST(DxfPointIndex, KeepsEveryPointOfALargeBlockAndNoOther)
{
    CQoDXFBlock block;
    constexpr int n = 5000;
    // Multiples of 0.25 and 0.5 are exact in binary, so the places computed again below match.
    for (int i = 0; i < n; ++i)
        block.AddPoint(Point(i % 2 ? "4" : "2", i * 0.25, -i * 0.5));
    const DxfPointIndex index(block);
    int found = 0, strays = 0;
    for (int i = 0; i < n; ++i) {
        found += index.Contains(i % 2 ? 4 : 2, i * 0.25, -i * 0.5);
        // Asks for each place on the wrong layer, then for a y of at least 1, while the stored y
        // values are 0 or less.
        strays += index.Contains(i % 2 ? 2 : 4, i * 0.25, -i * 0.5) +
                  index.ContainsOnAnyLayer(i * 0.25, i * 0.5 + 1);
    }
    EXPECT_EQ(found, n);
    EXPECT_EQ(strays, 0);
}

TEST(DxfPointIndex, AnEmptyBlockHasNoPoint)
{
    // Braces are needed: with parentheses this line would declare a function. The temporary block
    // is gone before the queries run.
    const DxfPointIndex index{CQoDXFBlock()};
    EXPECT_FALSE(index.Contains(0, 0.0, 0.0));
    EXPECT_FALSE(index.ContainsOnAnyLayer(0.0, 0.0));
}

} // namespace
