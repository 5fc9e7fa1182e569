// The image warper: the input gives a picture's size and bytes per pixel, a drag's start,
// radius and type, and the pointer positions of the drag; every region given back must lie
// inside the picture, and the drag's end must write it back.
#include "FuzzTarget.h"
#include "Warper.h"

#include <cstdio>
#include <cstdlib>

using namespace ImageWarper;

namespace {

// Aborts, because a fuzzer recognises a failed rule by the crash of the process; the message names
// the rule.
void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "warper_fuzz: %s\n", what);
        std::abort();
    }
}

// Hands out the input byte by byte without copying it, so the data must outlive it. Past the end
// it yields zeros, so even an empty input describes a complete drag.
class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A coordinate around the picture: -64 .. 447.
    int place() { return (byte() << 1 | (byte() & 1)) - 64; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};

// Builds an input in the order the target reads it: five bytes of settings, then two bytes per
// coordinate. 300 is stored as 364, split into 182 and 0, because it does not fit one byte.
QByteArray Drag(int width, int height, int pixelBytes, int radius, int type,
                std::initializer_list<int> places)
{
    QByteArray bytes;
    for (int value : {width, height, pixelBytes, radius, type})
        bytes.append(char(value));
    for (int place : places) {
        bytes.append(char((place + 64) >> 1));
        bytes.append(char((place + 64) & 1));
    }
    return bytes;
}

} // namespace

// The target shifts the settings as it reads them: 200, 100, 3, 20 becomes a 201 x 101 picture
// with 4 bytes per pixel and radius 12.
QList<QByteArray> FuzzSeeds()
{
    return {Drag(200, 100, 3, 20, 0, {100, 50, 120, 60, 190, 50}),
            Drag(60, 60, 4, 30, 1, {30, 30, 40, 40, -20, -20}),
            Drag(1, 100, 3, 20, 2, {0, 0, 50, 50, -40, 200}), Drag(100, 1, 1, 5, 1, {0, 0, 300, 0})};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input input(data, size);
    const int width = input.byte() + 1;
    const int height = input.byte() + 1;
    const int pixelBytes = input.byte() % 4 + 1;
    // Radius runs from -8 to 247 and type from 0 to 3, so values that BeginWarp must refuse occur
    // as well.
    const int radius = input.byte() - 8;
    const int type = input.byte() % 4;
    ImageData picture(width, height, 0, pixelBytes);
    // Sets only the first byte of a pixel, the one that exists at each pixel size.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.PixelAt(x, y)[0] = static_cast<unsigned char>(x ^ y);
    Warper warper(picture);
    warper.BeginWarp(Point(input.place(), input.place()), radius, type);
    WarpedImage *last = nullptr;
    for (int step = 0; step < 16 && !input.atEnd(); ++step) {
        WarpedImage *region = warper.UpdateWarp(Point(input.place(), input.place()));
        // No region comes back when BeginWarp refused the start, radius or type.
        if (!region)
            continue;
        Require(region->left >= 0 && region->top >= 0 && region->left + region->Width() <= width &&
                    region->top + region->Height() <= height,
                "a region outside the picture");
        last = region;
    }
    // Only the latest region is written back, and a refused drag has none.
    if (last)
        Require(warper.EndWarp(last) != nullptr, "the drag's own region is not written back");
    return 0;
}
