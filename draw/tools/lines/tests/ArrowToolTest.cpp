// The arrow view and the line-label view with the real arrow engine: leaders become layer
// curves with V heads as one undo step, a line label's leader is split around its text with
// heads at both ends and end lines across its ends.
#include "ArrowGeometry.h"
#include "CZqArrowTool.h"
#include "draw/views/family/TextInputSettings.h"

#include "CTextInputDlg.h"
#include "CZhiNengInPutDlg.h"
#include "CZqLineLabelView.h"
#include "LineToolsFixture.h"
#include "draw/dialogs/ControlId.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

constexpr int ArrowUndoCommand = 32881;

// Joins the family fixture to a real input bar, since the tests choose the arrow mode by its radio
// buttons. End lines are switched off at the start, so a test that wants them has to say so.
struct ArrowFixture : FamilyFixture
{
    ArrowFixture() : FamilyFixture(false, LineAndFrameworkTools())
    {
        host.inputBar = &bar;
        host.Settings<TextInputSettings>().endLines = 0;
    }
    // Checks the input bar's mode A, B or C.
    void CheckMode(int mode)
    {
        // The mode is the index here: 0 for A, 1 for B and 2 for C.
        const int ids[] = {1013, 1017, 1019};
        qobject_cast<QRadioButton *>(FindControl(&bar, ids[mode]))->setChecked(true);
    }
    // Removes the text window that a label click may have opened. In tests that open none the
    // pointer is null, and deleting null does nothing.
    ~ArrowFixture() { delete host.TextInputWindow().data(); }
    void Click(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    // Clicks along the points, moves on to the last one and right-clicks there.
    void DrawArrow(const QList<QPointF> &points)
    {
        for (const QPointF &p : points)
            Click(p.x(), p.y());
        // Puts the moving end of the leader on the last click before the right click finishes it,
        // so the result ends exactly there.
        Send(ToolMessage::MouseMove, Device(points.last().x(), points.last().y()));
        Send(ToolMessage::RButtonDown, Device(points.last().x(), points.last().y()));
    }
    const CZqCurve &Curve(int index) { return layer.GetCurveApt()[index]; }

    CZhiNengInPutDlg bar{host};
};

// The size check returns from this helper alone, which keeps the loop inside the curve while the
// calling test goes on. The tolerance of 1e-3 fits expected values written to three decimals.
void ExpectPolyline(const CZqCurve &curve, const QList<QPointF> &points)
{
    ASSERT_EQ(curve.GetPtSize(), points.size());
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(curve.GetPoint(i).x, points[i].x(), 1e-3) << i;
        EXPECT_NEAR(curve.GetPoint(i).y, points[i].y(), 1e-3) << i;
    }
}

} // namespace

// Two heads need both mode B and a main window; the last case has mode B without the window and
// gets one head.
TEST(ArrowTool, ARightClickMakesTheLeaderAndItsHeadsAsOneUndoStep)
{
    const struct
    {
        const char *name;
        int radio;
        bool mainWindow;
        int heads;
    } cases[] = {
        {"mode B: both ends", 1, true, 2},
        {"mode A: the end", 0, true, 1},
        {"mode C: the end", 2, true, 1},
        {"no main window: the end", 1, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ArrowFixture fx;
        fx.CheckMode(c.radio);
        fx.host.mainWindow = c.mainWindow;
        // Stores a first snapshot, so that the undo at the end has a state to return to.
        fx.layer.DaoSaveTempFile();
        fx.Show(QStringLiteral("CZqArrowView"));
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.DrawArrow({{10, 10}, {110, 10}});

        ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1 + c.heads);
        ExpectPolyline(fx.Curve(0), {{10, 10}, {110, 10}});
        // The arms are 10 long at 30 degrees to the leader: 110 - 8.660 = 101.340 along it and 5
        // to either side.
        ExpectPolyline(fx.Curve(1), {{101.340, 5}, {110, 10}, {101.340, 15}});
        if (c.heads == 2)
            ExpectPolyline(fx.Curve(2), {{18.660, 15}, {10, 10}, {18.660, 5}});
        const int group = fx.layer.GetCounters().leaderGroup;
        EXPECT_EQ(group, 1);
        // Leader and heads must share the group number taken from the layer's counter.
        for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i)
            EXPECT_EQ(fx.Curve(i).GetGroupID(), group) << i;
        // There is one record for each head, and its owner is the leader, whichever end the head
        // sits on.
        ASSERT_EQ(fx.layer.GetArrowApt().size(), c.heads);
        for (const ZqArrowRecord &arrow : fx.layer.GetArrowApt())
            EXPECT_EQ(arrow.owner.id, fx.Curve(0).GetID());
        EXPECT_EQ(fx.layer.GetArrowApt()[0].head.id, fx.Curve(1).GetID());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        // A single undo must bring back the very bytes of before, which shows that the leader,
        // heads, group counter and arrow records went into one step.
        EXPECT_TRUE(fx.view->OnViewCommand(ArrowUndoCommand));
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
    }
}

// One click and the moving end make two points, which is too few for the right click to finish.
// The leader survives that click and is cleared by the key press after it.
TEST(ArrowTool, TwoPointsOnlyMakeNothingAndKeepTheLeader)
{
    ArrowFixture fx;
    fx.layer.DaoSaveTempFile();
    fx.Show(QStringLiteral("CZqArrowView"));
    auto *arrow = fx.view->MemberAs<CZqArrowTool>(QStringLiteral("E"));
    const int step = fx.layer.GetCurFileIndex();
    fx.Click(10, 10);
    fx.Send(ToolMessage::MouseMove, fx.Device(60, 10));
    fx.Send(ToolMessage::RButtonDown, fx.Device(60, 10));
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
    EXPECT_EQ(arrow->Leader().GetPtSize(), 2);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    // Escape drops it.
    fx.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(arrow->Leader().GetPtSize(), 0);
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

// Checks the head geometry without a view. The arm points keep their order relative to the
// direction of the leader, so the start head of a level leader lists y 5 first where the end head
// lists y -5.
TEST(ArrowTool, HeadsFollowTheLeadersDirection)
{
    CZqCurve upright(2, 0, 1, 0);
    upright.Add(CZqPoint(0, 0, 0), 1);
    upright.Add(CZqPoint(0, 100, 0), 1);
    ExpectPolyline(ArrowGeometry::EndHead(ArrowGeometry::Resampled(upright), 100),
                   {{5, 91.340}, {0, 100}, {-5, 91.340}});
    CZqCurve level(2, 0, 1, 0);
    level.Add(CZqPoint(0, 0, 0), 1);
    level.Add(CZqPoint(100, 0, 0), 1);
    ExpectPolyline(ArrowGeometry::EndHead(level, 100), {{91.340, -5}, {100, 0}, {91.340, 5}});
    ExpectPolyline(ArrowGeometry::StartHead(level, 100), {{8.660, 5}, {0, 0}, {8.660, -5}});
    // A bent leader's head lies along its last stretch, not along the first click.
    CZqCurve bent(2, 0, 1, 0);
    for (const QPointF &p : {QPointF(0, 0), QPointF(50, 50), QPointF(100, 50)})
        bent.Add(CZqPoint(p.x(), p.y(), 0), 1);
    // The last stretch runs level to (100,50), so both arms must lie behind x 100, with the tip
    // exactly on the end.
    const CZqCurve head = ArrowGeometry::EndHead(ArrowGeometry::Resampled(bent), 100);
    ASSERT_EQ(head.GetPtSize(), 3);
    EXPECT_NEAR(head.GetPoint(1).x, 100, 1e-9);
    EXPECT_LT(head.GetPoint(0).x, 100);
    EXPECT_LT(head.GetPoint(2).x, 100);
}

// The gap for the text is 20 wide on a leader of 100, leaving 40 on either side, while a leader of
// 10 keeps a quarter, 2.5, at each end. End lines reach 12 to both sides of the long leader and 1
// of the short one.
TEST(ArrowTool, LineLabelLeadersSplitAroundTheTextWithEndLines)
{
    const struct
    {
        QPointF a, b;
        QList<QPointF> first, second, startLine, finishLine;
    } cases[] = {
        {{0, 0}, {10, 0}, {{0, 0}, {2.5, 0}}, {{10, 0}, {7.5, 0}}, {{0, 1}, {0, -1}}, {{10, 1}, {10, -1}}},
        {{0, 0},
         {100, 0},
         {{0, 0}, {40, 0}},
         {{100, 0}, {60, 0}},
         {{0, 12}, {0, -12}},
         {{100, 12}, {100, -12}}},
        {{0, 0},
         {0, 100},
         {{0, 0}, {0, 40}},
         {{0, 100}, {0, 60}},
         {{12, 0}, {-12, 0}},
         {{12, 100}, {-12, 100}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.b.x() + c.b.y());
        CZqCurve leader(2, 0, 1, 0);
        leader.Add(CZqPoint(c.a.x(), c.a.y(), 0), 1);
        leader.Add(CZqPoint(c.b.x(), c.b.y(), 0), 1);
        const double length = GetCurveLength(&leader);
        const ArrowGeometry::SplitLeader split = ArrowGeometry::SplitStraightLeader(leader, length);
        ExpectPolyline(split.first, c.first);
        // The second part starts at the leader's far end and runs inwards, so the first point of
        // both parts is an outer end, where a head belongs.
        ExpectPolyline(split.second, c.second);
        const ArrowGeometry::EndLines ends =
            ArrowGeometry::MakeEndLines(leader, length, GetK(leader.GetPoint(0), leader.GetPoint(1)));
        ExpectPolyline(ends.start, c.startLine);
        ExpectPolyline(ends.finish, c.finishLine);
    }
}

// The second click finishes the leader without a right click. The curves come in a fixed order:
// two halves, the end head, the start head, then the two end lines if they are switched on.
TEST(ArrowTool, TheLineLabelViewsSecondClickBuildsTheLabelLeader)
{
    for (int endLines : {0, 1}) {
        SCOPED_TRACE(endLines);
        ArrowFixture fx;
        fx.host.Settings<TextInputSettings>().endLines = endLines;
        fx.layer.DaoSaveTempFile();
        auto &view = fx.ShowAs<CZqLineLabelView>(QStringLiteral("CZqLineLabelView"));
        fx.host.activeView = &view;
        const int step = fx.layer.GetCurFileIndex();
        fx.Click(10, 60);
        fx.Send(ToolMessage::MouseMove, fx.Device(110, 60));
        fx.Click(110, 60);
        ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), endLines ? 6 : 4);
        // The leader is 100 long, so the halves cover 10 to 50 and 110 to 70, and the end lines
        // stand 12 above and below y 60.
        ExpectPolyline(fx.Curve(0), {{10, 60}, {50, 60}});
        ExpectPolyline(fx.Curve(1), {{110, 60}, {70, 60}});
        ExpectPolyline(fx.Curve(2), {{101.340, 55}, {110, 60}, {101.340, 65}});
        ExpectPolyline(fx.Curve(3), {{18.660, 65}, {10, 60}, {18.660, 55}});
        if (endLines) {
            ExpectPolyline(fx.Curve(4), {{10, 72}, {10, 48}});
            ExpectPolyline(fx.Curve(5), {{110, 72}, {110, 48}});
        }
        ASSERT_EQ(fx.layer.GetArrowApt().size(), 2);
        // The first record belongs to the head at (110,60), so its owner is the second half, which
        // starts there.
        EXPECT_EQ(fx.layer.GetArrowApt()[0].owner.id, fx.Curve(1).GetID());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

// The box works on the finished label: ticking it appends two curves to the layer, and clearing it
// takes them away while they are still the last two.
TEST(ArrowTool, TheDialogsEndLinesBoxAddsAndRemovesTheEngineLines)
{
    ArrowFixture fx;
    fx.layer.DaoSaveTempFile();
    auto &view = fx.ShowAs<CZqLineLabelView>(QStringLiteral("CZqLineLabelView"));
    fx.host.activeView = &view;
    fx.Click(10, 60);
    fx.Click(110, 60);
    // The second click of the label has opened this window; the box below is searched in it, so a
    // missing one has to stop the test here.
    auto *dialog = qobject_cast<CTextInputDlg *>(fx.host.TextInputWindow().data());
    ASSERT_NE(dialog, nullptr);
    const int before = fx.layer.GetCurveApt().GetSize();
    auto *box = qobject_cast<QCheckBox *>(FindControl(dialog, 1519));
    ASSERT_TRUE(box->isVisible());
    box->click();
    EXPECT_EQ(fx.host.Settings<TextInputSettings>().endLines, 1);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), before + 2);
    ExpectPolyline(fx.Curve(before), {{10, 72}, {10, 48}});
    box->click();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), before);
    // When they are no longer the last two curves they stay.
    box->click();
    // A foreign curve added after the end lines, so the last two curves are no longer the pair the
    // box put there.
    CZqCurve other(1, 0, 1.0, 255);
    other.m_ptArray.append(CZqPoint(0, 0, 0));
    other.m_ptArray.append(CZqPoint(5, 5, 0));
    fx.layer.AddCurve(other);
    box->click();
    // Three more than before: both end lines, which stay, and the foreign curve.
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), before + 3);
}
