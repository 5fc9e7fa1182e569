// The align view with the real align tool, driven by mouse and key events: a right click takes
// over the selection, a click on a reference curve turns it upright (Shift: level).
#include "CZqHVAlignTool.h"
#include "EditViewFixture.h"

#include "kernel/ZqClosePoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AlignFixture : EditViewFixture
{
    // The line from (20,20) to (30,30) has its middle at (25,25) and is 14.1421 long, so turned
    // about the middle its ends lie 7.0711 from it. It is stored as a snapshot before the view
    // opens, so undoing a turn comes back to a drawing that holds it.
    AlignFixture()
    {
        lineId = AddLine(20, 20, 30, 30);
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqHVAlignView"));
        tool = view->MemberAs<CZqHVAlignTool>(QStringLiteral("E"));
    }
    // Writes straight into the layer's selection list, with no pick event, so the right click
    // finds a selection that doesn't depend on hit testing.
    void Select(int id) { layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0)); }
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    // Looks the curve up by id on each call, so a test reads its state after an edit rather than a
    // reference taken earlier.
    CZqCurve &Line() { return *layer.GetCurveByInfo(lineId, ZQ_KIND_CURVE, 0); }

    CZqHVAlignTool *tool = nullptr;
};

// Checks the ends in order, so a line turned half way round too far fails although it covers the
// same stretch. The tolerance fits expected values written to four decimals.
void ExpectAlignedEnds(const CZqCurve &curve, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(curve.GetPtSize(), 2);
    EXPECT_NEAR(curve.GetPoint(0).x, x1, 1e-4);
    EXPECT_NEAR(curve.GetPoint(0).y, y1, 1e-4);
    EXPECT_NEAR(curve.GetPoint(1).x, x2, 1e-4);
    EXPECT_NEAR(curve.GetPoint(1).y, y2, 1e-4);
}

} // namespace

TEST(HVAlignView, AClickOnTheReferenceTurnsItUprightOrLevelAsOneUndoStep)
{
    // The start lies at (-5,-5) from the middle. Upright takes it to (0,-7.0711), a turn of 45
    // degrees, level to (7.0711,0), 135 degrees, and Ctrl adds 180 to the upright turn, which
    // swaps the ends.
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        double x1, y1, x2, y2;
    } cases[] = {
        {"upright", Qt::NoModifier, 25, 17.9289, 25, 32.0711},
        {"level", Qt::ShiftModifier, 32.0711, 25, 17.9289, 25},
        {"upright, half turn", Qt::ControlModifier, 25, 32.0711, 25, 17.9289},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AlignFixture fx;
        ASSERT_NE(fx.tool, nullptr);
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.Select(fx.lineId);
        fx.RightClick();
        EXPECT_EQ(fx.view->OpMode().current, CZqHVAlignTool::kOpMode);
        // The press hits the selected line itself at its middle, so the line is both the reference
        // and what is turned.
        fx.Click(25, 25, c.modifiers);

        ExpectAlignedEnds(fx.Line(), c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_FALSE(fx.tool->IsStarted());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
    }
}

TEST(HVAlignView, AMissOrAClosedReferenceTurnsNothingButTheReleaseStoresAStep)
{
    // The first click is moved 6.1 at right angles to the line, too far to pick it. The second
    // lies on the side from (60,30) to (60,40) of a triangle whose first and last points coincide,
    // so the vector between its ends has no direction to align.
    const struct
    {
        const char *name;
        QPointF click;
        bool closedReference;
    } cases[] = {
        {"6.1 from every curve", {25 + 6.1 / std::sqrt(2.0), 25 - 6.1 / std::sqrt(2.0)}, false},
        {"on a closed curve", {60, 35}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AlignFixture fx;
        if (c.closedReference) {
            CZqCurve closed(1, 0, 1.0, 255);
            for (const CZqPoint &p :
                 {CZqPoint(50, 30, 0), CZqPoint(60, 30, 0), CZqPoint(60, 40, 0), CZqPoint(50, 30, 0)})
                closed.m_ptArray.append(p);
            fx.layer.AddCurve(closed);
            fx.layer.DaoSaveTempFile();
        }
        // Read after the closed curve's own snapshot, so the one step expected below is the
        // release's, stored though no point moved.
        const int step = fx.layer.GetCurFileIndex();
        fx.Select(fx.lineId);
        fx.RightClick();
        fx.Click(c.click.x(), c.click.y());
        ExpectAlignedEnds(fx.Line(), 20, 20, 30, 30);
        EXPECT_FALSE(std::isnan(fx.Line().GetPoint(0).x));
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

TEST(HVAlignView, WithoutASelectionTheRightClickDoesNotStartAndEscapeCancels)
{
    AlignFixture fx;
    fx.RightClick();
    EXPECT_FALSE(fx.tool->IsStarted());
    EXPECT_EQ(fx.view->OpMode().current, -1);

    // A cancelled alignment must leave this index alone: Escape ends the mode without a snapshot,
    // unlike a click that misses.
    const int step = fx.layer.GetCurFileIndex();
    fx.Select(fx.lineId);
    fx.RightClick();
    EXPECT_TRUE(fx.tool->IsStarted());
    QTest::keyPress(fx.view.get(), Qt::Key_Escape);
    EXPECT_FALSE(fx.tool->IsStarted());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
}

TEST(ClosePoint, TheNearestPointOfTheVertexPolyline)
{
    CZqCurve curve(1, 0, 1.0, 255);
    for (const CZqPoint &p : {CZqPoint(0, 0, 0), CZqPoint(10, 0, 0), CZqPoint(10, 10, 0)})
        curve.m_ptArray.append(p);
    // The foot of the perpendicular counts only within a segment: (5,3) drops to (5,0) and (14,6)
    // to (10,6). Points beyond either end of the polyline get the end vertex, so (-4,-2) gives
    // (0,0) and (12,15) gives (10,10).
    const struct
    {
        CZqPoint pt;
        double x, y;
    } cases[] = {{{5, 3, 0}, 5, 0}, {{14, 6, 0}, 10, 6}, {{-4, -2, 0}, 0, 0}, {{12, 15, 0}, 10, 10}};
    for (const auto &c : cases) {
        const CZqPoint near = GetClosePt(c.pt, curve);
        EXPECT_NEAR(near.x, c.x, 1e-12) << c.pt.x << "," << c.pt.y;
        EXPECT_NEAR(near.y, c.y, 1e-12) << c.pt.x << "," << c.pt.y;
    }
    // A curve without points has no nearest point, and the infinite point reports that, so callers
    // have to test for it before using the coordinates.
    EXPECT_TRUE(GetClosePt({1, 1, 0}, CZqCurve(1, 0, 1.0, 255)).IsInfPt());
}
