// CZqLayer: undo steps in memory. Storing a step serialises only the elements changed since
// the last one (the others keep their image); restoring one rebuilds only the elements whose
// image differs from the step's.
#include "CZqLayer.h"

#include "CArchive.h"
#include "ZqElementFactory.h"

#include <QBuffer>
#include <algorithm>
#include <unordered_map>

namespace {

template <typename Fn> QByteArray Stored(Fn io)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    io(ar);
    return ar.Close() && ar.IsOk() ? bytes : QByteArray();
}

// The images of array's elements; an element without one gets the image at its place in
// current when the stored forms agree, else a new one.
template <typename T>
ZqUndoStep::Images ImagesOf(ZqArray<T> &array, const ZqElementImage::Counter &counter, const QString &version,
                            const ZqUndoStep::Images *current)
{
    ZqUndoStep::Images images;
    images.reserve(size_t(array.GetSize()));
    for (int i = 0; i < array.GetSize(); ++i) {
        ZqTracked::Link &link = array[i].TrackLink();
        if (!link.image) {
            CZqBase *element = array.GetPtr(i);
            QByteArray bytes = Stored([&](CArchive &ar) { ZqElementFactory::Write(&ar, element, version); });
            if (current && size_t(i) < current->size() && (*current)[size_t(i)]->bytes == bytes)
                link.image = (*current)[size_t(i)];
            else
                link.image = std::make_shared<const ZqElementImage>(std::move(bytes), counter);
        }
        images.push_back(link.image);
    }
    return images;
}

template <typename T>
std::unique_ptr<T> ElementFrom(const std::shared_ptr<const ZqElementImage> &image, const QString &version)
{
    QBuffer buffer;
    buffer.setData(image->bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CZqBase> element(ZqElementFactory::Read(&ar, version));
    auto *typed = dynamic_cast<T *>(element.get());
    if (!typed || !ar.IsOk())
        return nullptr;
    element.release();
    std::unique_ptr<T> out(typed);
    out->TrackLink().image = image;
    return out;
}

// The curves' place among the arrays of a step.
constexpr size_t kCurveArray = 5;

// How many elements at the start (first) and at the end (last) of an array already have the
// images of a target.
struct ChangedRange
{
    int first = 0;
    int last = 0;
};

template <typename T> ChangedRange ChangedRangeOf(ZqArray<T> &array, const ZqUndoStep::Images &target)
{
    const int m = array.GetSize(), t = int(target.size());
    int p = 0;
    while (p < m && p < t && array[p].TrackLink().image == target[size_t(p)])
        ++p;
    int q = 0;
    while (q < m - p && q < t - p && array[m - 1 - q].TrackLink().image == target[size_t(t - 1 - q)])
        ++q;
    return {p, q};
}

template <typename T> bool HoldsImages(ZqArray<T> &array, const ZqUndoStep::Images &target)
{
    const ChangedRange same = ChangedRangeOf(array, target);
    return same.first == array.GetSize() && same.first == int(target.size());
}

// Boxes along the lines of the curves added to it (CZqCurve::AddSegmentLines).
class CurveBoxes
{
public:
    void Add(ZqArray<CZqCurve> &curves, int from, int to)
    {
        for (int i = from; i < to; ++i)
            curves[i].AddSegmentLines(m_lines);
    }
    ZqLineBoxes Lines() && { return std::move(m_lines); }

private:
    ZqLineBoxes m_lines;
};

// Brings array to the images of target: the common start and end stay, elements of the middle
// are kept when their image is in the target and made from the image otherwise.
template <typename T>
bool RestoreArray(ZqArray<T> &array, const ZqUndoStep::Images &target, const QString &version)
{
    const int m = array.GetSize(), t = int(target.size());
    const auto [p, q] = ChangedRangeOf(array, target);
    if (p == m && p == t)
        return true;
    std::vector<std::unique_ptr<T>> made;
    made.reserve(size_t(t - q - p));
    std::unordered_map<const ZqElementImage *, T *> live;
    for (int k = p; k < m - q; ++k) {
        if (array[k].TrackLink().image)
            live.emplace(array[k].TrackLink().image.get(), array.GetPtr(k));
    }
    // Elements are made before anything leaves, so a damaged image leaves the array as it was.
    std::vector<T *> reused(size_t(t - q - p), nullptr);
    for (int k = p; k < t - q; ++k) {
        auto it = live.find(target[size_t(k)].get());
        if (it != live.end()) {
            reused[size_t(k - p)] = it->second;
            live.erase(it);
            made.emplace_back();
            continue;
        }
        made.push_back(ElementFrom<T>(target[size_t(k)], version));
        if (!made.back())
            return false;
    }
    std::vector<std::unique_ptr<T>> old = array.Extract(p, m - q);
    std::unordered_map<T *, std::unique_ptr<T> *> owned;
    for (auto &item : old)
        owned.emplace(item.get(), &item);
    for (size_t k = 0; k < made.size(); ++k) {
        if (reused[k])
            made[k] = std::move(*owned.at(reused[k]));
    }
    array.InsertRange(p, std::move(made));
    return true;
}

} // namespace

template <typename Fn> void CZqLayer::ForEachStoredArray(Fn fn)
{
    fn(m_parts, 0);
    fn(m_rects, 1);
    fn(m_circles, 2);
    fn(m_arcs, 3);
    fn(m_ellipses, 4);
    fn(m_curves, 5);
    fn(m_texts, 6);
}

std::shared_ptr<const ZqUndoStep> CZqLayer::MakeUndoStep(const ZqElementImage::Counter &counter,
                                                         const ZqUndoStep *current)
{
    const QString version = QString::fromLatin1(ZqConst::kKernelVersion);
    auto step = std::make_shared<ZqUndoStep>();
    step->head = Stored([this](CArchive &ar) { IoLayerValues(ar, true); });
    ForEachStoredArray([&](auto &array, int k) {
        step->arrays[size_t(k)] =
            ImagesOf(array, counter, version, current ? &current->arrays[size_t(k)] : nullptr);
    });
    step->tail = Stored([this](CArchive &ar) { IoTail(ar, CStorageFormat::kQodVersion); });
    if (step->head.isEmpty() || step->tail.isEmpty())
        return nullptr;
    for (const ZqUndoStep::Images &images : step->arrays) {
        for (const auto &image : images) {
            if (image->bytes.isEmpty())
                return nullptr;
        }
    }
    return step;
}

QByteArray CZqLayer::ValuesAndRestBytes()
{
    return Stored([this](CArchive &ar) { IoLayerValues(ar, true); }) +
           Stored([this](CArchive &ar) { IoTail(ar, CStorageFormat::kQodVersion); });
}

bool CZqLayer::RestoreUndoStep(const ZqUndoStep &step, std::optional<ZqLineBoxes> *curveLines)
{
    curveLines->reset();
    const QString version = QString::fromLatin1(ZqConst::kKernelVersion);
    // The values and the rest are read into a fresh layer first, so a step that does not read
    // clean changes nothing.
    CZqLayer fresh;
    QBuffer head, tail;
    head.setData(step.head);
    tail.setData(step.tail);
    head.open(QIODevice::ReadOnly);
    tail.open(QIODevice::ReadOnly);
    CArchive headAr(&head, CArchive::load), tailAr(&tail, CArchive::load);
    if (!fresh.IoLayerValues(headAr, true) || !headAr.IsOk())
        return false;
    fresh.IoTail(tailAr, CStorageFormat::kQodVersion);
    if (!tailAr.IsOk())
        return false;
    // A step that differs from the drawing in curves alone changes the picture only where those
    // curves were and come to be.
    const bool onlyCurves =
        step.head == Stored([this](CArchive &ar) { IoLayerValues(ar, true); }) &&
        step.tail == Stored([this](CArchive &ar) { IoTail(ar, CStorageFormat::kQodVersion); });
    bool othersKept = true;
    ForEachStoredArray([&](auto &array, int k) {
        if (k != kCurveArray)
            othersKept = othersKept && HoldsImages(array, step.arrays[size_t(k)]);
    });
    const ChangedRange curvesChanged = ChangedRangeOf(m_curves, step.arrays[kCurveArray]);
    CurveBoxes boxes;
    boxes.Add(m_curves, curvesChanged.first, m_curves.GetSize() - curvesChanged.last);
    bool ok = true;
    ForEachStoredArray(
        [&](auto &array, int k) { ok = ok && RestoreArray(array, step.arrays[size_t(k)], version); });
    if (!ok)
        return false;
    boxes.Add(m_curves, curvesChanged.first, m_curves.GetSize() - curvesChanged.last);
    TakeTail(fresh);
    TakeValues(fresh);
    if (onlyCurves && othersKept)
        *curveLines = std::move(boxes).Lines();
    // The restored elements enter the search index now, not at the next pick.
    Search();
    return true;
}
