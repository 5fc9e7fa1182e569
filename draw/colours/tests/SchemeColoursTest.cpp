/*
 * Tests finding a picture's dominant colour, the similarity rule for joining colours, and the
 * search for the library row nearest to a colour. The pictures are painted here and saved as PNG,
 * which keeps pixel values exact. Two byte orders meet: GetMainColor's colours and
 * FindNearestColor's argument have red above green and blue, while CHslColor and the library's
 * stored colours have red in the lowest byte.
 */
#include "ColourDatabase.h"

#include "draw/imaging/CHslColor.h"
#include "draw/imaging/SchemeColours.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

struct PixelRun
{
    QColor colour;
    int pixels;
};

// A PNG of the runs' pixels one after another in a row of a picture 16 wide, the rest
// black (the background of the cases).
QString Picture(const QTemporaryDir &folder, const QList<PixelRun> &runs)
{
    // Numbers the files across calls, so a later picture does not overwrite an earlier one in the
    // same folder.
    static int pictures = 0;
    int total = 0;
    for (const PixelRun &run : runs)
        total += run.pixels;
    // The + 2 leaves at least one full row of background: 27 pixels give 27 / 16 + 2 = 3 rows, or
    // 48 pixels, of which 21 stay black. No runs at all give two black rows.
    QImage image(16, total / 16 + 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    int index = 0;
    for (const PixelRun &run : runs)
        for (int i = 0; i < run.pixels; ++i, ++index)
            image.setPixelColor(index % 16, index / 16, run.colour);
    const QString path = folder.filePath(QStringLiteral("p%1.png").arg(++pictures));
    EXPECT_TRUE(image.save(path));
    return path;
}

TEST(SchemeColoursTest, TheDominantColourIsTheBiggestClusterOfSimilarColours)
{
    QTemporaryDir folder;
    MessageBoxRecorder boxes;
    const struct
    {
        const char *name;
        QList<PixelRun> runs;
        // Red is the higher byte here, but ties are settled with red in the lowest byte: red 200
        // is then 200 and blue 200 is 13107200, so red wins.
        uint32_t colour;
    } cases[] = {
        {"one colour", {{QColor(10, 20, 30), 40}}, 0xFF0A141Eu},
        // A similar colour adds one to its cluster, whatever its own pixels.
        {"red cluster of 11 against 12 blue",
         {{QColor(200, 0, 0), 10}, {QColor(201, 0, 0), 5}, {QColor(0, 0, 200), 12}},
         0xFF0000C8u},
        {"a tie goes to the smaller packed value",
         {{QColor(200, 0, 0), 10}, {QColor(201, 0, 0), 5}, {QColor(0, 0, 200), 11}},
         0xFFC80000u},
        // Greys share hue and saturation: lightness 0.39 and 0.43 join, 4 against 3 green.
        {"greys",
         {{QColor(100, 100, 100), 3}, {QColor(110, 110, 110), 3}, {QColor(0, 200, 0), 3}},
         0xFF646464u},
        // Hue 359.1 and 0.9 do not wrap round: two reds of 3 lose to 4 blue (one red cluster
        // of 4 would win the tie).
        {"reds both sides of 0",
         {{QColor(255, 0, 4), 3}, {QColor(255, 4, 0), 3}, {QColor(0, 0, 200), 4}},
         0xFF0000C8u},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Black is left out of the count: the last case has 10 coloured pixels and 22 black ones,
        // yet blue is expected.
        EXPECT_EQ(GetMainColor(Picture(folder, c.runs), 0), c.colour);
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A picture that cannot be loaded gives opaque black without a message. One that loads but
    // holds nothing but background gives 0 and a message, so the two outcomes can be told apart.
    EXPECT_EQ(GetMainColor(QString(), 0), 0xFF000000u);
    EXPECT_EQ(GetMainColor(folder.filePath(QStringLiteral("missing.png")), 0), 0xFF000000u);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(GetMainColor(Picture(folder, {}), 0), 0u);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("m_mapCr is empty"));
}

TEST(SchemeColoursTest, SimilarityHoldsWithinThreeDegreesAndATenthOfTwo)
{
    // Greys have equal hue and saturation, so lightness decides: 0.39 against 0.55 is still
    // similar, 0.39 against 0.63 is not. In the last pair the hue is equal and lightness differs
    // by about 0.18, but saturation falls from about 0.48 to 0.08, which is too far.
    const struct
    {
        QColor candidate, representative;
        bool similar;
    } cases[] = {
        {QColor(200, 0, 0), QColor(201, 0, 0), true},
        {QColor(255, 0, 4), QColor(255, 4, 0), false},
        {QColor(100, 100, 100), QColor(140, 140, 140), true},
        {QColor(100, 100, 100), QColor(160, 160, 160), false},
        {QColor(200, 100, 100), QColor(200, 190, 190), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.candidate.name().toStdString() + " " + c.representative.name().toStdString());
        const auto packed = [](const QColor &colour) {
            // Red goes into the lowest byte, so (200, 100, 100) becomes 0x6464C8.
            return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
        };
        EXPECT_EQ(IsSimilarColor(CHslColor(packed(c.candidate)), CHslColor(packed(c.representative))),
                  c.similar);
    }
}

class NearestColourTest : public ColourDatabase
{
};

TEST_P(NearestColourTest, TheNearestRowIsTheSmallestSumOfChannelDistances)
{
    MessageBoxRecorder recorder;
    NearestColour nearest;
    // The table is still empty, so the search fails with a message and the result holds no number
    // and colType -1.
    EXPECT_FALSE(FindNearestColor(data, 0xFFF00A0Au, nearest));
    ASSERT_EQ(recorder.boxes().size(), 1);
    EXPECT_EQ(recorder.boxes().first().text,
              QStringLiteral("can't get the nearest color from JqBasicColor!"));
    EXPECT_TRUE(nearest.colorNo.isEmpty());
    EXPECT_EQ(nearest.colType, -1);

    // Red 255 is 35 away from (240, 10, 10), green 65280 is 495 away.
    libraryColour(QStringLiteral("B"), QStringLiteral("Green"), QStringLiteral("green"), 65280, QString(), 1);
    // Red has the higher serial number and is added second, so distance has to count before
    // either.
    libraryColour(QStringLiteral("A"), QStringLiteral("Red"), QStringLiteral("red"), 255, QString(), 7);
    ASSERT_TRUE(FindNearestColor(data, 0xFFF00A0Au, nearest));
    EXPECT_EQ(nearest.colorNo, QStringLiteral("Red"));
    EXPECT_EQ(nearest.color, QStringLiteral("Red色"));
    EXPECT_EQ(nearest.colorEn, QStringLiteral("red"));
    EXPECT_EQ(nearest.serialNo, QStringLiteral("7"));
    EXPECT_EQ(nearest.colType, 255);
    // Equally near rows: the lower serial number.
    libraryColour(QStringLiteral("C"), QStringLiteral("Red2"), QStringLiteral("red"), 255, QString(), 3);
    ASSERT_TRUE(FindNearestColor(data, 0xFFF00A0Au, nearest));
    // Serial 3 beats 7 although this row was added later and has the larger key.
    EXPECT_EQ(nearest.colorNo, QStringLiteral("Red2"));
    EXPECT_EQ(recorder.boxes().size(), 1);
}

} // namespace

QELVO_BACKEND_TESTS(NearestColourTest);
