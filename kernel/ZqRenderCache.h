// A rendered picture kept by its owner between draws. Copies start empty: a copy never
// shares its source's picture.
#pragma once

#include <QImage>
#include <memory>

class ZqRenderCache
{
public:
    ZqRenderCache() = default;
    ZqRenderCache(const ZqRenderCache &) {}
    ZqRenderCache &operator=(const ZqRenderCache &)
    {
        Reset();
        return *this;
    }
    bool operator==(const ZqRenderCache &) const { return true; }

    const QImage *Get() const { return m_image.get(); }
    void Set(const QImage &image) { m_image = std::make_unique<QImage>(image); }
    void Reset() { m_image.reset(); }

private:
    std::unique_ptr<QImage> m_image;
};
