/*
 * Checks that the colour library finds the stored colour nearest to a given red, green and blue.
 * Tests store packed colours through the fixture, and nearest() searches the same data set,
 * returning no value when the search finds nothing.
 */
#include "ColourDatabase.h"

#include "draw/colours/LibraryColour.h"

namespace {

// Red takes the lowest byte, as in a COLORREF: (200, 40, 50) gives 200 + 10240 + 3276800 =
// 3287240.
int Packed(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

class LibraryNearestColourTest : public ColourDatabase
{
protected:
    std::optional<LibraryColour> nearest(int red, int green, int blue)
    {
        LibraryColour found;
        LibraryColourStore store(data);
        if (!store.FindNearest(red, green, blue, found))
            return std::nullopt;
        return found;
    }
};

TEST_P(LibraryNearestColourTest, ComparesEachStoredChannelWithTheSameChannel)
{
    libraryColour(QStringLiteral("K1"), QStringLiteral("D-01"), QStringLiteral("Red"), Packed(200, 40, 50),
                  QStringLiteral("Warm"));
    libraryColour(QStringLiteral("K2"), QStringLiteral("D-02"), QStringLiteral("Black"), Packed(10, 10, 10));
    // The red one with its red and blue swapped: a query that mixed up the channels picks it.
    libraryColour(QStringLiteral("K3"), QStringLiteral("D-03"), QStringLiteral("Blue"), Packed(50, 40, 200));

    // Differs from D-01 by 10 in green alone; with red and blue exchanged it would be just as
    // close to D-03.
    const std::optional<LibraryColour> red = nearest(200, 50, 50);
    ASSERT_TRUE(red);
    EXPECT_EQ(red->colorNo, QStringLiteral("D-01"));
    // The expected name is the number with 色 appended, not the "Red" stored above.
    EXPECT_EQ(red->name, QStringLiteral("D-01色"));
    EXPECT_EQ(red->colorSystem, QStringLiteral("Warm"));
    EXPECT_EQ(red->colour, COLORREF(Packed(200, 40, 50)));

    const std::optional<LibraryColour> dark = nearest(0, 0, 30);
    ASSERT_TRUE(dark);
    EXPECT_EQ(dark->colorNo, QStringLiteral("D-02"));

    const std::optional<LibraryColour> blue = nearest(60, 40, 190);
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->colorNo, QStringLiteral("D-03"));
}

TEST_P(LibraryNearestColourTest, AnEmptyLibraryHasNoNearestColour)
{
    EXPECT_FALSE(nearest(200, 50, 50));
}

QELVO_BACKEND_TESTS(LibraryNearestColourTest);

} // namespace
