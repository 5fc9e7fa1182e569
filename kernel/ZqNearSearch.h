// Near-point, pick and rectangle search over a drawing's elements through a grid of their
// extents. Curves enter segment by segment, so one long or wavy curve does not make every
// query scan all of it.
#pragma once

#include "CZqPoint.h"
#include "ZqRecords.h"
#include "ZqSpatialIndex.h"

#include <QList>

class CZqBase;

class ZqNearSearch
{
public:
    // An element and its reference kind.
    struct Item
    {
        CZqBase *element = nullptr;
        int kind = 0;
    };

    // What a near-point search found: the point, the element, and for a curve the vertex
    // before the point (seg) and whether the point is a vertex.
    struct Hit
    {
        CZqPoint pt;
        CZqBase *element = nullptr;
        int kind = 0;
        int seg = -1;
        bool onVertex = false;
        double distance = 0.0;
    };

    void Rebuild(const QList<Item> &items);
    bool IsEmpty() const { return m_index.IsEmpty(); }

    // The nearest vertex within radius, or else the nearest point on an outline within radius.
    bool NearestPoint(const CZqPoint &pt, double radius, Hit &hit) const;
    // The element nearest to pt among those whose own hit test holds within radius.
    bool Pick(const CZqPoint &pt, double radius, Hit &hit) const;
    // Elements whose extent meets rect, in the order they were given.
    QList<Item> Candidates(const ZQRECT &rect) const;

private:
    QList<Item> m_items;
    ZqSpatialIndex m_index;
};
