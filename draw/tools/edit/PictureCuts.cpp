#include "PictureCuts.h"

#include "PicturePixels.h"

#include "kernel/CZqLayer.h"
#include "kernel/FillColorRegion.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

QList<CZqCurve> CurvesFrom(CZqLayer &layer, int start)
{
    QList<CZqCurve> curves;
    if (start < 0)
        return curves;
    for (int i = start; i < layer.GetCurveApt().GetSize(); ++i)
        curves.append(layer.GetCurveApt()[i]);
    return curves;
}

void DeleteCurvesFrom(CZqLayer &layer, int start)
{
    if (start < 0)
        return;
    for (int i = layer.GetCurveApt().GetSize() - 1; i >= start; --i)
        layer.DaoDelete(layer.GetCurveApt()[i].GetID(), ZQ_KIND_CURVE);
}

namespace {

bool Meet(const CZqPoint &a, const CZqPoint &b)
{
    return Is2PtEqual(a, b, kOutlineEndTolerance) != 0;
}

} // namespace

QList<QList<CZqCurve>> GroupOutlines(QList<CZqCurve> curves)
{
    QList<QList<CZqCurve>> outlines;
    if (curves.size() < 2)
        return outlines;
    while (!curves.isEmpty()) {
        QList<CZqCurve> group{curves.takeFirst()};
        CZqPoint begin = group.first().GetCurBeginPt(), end = group.first().GetCurEndPt();
        for (int i = 0; i < curves.size();) {
            CZqCurve &c = curves[i];
            const CZqPoint h = c.GetCurBeginPt(), t = c.GetCurEndPt();
            bool joins = true;
            if (Meet(begin, h))
                begin = t;
            else if (Meet(begin, t))
                begin = h;
            else if (Meet(end, h))
                end = t;
            else if (Meet(end, t))
                end = h;
            else
                joins = false;
            if (!joins) {
                ++i;
                continue;
            }
            group.append(curves.takeAt(i));
            i = 0;
        }
        if (group.size() >= 2) {
            ChainOutline(group);
            outlines.append(group);
        }
    }
    return outlines;
}

void ChainOutline(QList<CZqCurve> &group)
{
    if (group.isEmpty())
        return;
    QList<CZqCurve> rest = group;
    QList<CZqCurve> chain{rest.takeFirst()};
    CZqPoint start = chain.first().GetCurBeginPt(), end = chain.first().GetCurEndPt();
    while (!rest.isEmpty()) {
        bool placed = false;
        for (int i = 0; i < rest.size() && !placed; ++i) {
            CZqCurve c = rest[i];
            const CZqPoint h = c.GetCurBeginPt(), t = c.GetCurEndPt();
            placed = true;
            if (Meet(end, h)) {
                chain.append(c);
                end = t;
            } else if (Meet(end, t)) {
                CurvePtSwap(&c);
                chain.append(c);
                end = h;
            } else if (Meet(start, h)) {
                CurvePtSwap(&c);
                chain.prepend(c);
                start = t;
            } else if (Meet(start, t)) {
                chain.prepend(c);
                start = h;
            } else {
                placed = false;
            }
            if (placed)
                rest.removeAt(i);
        }
        // What meets neither end (near a shared point of both) goes last, so none is lost.
        if (!placed) {
            chain.append(rest);
            rest.clear();
        }
    }
    group = chain;
}

QRect CurvesBounds(const QList<CZqCurve> &curves)
{
    bool first = true;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (CZqCurve c : curves) {
        const ZQRECT extent = c.GetExternalRect();
        const CZqPoint low(extent.pt1.x, extent.pt1.y, 0.0), high(extent.pt2.x, extent.pt2.y, 0.0);
        if (low.IsInfPt() || high.IsInfPt())
            continue;
        if (first) {
            left = low.x, top = low.y, right = high.x, bottom = high.y;
            first = false;
            continue;
        }
        left = std::min(left, low.x), top = std::min(top, low.y);
        right = std::max(right, high.x), bottom = std::max(bottom, high.y);
    }
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::fabs(left - right)),
                 static_cast<int>(std::fabs(top - bottom)));
}

int FindPictureUnder(CZqLayer &layer, const QList<CZqCurve> &outline)
{
    if (outline.isEmpty())
        return -1;
    return TopmostPictureMeeting(layer.GetElementRegionApt(), OutlinePath(outline));
}

namespace {

// The picture's pixels and the outline in them; false when either cannot be had.
bool PictureAndPath(const DaoElementRegion &picture, const QList<CZqCurve> &outline, QImage *image,
                    QPainterPath *path)
{
    *image = DecodePixels(picture.picture);
    QTransform toPixels;
    if (image->isNull() || !LayerToPicture(picture.bounds, image->size(), &toPixels))
        return false;
    *path = OutlinePath(outline, toPixels);
    return true;
}

} // namespace

bool ClearPictureInside(CZqLayer &layer, int index, const QList<CZqCurve> &outline, PixelProgress *progress)
{
    if (index < 0 || index >= layer.GetElementRegionApt().GetSize())
        return false;
    DaoElementRegion &picture = layer.GetElementRegionApt()[index];
    QImage image;
    QPainterPath path;
    if (!PictureAndPath(picture, outline, &image, &path))
        return false;
    ClearInside(image, path, progress);
    StorePicture(picture, image);
    layer.MarkRegionsChanged();
    return true;
}

bool AppendCutOut(CZqLayer &layer, int index, const QList<CZqCurve> &outline, PixelProgress *progress)
{
    if (index < 0 || index >= layer.GetElementRegionApt().GetSize())
        return false;
    DaoElementRegion cut = layer.GetElementRegionApt()[index];
    QImage image;
    QPainterPath path;
    if (!PictureAndPath(cut, outline, &image, &path))
        return false;
    const QImage part = CutOut(image, path, progress);
    if (part.isNull())
        return false;
    const QRect box = CurvesBounds(outline);
    cut.bounds.SetStartPt(CZqPoint(box.left(), box.top(), 0.0));
    cut.bounds.SetEndPt(CZqPoint(box.left() + box.width(), box.top() + box.height(), 0.0));
    StorePicture(cut, part);
    layer.AddDaoElement(cut);
    return true;
}

void RemovePictures(CZqLayer &layer, QList<int> indexes)
{
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    ZqList<DaoElementRegion> &pictures = layer.GetElementRegionApt();
    for (const int index : indexes) {
        if (index < 0 || index >= pictures.GetSize())
            continue;
        pictures.RemoveAt(index);
        layer.MarkRegionsChanged();
    }
}
