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

// Moved entries wait outside the grid, some are moved again or leave while they wait, boxes
// span many cells, and the waiting ones are taken back in once too many wait: every query
// meets what a plain search meets, before and after.
TEST(ZqSpatialIndex, MovedEntriesWaitingOutsideTheGridAreFoundUntilTheyAreTakenBackIn)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(0.0, 100.0), size(0.0, 6.0);
    ZqSpatialIndex index;
    std::map<int, QRectF> boxes;
    auto someBox = [&] { return QRectF(anywhere(random), anywhere(random), size(random), size(random)); };
    for (int i = 0; i < 3000; ++i) {
        const QRectF box = someBox();
        boxes[index.Add({box, nullptr, 0})] = box;
    }
    index.LayoutIfNeeded();
    auto agrees = [&](const char *when) {
        for (const QRectF &q : {QRectF(20, 20, 10, 10), QRectF(0, 0, 100, 100), QRectF(55, 3, 0.5, 40)}) {
            ASSERT_EQ(index.Query(q), PlainQuery(boxes, q)) << when;
            QList<int> seen;
            index.VisitSlots(q, [&](const ZqSpatialIndex::Slot &s) { seen.append(s.id); });
            std::sort(seen.begin(), seen.end());
            seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
            EXPECT_EQ(seen, PlainQuery(boxes, q)) << when;
        }
    };
    bool settled = false;
    for (int round = 0; round < 30; ++round) {
        std::vector<int> ids;
        std::vector<ZqSpatialIndex::Entry> to;
        for (int k = 0; k < 60; ++k) {
            auto it = boxes.begin();
            std::advance(it, std::uniform_int_distribution<int>(0, int(boxes.size()) - 1)(random));
            if (std::find(ids.begin(), ids.end(), it->first) != ids.end())
                continue;
            ids.push_back(it->first);
            to.push_back({someBox(), nullptr, 0});
            it->second = to.back().box;
        }
        const size_t before = index.LooseCount();
        index.Move(ids, to);
        settled = settled || index.LooseCount() < before;
        EXPECT_LE(index.LooseCount(), ZqSpatialIndex::kLooseLimit);
        auto leaving = boxes.begin();
        std::advance(leaving, round * 37 % int(boxes.size()));
        index.Remove(leaving->first);
        boxes.erase(leaving);
        agrees(round % 2 ? "odd round" : "even round");
    }
    EXPECT_TRUE(settled);
    index.Settle();
    EXPECT_EQ(index.LooseCount(), 0u);
    agrees("settled");
}
