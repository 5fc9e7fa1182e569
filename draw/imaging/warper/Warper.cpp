/*
 * Runs a drag from region to pixels. The canvas turns pointer positions into one source position
 * per region pixel, and the two filters read the source through these into a separate result
 * image. Updates leave the source unchanged, so each one samples the same picture; the final pass
 * alone copies the result back. The result must have the canvas boundary's size whenever a filter
 * runs, which is why PlaceResult follows a change of region.
 */
#include "Warper.h"

#include "GrowCanvas.h"
#include "TranslateCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace ImageWarper {

namespace {

int ClampIndex(int value, int size)
{
    return std::clamp(value, 0, size - 1);
}

} // namespace

Warper::Warper(const ImageData &source) : m_source(std::make_unique<ImageData>(source)) {}

// Ownership passes to the unique_ptr, so the image must come from new and the caller must not
// delete it.
Warper::Warper(ImageData *source) : m_source(source) {}

void Warper::BeginWarp(const Point &start, int radius, int type)
{
    m_start = start;
    // Dropped before the checks, so a refused start also ends the previous drag.
    m_canvas.reset();
    // The radius limit keeps 4 * radius below from overflowing an int.
    const bool sane = radius >= 1 && radius <= INT_MAX / 4 && start.x >= 0 && start.y >= 0 &&
                      start.x < m_source->Width() && start.y < m_source->Height();
    if (!sane)
        return;
    Rectangle region;
    region.left = std::max(start.x - 2 * radius, 0);
    region.top = std::max(start.y - 2 * radius, 0);
    // Clipping at the left does not narrow the region: start 30, radius 20 and image width 100
    // give left 0 and width 80. At start 90 the image edge cuts it to left 50, width 50.
    region.width = std::min(m_source->Width() - region.left, 4 * radius);
    region.height = std::min(m_source->Height() - region.top, 4 * radius);
    switch (type) {
    case 0:
        m_canvas = std::make_unique<TranslateCanvas>(region, m_source->Width(), m_source->Height());
        break;
    case 1:
    case 2:
        m_canvas = std::make_unique<GrowCanvas>(region, m_source->Width(), m_source->Height(), type == 1);
        break;
    default:
        return;
    }
    PlaceResult(region);
}

WarpedImage *Warper::UpdateWarp(const Point &current)
{
    if (!m_canvas)
        return nullptr;
    // Force comes first because growing the region replaces the offset array and the boundary read
    // below.
    if (m_canvas->Force(m_start, current))
        PlaceResult(m_canvas->GetBoundary());
    OffsetFilter(*m_source, *m_canvas->GetOffsetPoints(), m_canvas->GetBoundary(), *m_result);
    return m_result.get();
}

WarpedImage *Warper::EndWarp(WarpedImage *image)
{
    if (!m_canvas || !image)
        return nullptr;
    const Rectangle &boundary = m_canvas->GetBoundary();
    // The filter indexes the offsets by the image's size and the copy writes at its left and top,
    // so both must agree with the region and the source.
    const bool fits = image->Width() == boundary.width && image->Height() == boundary.height &&
                      image->BytesPerPixel() == m_source->BytesPerPixel() && image->left >= 0 &&
                      image->top >= 0 && image->left + image->Width() <= m_source->Width() &&
                      image->top + image->Height() <= m_source->Height();
    if (!fits)
        return nullptr;
    // Smoothing finishes before anything is copied back, since it still reads source pixels that
    // the copy overwrites.
    FilterSmooth(*m_source, *m_canvas->GetOffsetPoints(), boundary, *image);
    const size_t rowBytes = static_cast<size_t>(image->Width()) * image->BytesPerPixel();
    // Row by row, as the two images may have different strides; padding bytes are left alone.
    for (int r = 0; r < image->Height(); ++r)
        std::memcpy(m_source->PixelAt(image->left, image->top + r), image->PixelAt(0, r), rowBytes);
    return image;
}

void Warper::PlaceResult(const Rectangle &region)
{
    m_result->left = region.left;
    m_result->top = region.top;
    m_result->Resize(region.width, region.height, m_source->BytesPerPixel(), 0);
}

bool Warper::OffsetFilter(const ImageData &source, Array2D<PointF> &offsets, const Rectangle &,
                          ImageData &target)
{
    const int bytes = source.BytesPerPixel();
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const PointF &offset = offsets.GetAt(x, y);
            // The cast drops the fraction, so 7.9 reads column 7; positions outside the image read
            // its edge pixel.
            const int sx = ClampIndex(static_cast<int>(offset.x), source.Width());
            const int sy = ClampIndex(static_cast<int>(offset.y), source.Height());
            std::memcpy(target.PixelAt(x, y), source.PixelAt(sx, sy), bytes);
        }
    }
    return true;
}

// Blends the four source pixels around each position. At ox 5.25 the columns are 5 and 6 with
// weights 0.75 and 0.25, so values 100 and 200 give 125.
bool Warper::FilterSmooth(const ImageData &source, Array2D<PointF> &offsets, const Rectangle &,
                          ImageData &target)
{
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            float ox = offsets.GetAt(x, y).x;
            float oy = offsets.GetAt(x, y).y;
            const int x0 = ClampIndex(static_cast<int>(std::floor(ox)), source.Width());
            const int x1 = std::min(x0 + 1, source.Width() - 1);
            const int y0 = ClampIndex(static_cast<int>(std::floor(oy)), source.Height());
            const int y1 = std::min(y0 + 1, source.Height() - 1);
            // A position outside the pair moves to its middle: -3 becomes 0.5, an even mix of
            // columns 0 and 1.
            if (ox < x0 || ox > x1)
                ox = (x0 + x1) * 0.5f;
            if (oy < y0 || oy > y1)
                oy = (y0 + y1) * 0.5f;
            float wx1 = ox - x0;
            const float wx0 = x1 - ox;
            // In the last column x0 equals x1 and both weights are 0; without this the pixel would
            // turn black.
            if (wx1 == 0.0f && wx0 == 0.0f)
                wx1 = 1.0f;
            float wy1 = oy - y0;
            const float wy0 = y1 - oy;
            if (wy1 == 0.0f && wy0 == 0.0f)
                wy1 = 1.0f;
            const unsigned char *p00 = source.PixelAt(x0, y0);
            const unsigned char *p10 = source.PixelAt(x1, y0);
            const unsigned char *p01 = source.PixelAt(x0, y1);
            const unsigned char *p11 = source.PixelAt(x1, y1);
            unsigned char *out = target.PixelAt(x, y);
            for (int c = 0; c < source.BytesPerPixel(); ++c) {
                const float value = wy0 * (wx0 * p00[c] + wx1 * p10[c]) + wy1 * (wx0 * p01[c] + wx1 * p11[c]);
                // Each axis's weights add up to 1, so the blend stays in byte range; the fraction
                // is cut off.
                out[c] = static_cast<unsigned char>(static_cast<int>(value));
            }
        }
    }
    return true;
}

} // namespace ImageWarper
