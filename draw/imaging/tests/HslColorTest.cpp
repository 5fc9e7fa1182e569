/*
 * Checks a colour that can be read and set both as red, green and blue and as hue, saturation and
 * lightness. A table of colours is read on the float scale and on the 240 scale, then saturation
 * and lightness are set to the values just read so that the channels are worked out again. The
 * other tests push the setters past their range and mix channel setters with lightness. Packed
 * builds the input and Read collects the channels for comparison.
 */
#include "draw/imaging/CHslColor.h"

#include <gtest/gtest.h>

namespace {

// Red goes in the low byte. The channels are not masked, so they must be 0 to 255.
uint32_t Packed(int red, int green, int blue)
{
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

struct Channels
{
    unsigned red, green, blue;
    bool operator==(const Channels &) const = default;
};

Channels Read(CHslColor &colour)
{
    return {colour.GetRed(), colour.GetGreen(), colour.GetBlue()};
}

struct HslCase
{
    Channels colour;
    float hue, saturation, lightness;
    // The 240 scale cuts the fraction: hue 20 is 20 * 240 / 360 = 13.3, so 13, and lightness
    // 0.4901961 gives 117.6, so 117.
    int hue240, saturation240, lightness240;
    // The channels after the HSL side was set again to the values read.
    Channels back;
};

// Greys have no hue and report 242, and red reports 360 rather than 0. Going back through floats
// may lose one step, as blue 50 returning as 49 shows.
const HslCase kCases[] = {
    {{255, 0, 0}, 360.0f, 1.0f, 0.5f, 240, 240, 120, {255, 0, 0}},
    {{0, 255, 0}, 120.0f, 1.0f, 0.5f, 80, 240, 120, {0, 255, 0}},
    {{0, 0, 255}, 240.0f, 1.0f, 0.5f, 160, 240, 120, {0, 0, 255}},
    {{255, 255, 0}, 60.0f, 1.0f, 0.5f, 40, 240, 120, {255, 255, 0}},
    {{0, 255, 255}, 180.0f, 1.0f, 0.5f, 120, 240, 120, {0, 255, 255}},
    {{255, 0, 255}, 300.0f, 1.0f, 0.5f, 200, 240, 120, {255, 0, 255}},
    {{128, 128, 128}, 242.0f, 0.0f, 0.5019608f, 161, 0, 120, {128, 128, 128}},
    {{0, 0, 0}, 242.0f, 0.0f, 0.0f, 161, 0, 0, {0, 0, 0}},
    {{255, 255, 255}, 242.0f, 0.0f, 1.0f, 161, 0, 240, {255, 255, 255}},
    {{200, 100, 50}, 20.0f, 0.6f, 0.4901961f, 13, 144, 117, {200, 100, 49}},
    // Red maximal with green equal to blue keeps 360; two maximal channels take the later formula.
    {{255, 100, 100}, 360.0f, 1.0f, 0.6960785f, 240, 240, 167, {255, 100, 100}},
    {{255, 255, 100}, 60.0f, 1.0f, 0.6960785f, 40, 240, 167, {255, 255, 100}},
};

TEST(HslColor, ReadsHueSaturationLightnessAndTurnsBack)
{
    for (const HslCase &c : kCases) {
        SCOPED_TRACE(testing::Message() << c.colour.red << "," << c.colour.green << "," << c.colour.blue);
        CHslColor colour(Packed(int(c.colour.red), int(c.colour.green), int(c.colour.blue)));
        EXPECT_FLOAT_EQ(colour.GetHue(), c.hue);
        EXPECT_FLOAT_EQ(colour.GetSaturation(), c.saturation);
        EXPECT_FLOAT_EQ(colour.GetLightness(), c.lightness);
        EXPECT_EQ(colour.HueOn240(), c.hue240);
        EXPECT_EQ(colour.SaturationOn240(), c.saturation240);
        EXPECT_EQ(colour.LightnessOn240(), c.lightness240);
        colour.SetSaturation(colour.GetSaturation());
        colour.SetLightness(colour.GetLightness());
        EXPECT_EQ(Read(colour), c.back);
    }
}

TEST(HslColor, ValuesBeyondOneStayAtTheChannelEnds)
{
    CHslColor lightened(Packed(255, 0, 0));
    lightened.SetLightness(1.2f);
    EXPECT_EQ(Read(lightened), (Channels{255, 255, 255}));

    CHslColor saturated(Packed(200, 100, 50));
    // The middle is 125 and the distances from it grow by 1.5 / 0.6 = 2.5: red 125 + 187.5 clamps
    // to 255, green 125 - 62.5 is cut to 62, and blue clamps to 0.
    saturated.SetSaturation(1.5f);
    EXPECT_EQ(Read(saturated), (Channels{255, 62, 0}));

    CHslColor darkened(Packed(200, 100, 50));
    darkened.SetLightness(-0.2f);
    EXPECT_EQ(Read(darkened), (Channels{0, 0, 0}));
}

TEST(HslColor, ChannelSettersKeepTheOtherChannelsAndSetRgbTakesRedBlueGreen)
{
    // The lightening tool's way: start from white, set the pixel's channels one by one.
    CHslColor pixel(16777215);
    pixel.SetRed(200);
    pixel.SetGreen(100);
    pixel.SetBlue(50);
    EXPECT_FLOAT_EQ(pixel.GetHue(), 20.0f);
    // Setting lightness to itself recomputes the channels, which turns blue 50 into 49; SetGreen
    // then changes green alone.
    pixel.SetLightness(pixel.GetLightness());
    pixel.SetGreen(10);
    EXPECT_EQ(Read(pixel), (Channels{200, 10, 49}));

    CHslColor colour(0);
    // The second argument is blue and the third green.
    colour.SetRgb(1, 2, 3);
    EXPECT_EQ(Read(colour), (Channels{1, 3, 2}));
    EXPECT_FLOAT_EQ(colour.GetLightness(), 4 * 0.0019607844f);
}

} // namespace
