#include "FabricRecolour.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace FabricRecolour {

namespace {

template <typename Change> QImage EachPixel(const QImage &picture, Change change)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            pixel[x] = change(pixel[x]);
    }
    return result;
}

int Scaled(int channel, int from, int to)
{
    return from == 0 ? 0 : std::clamp(channel * to / from, 0, 255);
}

// Red, green and blue cut to six bits each; alpha does not enter, so a bucket may hold values
// of several alphas, and its count still bounds each of theirs.
constexpr int kBucketBits = 18;
// Buckets counted exactly in the first pass.
constexpr size_t kFirstBuckets = 16;
// What one exact pass takes at most, which bounds its table.
constexpr size_t kPixelsPerPass = size_t(1) << 22;
constexpr size_t kBucketsPerPass = size_t(1) << 16;

uint32_t BucketOf(QRgb pixel)
{
    return ((pixel >> 6) & 0x3F000) | ((pixel >> 4) & 0xFC0) | ((pixel >> 2) & 0x3F);
}

// Exact counts of 32-bit values: open addressing with linear probing, doubled at half full.
class ValueCounts
{
public:
    explicit ValueCounts(size_t expected) : m_slots(std::bit_ceil(2 * expected + 2)) {}

    void Add(QRgb value)
    {
        Slot &slot = SlotFor(value);
        if (slot.count++ == 0) {
            slot.value = value;
            if (++m_used * 2 > m_slots.size())
                Grow();
        }
    }
    // The highest count and, of equal counts, the smallest value.
    std::pair<QRgb, uint32_t> Most() const
    {
        std::pair<QRgb, uint32_t> best{0, 0};
        for (const Slot &slot : m_slots)
            if (slot.count > best.second ||
                (slot.count == best.second && slot.count > 0 && slot.value < best.first))
                best = {slot.value, slot.count};
        return best;
    }

private:
    struct Slot
    {
        QRgb value = 0;
        uint32_t count = 0;
    };
    Slot &SlotFor(QRgb value)
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = (value * 0x9E3779B1u) >> 7 & mask;; i = (i + 1) & mask)
            if (m_slots[i].count == 0 || m_slots[i].value == value)
                return m_slots[i];
    }
    void Grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        for (const Slot &slot : old)
            if (slot.count > 0)
                SlotFor(slot.value) = slot;
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// Calls fn(pixels of a row) for every row, telling progress between first and last percent.
template <typename Row>
bool EachRow(const QImage &argb, const Progress &progress, int first, int last, Row row)
{
    const int rows = argb.height();
    const int every = std::max(1, rows / 50);
    for (int y = 0; y < rows; ++y) {
        if (progress && y % every == 0 && !progress(first + (last - first) * y / rows))
            return false;
        row(reinterpret_cast<const QRgb *>(argb.constScanLine(y)), argb.width());
    }
    return true;
}

} // namespace

QRgb DominantColour(const QImage &picture, const Progress &progress)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull() || argb.width() == 0 || argb.height() == 0)
        return 0;
    std::vector<uint32_t> buckets(size_t(1) << kBucketBits);
    if (!EachRow(argb, progress, 0, 40, [&](const QRgb *pixel, int width) {
            for (int x = 0; x < width; ++x)
                ++buckets[BucketOf(pixel[x])];
        }))
        return 0;
    std::vector<uint32_t> order;
    for (uint32_t b = 0; b < buckets.size(); ++b)
        if (buckets[b] > 0)
            order.push_back(b);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return buckets[a] > buckets[b]; });

    // Counts the values of the buckets order[from, to) exactly, keeping the best so far.
    std::pair<QRgb, uint32_t> best{0, 0};
    std::vector<uint8_t> chosen(buckets.size());
    auto countExactly = [&](size_t from, size_t to, int first, int last) {
        size_t pixels = 0;
        for (size_t i = from; i < to; ++i) {
            chosen[order[i]] = 1;
            pixels += buckets[order[i]];
        }
        ValueCounts counts(pixels);
        const bool done = EachRow(argb, progress, first, last, [&](const QRgb *pixel, int width) {
            for (int x = 0; x < width; ++x)
                if (chosen[BucketOf(pixel[x])])
                    counts.Add(pixel[x]);
        });
        for (size_t i = from; i < to; ++i)
            chosen[order[i]] = 0;
        const auto most = counts.Most();
        if (most.second > best.second || (most.second == best.second && most.first < best.first))
            best = most;
        return done;
    };
    // The fullest buckets first; then every bucket whose count could still reach the best
    // exact count (a tie with a smaller value wins), a bounded number of pixels per pass.
    size_t taken = std::min(order.size(), kFirstBuckets);
    if (!countExactly(0, taken, 40, 60))
        return 0;
    size_t end = taken;
    while (end < order.size() && buckets[order[end]] >= best.second)
        ++end;
    const int passes = int((end - taken + kBucketsPerPass - 1) / kBucketsPerPass);
    for (int pass = 0; taken < end; ++pass) {
        size_t to = taken, pixels = 0;
        while (to < end && (to == taken || pixels + buckets[order[to]] <= kPixelsPerPass) &&
               to - taken < kBucketsPerPass)
            pixels += buckets[order[to++]];
        if (!countExactly(taken, to, 60 + 39 * pass / std::max(1, passes),
                          60 + 39 * (pass + 1) / std::max(1, passes)))
            return 0;
        taken = to;
    }
    if (progress)
        progress(100);
    return best.first;
}

QImage Grey(const QImage &picture)
{
    return EachPixel(picture, [](QRgb pixel) {
        const int grey = static_cast<int>(0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel));
        return qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

QImage Recolour(const QImage &picture, QRgb dominant, QRgb target)
{
    if (dominant == 0)
        return picture;
    return EachPixel(picture, [dominant, target](QRgb pixel) {
        return qRgba(Scaled(qRed(pixel), qRed(dominant), qRed(target)),
                     Scaled(qGreen(pixel), qGreen(dominant), qGreen(target)),
                     Scaled(qBlue(pixel), qBlue(dominant), qBlue(target)), qAlpha(pixel));
    });
}

QImage Brighten(const QImage &picture, int amount)
{
    return EachPixel(picture, [amount](QRgb pixel) {
        return qRgba(std::clamp(qRed(pixel) + amount, 0, 255), std::clamp(qGreen(pixel) + amount, 0, 255),
                     std::clamp(qBlue(pixel) + amount, 0, 255), qAlpha(pixel));
    });
}

} // namespace FabricRecolour
