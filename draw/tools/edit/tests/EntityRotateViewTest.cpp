// The rotate view with the real entity rotate tool, driven by mouse and key events. The centre
// lies at (50, 50), away from the window's corner (the layer's origin).
#include "CZqEntityRotateTool.h"
#include "EditViewFixture.h"

#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/tests/CutPartFixture.h"
#include "kernel/CQoGroup.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The line runs from (60, 50) to (70, 50), that is 10 to 20 to the right of the centre the tests
// click. A quarter turn therefore takes it to (50, 60) and (50, 70), the numbers most tests
// expect.
struct RotateFixture : EditViewFixture
{
    explicit RotateFixture(int unit = 0)
    {
        // The unit and the input bar are given to the host before Show makes the view, so both are
        // in place from the view's start.
        host.lengthUnit = unit;
        host.inputBar = &bar;
        lineId = AddLine(60, 50, 70, 50);
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqEntityRotateView"));
        tool = view->MemberAs<CZqEntityRotateTool>(QStringLiteral("E"));
    }
    void Select(int id, int kind = ZQ_KIND_CURVE)
    {
        layer.GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0));
    }
    // Reads the bar's fields into its members first, so that writing them back changes the first
    // field and leaves the others as they were.
    void TypeAngle(const QString &text)
    {
        bar.UpdateData(true);
        bar.m_strField1 = text;
        bar.UpdateData(false);
    }
    void Click(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    // Left button held, through the points in order.
    void DragThrough(std::initializer_list<QPointF> points)
    {
        for (const QPointF &p : points)
            Send(ToolMessage::MouseMove, Device(p.x(), p.y()), Qt::NoModifier, Qt::LeftButton);
    }
    CZhiNengInPutDlg bar{host};
    CZqEntityRotateTool *tool = nullptr;
};

// The label names the point in a failure message, as several points are checked through this one
// helper.
void ExpectTurnedPoint(const CZqPoint &pt, double x, double y, const char *what)
{
    EXPECT_NEAR(pt.x, x, 1e-6) << what;
    EXPECT_NEAR(pt.y, y, 1e-6) << what;
}

void ExpectTurnedLine(const CZqCurve &curve, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(curve.GetPtSize(), 2);
    ExpectTurnedPoint(curve.GetPoint(0), x1, y1, "start");
    ExpectTurnedPoint(curve.GetPoint(1), x2, y2, "end");
}

} // namespace

TEST(EntityRotateView, MadeWithTheAngleFieldsAtZero)
{
    RotateFixture fx;
    // Fetches the field texts into the members; without it the checks would read whatever the
    // members held before.
    fx.bar.UpdateData(true);
    EXPECT_EQ(fx.bar.m_strField1, QStringLiteral("0"));
    EXPECT_EQ(fx.bar.m_strField2, QStringLiteral("0"));
    EXPECT_EQ(fx.bar.m_strField3, QStringLiteral("0"));
}

TEST(EntityRotateView, ATypedAngleTurnsAtTheCentreClickInEveryUnitAsOneUndoStep)
{
    // The same 90 must give the same turn under both length units, so the unit must not scale the
    // angle.
    for (int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        RotateFixture fx(unit);
        ASSERT_NE(fx.tool, nullptr);
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.TypeAngle(QStringLiteral("90"));
        fx.Select(fx.lineId);
        fx.RightClick();
        EXPECT_EQ(fx.view->OpMode().current, CZqEntityRotateTool::kOpMode);
        // With an angle typed, this one click sets the centre, turns the drawing and ends the
        // mode. The point (60, 50) lies (10, 0) from the centre, becomes (0, 10) and lands on (50,
        // 60).
        fx.Click(50, 50);

        ExpectTurnedLine(fx.Curve(0), 50, 60, 50, 70);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_FALSE(fx.tool->IsActive());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
    }
}

TEST(EntityRotateView, ADragTurnsTheImageAndTheRightClickTurnsTheDrawingByTheWholeSweep)
{
    const struct
    {
        const char *name;
        std::initializer_list<QPointF> path;
    } cases[] = {
        {"straight", {{57, 57}, {50, 60}}},
        {"there and back and there", {{50, 60}, {60, 50}, {50, 60}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RotateFixture fx;
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.Select(fx.lineId);
        fx.RightClick();
        fx.Click(50, 50);
        // An angle field of "0" waits for the start of the sweep.
        EXPECT_TRUE(fx.tool->IsActive());
        ExpectTurnedLine(fx.Curve(0), 60, 50, 70, 50);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        ExpectTurnedPoint(fx.tool->Centre(), 50, 50, "centre");

        // The press at (60, 50) fixes the direction from which the sweep is measured, straight to
        // the right of the centre.
        fx.Send(ToolMessage::LButtonDown, fx.Device(60, 50));
        fx.DragThrough(c.path);
        // During the sweep the turned line exists in the tool's buffer, while the drawing's own
        // line stays where it was.
        ExpectTurnedLine(fx.tool->Buffer().Curves().at(0), 50, 60, 50, 70);
        ExpectTurnedLine(fx.Curve(0), 60, 50, 70, 50);
        // Compared as a std::string because name is a plain character pointer, and == on two of
        // those would compare addresses.
        if (std::string(c.name) == "straight") {
            const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
            QDir().mkpath(shots);
            fx.view->OnDraw();
            QTest::qWait(60);
            fx.view->grab().save(shots + QStringLiteral("/entity-rotate-drag.png"));
        }
        fx.Send(ToolMessage::LButtonUp, fx.Device(50, 60));
        fx.RightClick();

        // The angle must be back at zero after the turn, or the next one would start with this
        // sweep added.
        EXPECT_NEAR(fx.tool->Angle(), 0.0, 1e-12) << "reset";
        ExpectTurnedLine(fx.Curve(0), 50, 60, 50, 70);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
    }
}

// Each step of the sweep renders the view once, whether the snap mark comes, moves, goes or
// stays away, and that render leaves the marks as a render after the step draws them.
TEST(EntityRotateView, EachSweepStepRendersOnceWithTheSnapMarkWhereItEnds)
{
    RotateFixture fx;
    fx.Select(fx.lineId);
    fx.RightClick();
    fx.Click(50, 50);
    fx.Send(ToolMessage::LButtonDown, fx.Device(60, 50));
    // The steps run in this order within one sweep, so each starts from the mark the previous one
    // left. The line in the drawing does not turn yet: x = 64, 67 and 62 at y = 50 lie on it,
    // while (50, 62) and (48, 63) are more than 15 away from it.
    const struct
    {
        const char *name;
        QPointF at;
        bool snaps;
    } steps[] = {{"mark on the line", {64, 50}, true},
                 {"mark moved", {67, 50}, true},
                 {"mark gone", {50, 62}, false},
                 {"still no mark", {48, 63}, false},
                 {"mark back", {62, 50}, true}};
    for (const auto &step : steps) {
        // Read anew for each step, because the RefreshView call at the end of the loop is a render
        // too.
        const int refreshes = fx.view->RefreshCount();
        fx.DragThrough({step.at});
        EXPECT_EQ(fx.view->RefreshCount() - refreshes, 1) << step.name;
        EXPECT_EQ(!fx.view->GetSnapPoint().IsInfPt(), step.snaps) << step.name;
        // Kept before the view is rendered again, so that the step's own picture can be compared
        // with a fresh one.
        const QImage shown = fx.view->ComposedBuffer();
        fx.view->RefreshView();
        EXPECT_TRUE(shown == fx.view->ComposedBuffer()) << step.name;
    }
}

TEST(EntityRotateView, TwoClicksAndARightClickWithoutADragStoreNoStepAndChangeNothing)
{
    RotateFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.Select(fx.lineId);
    fx.RightClick();
    fx.Click(50, 50);
    // The second click starts a sweep and ends it at the same point, so the angle stays zero and
    // the right click has nothing to store.
    fx.Click(60, 50);
    fx.RightClick();
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    ExpectTurnedLine(fx.Curve(0), 60, 50, 70, 50);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
}

TEST(EntityRotateView, EscapeInEveryStateCancelsWithoutAStep)
{
    // The count says how far the rotation has come: 0 just started, 1 centre set, 2 button pressed
    // for the sweep, 3 image turned by 90 degrees. In the last two the button is still down when
    // Escape arrives.
    for (int clicks = 0; clicks <= 3; ++clicks) {
        SCOPED_TRACE(clicks);
        RotateFixture fx;
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.Select(fx.lineId);
        fx.RightClick();
        if (clicks >= 1)
            fx.Click(50, 50);
        if (clicks >= 2)
            fx.Send(ToolMessage::LButtonDown, fx.Device(60, 50));
        if (clicks >= 3)
            fx.DragThrough({{50, 60}});
        QTest::keyPress(fx.view.get(), Qt::Key_Escape);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_FALSE(fx.tool->IsActive());
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

TEST(EntityRotateView, WithoutASelectionTheRightClickDoesNotStart)
{
    RotateFixture fx;
    fx.RightClick();
    EXPECT_FALSE(fx.tool->IsActive());
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(EntityRotateView, AnArcIsReportedOnceEachWhileTheRestTurns)
{
    RotateFixture fx;
    MessageBoxRecorder boxes;
    fx.TypeAngle(QStringLiteral("90"));
    fx.Select(fx.lineId);
    fx.Select(1, ZQ_KIND_ARC);
    fx.Select(2, ZQ_KIND_ARC);
    fx.RightClick();
    // Drops any messages from the start of the rotation, so the two counted below come from the
    // turn itself, one for each arc.
    boxes.clear();
    fx.Click(50, 50);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(0).text, QStringLiteral("some kinds of selected entities can't be rotated"));
    // The line was selected before the arcs and must turn in spite of them.
    ExpectTurnedLine(fx.Curve(0), 50, 60, 50, 70);
}

TEST(EntityRotateView, NotchesHoleCentresAndFillsTurnWithTheirCurvesOnce)
{
    RotateFixture fx;
    // A notch on the line, itself selected too; a punch hole centred at (65, 50).
    fx.Curve(0).m_notch.notchIds.append(7);
    const int notchId = fx.AddLine(65, 49, 65, 51);
    CZqCurve *notch = fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0);
    notch->m_notch.number = 7;
    fx.layer.GetDaoKouApt().append(GetInfoBy3Val(notchId, ZQ_KIND_CURVE, 0));
    const int hostOnlyNotchId = fx.AddLine(68, 49, 68, 51);
    fx.layer.GetCurveByInfo(hostOnlyNotchId, ZQ_KIND_CURVE, 0)->m_notch.number = 7;
    fx.layer.GetDaoKouApt().append(GetInfoBy3Val(hostOnlyNotchId, ZQ_KIND_CURVE, 0));
    const int holeId = fx.AddLine(64, 50, 66, 50);
    CZqCurve *hole = fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0);
    hole->SetDaKongState(1);
    // The hole's centre is stored apart from its curve's points, so it has to be turned
    // separately.
    hole->m_measure.centre = CZqPoint(65, 50, 0);
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    // The texture's rotation and offsets are chosen so that a quarter turn shows in each: 10 + 90
    // = 100, and (70, 50) goes to (50, 70).
    region.textureRotation = 10;
    region.textureOffsetX = 70;
    region.textureOffsetY = 50;
    CurveRecord record;
    record.curve = fx.Curve(0);
    record.sourceId = fx.lineId;
    region.outlineRecords.append(record);
    region.outlineInfo.append(GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0));
    fx.layer.AddRegion(region);
    fx.layer.DaoSaveTempFile();

    fx.TypeAngle(QStringLiteral("90"));
    fx.Select(fx.lineId);
    fx.Select(notchId);
    fx.Select(holeId);
    fx.RightClick();
    fx.Click(50, 50);

    // The end (65, 49) lies (15, -1) from the centre, becomes (1, 15) and lands on (51, 65). A
    // second turn would have put it at (35, 51).
    ExpectTurnedLine(*fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0), 51, 65, 49, 65);
    ExpectTurnedLine(*fx.layer.GetCurveByInfo(hostOnlyNotchId, ZQ_KIND_CURVE, 0), 51, 68, 49, 68);
    ExpectTurnedPoint(fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0)->m_measure.centre, 50, 65,
                      "hole centre");
    const FillColorRegion &turned = fx.layer.GetFillRegionApt().at(0);
    EXPECT_EQ(turned.textureRotation, 100);
    EXPECT_EQ(turned.textureOffsetX, 50);
    EXPECT_EQ(turned.textureOffsetY, 70);
    // The fill keeps its own curve in the record, which must turn along with the line it was taken
    // from.
    ExpectTurnedLine(turned.outlineRecords.at(0).curve, 50, 60, 50, 70);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
}

TEST(EntityRotateView, AWholePieceTurnsOnceWithItsAngleAndFill)
{
    RotateFixture fx;
    const PlainPiece piece = AddPlainPiece(fx.layer, 100, 100);
    CQoGroup *group = fx.layer.GetGroupByID(piece.group.id);
    // Chosen so that the turn passes the full circle: 359 + 2 = 361, which must be stored as 1.
    group->SetAngle(359);
    group->SetRefPoint(CZqPoint(60, 50, 0));
    // The three points are copied before the turn, one each from a member curve, the outline and
    // the fill, to work out below where they must land.
    const CZqPoint member = fx.layer.GetCurveByInfo(piece.fb.id, ZQ_KIND_CURVE, 0)->GetPoint(0);
    const CZqPoint outline = fx.layer.GetCurveByInfo(piece.jb.id, ZQ_KIND_CURVE, 0)->GetPoint(0);
    const CZqPoint filled = fx.layer.GetFillRegionApt().at(piece.fill).outlineRecords.at(0).curve.GetPoint(0);
    fx.layer.DaoSaveTempFile();
    const int step = fx.layer.GetCurFileIndex();

    // The piece and its outline are selected; the release lists what belongs to the piece.
    fx.layer.GetDragInfoApt().append(piece.group);
    // The outline is selected besides its piece, so it would turn by 4 degrees instead of 2 if it
    // were counted twice.
    fx.Select(piece.jb.id);
    // Has to come before the right click, since the rotation needs the piece's parts listed when
    // it starts.
    fx.Send(ToolMessage::LButtonUp, fx.Device(300, 300));
    fx.TypeAngle(QStringLiteral("2"));
    fx.RightClick();
    fx.Click(50, 50);

    CZqPoint expected = member;
    // The expected place is worked out with the point's own Rotate, about the clicked centre and
    // by the typed 2 degrees.
    expected.Rotate(CZqPoint(50, 50, 0), 2);
    ExpectTurnedPoint(fx.layer.GetCurveByInfo(piece.fb.id, ZQ_KIND_CURVE, 0)->GetPoint(0), expected.x,
                      expected.y, "member");
    expected = outline;
    expected.Rotate(CZqPoint(50, 50, 0), 2);
    ExpectTurnedPoint(fx.layer.GetCurveByInfo(piece.jb.id, ZQ_KIND_CURVE, 0)->GetPoint(0), expected.x,
                      expected.y, "outline");
    CZqPoint expectedFill = filled;
    expectedFill.Rotate(CZqPoint(50, 50, 0), 2);
    ExpectTurnedPoint(fx.layer.GetFillRegionApt().at(piece.fill).outlineRecords.at(0).curve.GetPoint(0),
                      expectedFill.x, expectedFill.y, "fill");
    EXPECT_DOUBLE_EQ(group->GetAngle(), 1.0);
    CZqPoint ref(60, 50, 0);
    ref.Rotate(CZqPoint(50, 50, 0), 2);
    ExpectTurnedPoint(group->GetRefPoint(), ref.x, ref.y, "reference point");
    // The piece, its curves, its fill and its reference point all turn within a single undo step.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}
