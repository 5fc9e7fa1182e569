// A raw pixel image: rows top to bottom, channel c of pixel (x, y) at byte
// y * stride + x * bytesPerPixel + c. The suite works with 3 bytes per pixel (blue, green, red).
#pragma once

#include <vector>

namespace ImageWarper {

class ImageData
{
public:
    ImageData() = default;
    // Note the order: stride before bytes per pixel, unlike Resize.
    ImageData(int width, int height, int stride, int bytesPerPixel);

    // Keeps everything when width and height are the current ones. A stride of 0 is the
    // default stride: width * bytes per pixel rounded up to a multiple of 4.
    void Resize(int width, int height, int bytesPerPixel, int stride);

    static int DefaultStride(int width, int bytesPerPixel) { return (width * bytesPerPixel + 3) / 4 * 4; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_stride; }
    int BytesPerPixel() const { return m_bytesPerPixel; }
    unsigned char *Pixels() { return m_pixels.data(); }
    const unsigned char *Pixels() const { return m_pixels.data(); }
    unsigned char *PixelAt(int x, int y) { return m_pixels.data() + y * m_stride + x * m_bytesPerPixel; }
    const unsigned char *PixelAt(int x, int y) const
    {
        return m_pixels.data() + y * m_stride + x * m_bytesPerPixel;
    }

private:
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    int m_bytesPerPixel = 0;
    std::vector<unsigned char> m_pixels;
};

// A region's pixels and where the region lies in the source image.
class WarpedImage : public ImageData
{
public:
    int left = 0;
    int top = 0;
};

} // namespace ImageWarper
