// The butt joint view with its real tool, driven by mouse and key events: the edge E1
// (10,10)-(30,10) with E2 (30,10)-(30,20) is joined onto the target (110,110)-(110,150), which
// is twice as long, so the selection doubles about the curves' centre (20,15), moves by
// (110,105) and turns 90 degrees about (110,110). (No click at the layer's origin: that is the
// window's corner, which QTest takes for "no point".)
#include "CZqPingJieTool.h"
#include "EditViewFixture.h"

#include "kernel/CZqText.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct JointFixture : EditViewFixture
{
    JointFixture()
    {
        e1 = AddLine(10, 10, 30, 10);
        e2 = AddLine(30, 10, 30, 20);
        layer.DaoSaveTempFile();
        host.background = 0xFFFFFF;
        Show(QStringLiteral("CZqPingJieView"));
    }
    void Pick(int id, int kind = ZQ_KIND_CURVE) { layer.GetLInfoApt().append(GetInfoBy3Val(id, kind, 0)); }
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    void Join(Qt::KeyboardModifiers last = Qt::NoModifier)
    {
        RightClick();
        Click(10, 10);
        Click(30, 10);
        Click(110, 110);
        Click(110, 150, last);
    }
    CZqCurve &Line(int id) { return *layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0); }
    CZqPingJieTool *Joint() { return view->MemberAs<CZqPingJieTool>(QStringLiteral("E")); }

    int e1 = -1;
    int e2 = -1;
};

void ExpectLine(const CZqCurve &curve, double x1, double y1, double x2, double y2, const char *what)
{
    ASSERT_EQ(curve.GetPtSize(), 2) << what;
    EXPECT_NEAR(curve.GetPoint(0).x, x1, 1e-9) << what;
    EXPECT_NEAR(curve.GetPoint(0).y, y1, 1e-9) << what;
    EXPECT_NEAR(curve.GetPoint(1).x, x2, 1e-9) << what;
    EXPECT_NEAR(curve.GetPoint(1).y, y2, 1e-9) << what;
}

void ExpectIdle(JointFixture &fx)
{
    EXPECT_EQ(fx.Joint()->IsArmed(), 0);
    EXPECT_EQ(fx.Joint()->Clicks(), 0);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

} // namespace

TEST(ButtJointView, FourClicksScaleMoveAndTurnTheSelectionOntoTheTargetAsOneUndoStep)
{
    JointFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.Pick(fx.e1);
    fx.Pick(fx.e2);
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, CZqPingJieTool::kOpMode);
    fx.Click(10, 10);
    fx.Click(30, 10);
    fx.Click(110, 110);
    fx.Send(ToolMessage::MouseMove, fx.Device(110, 140));
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    fx.view->grab().save(shots + QStringLiteral("/butt-joint-target.png"));
    fx.Click(110, 150);

    ExpectLine(fx.Line(fx.e1), 110, 110, 110, 150, "E1");
    ExpectLine(fx.Line(fx.e2), 110, 150, 90, 150, "E2");
    ExpectIdle(fx);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    fx.view->OnViewCommand(EditUndoCommand);
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
}

TEST(ButtJointView, ShiftOnTheLastClickJoinsCopiesAndLeavesTheSelection)
{
    JointFixture fx;
    fx.Pick(fx.e1);
    fx.Pick(fx.e2);
    fx.Join(Qt::ShiftModifier);

    ExpectLine(fx.Line(fx.e1), 10, 10, 30, 10, "E1 stays");
    ExpectLine(fx.Line(fx.e2), 30, 10, 30, 20, "E2 stays");
    auto &curves = fx.layer.GetCurveApt();
    ASSERT_EQ(curves.GetSize(), 4);
    ExpectLine(curves[2], 110, 110, 110, 150, "E1 copy");
    ExpectLine(curves[3], 110, 150, 90, 150, "E2 copy");
    ExpectIdle(fx);
}

TEST(ButtJointView, TextsScaleByTheRatioWhileHolesAndFixedShapesKeepTheirSize)
{
    JointFixture fx;
    CZqText label;
    label.SetStartPt(CZqPoint(210, 210, 0));
    label.SetSize(10);
    label.SetText(QStringLiteral("A"));
    const int textId = fx.layer.AddText(label);
    const int holeId = fx.AddLine(14, 12, 16, 12);
    CZqCurve *hole = fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0);
    hole->SetDaKongState(1);
    hole->m_measure.centre = CZqPoint(15, 12, 0);
    const int fixedId = fx.AddLine(12, 18, 14, 18);
    fx.layer.GetCurveByInfo(fixedId, ZQ_KIND_CURVE, 0)->SetLineMode(0x8000 | 1, 1);
    fx.layer.DaoSaveTempFile();
    for (int id : {fx.e1, fx.e2, holeId, fixedId})
        fx.Pick(id);
    fx.Pick(textId, ZQ_KIND_TEXT);
    fx.Join();

    ExpectLine(fx.Line(fx.e1), 110, 110, 110, 150, "E1");
    ExpectLine(fx.Line(fx.e2), 110, 150, 90, 150, "E2");
    EXPECT_NEAR(fx.layer.GetTextApt()[0].GetSize(), 20.0, 1e-9);
    // The hole's centre (15,12) goes to (10,9), then by (110,105) and the turn to (106,120).
    const CZqCurve &movedHole = fx.Line(holeId);
    EXPECT_NEAR(movedHole.m_measure.centre.x, 106.0, 1e-9);
    EXPECT_NEAR(movedHole.m_measure.centre.y, 120.0, 1e-9);
    EXPECT_NEAR(CZqToolObject::PointDistance(movedHole.GetPoint(0), movedHole.GetPoint(1)), 2.0, 1e-9);
    const CZqCurve &fixed = fx.Line(fixedId);
    EXPECT_NEAR(CZqToolObject::PointDistance(fixed.GetPoint(0), fixed.GetPoint(1)), 2.0, 1e-9);
    ExpectIdle(fx);
}

TEST(ButtJointView, ANotchOnAScaledEdgeKeepsItsShareOfTheEdgeAndItsLength)
{
    JointFixture fx;
    fx.Line(fx.e1).m_notch.notchIds.append(7);
    const int notchId = fx.AddLine(15, 9, 15, 11);
    CZqCurve *notch = fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0);
    notch->m_notch.number = 7;
    notch->m_notch.posOnHost = 5.0;
    fx.layer.GetDaoKouApt().append(GetInfoBy3Val(notchId, ZQ_KIND_CURVE, 0));
    fx.layer.DaoSaveTempFile();
    fx.Pick(fx.e1);
    fx.Pick(fx.e2);
    fx.Pick(notchId);
    fx.Join();

    const CZqCurve &placed = fx.Line(notchId);
    EXPECT_NEAR(placed.m_notch.posOnHost, 10.0, 1e-9);
    // A quarter of the way along E1, now (110,110)-(110,150): centred on (110,120), across it.
    const CZqPoint mid((placed.GetPoint(0).x + placed.GetPoint(1).x) / 2,
                       (placed.GetPoint(0).y + placed.GetPoint(1).y) / 2, 0);
    EXPECT_NEAR(mid.x, 110.0, 1e-9);
    EXPECT_NEAR(mid.y, 120.0, 1e-9);
    EXPECT_NEAR(std::fabs(placed.GetPoint(0).x - placed.GetPoint(1).x), 2.0, 1e-9);
    EXPECT_NEAR(placed.GetPoint(0).y, placed.GetPoint(1).y, 1e-9);
}

TEST(ButtJointView, EdgesWithoutLengthAndEscapeChangeNothingAndStoreNoStep)
{
    struct Case
    {
        const char *what;
        CZqPoint clicks[4];
        int count;
        bool escape;
    };
    const Case cases[] = {
        {"marked edge of no length", {{10, 10, 0}, {10, 10, 0}, {110, 110, 0}, {110, 150, 0}}, 4, false},
        {"target edge of no length", {{10, 10, 0}, {30, 10, 0}, {110, 110, 0}, {110, 110, 0}}, 4, false},
        {"Esc after two clicks", {{10, 10, 0}, {30, 10, 0}, {}, {}}, 2, true},
    };
    for (const Case &c : cases) {
        JointFixture fx;
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.Pick(fx.e1);
        fx.RightClick();
        for (int i = 0; i < c.count; ++i)
            fx.Click(c.clicks[i].x, c.clicks[i].y);
        if (c.escape)
            fx.Send(ToolMessage::KeyDown, fx.Device(50, 50));
        EXPECT_EQ(fx.layer.ToQodBytes(), before) << c.what;
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step) << c.what;
        EXPECT_FALSE(fx.Joint()->Point(0).x < 1e19) << c.what;
        ExpectIdle(fx);
    }
}

TEST(ButtJointView, WithoutASelectionTheRightButtonDoesNotArm)
{
    JointFixture fx;
    fx.RightClick();
    fx.Click(10, 10);
    EXPECT_EQ(fx.Joint()->IsArmed(), 0);
    EXPECT_EQ(fx.Joint()->Clicks(), 0);
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

// A fill on the joined edges goes with them: its boundary copies are scaled, moved and turned
// with the edges, its element references unchanged.
TEST(ButtJointView, TheFillOnTheJoinedEdgesGoesAlong)
{
    JointFixture fx;
    FillColorRegion region;
    for (int id : {fx.e1, fx.e2}) {
        CurveRecord record;
        record.curve = fx.Line(id);
        record.sourceId = id;
        region.outlineRecords.append(record);
        region.outlineInfo.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    fx.layer.AddRegion(region);
    fx.layer.DaoSaveTempFile();
    fx.Pick(fx.e1);
    fx.Pick(fx.e2);
    fx.Join();

    ExpectLine(fx.Line(fx.e1), 110, 110, 110, 150, "E1");
    const FillColorRegion &moved = fx.layer.GetFillRegionApt().at(0);
    ASSERT_EQ(moved.outlineRecords.size(), 2);
    const CZqCurve &first = moved.outlineRecords.at(0).curve;
    const CZqCurve &second = moved.outlineRecords.at(1).curve;
    for (const auto &[curve, edge] : {std::pair{&first, fx.e1}, std::pair{&second, fx.e2}})
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(curve->GetPoint(i).x, fx.Line(edge).GetPoint(i).x, 1e-6);
            EXPECT_NEAR(curve->GetPoint(i).y, fx.Line(edge).GetPoint(i).y, 1e-6);
        }
    EXPECT_EQ(moved.outlineInfo.at(0).id, fx.e1);
    ExpectIdle(fx);
}
