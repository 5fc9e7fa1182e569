// Black and white with colour weights, the tint table and the tint colour's hue, saturation and
// value, on the values the black-and-white dialog is checked with.
#include "BlackWhite.h"

#include <gtest/gtest.h>

using namespace BlackWhite;

TEST(BlackWhite, WeightsGiveEachColourItsGrey)
{
    // A weight is a percentage: the grey is the smallest channel, plus (middle - smallest) times
    // the weight of the mixed colour, plus (largest - middle) times the weight of the pure colour.
    // Pure red under the defaults gives 102, which is 40 percent of 255.
    const Weights defaults = Presets[0];
    Weights redHeavy = defaults;
    // Weights may run past 0 to 100, and the grey is then clamped: 86 at 300 percent is 258 and
    // becomes 255, 84 gives 252 unclamped, and 200 at -200 percent ends at 0.
    redHeavy.red = 300;
    Weights darkening = defaults;
    darkening.red = -200;
    const struct
    {
        QRgb pixel;
        Weights weights;
        int grey;
    } cases[] = {
        {qRgb(255, 0, 0), defaults, 102},     {qRgb(255, 255, 0), defaults, 153},
        {qRgb(0, 255, 0), defaults, 102},     {qRgb(0, 255, 255), defaults, 153},
        {qRgb(0, 0, 255), defaults, 51},      {qRgb(255, 0, 255), defaults, 204},
        {qRgb(10, 200, 90), Presets[2], 200}, {qRgb(10, 200, 90), Presets[3], 10},
        {qRgb(86, 0, 0), redHeavy, 255},      {qRgb(84, 0, 0), redHeavy, 252},
        {qRgb(200, 0, 0), darkening, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Grey(qRed(c.pixel), qGreen(c.pixel), qBlue(c.pixel), c.weights), c.grey)
            << std::hex << c.pixel;
    // Equal channels leave no difference for a weight to act on, so a grey pixel keeps its value
    // under each preset.
    for (const int grey : {0, 1, 77, 128, 254, 255})
        for (const Weights &preset : Presets)
            EXPECT_EQ(Grey(grey, grey, grey, preset), grey);
}

TEST(BlackWhite, EqualChannelsTakeTheWeightOfTheColourTheyMake)
{
    // Every weight apart, so a channel ranked in the wrong place shows in the grey.
    const Weights apart{10, 20, 30, 40, 50, 60};
    // Example: (200,200,100) has smallest 100 and a difference of 100 that belongs wholly to
    // yellow, so the second weight gives 100 + 20 = 120.
    const struct
    {
        QRgb pixel;
        int grey;
    } cases[] = {
        {qRgb(200, 200, 100), 120}, // yellow
        {qRgb(200, 100, 200), 160}, // magenta
        {qRgb(100, 200, 200), 140}, // cyan
        {qRgb(200, 100, 100), 110}, // red
        {qRgb(100, 200, 100), 130}, // green
        {qRgb(100, 100, 200), 150}, // blue
        {qRgb(255, 255, 0), 51},    {qRgb(0, 255, 255), 102}, {qRgb(255, 0, 255), 153},
    };
    // One pixel per case sends the same colours through Convert, so the picture path and the
    // single-pixel path must agree.
    QImage picture(int(std::size(cases)), 1, QImage::Format_ARGB32);
    for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, 0, cases[x].pixel);
    const QImage result = Convert(picture, apart);
    for (int x = 0; x < picture.width(); ++x) {
        const auto &c = cases[x];
        EXPECT_EQ(Grey(qRed(c.pixel), qGreen(c.pixel), qBlue(c.pixel), apart), c.grey) << std::hex << c.pixel;
        EXPECT_EQ(result.pixel(x, 0), qRgb(c.grey, c.grey, c.grey)) << std::hex << c.pixel;
    }
}

TEST(BlackWhite, ATintWithTwoEqualChannelsKeepsThemEqual)
{
    for (const QRgb tint : {qRgb(200, 200, 100), qRgb(100, 200, 200), qRgb(200, 100, 200)}) {
        const std::optional<TintTable> table = MakeTintTable(tint);
        ASSERT_TRUE(table);
        // Greys from the middle are used because at 0 and 255 a table can hold plain black and
        // white, where equal channels would fail the strict comparison below.
        for (const int grey : {40, 128, 220}) {
            const QRgb colour = (*table)[grey];
            const int channels[] = {qRed(colour), qGreen(colour), qBlue(colour)};
            const int tintChannels[] = {qRed(tint), qGreen(tint), qBlue(tint)};
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) {
                    if (tintChannels[a] == tintChannels[b]) {
                        EXPECT_EQ(channels[a], channels[b]) << std::hex << tint << " grey " << grey;
                    } else if (tintChannels[a] > tintChannels[b]) {
                        EXPECT_GT(channels[a], channels[b]) << std::hex << tint << " grey " << grey;
                    }
                }
        }
    }
}

TEST(BlackWhite, APictureThreePixelsWideConvertsRowByRowWithoutDrift)
{
    QImage source(3, 3, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(90, 90, 90)};
    const int greys[] = {102, 51, 90};
    // The colours shift by one place on each row, so a pixel taken from the row above or the
    // column beside it would show another grey.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, colours[(x + y) % 3]);
    const QImage result = Convert(source, Presets[0]);
    ASSERT_EQ(result.size(), source.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const int grey = greys[(x + y) % 3];
            EXPECT_EQ(result.pixel(x, y), qRgb(grey, grey, grey)) << x << "," << y;
        }
}

TEST(BlackWhite, TheDefaultTintKeepsBlackAndWhiteAndColoursTheMiddleGreys)
{
    const std::optional<TintTable> table = MakeTintTable(DefaultTint);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0], qRgb(0, 0, 0));
    EXPECT_EQ((*table)[128], qRgb(141, 127, 95));
    EXPECT_EQ((*table)[255], qRgb(255, 255, 255));
    // A tint without hue yields no table, so callers must test the optional before use.
    for (const QRgb grey : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(40, 40, 40)})
        EXPECT_FALSE(MakeTintTable(grey));

    // Three pixels of three bytes fill 9 bytes and QImage pads the row to 12, so bytes per row and
    // width differ here. ApplyTint changes the picture in place.
    QImage result(3, 1, QImage::Format_RGB888);
    for (int x = 0; x < 3; ++x)
        result.setPixel(x, 0, qRgb(128, 128, 128));
    ApplyTint(result, *table);
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(result.pixel(x, 0), qRgb(141, 127, 95));
}

TEST(BlackWhite, TintColourAndItsHueSaturationAndValue)
{
    EXPECT_EQ(ToHsv(DefaultTint), (Hsv{42, 20, 225}));
    // Value 225 at 20 percent saturation puts the smallest channel at 180. Hue 42 is 42/60 of the
    // way from red to yellow, so green is 180 + 31.5, cut to 211.
    EXPECT_EQ(FromHsv({42, 20, 225}), qRgb(225, 211, 180));
    // Hue is in degrees, saturation in percent and value from 0 to 255. (255,0,128) lies about 30
    // degrees below red, which wraps to 330; a grey has no hue and reports 0.
    const struct
    {
        QRgb colour;
        Hsv hsv;
    } cases[] = {
        {qRgb(255, 0, 0), {0, 100, 255}},   {qRgb(0, 255, 0), {120, 100, 255}},
        {qRgb(0, 0, 255), {240, 100, 255}}, {qRgb(255, 0, 128), {330, 100, 255}},
        {qRgb(90, 90, 90), {0, 0, 90}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToHsv(c.colour), c.hsv) << std::hex << c.colour;
    EXPECT_EQ(FromHsv({200, 0, 77}), qRgb(77, 77, 77));
    EXPECT_EQ(FromHsv({120, 100, 255}), qRgb(0, 255, 0));
    EXPECT_EQ(FromHsv({240, 100, 255}), qRgb(0, 0, 255));
}
