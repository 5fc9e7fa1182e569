/*
 * Checks the warper class and its canvases directly, on generated pictures whose bytes tell which
 * source pixel they came from. A drag runs in a fixed order: BeginWarp sets start, radius and
 * type, each UpdateWarp deforms a region and returns it, and EndWarp writes that region back into
 * the source. Type 0 moves the picture along with the pointer, while 1 and 2 use a GrowCanvas
 * whose strength rises with each update. The expected numbers follow from the region being four
 * radii wide and from grid nodes ten pixels apart.
 */
#include "Warper.h"
#include "GrowCanvas.h"
#include "TranslateCanvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace ImageWarper;

namespace {

// 200 x 100, 3 bytes per pixel, every pixel different: (x, y, x + y) truncated to bytes.
ImageData Picture(int width = 200, int height = 100)
{
    ImageData image(width, height, 0, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char *p = image.PixelAt(x, y);
            // In the default size x and y stay below 256, so the first two bytes of a warped pixel
            // read back directly as the source column and row it was sampled from. The third
            // wraps, as x + y reaches 298.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x + y);
        }
    return image;
}

// Compares row by row, since the region's stride differs from the source's, and leaves padding
// out. The region must lie inside the source, and both must have 3 bytes per pixel.
bool SameRegion(const ImageData &source, const WarpedImage &region)
{
    for (int y = 0; y < region.Height(); ++y)
        if (std::memcmp(source.PixelAt(region.left, region.top + y), region.PixelAt(0, y),
                        static_cast<size_t>(region.Width()) * 3) != 0)
            return false;
    return true;
}

// One drag and the region expected after its first update, given as left, top, width and height.
struct RegionCase
{
    Point start;
    Point pointer;
    Rectangle region;
};

class WarperRegion : public ::testing::TestWithParam<RegionCase>
{
};

TEST_P(WarperRegion, FollowsTheStartAndGrowsTowardsAPointerThatLeftIt)
{
    const RegionCase c = GetParam();
    Warper warper(Picture());
    warper.BeginWarp(c.start, 20, 0);
    const WarpedImage *result = warper.UpdateWarp(c.pointer);
    ASSERT_NE(result, nullptr);
    // Read after the update, because it is the update that grows the region towards the pointer.
    const Rectangle &boundary = warper.Canvas()->GetBoundary();
    EXPECT_EQ(boundary.left, c.region.left);
    EXPECT_EQ(boundary.top, c.region.top);
    EXPECT_EQ(boundary.width, c.region.width);
    EXPECT_EQ(boundary.height, c.region.height);
    EXPECT_EQ(result->left, c.region.left);
    EXPECT_EQ(result->top, c.region.top);
    EXPECT_EQ(result->Width(), c.region.width);
    EXPECT_EQ(result->Height(), c.region.height);
    EXPECT_EQ(result->Stride(), ImageData::DefaultStride(c.region.width, 3));
}

// Radius 20 gives an 80 wide square from start - 40. Start 5 would put left at -35, so it moves to
// 0 at full width. Start 100 gives columns 60 to 140: pointer 50 lies outside, and one step of 40
// takes left to 20. Pointer 190 takes the right edge to 180, since another 40 would pass the image
// edge at 200.
INSTANTIATE_TEST_SUITE_P(Cases, WarperRegion,
                         ::testing::Values(
                             // Near the left edge the square keeps its size, near the right it is cut.
                             RegionCase{{5, 50}, {5, 50}, {0, 10, 80, 80}},
                             RegionCase{{195, 50}, {195, 50}, {155, 10, 45, 80}},
                             // A pointer left of the region: one step of half the first width.
                             RegionCase{{100, 50}, {50, 50}, {20, 10, 120, 80}},
                             // Right of it: the right edge stops a step before the image edge.
                             RegionCase{{100, 50}, {190, 50}, {60, 10, 120, 80}}));

TEST(Warper, APointerBeyondTheGrowthLimitStaysOutsideTheRegion)
{
    Warper warper(Picture());
    warper.BeginWarp(Point(100, 50), 20, 0);
    // The right edge stops at 180, short of the pointer at 190. The second update must neither
    // fail nor grow the region again.
    warper.UpdateWarp(Point(190, 50));
    ASSERT_NE(warper.UpdateWarp(Point(190, 50)), nullptr);
    EXPECT_FALSE(warper.Canvas()->GetBoundary().Contains(190, 50));
    EXPECT_EQ(warper.Canvas()->GetBoundary().width, 120);
}

TEST(Warper, ARegionOfAOnePixelWidePictureGrowsAndReturns)
{
    // Half of a one-pixel width is no step at all: the growth must still end.
    for (const auto &[width, height] : {std::pair{1, 100}, std::pair{100, 1}, std::pair{1, 1}}) {
        Warper warper(Picture(width, height));
        warper.BeginWarp(Point(0, 0), 20, 0);
        // The pointer lies past the right and bottom edges here and past the left and top ones in
        // the next call, so growth is tried in all four directions.
        ASSERT_NE(warper.UpdateWarp(Point(width + 50, height + 50)), nullptr) << width << "x" << height;
        ASSERT_NE(warper.UpdateWarp(Point(-50, -50)), nullptr) << width << "x" << height;
        const Rectangle &boundary = warper.Canvas()->GetBoundary();
        EXPECT_LE(boundary.left + boundary.width, width);
        EXPECT_LE(boundary.top + boundary.height, height);
    }
}

TEST(Warper, GridNodesSpanTheRegionExactly)
{
    // An 80 pixel side has eight cells of 10 and so nine nodes, counting both ends.
    TranslateCanvas square(Rectangle(0, 0, 80, 80), 200, 100);
    auto *grid = square.GetGridPoints();
    EXPECT_EQ(grid->GetWidth(), 9);
    EXPECT_EQ(grid->GetHeight(), 9);

    // 85 is no multiple of 10: the nodes run 0, 10 and so on to 80, and a tenth closes the side at
    // 85 with a cell only 5 wide.
    TranslateCanvas uneven(Rectangle(0, 0, 85, 85), 200, 100);
    grid = uneven.GetGridPoints();
    EXPECT_EQ(grid->GetWidth(), 10);
    EXPECT_EQ(grid->GetHeight(), 10);
    EXPECT_EQ(grid->GetAt(9, 0).x, 85);
    EXPECT_EQ(grid->GetAt(8, 0).x, 80);
    EXPECT_EQ(grid->GetAt(0, 9).y, 85);
}

struct BadStart
{
    Point start;
    int radius;
    int type;
};

class WarperBadStart : public ::testing::TestWithParam<BadStart>
{
};

// A valid drag is begun first, so the test also shows that a refused BeginWarp drops the running
// drag instead of leaving it active.
TEST_P(WarperBadStart, BeginsNoDrag)
{
    const BadStart c = GetParam();
    Warper warper(Picture());
    warper.BeginWarp(Point(100, 50), 20, 0);
    warper.BeginWarp(c.start, c.radius, c.type);
    EXPECT_EQ(warper.Canvas(), nullptr);
    EXPECT_EQ(warper.UpdateWarp(Point(100, 50)), nullptr);
}

// INT_MAX / 4 + 1 is the smallest radius whose region width, four times the radius, no longer fits
// an int. Column 200 and row 100 are one past the last pixel, and types 3 and -1 lie on either
// side of the valid 0 to 2.
INSTANTIATE_TEST_SUITE_P(Cases, WarperBadStart,
                         ::testing::Values(BadStart{{100, 50}, 0, 0}, BadStart{{100, 50}, -3, 1},
                                           BadStart{{100, 50}, INT_MAX / 4 + 1, 0}, BadStart{{-1, 5}, 20, 0},
                                           BadStart{{200, 5}, 20, 0}, BadStart{{5, 100}, 20, 2},
                                           BadStart{{100, 50}, 20, 3}, BadStart{{100, 50}, 20, -1}));

TEST(Warper, EndWarpRefusesAnImageOfAnotherSize)
{
    const ImageData picture = Picture();
    Warper warper(picture);
    warper.BeginWarp(Point(100, 50), 20, 0);
    warper.UpdateWarp(Point(110, 55));
    WarpedImage small;
    small.Resize(10, 10, 3, 0);
    EXPECT_EQ(warper.EndWarp(&small), nullptr);
    WarpedImage outside;
    outside.Resize(80, 80, 3, 0);
    // The size matches the drag's region, but from column 150 it would reach 230 in a picture 200
    // wide.
    outside.left = 150;
    EXPECT_EQ(warper.EndWarp(&outside), nullptr);
    EXPECT_EQ(std::memcmp(warper.Source().Pixels(), picture.Pixels(), 100 * picture.Stride()), 0);
    // A warper on which no drag was begun refuses as well.
    EXPECT_EQ(Warper(picture).EndWarp(&small), nullptr);
}

TEST(Warper, ATranslateAtItsStartKeepsTheRegionAndAGrowBulgesAtOnce)
{
    const ImageData picture = Picture();
    Warper translate(picture);
    translate.BeginWarp(Point(100, 50), 20, 0);
    // With the pointer on the start the drag has length 0, so each node keeps its place and the
    // region equals the source.
    EXPECT_TRUE(SameRegion(picture, *translate.UpdateWarp(Point(100, 50))));

    Warper grow(picture);
    grow.BeginWarp(Point(100, 50), 20, 1);
    // A grow does not depend on the distance dragged: its first update already raises the exponent
    // from 0 to 0.05.
    EXPECT_FALSE(SameRegion(picture, *grow.UpdateWarp(Point(100, 50))));
}

TEST(Warper, ATranslateSamplesTheStartPointFromBackAlongTheDrag)
{
    Warper warper(Picture());
    warper.BeginWarp(Point(100, 50), 20, 0);
    // A drag of +5 columns makes the start point show what lay 5 columns to its left: source
    // column 100 - 5 = 95, row 50.
    const WarpedImage *result = warper.UpdateWarp(Point(105, 50));
    // Region (60,10,80,80); the grid node on the start point moves back by the drag.
    const unsigned char *p = result->PixelAt(100 - 60, 50 - 10);
    EXPECT_EQ(p[0], 95);
    EXPECT_EQ(p[1], 50);
    // The first row and column stay.
    EXPECT_EQ(result->PixelAt(0, 0)[0], 60);
    EXPECT_EQ(result->PixelAt(0, 0)[1], 10);
}

TEST(Warper, TheGrowExponentRisesByAStepAPointerMoveUpToOne)
{
    Warper warper(Picture());
    warper.BeginWarp(Point(100, 50), 20, 1);
    // Asks the warper for its canvas on each call, so it also reads the second drag below. The
    // cast throws if the canvas is no GrowCanvas.
    auto exponent = [&] { return dynamic_cast<const GrowCanvas &>(*warper.Canvas()).Exponent(); };
    float expected = 0.0f;
    for (int step = 1; step <= 25; ++step) {
        warper.UpdateWarp(Point(100, 50));
        // Repeats the same float additions, so the exact comparison holds. The limit is tested
        // before adding: after 20 steps the sum is just above 1, and steps 21 to 25 leave it
        // there.
        if (expected < 1.0f)
            expected += 0.05f;
        EXPECT_EQ(exponent(), expected) << "step " << step;
        if (step == 1) {
            EXPECT_FLOAT_EQ(exponent(), 0.05f);
        }
    }
    EXPECT_FLOAT_EQ(exponent(), 1.0000001f);
    // Needed beside the line above, whose tolerance of a few float steps would also accept exactly
    // 1.
    EXPECT_GT(exponent(), 1.0f);
    // A new drag starts again from exponent 0, and type 2 uses a GrowCanvas too.
    warper.BeginWarp(Point(100, 50), 20, 2);
    warper.UpdateWarp(Point(100, 50));
    EXPECT_FLOAT_EQ(exponent(), 0.05f);
}

TEST(Warper, AShrinkLeavesPointsNextToThePointerInPlace)
{
    GrowCanvas shrink(Rectangle(60, 10, 80, 80), 200, 100, false);
    // Twenty steps bring the exponent to about 1, where the push is the plain reciprocal of the
    // ratio.
    for (int step = 0; step < 20; ++step)
        shrink.Force(Point(100, 50), Point(100, 50));
    // The node on the pointer has ratio 0; the one beside it (ratio 0.25) is pushed to about
    // four times its distance.
    EXPECT_EQ(shrink.GetGridPoints()->GetAt(4, 4).x, 100);
    EXPECT_EQ(shrink.GetGridPoints()->GetAt(4, 4).y, 50);
    // The node starts at 110, 10 from the pointer, and 10 / 0.25 = 40 moves it to about 140. The
    // bound of 139 leaves room for rounding down to whole pixels.
    EXPECT_GE(shrink.GetGridPoints()->GetAt(5, 4).x, 139);
    EXPECT_EQ(shrink.GetGridPoints()->GetAt(5, 4).y, 50);
}

TEST(Warper, EndWarpWritesTheRegionBackSoTheNextDragStartsFromIt)
{
    const ImageData picture = Picture();
    Warper warper(picture);
    warper.BeginWarp(Point(100, 50), 20, 0);
    WarpedImage *result = warper.UpdateWarp(Point(108, 53));
    WarpedImage *ended = warper.EndWarp(result);
    ASSERT_EQ(ended, result);
    EXPECT_TRUE(SameRegion(warper.Source(), *ended));
    // Shows that the drag really changed pixels; otherwise the check above would hold even if
    // nothing had been written back.
    EXPECT_FALSE(SameRegion(picture, *ended));

    const ImageData warped = warper.Source();
    warper.BeginWarp(Point(100, 50), 20, 0);
    // A drag of length 0 returns its source unchanged, so this region shows which pixels the new
    // drag started from.
    EXPECT_TRUE(SameRegion(warped, *warper.UpdateWarp(Point(100, 50))));
}

TEST(Warper, EndWarpOfAnUndeformedRegionChangesNoPixel)
{
    const ImageData picture = Picture();
    Warper warper(picture);
    // Reaching the image's right and bottom edges, where the bilinear pass reads the last pixel.
    warper.BeginWarp(Point(195, 95), 20, 0);
    // The region is cut to columns 155 to 199 and rows 55 to 99, so the last pixel has no right or
    // lower neighbour to blend with.
    warper.EndWarp(warper.UpdateWarp(Point(195, 95)));
    EXPECT_EQ(std::memcmp(warper.Source().Pixels(), picture.Pixels(), 100 * picture.Stride()), 0);
}

TEST(ImageData, DefaultStrideAndResizeOfTheSameSize)
{
    ImageData image(10, 2, 0, 3);
    // A row of 10 * 3 = 30 bytes is rounded up to a multiple of 4.
    EXPECT_EQ(image.Stride(), 32);
    // Resize takes bytes per pixel before stride, the constructor the other way round. With width
    // and height unchanged it does nothing, so the 4 is ignored and the pixel size stays 3.
    image.Resize(10, 2, 4, 0);
    EXPECT_EQ(image.BytesPerPixel(), 3);
    EXPECT_EQ(image.Stride(), 32);
    EXPECT_EQ(ImageData(10, 2, 40, 3).Stride(), 40);
}

TEST(ImageData, ACopyIsItsOwn)
{
    WarpedImage original;
    original.Resize(4, 4, 3, 0);
    original.left = 7;
    original.PixelAt(1, 1)[0] = 9;
    // The copy has pixels of its own and also carries over the region's position.
    WarpedImage copy = original;
    copy.PixelAt(1, 1)[0] = 200;
    EXPECT_EQ(original.PixelAt(1, 1)[0], 9);
    EXPECT_EQ(copy.left, 7);
}

} // namespace
