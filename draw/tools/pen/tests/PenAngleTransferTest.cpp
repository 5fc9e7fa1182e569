// The angle transfer run on the free pen's tool: legs A and B and the third curve C picked, the
// outline box-selected; the split, the turn of the wedge, the new legs, the failures that must
// change nothing, and a wedge across the 0 degree direction.
#include "PenTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Passed to OnViewCommand to take the transfer back as one undo step.
constexpr int TransferUndoCommand = 32881;

// Layer ids of the four polylines. They stay -1 until StandardDrawing has added the curves.
struct Drawing
{
    int a = -1, b = -1, c = -1, d = -1;
};

// Adds an open polyline through the points and returns the id AddCurve gives it. The tests look
// curves up by that id through CurveOf.
int AddPolyline(PenFixture &f, const QList<QPointF> &points)
{
    CZqCurve curve(1, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return f.layer.AddCurve(curve);
}

// Fills the two selection lists by hand instead of with the mouse. The order of picks matters,
// since the tests pass leg A, then leg B, then the cut curve C. The snapshot at the end gives a
// later undo a stored state that holds the drawing.
void Pick(PenFixture &f, std::initializer_list<int> picks, std::initializer_list<int> boxed)
{
    for (int id : picks)
        f.layer.GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    for (int id : boxed)
        f.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    f.layer.DaoSaveTempFile();
}

// A lies at 0 degrees and B at 30, since 100·cos 30 = 86.603 and 100·sin 30 = 50. With y down, C
// points up the screen and its end (0, -100) lies on D, which is what lets D be split there.
Drawing StandardDrawing(PenFixture &f)
{
    Drawing d;
    d.a = AddPolyline(f, {{0, 0}, {100, 0}});
    d.b = AddPolyline(f, {{0, 0}, {86.603, 50}});
    d.c = AddPolyline(f, {{0, 0}, {0, -100}});
    d.d = AddPolyline(f, {{-100, -100}, {100, -100}});
    return d;
}

// The reference points into the layer's own array, so fetch it after Run, which adds curves.
const CZqCurve &CurveOf(PenFixture &f, int id)
{
    return f.layer.GetCurveApt()[f.layer.GetIndex(id, ZQ_KIND_CURVE)];
}

// The size is asserted first so that the loop can't index past the shorter list. A failed
// assertion leaves this helper but not the test that called it. The tolerance 1e-3 absorbs the
// three-decimal coordinates such as 86.603.
void ExpectVertices(const CZqCurve &curve, const QList<QPointF> &points)
{
    ASSERT_EQ(curve.GetPtSize(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(curve.m_ptArray[i].x, points[i].x(), 1e-3) << i;
        EXPECT_NEAR(curve.m_ptArray[i].y, points[i].y(), 1e-3) << i;
    }
}

} // namespace

TEST(PenAngleTransfer, MovesTheOpeningToTheCutLine)
{
    PenFixture f;
    f.Show();
    const Drawing d = StandardDrawing(f);
    Pick(f, {d.a, d.b, d.c}, {d.d});
    const QByteArray before = f.layer.ToQodBytes();
    const int step = f.layer.GetCurFileIndex();
    CZqPenAngleTransferTool &tool = f.view->AngleTransferTool();
    ASSERT_EQ(tool.Run(), 1);
    // The turn is the one that lays B on A: 0 - 30 = -30 degrees. Turning the cut point (0, -100)
    // by it gives (-50, -86.603), the end shared by D's turned part and the new leg at index 6.
    EXPECT_NEAR(tool.LegAngle(), -30.0, 1e-3);
    // D, cut at C's end and turned with the wedge; N, the part beyond the cut, stays.
    ExpectVertices(CurveOf(f, d.d), {{-136.603, -36.603}, {-50, -86.603}});
    // Four drawn curves, the split-off part of D at index 4 and the two new legs at 5 and 6.
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 7);
    const CZqCurve &split = f.layer.GetCurveApt()[4];
    ExpectVertices(split, {{0, -100}, {100, -100}});
    // The split-off part joins the box selection as its last entry.
    EXPECT_EQ(f.layer.GetDragInfoApt().last().id, split.GetID());
    ExpectVertices(f.layer.GetCurveApt()[5], {{0, 0}, {0, -100}});
    ExpectVertices(f.layer.GetCurveApt()[6], {{0, 0}, {-50, -86.603}});
    // B now lies on A, which closes the old opening, while A and C keep their vertices.
    ExpectVertices(CurveOf(f, d.b), {{0, 0}, {100, 0}});
    ExpectVertices(CurveOf(f, d.a), {{0, 0}, {100, 0}});
    ExpectVertices(CurveOf(f, d.c), {{0, 0}, {0, -100}});
    // Split, turn and new legs together make one undo step, so the single undo below has to
    // restore the whole layer byte for byte.
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(f.layer.IsSnapshotCurrent());
    EXPECT_TRUE(f.view->OnViewCommand(TransferUndoCommand));
    EXPECT_EQ(f.layer.ToQodBytes(), before);
}

TEST(PenAngleTransfer, RightButtonRunsItAndGivesTheModeBack)
{
    PenFixture f;
    f.Show();
    const Drawing d = StandardDrawing(f);
    Pick(f, {d.a, d.b, d.c}, {d.d});
    // Calls the tool's handler directly instead of sending a mouse event through the view.
    f.view->AngleTransferTool().OnRButtonDown(0, CZqPoint(0, 0, 0.0));
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 7);
    EXPECT_EQ(f.view->OpMode().current, -1);
}

TEST(PenAngleTransfer, FailuresChangeNothing)
{
    // One input of the standard drawing is spoilt per case. The third curve is drawn even for the
    // two-pick case and just not picked. C stops 40 short of the outline in the second case and 5
    // short in the third. In the last, B's line extended backwards would meet A's line near x =
    // -9.2, outside A.
    const struct
    {
        const char *name;
        bool twoPicks;
        QList<QPointF> third;
        QList<QPointF> secondLeg;
    } cases[] = {
        {"two picks", true, {{0, 0}, {0, -100}}, {{0, 0}, {86.603, 50}}},
        {"C's ends on no boxed curve", false, {{0, 0}, {0, -60}}, {{0, 0}, {86.603, 50}}},
        {"C within reach of the outline but on none of its segments",
         false,
         {{0, 0}, {0, -95}},
         {{0, 0}, {86.603, 50}}},
        {"legs that do not cross", false, {{0, 0}, {0, -100}}, {{10, 10}, {86.603, 50}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        const int a = AddPolyline(f, {{0, 0}, {100, 0}});
        const int b = AddPolyline(f, c.secondLeg);
        const int third = AddPolyline(f, c.third);
        const int outline = AddPolyline(f, {{-100, -100}, {100, -100}});
        if (c.twoPicks)
            Pick(f, {a, b}, {outline});
        else
            Pick(f, {a, b, third}, {outline});
        // Taken after Pick, so the comparison covers whatever Pick has put into the layer's bytes.
        // The snapshot index is checked as well, because an undo step without a change would leave
        // the bytes equal.
        const QByteArray before = f.layer.ToQodBytes();
        const int step = f.layer.GetCurFileIndex();
        EXPECT_EQ(f.view->AngleTransferTool().Run(), 0);
        EXPECT_EQ(f.layer.ToQodBytes(), before);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
        EXPECT_EQ(f.view->OpMode().current, -1);
    }
}

TEST(PenAngleTransfer, WedgeAcrossZeroDegrees)
{
    // Leg A towards 350 degrees, leg B towards 20, the cut line towards 80; y points down, so
    // a direction d is (cos d, sin d).
    const auto towards = [](double degrees, double r) {
        const double rad = degrees * M_PI / 180.0;
        return QPointF(r * std::cos(rad), r * std::sin(rad));
    };
    PenFixture f;
    f.Show();
    const int a = AddPolyline(f, {{0, 0}, towards(350, 100)});
    const int b = AddPolyline(f, {{0, 0}, towards(20, 100)});
    const QPointF cut = towards(80, 100);
    const int c = AddPolyline(f, {{0, 0}, cut});
    // The segment is centred on the end of C, so the cut falls in its middle and not on a vertex.
    const int outline = AddPolyline(f, {cut - QPointF(50, 0), cut + QPointF(50, 0)});
    // 10 degrees lies between 350 and 80 when passing through 0, so this line has to turn. A plain
    // test for 350 <= 10 would miss it. The line at 120 degrees lies outside and has to stay.
    const int inside = AddPolyline(f, {towards(10, 40), towards(10, 60)});
    const int outside = AddPolyline(f, {towards(120, 40), towards(120, 60)});
    Pick(f, {a, b, c}, {outline, inside, outside});
    ASSERT_EQ(f.view->AngleTransferTool().Run(), 1);
    // 350 - 20 = 330, the same turn as -30 but not reduced to it.
    EXPECT_NEAR(f.view->AngleTransferTool().LegAngle(), 330.0, 1e-6);
    const CZqCurve &turned = CurveOf(f, inside);
    const double direction = std::atan2(turned.m_ptArray[0].y, turned.m_ptArray[0].x) * 180.0 / M_PI;
    // atan2 answers in -180..180, here about -20, while 10 + 330 is 340. The remainder by 360
    // makes the two compare equal.
    EXPECT_NEAR(std::remainder(direction - (10 + 330), 360.0), 0.0, 1e-6);
    ExpectVertices(CurveOf(f, outside), {towards(120, 40), towards(120, 60)});
}
