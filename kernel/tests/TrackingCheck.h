// The check the tracking tests run after each edit: the search entries the layer kept up to date
// equal the entries of a fresh build (the box of each run of curve segments, every other
// element's extent), and GetIndex finds every element and group at its position.
#pragma once

#include "CZqLayer.h"
#include "ZqGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using TrackingEntry = std::tuple<const void *, int, int, int, double, double, double, double>;

inline TrackingEntry MakeTrackingEntry(const void *element, int kind, int first, int last, double x0,
                                       double y0, double x1, double y1)
{
    return {element, kind, first, last, x0, y0, x1, y1};
}

inline std::vector<TrackingEntry> FreshEntries(CZqLayer &layer)
{
    std::vector<TrackingEntry> out;
    auto extents = [&out](auto &array, int kind) {
        for (int i = 0; i < array.GetSize(); ++i) {
            const ZQRECT r = array[i].GetExternalRect();
            if (ZqGeom::HasExtent(r))
                out.push_back(MakeTrackingEntry(array.GetPtr(i), kind, -1, -1, std::min(r.pt1.x, r.pt2.x),
                                                std::min(r.pt1.y, r.pt2.y), std::max(r.pt1.x, r.pt2.x),
                                                std::max(r.pt1.y, r.pt2.y)));
        }
    };
    extents(layer.GetPartApt(), ZQ_KIND_PART);
    extents(layer.GetRectApt(), ZQ_KIND_RECT);
    extents(layer.GetCircleApt(), ZQ_KIND_CIRCLE);
    extents(layer.GetArcCircleApt(), ZQ_KIND_ARC);
    extents(layer.GetEllipseApt(), ZQ_KIND_ELLIPSE);
    extents(layer.GetTextApt(), ZQ_KIND_TEXT);
    // A curve enters in runs of four segments, neighbouring runs sharing their end vertex.
    ZqArray<CZqCurve> &curves = layer.GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        const auto &pts = curves[i].m_ptArray;
        const int n = int(pts.size());
        for (int first = 0; n > 0 && (first == 0 || first < n - 1); first += 4) {
            const int last = std::min(first + 4, n - 1);
            double x0 = pts[first].x, x1 = x0, y0 = pts[first].y, y1 = y0;
            for (int k = first; k <= last; ++k) {
                x0 = std::min(x0, pts[k].x);
                x1 = std::max(x1, pts[k].x);
                y0 = std::min(y0, pts[k].y);
                y1 = std::max(y1, pts[k].y);
            }
            out.push_back(MakeTrackingEntry(curves.GetPtr(i), ZQ_KIND_CURVE, first, last, x0, y0, x1, y1));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

inline void ExpectTrackingInStep(CZqLayer &layer)
{
    std::vector<TrackingEntry> kept;
    for (const ZqNearSearch::Entry &e : layer.GetSearchEntries())
        kept.push_back(MakeTrackingEntry(e.element, e.kind, e.first, e.last, e.box.left(), e.box.top(),
                                         e.box.right(), e.box.bottom()));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, FreshEntries(layer));
    // A repeated id names its first holder.
    auto positions = [&layer](auto &array, int kind) {
        for (int i = 0; i < array.GetSize(); ++i) {
            int first = 0;
            while (array[first].GetID() != array[i].GetID())
                ++first;
            EXPECT_EQ(layer.GetIndex(array[i].GetID(), kind), first)
                << "kind " << kind << " id " << array[i].GetID();
        }
    };
    positions(layer.GetGroupApt(), ZQ_KIND_GROUP);
    positions(layer.GetPartApt(), ZQ_KIND_PART);
    positions(layer.GetCurveApt(), ZQ_KIND_CURVE);
    positions(layer.GetRectApt(), ZQ_KIND_RECT);
    positions(layer.GetCircleApt(), ZQ_KIND_CIRCLE);
    positions(layer.GetArcCircleApt(), ZQ_KIND_ARC);
    positions(layer.GetEllipseApt(), ZQ_KIND_ELLIPSE);
    positions(layer.GetTextApt(), ZQ_KIND_TEXT);
}
