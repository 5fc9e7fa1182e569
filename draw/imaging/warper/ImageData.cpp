/*
 * Sizes the pixel buffer; the constructor goes through Resize, so both follow one stride rule.
 */
#include "ImageData.h"

namespace ImageWarper {

ImageData::ImageData(int width, int height, int stride, int bytesPerPixel)
{
    Resize(width, height, bytesPerPixel, stride);
}

void ImageData::Resize(int width, int height, int bytesPerPixel, int stride)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_bytesPerPixel = bytesPerPixel;
    m_stride = stride == 0 ? DefaultStride(width, bytesPerPixel) : stride;
    // Old bytes keep their offsets, not their pixel positions; added ones are zero.
    m_pixels.resize(static_cast<size_t>(height) * static_cast<size_t>(m_stride));
}

} // namespace ImageWarper
