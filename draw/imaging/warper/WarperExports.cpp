/*
 * A C interface that maps integer handles to warpers in one table shared by the whole process.
 * Calls look up the handle, forward to the warper and report the region through the out pointers.
 * UpdateWarp files the image it got under the handle, and EndWarp takes it from there to hand it
 * back to the warper, so the caller never passes an image itself.
 */
#include "WarperExports.h"

#include "Warper.h"

#include <climits>
#include <cstring>
#include <map>
#include <memory>

using ImageWarper::ImageData;
using ImageWarper::Point;
using ImageWarper::WarpedImage;
using ImageWarper::Warper;

namespace {

// The warpers of the calling program by handle, and the region each handle's last UpdateWarp
// gave (owned by its warper).
struct WarperTable
{
    std::map<int, std::unique_ptr<Warper>> warpers;
    // Non-owning: an entry must not outlive its warper.
    std::map<int, WarpedImage *> results;

    static WarperTable &Instance()
    {
        static WarperTable table;
        return table;
    }

    Warper *Find(int handle)
    {
        const auto found = warpers.find(handle);
        return found == warpers.end() ? nullptr : found->second.get();
    }

    // Finds the first gap, relying on the map's ascending keys: with 0, 1 and 3 in use it gives 2.
    int FreeHandle() const
    {
        int handle = 0;
        for (const auto &entry : warpers) {
            if (entry.first != handle)
                break;
            ++handle;
        }
        return handle;
    }
};

unsigned char *Report(WarpedImage *image, int *left, int *top, int *width, int *height, int *stride)
{
    *left = image->left;
    *top = image->top;
    *width = image->Width();
    *height = image->Height();
    *stride = image->Stride();
    // Points into the warper's own buffer, so the caller must not free it.
    return image->Pixels();
}

} // namespace

extern "C" int CreateWarper(int width, int height, int stride, int bytesPerPixel, const unsigned char *pixels)
{
    // The width test comes before the multiplication below, which could otherwise overflow.
    if (width < 1 || height < 1 || bytesPerPixel < 1 || bytesPerPixel > 4 || width > INT_MAX / bytesPerPixel)
        return -1;
    const int rowBytes = width * bytesPerPixel;
    // Negative strides are refused here too, being smaller than any row.
    if (stride != 0 && stride < rowBytes)
        return -1;
    if (stride > 0 && !pixels)
        return -1;
    // The same rounding as DefaultStride, done in long long so that the size can be checked before
    // ImageData computes it in int: 5 pixels of 3 bytes take 15 bytes, rounded up to 16.
    const long long usedStride = stride == 0 ? (static_cast<long long>(rowBytes) + 3) / 4 * 4 : stride;
    if (usedStride * height > INT_MAX)
        return -1;
    auto image = std::make_unique<ImageData>(width, height, stride, bytesPerPixel);
    if (stride > 0)
        std::memcpy(image->Pixels(), pixels, static_cast<size_t>(height) * static_cast<size_t>(stride));
    WarperTable &table = WarperTable::Instance();
    const int handle = table.FreeHandle();
    // Passing the raw pointer selects the constructor that takes the image over instead of copying
    // it.
    table.warpers[handle] = std::make_unique<Warper>(image.release());
    return handle;
}

extern "C" int ReleaseWarper(int handle)
{
    WarperTable &table = WarperTable::Instance();
    table.warpers.erase(handle);
    // The warper owned this image, and the handle may be given out again, so the entry goes with
    // it.
    table.results.erase(handle);
    return 0;
}

extern "C" void BeginWarp(int handle, int x, int y, int radius, int type)
{
    if (Warper *warper = WarperTable::Instance().Find(handle))
        warper->BeginWarp(Point(x, y), radius, type);
}

extern "C" unsigned char *UpdateWarp(int handle, int x, int y, int *left, int *top, int *width, int *height,
                                     int *stride)
{
    if (!left || !top || !width || !height || !stride)
        return nullptr;
    WarperTable &table = WarperTable::Instance();
    Warper *warper = table.Find(handle);
    if (!warper)
        return nullptr;
    WarpedImage *image = warper->UpdateWarp(Point(x, y));
    if (!image)
        return nullptr;
    // Filed for EndWarp, which finds the image by handle.
    table.results[handle] = image;
    return Report(image, left, top, width, height, stride);
}

extern "C" unsigned char *EndWarp(int handle, int *left, int *top, int *width, int *height, int *stride)
{
    if (!left || !top || !width || !height || !stride)
        return nullptr;
    WarperTable &table = WarperTable::Instance();
    Warper *warper = table.Find(handle);
    const auto filed = table.results.find(handle);
    if (!warper || filed == table.results.end())
        return nullptr;
    WarpedImage *image = warper->EndWarp(filed->second);
    // Removed even if the warper refused the image, so another EndWarp gives null until an
    // UpdateWarp files a new one.
    table.results.erase(filed);
    if (!image)
        return nullptr;
    return Report(image, left, top, width, height, stride);
}
