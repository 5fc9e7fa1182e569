// Shifts the hue and changes the saturation and lightness of a picture, in integer steps that
// truncate toward zero. Hue in degrees (-180..180), saturation and lightness in percent
// (-100..100; a saturation beyond that is applied as given). Alpha is never changed.
#pragma once

class QImage;

namespace HueLightnessSaturation {

struct Channels
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Channels &) const = default;
};

Channels Adjust(Channels pixel, int hue, int saturation, int lightness);
// The picture, turned into 32-bit ARGB when it is not.
void Adjust(QImage &picture, int hue, int saturation, int lightness);

} // namespace HueLightnessSaturation
