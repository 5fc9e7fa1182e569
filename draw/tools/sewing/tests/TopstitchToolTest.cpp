// The topstitch view with the real engine: a click beside the selected curve adds a parallel
// line with its topstitch record as one undo step; the refresh view rebuilds the lines of the
// selected curves after the curves were reshaped.
#include "CZqJiMingXianTool.h"
#include "CZqRefreshJMXTool.h"
#include "SewingFixture.h"

#include "kernel/CZqCircle.h"
#include "kernel/CZqText.h"

#include <gtest/gtest.h>

namespace {

// The seam C lies at y = 50 so that clicks on both sides stay inside the view.
constexpr double kY = 50.0;

// Every test starts from one level seam, (0,50) to (100,50), with the topstitch view already
// shown.
struct TopstitchFixture : SewingFixture
{
    TopstitchFixture()
    {
        // This colour is a shared static and is set anew by each fixture. The tests compare the
        // colour of new lines with the same 0xFF.
        CZqBase::m_crDaoJMX = 0xFF;
        seam = AddLine({{0, kY}, {100, kY}});
        Show(QStringLiteral("CZqJiMingXianView"));
    }
    // The box reaches 10 past both ends of the seam but only 3 above and below it, so topstitch
    // lines at y = 58 and y = 45 stay outside and the seam can be boxed again after each click.
    void SelectSeam() { Box(-10, kY - 3, 110, kY + 3); }
    // The curves of the layer other than the seam, in order.
    QList<const CZqCurve *> Lines()
    {
        // The pointers lead into the layer's own curve list, so the tests call this again after an
        // edit and carry ids, not pointers, across a refresh.
        QList<const CZqCurve *> lines;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            if (layer.GetCurveApt()[i].GetID() != seam)
                lines << &layer.GetCurveApt()[i];
        return lines;
    }

    int seam = -1;
};

// The end points are checked in order, so a line running from x1 to x0 fails. The ASSERT on the
// point count leaves only this helper, and the calling test goes on.
void ExpectLevelLine(const CZqCurve &line, double y, double x0 = 0, double x1 = 100)
{
    ASSERT_EQ(line.GetPtSize(), 2);
    EXPECT_NEAR(line.GetPoint(0).x, x0, 1e-6);
    EXPECT_NEAR(line.GetPoint(0).y, y, 1e-6);
    EXPECT_NEAR(line.GetPoint(1).x, x1, 1e-6);
    EXPECT_NEAR(line.GetPoint(1).y, y, 1e-6);
}

} // namespace

TEST(TopstitchTool, AClickBesideTheSelectedSeamAddsALineWithItsRecordAsOneUndoStep)
{
    TopstitchFixture fx;
    // The new line passes through the click, so its distance is the click's height over or under
    // the seam: 58 gives 8 on side 1, 45 gives 5 on side 0.
    const struct
    {
        double clickY;
        double lineY;
        int serial, side;
        double distance;
    } clicks[] = {{kY + 8, kY + 8, 1, 1, 8}, {kY - 5, kY - 5, 2, 0, 5}};
    // states[0] is the drawing before the first click and states[i] the drawing after click i. The
    // undo and redo loops below rely on this indexing.
    QList<QByteArray> states{fx.Bytes()};
    for (const auto &c : clicks) {
        // The step is read before the seam is boxed, so the check after the click also shows that
        // selecting stores no step of its own.
        const int step = fx.layer.GetCurFileIndex();
        fx.SelectSeam();
        ASSERT_EQ(fx.layer.GetDragInfoApt().size(), 1);
        fx.Click(50, c.clickY);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        const CZqCurve &line = *fx.Lines().last();
        ExpectLevelLine(line, c.lineY);
        EXPECT_EQ(line.m_topstitch.serial, c.serial);
        EXPECT_EQ(line.m_topstitch.side, c.side);
        EXPECT_DOUBLE_EQ(line.m_topstitch.distance, c.distance);
        EXPECT_EQ(line.m_topstitch.source.id, fx.seam);
        EXPECT_EQ(line.m_topstitch.rebuildMarker, 1);
        EXPECT_EQ(line.GetJMXState(), 1);
        EXPECT_EQ(line.GetPenStyle(), 1);
        EXPECT_EQ(line.GetLineMode(), 0x40000);
        EXPECT_EQ(line.GetColor(), COLORREF(0xFF));
        EXPECT_EQ(line.GetIsInSertPt(), 1);
        states << fx.Bytes();
    }
    const CZqCurve &seam = *fx.Curve(fx.seam);
    // The link runs both ways: each line names the seam as its source, and the seam lists the
    // serials of its lines in the order they were made.
    EXPECT_EQ(seam.m_topstitch.serialList, (ZqList<int>{1, 2}));
    EXPECT_EQ(seam.m_topstitch.hasTopstitch, 1);
    ASSERT_EQ(fx.layer.GetTopstitchApt().size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(fx.layer.GetTopstitchApt()[i].id, fx.Lines()[i]->GetID());
        EXPECT_EQ(fx.layer.GetTopstitchApt()[i].kind, 1);
        EXPECT_EQ(fx.layer.GetTopstitchApt()[i].sub, -1);
    }
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    // Undo and redo step through the drawing as it stood around each click.
    for (int i = 2; i > 0; --i) {
        // From the state after both clicks, the first undo must give states[1] and the second
        // states[0]. The redo loop then climbs back to states[2].
        EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kUndo));
        EXPECT_EQ(fx.Bytes(), states[i - 1]) << i;
    }
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kRedo));
        EXPECT_EQ(fx.Bytes(), states[i]) << i;
    }
}

TEST(TopstitchTool, ClicksThatReachNoSourceOrLieOnItMakeNoLine)
{
    // snapshots is the number of undo steps the click may store. It is 1 for the click on the seam
    // although no line results, and 0 without a selection.
    const struct
    {
        const char *name;
        bool select;
        double clickY;
        int snapshots;
    } cases[] = {
        {"a click on the seam: no line, still one undo step", true, kY, 1},
        {"nothing selected: nothing", false, kY + 8, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TopstitchFixture fx;
        const int step = fx.layer.GetCurFileIndex();
        if (c.select)
            fx.SelectSeam();
        fx.Click(50, c.clickY);
        EXPECT_TRUE(fx.Lines().isEmpty());
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + c.snapshots);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
    // A text as the first selected element: nothing, no undo step.
    TopstitchFixture fx;
    CZqText text;
    const int textId = fx.layer.AddText(text);
    // The text is stored first, so that the step read next already includes it and a step made by
    // the click would show.
    fx.layer.DaoSaveTempFile();
    const int step = fx.layer.GetCurFileIndex();
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(textId, ZQ_KIND_TEXT, -1));
    fx.Click(50, kY + 8);
    EXPECT_TRUE(fx.Lines().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
}

TEST(TopstitchTool, ACircleGetsAWiderRingAndAClickInsideItGivesNone)
{
    // The circle has centre (50,100) and radius 20. A click at x = 80 lies 30 from the centre and
    // gives a ring of radius 30; one at x = 60 lies only 10 away, inside the circle, and adds
    // nothing.
    const struct
    {
        double clickX;
        int circles;
    } cases[] = {{80, 2}, {60, 1}};
    for (const auto &c : cases) {
        TopstitchFixture fx;
        CZqCircle circle;
        circle.SetCenterpt(CZqPoint(50, 100, 0));
        circle.SetRadius(20);
        const int id = fx.layer.AddCircle(circle);
        fx.layer.DaoSaveTempFile();
        fx.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CIRCLE, -1));
        fx.Click(c.clickX, 100);
        ASSERT_EQ(fx.layer.GetCircleApt().GetSize(), c.circles) << c.clickX;
        if (c.circles == 2) {
            const CZqCircle &ring = fx.layer.GetCircleApt()[1];
            EXPECT_NEAR(ring.GetRadius(), 30.0, 1e-6);
            EXPECT_EQ(ring.GetCenterPt(), CZqPoint(50, 100, 0));
            EXPECT_EQ(ring.GetJMXState(), 1);
            EXPECT_EQ(ring.GetLineMode(), 0x40000);
        }
        // These two checks run for the refused click as well, so it too must leave the stored
        // snapshot equal to the drawing.
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    }
}

TEST(TopstitchTool, EndCorrectionBringsTheEndsOntoTheTwoPickedLines)
{
    TopstitchFixture fx;
    // The two upright lines stand 5 beyond the seam's ends and span y = 30 to 70, so the new line
    // at y = 60 meets both.
    const int left = fx.AddLine({{-5, kY - 20}, {-5, kY + 20}});
    const int right = fx.AddLine({{105, kY - 20}, {105, kY + 20}});
    fx.CheckMode(1);
    fx.SelectSeam();
    // The picked lines go into a list of their own, left before right, apart from the drag list
    // that holds the seam.
    fx.layer.GetLInfoApt().append(GetInfoBy3Val(left, 1, -1));
    fx.layer.GetLInfoApt().append(GetInfoBy3Val(right, 1, -1));
    fx.Click(50, kY + 10);
    const CZqCurve *line = fx.Curve(fx.layer.GetTopstitchApt().last().id);
    ASSERT_NE(line, nullptr);
    // Without the correction the line would run from 0 to 100 like the seam; here its ends move
    // out to -5 and 105.
    ExpectLevelLine(*line, kY + 10, -5, 105);
    EXPECT_EQ(fx.host.lostEdits, QStringList());

    // A click that snapped onto a point of the drawing is ignored in this mode.
    const int lines = fx.layer.GetTopstitchApt().size();
    fx.SelectSeam();
    // The move onto the seam's end point sets the snap, and the press follows with no other move
    // between, so the snap still holds at y = 52.
    fx.Send(ToolMessage::MouseMove, fx.Device(100, kY));
    // Without this check the test could pass with no snap at all and prove nothing about snapped
    // clicks.
    ASSERT_FALSE(fx.view->GetSnapPoint().IsInfPt());
    fx.Send(ToolMessage::LButtonDown, fx.Device(100, kY + 2));
    EXPECT_EQ(fx.layer.GetTopstitchApt().size(), lines);
}

TEST(TopstitchRefresh, ARightClickRebuildsTheLinesOfTheSelectedSeamWhereItNowLies)
{
    const struct
    {
        const char *name;
        bool withLines;
        bool linesFirst;
    } cases[] = {{"the seam alone", false, false},
                 {"the seam with its lines after it", true, false},
                 {"the seam with its lines before it", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TopstitchFixture fx;
        for (const double y : {kY + 8, kY - 5}) {
            fx.SelectSeam();
            fx.Click(50, y);
        }
        // Only the ids are kept, since the refresh deletes these curves and makes new ones.
        const QList<int> oldLines{fx.Lines()[0]->GetID(), fx.Lines()[1]->GetID()};
        // The seam is moved 20 down by hand.
        for (CZqPoint &p : fx.Curve(fx.seam)->m_ptArray)
            p.y += 20;
        fx.Curve(fx.seam)->MarkChanged();
        // The moved seam is stored before the step is read below, so that the one step counted
        // afterwards belongs to the refresh.
        fx.layer.DaoSaveTempFile();

        fx.Show(QStringLiteral("CZqRefreshJMXView"));
        const int step = fx.layer.GetCurFileIndex();
        RefList &selection = fx.layer.GetDragInfoApt();
        selection.append(GetInfoBy3Val(fx.seam, 1, -1));
        // The seam is already in the list. Inserting at size() - 1 puts each line just before it
        // and keeps their order: first line, second line, seam.
        if (c.withLines)
            for (const int id : oldLines)
                selection.insert(c.linesFirst ? selection.size() - 1 : selection.size(),
                                 GetInfoBy3Val(id, 1, -1));
        fx.RightClick(150, 150);

        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        for (const int id : oldLines)
            EXPECT_EQ(fx.Curve(id), nullptr);
        const QList<const CZqCurve *> lines = fx.Lines();
        ASSERT_EQ(lines.size(), 2);
        // The seam now lies at y = 70, so the kept distances 8 and 5 put the lines at 78 and 65.
        ExpectLevelLine(*lines[0], kY + 28);
        ExpectLevelLine(*lines[1], kY + 15);
        // Rebuilt lines take fresh serials, 3 and 4 after 1 and 2, and the seam's list must hold
        // the new ones only.
        EXPECT_EQ(lines[0]->m_topstitch.serial, 3);
        EXPECT_EQ(lines[0]->m_topstitch.side, 1);
        EXPECT_EQ(lines[1]->m_topstitch.serial, 4);
        EXPECT_EQ(lines[1]->m_topstitch.side, 0);
        EXPECT_EQ(lines[0]->GetColor(), COLORREF(0xFF));
        EXPECT_EQ(fx.Curve(fx.seam)->m_topstitch.serialList, (ZqList<int>{3, 4}));
        ASSERT_EQ(fx.layer.GetTopstitchApt().size(), 2);
        EXPECT_EQ(fx.layer.GetTopstitchApt()[0].id, lines[0]->GetID());
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    }
}

TEST(TopstitchRefresh, GoneSourcesDanglingEntriesAndAnEmptySelection)
{
    TopstitchFixture fx;
    fx.SelectSeam();
    fx.Click(50, kY + 8);
    fx.SelectSeam();
    fx.Click(50, kY - 5);
    const int kept = fx.Lines()[0]->GetID();
    const int gone = fx.Lines()[1]->GetID();
    // One line deleted by hand: its entry stays in the topstitch list.
    fx.layer.Delete(gone, 1);
    fx.layer.DaoSaveTempFile();
    fx.Show(QStringLiteral("CZqRefreshJMXView"));

    int step = fx.layer.GetCurFileIndex();
    fx.RightClick(150, 150);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step) << "an empty selection stores no step";
    EXPECT_NE(fx.Curve(kept), nullptr);

    // The seam has not moved, so its remaining line comes back at y = 58, but as a new curve: the
    // old id must be gone.
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(fx.seam, 1, -1));
    fx.RightClick(150, 150);
    ASSERT_EQ(fx.Lines().size(), 1) << "the dangling entry is passed over";
    ExpectLevelLine(*fx.Lines()[0], kY + 8);
    EXPECT_EQ(fx.Curve(kept), nullptr);

    // The source deleted: its line stays as it is.
    const int line = fx.Lines()[0]->GetID();
    fx.layer.Delete(fx.seam, 1);
    fx.layer.DaoSaveTempFile();
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(line, 1, -1));
    step = fx.layer.GetCurFileIndex();
    fx.RightClick(150, 150);
    EXPECT_NE(fx.Curve(line), nullptr);
    // Unlike an empty selection, a selection with nothing to rebuild still stores a step.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(TopstitchTool, AfterAClickOnlyTheFirstSelectedElementStaysMarked)
{
    TopstitchFixture fx;
    const int other = fx.AddLine({{0, 150}, {100, 150}});
    for (const int id : {fx.seam, other}) {
        // The mark on the curve and the entry in the drag list are separate, so both are set by
        // hand. The seam is appended first and is therefore the one that keeps its mark.
        fx.Curve(id)->SetSelState(1);
        fx.layer.GetDragInfoApt().append(GetInfoBy3Val(id, 1, -1));
    }
    // A press far from both adds nothing here; the release clears the marks after the first.
    fx.layer.DaoSaveTempFile();
    // The release goes straight to the tool's handler, without a press and without passing through
    // the view.
    fx.view->MemberAs<CZqJiMingXianTool>(QStringLiteral("E"))
        ->HandleMessage(ToolMessage::LButtonUp, 0, CZqPoint(300, 300, 0));
    EXPECT_EQ(fx.Curve(fx.seam)->GetSelState(), 1);
    EXPECT_EQ(fx.Curve(other)->GetSelState(), 0);
}

TEST(TopstitchTool, APunchHoleTopstitchClosesOnItself)
{
    const struct
    {
        const char *name;
        int punchHole;
        bool closed;
    } cases[] = {{"punch hole: closed by its first point", 1, true}, {"plain outline: left open", 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TopstitchFixture fx;
        // The outline has four points and does not repeat its first, so its last side is open. The
        // click at (40,110) lies outside, 10 from the side at y = 120.
        const int hole = fx.AddLine({{20, 120}, {60, 120}, {60, 160}, {20, 160}});
        fx.Curve(hole)->SetDaKongState(c.punchHole);
        fx.layer.DaoSaveTempFile();
        fx.layer.GetDragInfoApt().append(GetInfoBy3Val(hole, 1, -1));
        fx.Click(40, 110);
        ASSERT_EQ(fx.layer.GetTopstitchApt().size(), 1);
        const CZqCurve *line = fx.Curve(fx.layer.GetTopstitchApt()[0].id);
        ASSERT_NE(line, nullptr);
        const CZqPoint first = line->GetPoint(0), last = line->GetPoint(line->GetPtSize() - 1);
        EXPECT_EQ(first.x == last.x && first.y == last.y, c.closed);
        // The closed line has one point more than the outline, because its first point is repeated
        // at the end.
        EXPECT_EQ(line->GetPtSize(), c.closed ? 5 : 4);
    }
}
