/*
 * Checks the shift of hue, saturation and lightness on single pixels and then on a whole picture,
 * where the pixels are changed in place and alpha stays.
 */
#include "draw/imaging/HueLightnessSaturation.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using Pixel = HueLightnessSaturation::Channels;

struct AdjustCase
{
    Pixel pixel;
    int hue, saturation, lightness;
    Pixel result;
};

TEST(HueLightnessSaturation, OnePixelCases)
{
    // Saturation scales the distance from the middle of the largest and smallest channel.
    // (200,100,50) has middle 125, and -300 gives the factor 1 - 3 = -2: red 125 - 150 clamps to
    // 0, green is 175, and blue 275 clamps to 255. Lightness 50 moves a grey half the way to
    // white: 90 + 82.5 is cut to 172.
    const AdjustCase cases[] = {
        {{255, 0, 0}, 120, 0, 0, {0, 255, 0}},
        {{255, 0, 0}, -120, 0, 0, {0, 0, 255}},
        // Its light is 127, just below the middle.
        {{255, 0, 0}, 60, 0, 0, {254, 255, 0}},
        {{200, 100, 50}, 0, -100, 0, {125, 125, 125}},
        {{200, 100, 50}, 0, 50, 0, {250, 84, 0}},
        {{200, 100, 50}, 0, 0, 100, {255, 255, 255}},
        {{200, 100, 50}, 0, 0, -100, {0, 0, 0}},
        {{200, 100, 50}, 180, 0, 0, {50, 151, 200}},
        // Greys are changed by lightness only.
        {{90, 90, 90}, 90, 0, 0, {90, 90, 90}},
        {{90, 90, 90}, 0, 80, 0, {90, 90, 90}},
        {{90, 90, 90}, 0, 0, 50, {172, 172, 172}},
        // A saturation beyond the range is applied as typed; the channels clamp.
        {{200, 100, 50}, 0, -300, 0, {0, 175, 255}},
        {{200, 100, 50}, 0, 300, 0, {250, 84, 0}},
    };
    for (const AdjustCase &c : cases)
        EXPECT_EQ(HueLightnessSaturation::Adjust(c.pixel, c.hue, c.saturation, c.lightness), c.result)
            << c.pixel.red << "," << c.pixel.green << "," << c.pixel.blue << " by " << c.hue << "/"
            << c.saturation << "/" << c.lightness;
}

TEST(HueLightnessSaturation, APictureKeepsItsAlpha)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 80));
    // A grey has no hue to shift, so this pixel must come out as it went in.
    picture.setPixel(1, 0, qRgba(90, 90, 90, 255));
    HueLightnessSaturation::Adjust(picture, 120, 0, 0);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(0, 255, 0, 80));
    EXPECT_EQ(picture.pixel(1, 0), qRgba(90, 90, 90, 255));
}

} // namespace
