#include "LargePageImage.h"

#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr size_t kLargePage = size_t(2) << 20;

void FreeImageMemory(void *memory)
{
    std::free(memory);
}

} // namespace

// Allocates the pixels in 2 MiB aligned blocks and asks Linux for huge pages; the QImage frees
// them through FreeImageMemory with its last copy.
QImage MakeLargePageImage(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return QImage();
    const int bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * bitsPerPixel + 31) / 32) * 4;
    const size_t bytes = size_t(bytesPerLine) * size_t(size.height());
    // aligned_alloc is given a whole multiple of the alignment: 1920 x 1080 at 32 bits takes
    // 8294400 bytes, rounded up to four pages.
    const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void *memory = std::aligned_alloc(kLargePage, rounded);
    if (!memory)
        return QImage();
    madvise(memory, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format,
                  FreeImageMemory, memory);
}
