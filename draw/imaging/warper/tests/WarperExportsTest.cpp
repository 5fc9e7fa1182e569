/*
 * Checks the warper's exported functions from a caller's side: integer handles, raw pixel
 * pointers, and regions reported through output pointers. Handles are shared by the whole test
 * program, so a test releases what it creates; the first and the last test count on 0 being free.
 * Update and End collect one call's outputs in a Region, where null pixels mean that the call gave
 * no region.
 */
#include "WarperExports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// 200 x 100, 3 bytes per pixel, rows of 600 bytes.
std::vector<unsigned char> Rows()
{
    std::vector<unsigned char> rows(600 * 100);
    // Neighbouring rows differ by 600 * 7 mod 256 = 104, and neighbouring pixels by 21, so a
    // region cut one row or one pixel off does not compare equal.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<unsigned char>(i * 7);
    return rows;
}

struct Region
{
    unsigned char *pixels = nullptr;
    // No real region has these values, so outputs that a call left alone cannot pass for a region
    // at 0, 0.
    int left = -1, top = -1, width = -1, height = -1, stride = -1;
};

Region Update(int handle, int x, int y)
{
    Region r;
    r.pixels = UpdateWarp(handle, x, y, &r.left, &r.top, &r.width, &r.height, &r.stride);
    return r;
}

Region End(int handle)
{
    Region r;
    r.pixels = EndWarp(handle, &r.left, &r.top, &r.width, &r.height, &r.stride);
    return r;
}

TEST(WarperExports, HandlesAreTheSmallestFreeOnes)
{
    const std::vector<unsigned char> rows = Rows();
    EXPECT_EQ(CreateWarper(200, 100, 600, 3, rows.data()), 0);
    EXPECT_EQ(CreateWarper(200, 100, 600, 3, rows.data()), 1);
    EXPECT_EQ(CreateWarper(200, 100, 600, 3, rows.data()), 2);
    EXPECT_EQ(ReleaseWarper(1), 0);
    // Releasing a free handle also returns 0 and changes nothing: the next create fills the gap at
    // 1 instead of taking 3.
    EXPECT_EQ(ReleaseWarper(1), 0);
    EXPECT_EQ(CreateWarper(200, 100, 600, 3, rows.data()), 1);
    for (int handle = 0; handle < 3; ++handle)
        ReleaseWarper(handle);
}

TEST(WarperExports, TheRegionHasItsOwnDefaultStride)
{
    const std::vector<unsigned char> rows = Rows();
    const int handle = CreateWarper(200, 100, 600, 3, rows.data());
    // The region reaches twice the radius from the start: left 195 - 40 = 155, top 50 - 40 = 10.
    // Its width of 80 is cut to 200 - 155 = 45, and a row of 45 * 3 = 135 bytes is padded to 136.
    BeginWarp(handle, 195, 50, 20, 0);
    const Region r = Update(handle, 195, 50);
    ASSERT_NE(r.pixels, nullptr);
    EXPECT_EQ(r.left, 155);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.width, 45);
    EXPECT_EQ(r.height, 80);
    EXPECT_EQ(r.stride, 136);
    // Compares 135 bytes, not 136, because the last byte of the region's row is padding.
    EXPECT_EQ(std::memcmp(r.pixels, rows.data() + 10 * 600 + 155 * 3, 135), 0);
    ReleaseWarper(handle);
}

TEST(WarperExports, ANullPointerDoesNotMoveTheWarp)
{
    const std::vector<unsigned char> rows = Rows();
    const int plain = CreateWarper(200, 100, 600, 3, rows.data());
    const int interrupted = CreateWarper(200, 100, 600, 3, rows.data());
    // Type 1 deforms further with each update even when the pointer rests, so a refused call that
    // still counted would put this warper a step ahead of the other.
    BeginWarp(plain, 100, 50, 20, 1);
    BeginWarp(interrupted, 100, 50, 20, 1);
    int left, top, width, height;
    EXPECT_EQ(UpdateWarp(interrupted, 100, 50, &left, &top, &width, &height, nullptr), nullptr);
    const Region once = Update(plain, 100, 50);
    const Region after = Update(interrupted, 100, 50);
    ASSERT_NE(after.pixels, nullptr);
    EXPECT_EQ(std::memcmp(once.pixels, after.pixels, static_cast<size_t>(once.stride) * once.height), 0);
    ReleaseWarper(plain);
    ReleaseWarper(interrupted);
}

TEST(WarperExports, EndWarpNeedsAnUpdateAndEndsOnce)
{
    const std::vector<unsigned char> rows = Rows();
    const int handle = CreateWarper(200, 100, 600, 3, rows.data());
    BeginWarp(handle, 100, 50, 20, 0);
    EXPECT_EQ(End(handle).pixels, nullptr);
    Update(handle, 104, 52);
    const Region ended = End(handle);
    ASSERT_NE(ended.pixels, nullptr);
    EXPECT_EQ(ended.left, 60);
    EXPECT_EQ(End(handle).pixels, nullptr);
    // Nothing holds handle + 1, so these calls find no warper; BeginWarp reports nothing and only
    // has to return.
    EXPECT_EQ(End(handle + 1).pixels, nullptr);
    EXPECT_EQ(Update(handle + 1, 100, 50).pixels, nullptr);
    BeginWarp(handle + 1, 100, 50, 20, 0);
    ReleaseWarper(handle);
}

TEST(WarperExports, CreateRefusesPicturesItCannotHold)
{
    const std::vector<unsigned char> rows = Rows();
    EXPECT_EQ(CreateWarper(0, 100, 600, 3, rows.data()), -1);
    EXPECT_EQ(CreateWarper(200, 0, 600, 3, rows.data()), -1);
    // A stride of 5 is shorter than a row of 10 one-byte pixels. The next two strides are long
    // enough, so there the pixel size alone is refused.
    EXPECT_EQ(CreateWarper(10, 10, 5, 1, rows.data()), -1);
    EXPECT_EQ(CreateWarper(10, 10, 50, 5, rows.data()), -1);
    EXPECT_EQ(CreateWarper(10, 10, 50, 0, rows.data()), -1);
    EXPECT_EQ(CreateWarper(10, 10, 30, 3, nullptr), -1);
    // The picture would need 40,000,000,000 bytes, more than a 32-bit int can count.
    EXPECT_EQ(CreateWarper(100000, 100000, 0, 4, nullptr), -1);

    // Stride 0: a zero-filled picture of the default stride.
    const int handle = CreateWarper(10, 10, 0, 3, nullptr);
    // Handle 0 also shows that the refused calls above used up no handle.
    ASSERT_EQ(handle, 0);
    // Radius 1 gives a region 4 pixels wide, so its rows take 4 * 3 = 12 bytes and need no
    // padding.
    BeginWarp(handle, 5, 5, 1, 0);
    const Region r = Update(handle, 5, 5);
    ASSERT_NE(r.pixels, nullptr);
    EXPECT_EQ(r.stride, 12);
    for (int i = 0; i < r.width * 3; ++i)
        EXPECT_EQ(r.pixels[i], 0);
    ReleaseWarper(handle);
}

} // namespace
