// The search grid after its layout: cells that receive more entries than they held at the
// layout, entries that move between cells and entries that leave, against a plain search.
#include "ZqSpatialIndex.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

QList<int> PlainQuery(const std::map<int, QRectF> &boxes, const QRectF &rect)
{
    QList<int> found;
    for (const auto &[id, b] : boxes)
        if (b.left() <= rect.right() && b.right() >= rect.left() && b.top() <= rect.bottom() &&
            b.bottom() >= rect.top())
            found.append(id);
    return found;
}

QRectF PointBox(double x, double y)
{
    return QRectF(QPointF(x, y), QPointF(x, y));
}

} // namespace

TEST(ZqSpatialIndex, CellsThatOutgrowTheirLayoutKeepEveryEntry)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> anywhere(0.0, 100.0), corner(10.0, 12.0);
    ZqSpatialIndex index(16.0);
    std::map<int, QRectF> boxes;
    for (int i = 0; i < 2000; ++i) {
        const QRectF box = PointBox(anywhere(random), anywhere(random));
        boxes[index.Add({box, nullptr, 0})] = box;
    }
    index.LayoutIfNeeded();
    // Many more points in one corner than its cells held, fewer than a new layout takes.
    for (int i = 0; i < 300; ++i) {
        const QRectF box = PointBox(corner(random), corner(random));
        boxes[index.Add({box, nullptr, 0})] = box;
    }
    // Some entries move into the corner, some leave the index.
    std::vector<int> moved;
    std::vector<ZqSpatialIndex::Entry> to;
    for (const auto &[id, box] : boxes) {
        if (id % 7 == 0 && moved.size() < 200) {
            moved.push_back(id);
            to.push_back({PointBox(corner(random), corner(random)), nullptr, 0});
        }
    }
    index.Move(moved, to);
    for (size_t k = 0; k < moved.size(); ++k)
        boxes[moved[k]] = to[k].box;
    for (int id = 1; id < 2300; id += 11) {
        index.Remove(id);
        boxes.erase(id);
    }
    const QRectF queries[] = {QRectF(9, 9, 4, 4), QRectF(10.5, 10.5, 0.5, 0.5), QRectF(0, 0, 100, 100),
                              QRectF(40, 60, 15, 15), QRectF(11, 0, 1, 100)};
    for (const QRectF &q : queries) {
        EXPECT_EQ(index.Query(q), PlainQuery(boxes, q)) << q.x() << ", " << q.y() << ", " << q.width();
        int visited = 0;
        index.VisitSlots(q, [&](const ZqSpatialIndex::Slot &) { ++visited; });
        EXPECT_EQ(visited, PlainQuery(boxes, q).size()) << q.x() << ", " << q.y();
    }
}
