// One colour held twice: as 8-bit red, green and blue (the packed 0x00BBGGRR layout) and as
// hue (degrees), saturation and lightness (0..1). Each side is worked out from the other only
// when it is read after the other side changed. Stored values are single precision; the
// steps run in double and round where a value is kept, so results match the stored formulas
// to the last bit.
#pragma once

#include <cstdint>

class CHslColor
{
public:
    explicit CHslColor(uint32_t packed);

    void SetRed(unsigned char red);
    void SetGreen(unsigned char green);
    void SetBlue(unsigned char blue);
    // The order is red, blue, green.
    void SetRgb(unsigned char red, unsigned char blue, unsigned char green);
    unsigned GetRed();
    unsigned GetGreen();
    unsigned GetBlue();

    void SetSaturation(float saturation);
    void SetLightness(float lightness);
    float GetHue();
    float GetSaturation();
    float GetLightness();

    // The 0..240 scale of the colour tables: hue x 0.6666667, saturation and lightness x 240,
    // truncated.
    int HueOn240();
    int SaturationOn240();
    int LightnessOn240();

private:
    void ToHsl();
    void ToRgb();
    static unsigned char HueToChannel(float p, float q, float hue);

    union {
        uint32_t m_packed;
        unsigned char m_bytes[4];
    };
    float m_hue = 0.0f;
    float m_saturation = 0.0f;
    float m_lightness = 0.0f;
    bool m_rgbValid = true;
    bool m_hslValid = false;
};
