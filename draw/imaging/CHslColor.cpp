/*
 * Converts between RGB and HSL on demand, with a valid flag for each side. The single-component
 * setters first bring their own side up to date, change one value and mark the other side stale; a
 * getter converts only if its side is stale. At least one flag is therefore always true, and a
 * conversion can rely on the side it reads.
 */
#include "CHslColor.h"

#include <algorithm>

namespace {

constexpr float kLightnessStep = 0.0019607844f;
constexpr float kSixtieth = 0.016666668f;
constexpr float kHueTo240 = 0.6666667f;
constexpr float kGreyHue = 242.0f;

} // namespace

CHslColor::CHslColor(uint32_t packed) : m_packed(packed) {}

void CHslColor::SetRed(unsigned char red)
{
    // The other two bytes may be stale after an HSL change and must be worked out before this one
    // is replaced.
    ToRgb();
    m_bytes[0] = red;
    m_hslValid = false;
}

void CHslColor::SetGreen(unsigned char green)
{
    ToRgb();
    m_bytes[1] = green;
    m_hslValid = false;
}

void CHslColor::SetBlue(unsigned char blue)
{
    ToRgb();
    m_bytes[2] = blue;
    m_hslValid = false;
}

void CHslColor::SetRgb(unsigned char red, unsigned char blue, unsigned char green)
{
    m_bytes[0] = red;
    m_bytes[1] = green;
    m_bytes[2] = blue;
    m_rgbValid = true;
    m_hslValid = false;
}

unsigned CHslColor::GetRed()
{
    ToRgb();
    return m_bytes[0];
}

unsigned CHslColor::GetGreen()
{
    ToRgb();
    return m_bytes[1];
}

unsigned CHslColor::GetBlue()
{
    ToRgb();
    return m_bytes[2];
}

// Takes the value unchecked; HueToChannel clamps the resulting channels. On a grey, raising the
// saturation brings out the stored hue of 242.
void CHslColor::SetSaturation(float saturation)
{
    ToHsl();
    m_saturation = saturation;
    m_rgbValid = false;
}

void CHslColor::SetLightness(float lightness)
{
    ToHsl();
    m_lightness = lightness;
    m_rgbValid = false;
}

float CHslColor::GetHue()
{
    ToHsl();
    return m_hue;
}

float CHslColor::GetSaturation()
{
    ToHsl();
    return m_saturation;
}

float CHslColor::GetLightness()
{
    ToHsl();
    return m_lightness;
}

int CHslColor::HueOn240()
{
    // A grey gives 161: 242 x 0.6666667 is 161.33, truncated.
    return int(float(double(GetHue()) * double(kHueTo240)));
}

int CHslColor::SaturationOn240()
{
    return int(double(GetSaturation()) * 240.0);
}

int CHslColor::LightnessOn240()
{
    return int(double(GetLightness()) * 240.0);
}

void CHslColor::ToHsl()
{
    if (m_hslValid)
        return;
    const int red = m_bytes[0];
    const int green = m_bytes[1];
    const int blue = m_bytes[2];
    const int maximum = std::max({red, green, blue});
    const int minimum = std::min({red, green, blue});
    const float d = float(maximum - minimum);
    const int s = maximum + minimum;
    m_lightness = float(double(s) * double(kLightnessStep));
    // Greys, black and white leave here, so d, s and 510 - s cannot be zero in the divisions
    // below.
    if (maximum == minimum) {
        m_saturation = 0.0f;
        m_hue = kGreyHue;
        m_hslValid = true;
        return;
    }
    m_saturation = m_lightness > 0.5f ? float(double(d) / double(510 - s)) : float(double(d) / double(s));
    const float rn = float(double(maximum - red) / double(d));
    const float gn = float(double(maximum - green) / double(d));
    const float bn = float(double(maximum - blue) / double(d));
    // The three tests run in turn and a later match overwrites an earlier one; tied channels agree
    // up to a full turn. For 200, 100, 50: d is 150, gn 0.667 and bn 1, so the hue is 380, brought
    // to 20 below.
    if (red == maximum)
        m_hue = float((double(bn) + 6.0 - double(gn)) * 60.0);
    if (green == maximum)
        m_hue = float((double(rn) + 2.0 - double(bn)) * 60.0);
    if (blue == maximum)
        m_hue = float((double(gn) + 4.0 - double(rn)) * 60.0);
    if (m_hue > 360.0f)
        m_hue = float(double(m_hue) - 360.0);
    m_hslValid = true;
}

void CHslColor::ToRgb()
{
    if (m_rgbValid)
        return;
    if (m_saturation == 0.0f) {
        const double channel = std::clamp(double(m_lightness) * 255.0, 0.0, 255.0);
        m_bytes[0] = m_bytes[1] = m_bytes[2] = (unsigned char)(int(channel));
        m_rgbValid = true;
        return;
    }
    const double l = m_lightness;
    const double s = m_saturation;
    // q is the upper and p the lower channel level. With lightness 0.5 and saturation 1, q is 1
    // and p is 0, so hue 120 gives 0, 255, 0.
    const float q = l <= 0.5 ? float(l * (1.0 + s)) : float(l + s - l * s);
    const float p = float(2.0 * l - double(q));
    m_bytes[0] = HueToChannel(p, q, float(double(m_hue) + 120.0));
    m_bytes[1] = HueToChannel(p, q, m_hue);
    m_bytes[2] = HueToChannel(p, q, float(double(m_hue) - 120.0));
    m_rgbValid = true;
}

unsigned char CHslColor::HueToChannel(float p, float q, float hue)
{
    double h = hue;
    // ToHsl keeps the hue within 0 to 360 and ToRgb shifts it by at most 120, so one turn is
    // enough.
    if (h > 360.0)
        h -= 360.0;
    else if (h < 0.0)
        h += 360.0;
    double v = p;
    if (h < 60.0)
        v = double(p) + (double(q) - double(p)) * h * double(kSixtieth);
    else if (h < 180.0)
        v = q;
    else if (h < 240.0)
        v = double(p) + (double(q) - double(p)) * (240.0 - h) * double(kSixtieth);
    // Beyond 0..1 the channel stays at its end instead of wrapping in the byte.
    return (unsigned char)(int(std::clamp(v * 255.0, 0.0, 255.0)));
}
