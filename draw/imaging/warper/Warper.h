// Warps a region of a raw pixel image interactively. BeginWarp starts a drag at a point with a
// radius and a type (0 translate, 1 grow, 2 shrink); every UpdateWarp deforms the region
// around the pointer and samples it by nearest pixel from the untouched source; EndWarp
// samples it bilinearly and writes it into the source, so that the next drag starts from it.
#pragma once

#include "ImageData.h"
#include "WarperCanvas.h"

#include <memory>

namespace ImageWarper {

class Warper
{
public:
    explicit Warper(const ImageData &source);
    // Takes the image itself as its source.
    explicit Warper(ImageData *source);
    virtual ~Warper() = default;
    Warper(const Warper &) = delete;
    Warper &operator=(const Warper &) = delete;

    // A radius below 1 (or one whose region would not fit an int), a start outside the image
    // or an unknown type begins no drag: UpdateWarp then gives no image.
    void BeginWarp(const Point &start, int radius, int type);
    // The region at this pointer position, or null without a drag.
    WarpedImage *UpdateWarp(const Point &current);
    // Writes the image, which must be the one the last UpdateWarp gave (of the region's size
    // and the source's bytes per pixel), bilinearly sampled into the source; null otherwise.
    WarpedImage *EndWarp(WarpedImage *image);

    const ImageData &Source() const { return *m_source; }
    const WarperCanvas *Canvas() const { return m_canvas.get(); }

private:
    static bool OffsetFilter(const ImageData &source, Array2D<PointF> &offsets, const Rectangle &boundary,
                             ImageData &target);
    static bool FilterSmooth(const ImageData &source, Array2D<PointF> &offsets, const Rectangle &boundary,
                             ImageData &target);
    void PlaceResult(const Rectangle &region);

    std::unique_ptr<ImageData> m_source;
    std::unique_ptr<WarperCanvas> m_canvas;
    Point m_start;
    std::unique_ptr<WarpedImage> m_result = std::make_unique<WarpedImage>();
};

} // namespace ImageWarper
