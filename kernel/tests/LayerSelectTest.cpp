// Layer lists: add, delete, lookup after deletes, pick and drag selection, clearing, and the
// near-point search at the edges of its radius.
#include "CZqLayer.h"
#include "SampleElements.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

CZqCurve Polyline(std::initializer_list<CZqPoint> pts)
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const CZqPoint &p : pts)
        c.Add(p, 1);
    return c;
}

// Three horizontal lines at y = 0, 100, 200 from x = 0 to 100 (ids 1-3), a circle of radius 10
// at (300, 100) (id 4) and a rectangle (400,0)-(450,50) (id 5).
struct SelectLayer
{
    CZqLayer layer;
    SelectLayer()
    {
        for (int y : {0, 100, 200})
            layer.AddCurve(Polyline({CZqPoint(0, y, 0), CZqPoint(100, y, 0)}));
        layer.AddCircle(CZqCircle(CZqPoint(300, 100, 0), 10.0));
        CZqRect r;
        r.Add(CZqPoint(400, 0, 0), 1);
        r.Add(CZqPoint(450, 50, 0), 1);
        layer.AddRect(r);
    }
};

QList<int> Ids(const ZqList<QOELEMENTINFO> &list)
{
    QList<int> ids;
    for (const QOELEMENTINFO &i : list)
        ids.append(i.id);
    return ids;
}

} // namespace

TEST(LayerLists, DeleteKeepsOtherIndexesAndNeverReusesIds)
{
    SelectLayer fx;
    struct LayerSelectCase
    {
        const char *name;
        int id, kind;
        int deleted;
        int indexOfId3;
    };
    const LayerSelectCase cases[] = {
        {"middle curve", 2, ZQ_KIND_CURVE, 1, 1}, {"same again", 2, ZQ_KIND_CURVE, 0, 1},
        {"wrong kind", 4, ZQ_KIND_CURVE, 0, 1},   {"circle", 4, ZQ_KIND_CIRCLE, 1, 1},
        {"first curve", 1, ZQ_KIND_CURVE, 1, 0},  {"unknown kind", 3, 99, 0, 0},
    };
    for (const LayerSelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fx.layer.DaoDelete(c.id, c.kind), c.deleted);
        EXPECT_LT(fx.layer.GetIndex(c.id, c.kind), 0);
        EXPECT_EQ(fx.layer.GetIndex(3, ZQ_KIND_CURVE), c.indexOfId3);
    }
    EXPECT_EQ(fx.layer.AddCurve(Polyline({CZqPoint(0, 0, 0), CZqPoint(1, 1, 0)})), 6);
    EXPECT_EQ(fx.layer.GetIndex(6, ZQ_KIND_CURVE), 1);
}

TEST(LayerLists, PickDragAndClear)
{
    SelectLayer fx;
    CZqLayer &layer = fx.layer;
    // Picks within 6 units: nearest wins, a repeat is not listed twice but moves to the end (the
    // element found last stands last), a miss adds nothing.
    EXPECT_NE(layer.OnLSelect(CZqPoint(50, 4, 0), 6.0), 0);
    EXPECT_NE(layer.OnLSelect(CZqPoint(50, 96, 0), 6.0), 0);
    EXPECT_NE(layer.OnLSelect(CZqPoint(10, 1, 0), 6.0), 0);
    EXPECT_EQ(layer.OnLSelect(CZqPoint(50, 50, 0), 6.0), 0);
    EXPECT_NE(layer.OnLSelect(CZqPoint(305, 108, 0), 6.0), 0); // 9.43 from the centre: on the ring
    EXPECT_EQ(Ids(layer.GetLInfoApt()), (QList<int>{2, 1, 4}));
    EXPECT_EQ(layer.GetLInfoApt()[2].kind, ZQ_KIND_CIRCLE);
    EXPECT_EQ(layer.GetCurveApt()[0].GetSelState(), 1);
    EXPECT_TRUE(layer.GetDragInfoApt().isEmpty());

    // Drag mode 1 takes what lies wholly inside, mode 2 also what the box meets.
    struct LayerSelectCase
    {
        const char *name;
        ZQRECT rect;
        int mode;
        QList<int> ids;
    };
    const LayerSelectCase cases[] = {
        {"inside only", {{-1, -1, 0}, {101, 150, 0}}, 1, {1, 2}},
        {"inside misses crossed", {{50, -10, 0}, {150, 250, 0}}, 1, {}},
        {"touching takes crossed", {{50, -10, 0}, {150, 250, 0}}, 2, {1, 2, 3}},
        {"corners swapped", {{460, 60, 0}, {390, -10, 0}}, 1, {5}},
        {"bad mode", {{-1000, -1000, 0}, {1000, 1000, 0}}, 3, {}},
    };
    for (const LayerSelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        layer.GetDragInfoApt().RemoveAll();
        EXPECT_EQ(layer.OnDragSelect(c.rect, c.mode), c.ids.size());
        EXPECT_EQ(Ids(layer.GetDragInfoApt()), c.ids);
    }

    layer.SetState(5, ZQ_KIND_RECT, 2);
    layer.OnClsState(2);
    EXPECT_TRUE(layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(Ids(layer.GetLInfoApt()), (QList<int>{2, 1, 4}));
    layer.OnClsState(0);
    EXPECT_TRUE(layer.GetLInfoApt().isEmpty());
    EXPECT_EQ(layer.GetCurveApt()[0].GetSelState(), 0);
}

TEST(LayerLists, ABoxGivesEachCurveItsPointNearestTheBoxCentre)
{
    CZqLayer layer;
    layer.AddCurve(Polyline({CZqPoint(0, 0, 0), CZqPoint(80, 0, 0)}));
    layer.AddCurve(Polyline({CZqPoint(0, 20, 0), CZqPoint(0, 100, 0)}));
    layer.AddCircle(CZqCircle(CZqPoint(12, 2, 0), 1.0));
    layer.OnDragSelect(ZQRECT{{5, -5, 0}, {15, 5, 0}}, 2);
    const CZqPoint on = layer.GetCurveApt()[0].GetSelPosPt();
    EXPECT_DOUBLE_EQ(on.x, 10.0);
    EXPECT_DOUBLE_EQ(on.y, 0.0);
    EXPECT_TRUE(layer.GetCurveApt()[1].GetSelPosPt().IsInfPt()) << "a curve outside the box";
    EXPECT_TRUE(layer.GetCircleApt()[0].GetSelPosPt().IsInfPt()) << "only curves get a box pick point";

    layer.OnDragSelect(ZQRECT{{-5, 30, 0}, {5, 50, 0}}, 2);
    const CZqPoint upright = layer.GetCurveApt()[1].GetSelPosPt();
    EXPECT_DOUBLE_EQ(upright.x, 0.0);
    EXPECT_DOUBLE_EQ(upright.y, 40.0);
}

TEST(LayerLists, DeleteSelectionAndAddInfo)
{
    SelectLayer fx;
    CZqLayer &layer = fx.layer;
    EXPECT_EQ(layer.AddInfo(GetInfoBy3Val(3, ZQ_KIND_CURVE, 0), 1, CZqPoint(1, 200, 0)), 1);
    EXPECT_EQ(layer.AddInfo(GetInfoBy3Val(77, ZQ_KIND_CURVE, 0), 1, CZqPoint()), 0);
    layer.OnDragSelect(ZQRECT{{390, -10, 0}, {460, 60, 0}}, 1);
    EXPECT_EQ(layer.DaoOnDeleteObjects(), 2);
    EXPECT_LT(layer.GetIndex(3, ZQ_KIND_CURVE), 0);
    EXPECT_LT(layer.GetIndex(5, ZQ_KIND_RECT), 0);
    EXPECT_TRUE(layer.GetLInfoApt().isEmpty());
    EXPECT_EQ(layer.GetCurveApt().GetSize(), 2);
    // A deleted element leaves the pick list too.
    layer.OnLSelect(CZqPoint(50, 0, 0), 2.0);
    layer.DeleteObject(GetInfoBy3Val(1, ZQ_KIND_CURVE, 0));
    EXPECT_TRUE(layer.GetLInfoApt().isEmpty());
}

TEST(LayerLists, NearPointAtTheEdgesOfItsRadius)
{
    SelectLayer fx;
    struct LayerSelectCase
    {
        const char *name;
        CZqPoint at;
        double radius;
        bool found;
        double x, y;
        int id;
    };
    const LayerSelectCase cases[] = {
        {"on the segment just inside", CZqPoint(50, 4.99, 0), 5.0, true, 50, 0, 1},
        {"on the segment exactly at r", CZqPoint(50, 5, 0), 5.0, true, 50, 0, 1},
        {"just outside", CZqPoint(50, 5.01, 0), 5.0, false, 50, 5.01, -1},
        {"vertex beats nearer segment", CZqPoint(97, 2, 0), 5.0, true, 100, 0, 1},
        {"end vertex at the radius", CZqPoint(103, 4, 0), 5.0, true, 100, 0, 1},
        {"beyond the end", CZqPoint(103, 4.1, 0), 5.0, false, 103, 4.1, -1},
        {"circle ring", CZqPoint(300, 87, 0), 5.0, true, 300, 90, 4},
        {"rect corner", CZqPoint(452, 52, 0), 5.0, true, 450, 50, 5},
        {"negative radius", CZqPoint(50, 0, 0), -1.0, false, 50, 0, -1},
    };
    for (const LayerSelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        CZqPoint pt = c.at, near;
        EXPECT_EQ(fx.layer.OnIsNearPt(pt, c.radius, near, 0.0, QString()) != 0, c.found);
        EXPECT_NEAR(pt.x, c.x, 0.05);
        EXPECT_NEAR(pt.y, c.y, 0.05);
        EXPECT_EQ(fx.layer.GetNearPtCurInfo().id, c.id);
        EXPECT_TRUE(near.IsInfPt());
    }
    fx.layer.ClearNearPtCurInfo();
    EXPECT_EQ(fx.layer.GetNearPtCurInfo().id, -1);
}

TEST(LayerLists, NearPointWithLengthAndIndexFollowsChanges)
{
    SelectLayer fx;
    CZqLayer &layer = fx.layer;
    // A typed length snaps that far along the curve from the end nearer to the hit.
    CZqPoint pt(20, 1, 0), near;
    ASSERT_NE(layer.OnIsNearPt(pt, 5.0, near, 30.0, QString()), 0);
    EXPECT_DOUBLE_EQ(pt.x, 30.0);
    EXPECT_DOUBLE_EQ(near.x, 0.0);
    pt = CZqPoint(90, 101, 0);
    ASSERT_NE(layer.OnIsNearPt(pt, 5.0, near, 30.0, QString()), 0);
    EXPECT_DOUBLE_EQ(pt.x, 70.0);
    EXPECT_DOUBLE_EQ(near.x, 100.0);
    // Elements removed from an array directly or added later are seen at once.
    layer.GetCurveApt().RemoveAt(0);
    pt = CZqPoint(50, 1, 0);
    EXPECT_EQ(layer.OnIsNearPt(pt, 5.0, near, 0.0, QString()), 0);
    layer.AddCurve(Polyline({CZqPoint(0, 500, 0), CZqPoint(10, 500, 0)}));
    pt = CZqPoint(5, 502, 0);
    EXPECT_NE(layer.OnIsNearPt(pt, 5.0, near, 0.0, QString()), 0);
    // An in-place edit is seen once the element is marked changed.
    layer.GetCurveApt()[layer.GetCurveApt().GetSize() - 1].m_ptArray[1].y = 600;
    layer.GetCurveApt()[layer.GetCurveApt().GetSize() - 1].MarkChanged();
    pt = CZqPoint(10, 598, 0);
    EXPECT_NE(layer.OnIsNearPt(pt, 5.0, near, 0.0, QString()), 0);
    EXPECT_DOUBLE_EQ(pt.y, 600.0);
}

TEST(LayerLists, ExtentOpTypeAndPointCount)
{
    CZqLayer empty;
    EXPECT_TRUE(empty.GetMinPt().IsInfPt());
    EXPECT_TRUE(empty.GetMaxPt().IsInfPt());
    SelectLayer fx;
    EXPECT_DOUBLE_EQ(fx.layer.GetMinPt().x, 0.0);
    EXPECT_DOUBLE_EQ(fx.layer.GetMinPt().y, 0.0);
    EXPECT_DOUBLE_EQ(fx.layer.GetMaxPt().x, 450.0);
    EXPECT_DOUBLE_EQ(fx.layer.GetMaxPt().y, 200.0);
    EXPECT_EQ(fx.layer.GetPtSize(), 3 * 2 + 2);
    EXPECT_EQ(fx.layer.GetOpType(), -1);
    fx.layer.SetOpType(11005);
    EXPECT_EQ(fx.layer.GetOpType(), 11005);
}

TEST(LayerLists, DrawSkipsWhatMissesTheClipAndFillsFirst)
{
    CZqLayer layer;
    CZqCurve left = Polyline({CZqPoint(5, 5, 0), CZqPoint(5, 45, 0)});
    left.SetIsDrawStaEndpt(0);
    CZqCurve right = left;
    right.m_ptArray[0].x = right.m_ptArray[1].x = 45;
    layer.AddCurve(left);
    layer.AddCurve(right);
    FillColorRegion fill;
    CurveRecord rec;
    rec.curve =
        Polyline({CZqPoint(20, 20, 0), CZqPoint(30, 20, 0), CZqPoint(30, 30, 0), CZqPoint(20, 30, 0)});
    fill.outlineRecords.append(rec);
    fill.fillColor = 0x000000FF; // red
    layer.AddRegion(fill);
    auto render = [&layer](const ZQRECT &clip) {
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        layer.DaoDraw(&painter, 1.0, clip);
        painter.end();
        return image;
    };
    const QImage all = render(ZQRECT{});
    EXPECT_NE(all.pixel(5, 25), qRgb(255, 255, 255));
    EXPECT_NE(all.pixel(45, 25), qRgb(255, 255, 255));
    EXPECT_EQ(all.pixel(25, 25), qRgb(255, 0, 0));
    const QImage clipped = render(ZQRECT{{0, 0, 0}, {20, 50, 0}});
    EXPECT_NE(clipped.pixel(5, 25), qRgb(255, 255, 255));
    EXPECT_EQ(clipped.pixel(45, 25), qRgb(255, 255, 255));
}

TEST(LayerLists, DragSelectTakesAGroupWhoseMembersAllAreTaken)
{
    SelectLayer fx;
    CZqLayer &layer = fx.layer;
    CQoGroup piece;
    piece.AddObject(GetInfoBy3Val(1, ZQ_KIND_CURVE, 5));
    piece.AddObject(GetInfoBy3Val(2, ZQ_KIND_CURVE, 7));
    piece.AddObject(GetInfoBy3Val(99, ZQ_KIND_CURVE, 0)); // gone: not counted
    const int groupId = layer.AddGroup(piece);
    CQoGroup empty;
    empty.AddObject(GetInfoBy3Val(98, ZQ_KIND_CURVE, 0));
    layer.AddGroup(empty);

    struct LayerSelectCase
    {
        const char *name;
        ZQRECT rect;
        int mode;
        bool group;
    };
    const LayerSelectCase cases[] = {
        {"both members inside", {{-1, -1, 0}, {101, 150, 0}}, 1, true},
        {"one member inside", {{-1, -1, 0}, {101, 50, 0}}, 1, false},
        {"both members met", {{50, -10, 0}, {150, 120, 0}}, 2, true},
        {"members met, not inside", {{50, -10, 0}, {150, 120, 0}}, 1, false},
    };
    for (const LayerSelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        layer.OnClsState(0);
        layer.OnDragSelect(c.rect, c.mode);
        int groups = 0;
        for (const QOELEMENTINFO &info : layer.GetDragInfoApt())
            if (info.kind == ZQ_KIND_GROUP) {
                EXPECT_EQ(info.id, groupId);
                ++groups;
            }
        EXPECT_EQ(groups, c.group ? 1 : 0);
    }
    // A second drag over the same piece lists it once.
    layer.OnDragSelect({{-1, -1, 0}, {101, 150, 0}}, 1);
    layer.OnDragSelect({{-1, -1, 0}, {101, 150, 0}}, 1);
    EXPECT_EQ(std::count_if(layer.GetDragInfoApt().begin(), layer.GetDragInfoApt().end(),
                            [](const QOELEMENTINFO &i) { return i.kind == ZQ_KIND_GROUP; }),
              1);
}

TEST(LayerLists, SelectedElementsDrawDashed)
{
    CZqLayer layer;
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0x0000FF);
    line.SetIsDrawStaEndpt(0);
    line.Add(CZqPoint(0, 10, 0), 1);
    line.Add(CZqPoint(99, 10, 0), 1);
    layer.AddCurve(line);
    const auto drawnPixels = [&layer] {
        QImage image(100, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        layer.DaoDraw(&painter, 1.0, ZQRECT{});
        painter.end();
        int drawn = 0;
        for (int x = 0; x < 100; ++x)
            drawn += image.pixel(x, 10) == qRgb(255, 0, 0) ? 1 : 0;
        return drawn;
    };
    EXPECT_GE(drawnPixels(), 99);
    layer.GetCurveApt()[0].SetSelState(1);
    const int dashed = drawnPixels();
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 90);
}
