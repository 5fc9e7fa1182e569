// The free pen's node editor: a right click on a curve opens its edit; drags, Ctrl presses and
// Shift deletions change the working copy only; a right click elsewhere writes it into the
// drawing with its notches re-placed as one undo step, Esc gives the drawing back as it was.
#include "CZqPenAdjustTool.h"
#include "PenTestSupport.h"

#include "kernel/CQoGroup.h"
#include "kernel/CStorageFormat.h"
#include "kernel/CZqText.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int AdjustUndoCommand = 32881;
constexpr int AdjustRedoCommand = 32882;

// A shown pen view with one green curve of three nodes at x = 0, 50 and 100 on y = 0. The
// constructor stores no undo step: a test adds what it needs and then calls Ready(), so that its
// step counts and bytes start from the complete drawing.
struct AdjustFixture : PenFixture
{
    AdjustFixture()
    {
        Show();
        CZqCurve k(1, 0, 1.0, 0x00FF00);
        for (double x : {0.0, 50.0, 100.0})
            k.m_ptArray.append(CZqPoint(x, 0, 0));
        curve = layer.AddCurve(k);
    }
    // Looked up by id at each call, so it still reaches the curve after others were added to or
    // removed from the layer.
    CZqCurve &K() { return *layer.GetCurveByInfo(curve, ZQ_KIND_CURVE, 0); }
    // Returns a copy of the stored curve's nodes, not those of the editor's working copy, which is
    // how the tests see that an open edit has not reached the drawing.
    QList<QPointF> Points() const
    {
        QList<QPointF> out;
        for (const CZqPoint &p : const_cast<AdjustFixture *>(this)->K().m_ptArray)
            out << QPointF(p.x, p.y);
        return out;
    }
    // The editor itself, for the state that the drawing does not show.
    CZqPenAdjustTool &Tool() { return view->AdjustTool(); }
    // A notch across K at the position, numbered and listed in the layer and on K.
    QOELEMENTINFO AddNotch(double position, double halfLength)
    {
        // The position serves both as x and as the distance along K, which agree only while K is
        // straight and starts at 0; add notches before any edit. The notch reaches halfLength to
        // each side, so its whole length is twice that.
        CZqCurve notch(1, 0, 1.0, 0xFF0000);
        notch.m_ptArray.append(CZqPoint(position, -halfLength, 0));
        notch.m_ptArray.append(CZqPoint(position, halfLength, 0));
        notch.SetDaoKouState(1);
        notch.m_notch.number = ++layer.GetCounters().notch;
        notch.m_notch.posOnHost = position;
        notch.m_notch.host = GetInfoBy3Val(curve, ZQ_KIND_CURVE, 0);
        const QOELEMENTINFO info = GetInfoBy3Val(layer.AddCurve(notch), ZQ_KIND_CURVE, -1);
        layer.GetDaoKouApt().append(info);
        // K is fetched again after AddCurve. The notch names its host and the host lists the
        // notch's number, while the layer lists the notch as well; tests that remove or remake a
        // notch check these lists together.
        K().m_notch.notchIds.append(notch.m_notch.number);
        return info;
    }
    // Stores the drawing as an undo step, the state that undo has to return to after a commit.
    void Ready() { layer.DaoSaveTempFile(); }

    int curve = -1;
};

// The expected values are rounded to three decimals, hence the wide tolerance.
void ExpectNear(const CZqPoint &p, double x, double y, const char *what)
{
    EXPECT_NEAR(p.x, x, 1e-3) << what;
    EXPECT_NEAR(p.y, y, 1e-3) << what;
}

} // namespace

TEST(PenAdjust, ADraggedNodeIsCommittedAsOneUndoStep)
{
    AdjustFixture f;
    // The notch makes the commit remake a second object along with the curve, so the byte
    // comparisons below show that one undo step covers both.
    f.AddNotch(40, 3);
    f.Ready();
    const QByteArray before = f.layer.ToQodBytes();
    const int step = f.layer.GetCurFileIndex();

    f.RightClick(50, 0);
    EXPECT_EQ(f.view->OpMode().current, CZqPenAdjustTool::kAdjustOpMode);
    // While the edit is open, redo is blocked and snapping is off. Both have to be restored by
    // whichever way the edit ends, which the tests for commit, Esc and closing check in turn.
    EXPECT_EQ(f.layer.GetReDoState(), CStorageFormat::kReDoBlocked);
    EXPECT_EQ(f.view->IsSnapEnabled(), 0);
    EXPECT_EQ(f.view->prompts.last(), CZqPenAdjustTool::kPromptEditing);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    // Only the working copy changed so far.
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 0}, {100, 0}}));
    EXPECT_EQ(f.layer.GetCurFileIndex(), step);

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(f.view->grab().save(
        QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("pen-adjust.png"))));

    // Nothing lies at (200, 200), so this right click ends the edit and writes the working copy
    // into the drawing. The other tests commit in the same way.
    f.RightClick(200, 200);
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 20}, {100, 0}}));
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(f.view->prompts.last(), CZqPenAdjustTool::kPromptDone);
    EXPECT_EQ(f.layer.GetReDoState(), 0);
    EXPECT_EQ(f.view->IsSnapEnabled(), 1);
    EXPECT_EQ(f.view->OpMode().current, -1);
    // The commit changes nodes only; the curve must come out with the colour the fixture gave it.
    EXPECT_EQ(f.K().GetColor(), 0x00FF00u);
    EXPECT_EQ(f.host.lostEdits, QStringList());
    // Taken before the undo, so that redo is compared with the whole committed drawing and not
    // just with the curve's points.
    const QByteArray after = f.layer.ToQodBytes();
    EXPECT_TRUE(f.view->OnViewCommand(AdjustUndoCommand));
    EXPECT_EQ(f.layer.ToQodBytes(), before);
    EXPECT_TRUE(f.view->OnViewCommand(AdjustRedoCommand));
    EXPECT_EQ(f.layer.ToQodBytes(), after);
}

TEST(PenAdjust, NodesAreAddedAndDeleted)
{
    const struct
    {
        const char *name;
        // Runs between the right click that opens the edit and the one that commits it.
        std::function<void(AdjustFixture &)> edit;
        QList<QPointF> after;
    } cases[] = {
        {"Ctrl and a press add a node",
         [](AdjustFixture &f) {
             // The press goes straight through QTest so that it carries the Ctrl modifier. The new
             // node has to land in order along the curve, between 0 and 50, and not at the end of
             // the array.
             f.Move(25, 0);
             QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(25, 0));
             QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(25, 0));
         },
         {{0, 0}, {25, 0}, {50, 0}, {100, 0}}},
        {"Shift and a right click on a node delete it",
         [](AdjustFixture &f) {
             // Shift goes in as a key event of its own ahead of the click. The same right click at
             // (50, 0) opened the edit a moment before; with Shift it deletes the node instead.
             f.Key(Qt::Key_Shift);
             f.RightClick(50, 0);
         },
         {{0, 0}, {100, 0}}},
        {"a Shift box deletes the inner nodes, never the ends",
         [](AdjustFixture &f) {
             f.Key(Qt::Key_Shift);
             // The box encloses all three nodes, yet only the one at 50 goes.
             f.Drag({-10, -10}, {110, 10});
         },
         {{0, 0}, {100, 0}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AdjustFixture f;
        f.Ready();
        f.RightClick(50, 0);
        c.edit(f);
        f.RightClick(200, 200);
        EXPECT_EQ(f.Points(), c.after);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}

TEST(PenAdjust, TheGroupKeyTogglesAndAGroupDragMovesTheNeighbours)
{
    AdjustFixture f;
    // The second index counts the node just inserted: the nodes become 0, 25, 50, 100 and then 0,
    // 25, 50, 75, 100.
    f.K().m_ptArray.insert(1, CZqPoint(25, 0, 0));
    f.K().m_ptArray.insert(3, CZqPoint(75, 0, 0));
    f.Ready();
    f.RightClick(50, 0);
    QList<int> modes;
    // Group mode starts off, so three presses give on, off, on, and leave it on for the drag
    // below.
    for (int i = 0; i < 3; ++i) {
        f.Key(Qt::Key_A);
        modes << f.Tool().IsGroupMode();
    }
    EXPECT_EQ(modes, (QList<int>{1, 0, 1}));
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    f.RightClick(200, 200);
    // The dragged node moves by the full 20, its direct neighbours by half of that, 10, and the
    // ends stay where they were.
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {25, 10}, {50, 20}, {75, 10}, {100, 0}}));
}

// Here 1 pixel is half a layer unit: the ends keep 2 x 3 pixels, 3 units, free of a new node.
TEST(PenAdjust, AStraightLineGetsANodeAtTheClickAwayFromItsEnds)
{
    const struct
    {
        double x;
        int points;
    } cases[] = {{2.5, 2}, {30, 3}};
    for (const auto &c : cases) {
        AdjustFixture f;
        // Set before the right click, since it is the click opening the edit that adds the node.
        f.host.autoAddPoint = 1;
        // A line of two points, well away from K, which already has a middle node. At x = 2.5 the
        // click is within the 3 units kept free and the line stays at 2 points; at x = 30 it gets
        // a third.
        const int line = f.AddLine(0, 50, 100, 50);
        f.Ready();
        f.RightClick(c.x, 50);
        f.RightClick(200, 200);
        EXPECT_EQ(f.layer.GetCurveByInfo(line, ZQ_KIND_CURVE, 0)->GetPtSize(), c.points) << c.x;
    }
}

TEST(PenAdjust, EscAndFailedPicksLeaveTheDrawingAndUndoOpen)
{
    const struct
    {
        const char *name;
        std::function<void(AdjustFixture &)> gesture;
    } cases[] = {
        {"a drag, then Esc",
         [](AdjustFixture &f) {
             f.RightClick(50, 0);
             f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
             f.Key(Qt::Key_Escape);
         }},
        {"a right click on a text",
         [](AdjustFixture &f) {
             // The text is added far from K and stored by its own Ready() before the click, so the
             // click alone is judged: it hits an object that is not a curve, and no edit may open.
             CZqText text;
             text.SetText(QStringLiteral("前片"));
             text.SetStartPt(CZqPoint(150, 150, 0));
             f.layer.AddText(text);
             f.Ready();
             f.RightClick(151, 150);
         }},
        {"Esc with nothing picked", [](AdjustFixture &f) { f.Key(Qt::Key_Escape); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AdjustFixture f;
        f.Ready();
        c.gesture(f);
        // Taken after the gesture, because the text row adds to the drawing within its gesture.
        // The test below compares the bytes from before a pick with those after Esc.
        const QByteArray before = f.layer.ToQodBytes();
        const int step = f.layer.GetCurFileIndex();
        EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 0}, {100, 0}}));
        EXPECT_EQ(f.K().GetColor(), 0x00FF00u);
        EXPECT_EQ(f.layer.GetReDoState(), 0);
        EXPECT_EQ(f.view->IsSnapEnabled(), 1);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_FALSE(f.Tool().IsEditing());
        // Blocked redo, disabled snapping or a drawing that no longer matches its stored step
        // would each be a trace of an edit that did not end fully.
        EXPECT_TRUE(f.layer.IsSnapshotCurrent());
        EXPECT_EQ(f.host.lostEdits, QStringList());
        // Nothing waits to be stored: the next step stores the same drawing.
        EXPECT_EQ(f.layer.ToQodBytes(), before);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
    }
}

TEST(PenAdjust, EscGivesBackTheBytesOfThePick)
{
    AdjustFixture f;
    f.Ready();
    const QByteArray before = f.layer.ToQodBytes();
    // The whole drawing is compared here, so anything the pick or the drag altered besides the
    // nodes would show too.
    f.RightClick(50, 0);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    f.Key(Qt::Key_Escape);
    EXPECT_EQ(f.layer.ToQodBytes(), before);
}

TEST(PenAdjust, ACommitWithoutChangeStoresAStepAndLeavesTheFills)
{
    AdjustFixture f;
    FillColorRegion fill;
    fill.outlineInfo.append(GetInfoBy3Val(f.curve, ZQ_KIND_CURVE, 0));
    CurveRecord record;
    // The record holds its own copy of the curve. Its middle node is set to y = 7 while K has 0, a
    // deliberate mismatch: any refresh of the fill would overwrite the 7 and be noticed.
    record.curve = f.K();
    record.curve.m_ptArray[1].y = 7; // an outline copy the commit would replace
    record.sourceId = f.curve;
    fill.outlineRecords.append(record);
    f.layer.AddRegion(fill);
    f.Ready();
    const int step = f.layer.GetCurFileIndex();
    f.RightClick(50, 0);
    // Nothing was dragged, yet the commit still stores a step; only the refresh of the fill
    // depends on a changed curve.
    f.RightClick(200, 200);
    EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(f.layer.GetFillRegionApt()[0].outlineRecords[0].curve.GetPoint(1).y, 7.0);

    // A changed curve replaces its outline copy in the fill.
    f.RightClick(50, 0);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    f.RightClick(200, 200);
    EXPECT_EQ(f.layer.GetFillRegionApt()[0].outlineRecords[0].curve.GetPoint(1).y, 20.0);
}

TEST(PenAdjust, ClosingTheViewKeepsTheEditWithoutAStep)
{
    AdjustFixture f;
    f.Ready();
    const int step = f.layer.GetCurFileIndex();
    f.RightClick(50, 0);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    // Destroys the view with the edit still open. The layer and the document belong to the fixture
    // and outlive it, so the checks below go through them and must not use f.view.
    f.view.reset();
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 20}, {100, 0}}));
    // The edit reached the drawing, but closing stored no undo step for it.
    EXPECT_EQ(f.layer.GetCurFileIndex(), step);
    EXPECT_EQ(f.layer.GetReDoState(), 0);
    EXPECT_EQ(f.document.Host().OpMode().current, -1);
}

TEST(PenAdjust, TheMainFramesCancelThrowsTheEditAway)
{
    AdjustFixture f;
    f.Ready();
    f.RightClick(50, 0);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    f.view->CancelOpenEdit();
    EXPECT_EQ(f.view->OpMode().current, -1);
    // With an edit still open this click would commit the drag, so the unchanged points prove that
    // the cancel dropped the working copy.
    f.RightClick(200, 200);
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 0}, {100, 0}}));
}

TEST(PenAdjust, ANotchOnTheCurveIsRemadeAtItsPosition)
{
    const struct
    {
        const char *name;
        const char *setting;
    } cases[] = {{"the set length", "3"}, {"no length set: half the old notch", ""}};
    // Both rows lead to the same notch: the set length 3 is what it reaches to each side, and with
    // no setting half of the old notch's length of 6 gives 3 again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AdjustFixture f;
        f.host.notchLength = QString::fromLatin1(c.setting);
        const QOELEMENTINFO old = f.AddNotch(40, 3);
        f.Ready();
        f.RightClick(50, 0);
        f.Drag({50, 0}, {50, 30}, Qt::NoModifier, 15);
        f.RightClick(200, 200);

        // The notch is not moved but replaced by a new curve with a new id, so a kept
        // QOELEMENTINFO of the old one finds nothing after the commit.
        EXPECT_LT(f.layer.GetIndex(old.id, ZQ_KIND_CURVE), 0);
        ASSERT_EQ(f.layer.GetDaoKouApt().size(), 1);
        const QOELEMENTINFO made = f.layer.GetDaoKouApt().at(0);
        const CZqCurve *notch = f.layer.GetCurveByInfo(made.id, ZQ_KIND_CURVE, 0);
        ASSERT_NE(notch, nullptr);
        // After the drag the first side runs from (0, 0) to (50, 30), length 58.31. At 40 along it
        // lies (34.300, 20.580), and 3 to each side at right angles gives the two ends.
        ExpectNear(notch->GetPoint(0), 35.843, 18.007, "first end");
        ExpectNear(notch->GetPoint(1), 32.756, 23.152, "second end");
        // The distance along the curve is kept, not the old place in the drawing.
        EXPECT_EQ(notch->m_notch.posOnHost, 40.0);
        EXPECT_EQ(f.K().m_notch.notchIds, ZqList<int>{notch->m_notch.number});
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}

TEST(PenAdjust, ANotchBeyondTheShortenedCurveGoesFromTheLayerAndThePiece)
{
    AdjustFixture f;
    // At 80 the notch sits on the second half of K, which the edit below removes.
    const QOELEMENTINFO notch = f.AddNotch(80, 3);
    CQoGroup group;
    // The same mark on the group and on K ties the curve to the piece; the piece lists the notch
    // as well, so the commit has a third list to take it from.
    group.SetSameCpMark(7);
    group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(f.curve, ZQ_KIND_CURVE, 0));
    group.GetSameCpInfo().AddDaoKouInfo(notch);
    const int groupId = f.layer.AddGroup(group);
    f.K().SetSameCpMark(7);
    f.Ready();

    f.RightClick(50, 0);
    f.Key(Qt::Key_Shift);
    // Deleting the end node at 100 by a click, which the Shift box does not do, leaves a curve 50
    // long. The notch's position 80 lies beyond that, so it cannot be remade.
    f.RightClick(100, 0);
    f.RightClick(200, 200);

    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 0}}));
    EXPECT_LT(f.layer.GetIndex(notch.id, ZQ_KIND_CURVE), 0);
    EXPECT_TRUE(f.layer.GetDaoKouApt().isEmpty());
    EXPECT_TRUE(f.layer.GetGroupByID(groupId)->GetSameCpInfo().GetDaoKouInfo().isEmpty());
    EXPECT_TRUE(f.K().m_notch.notchIds.isEmpty());
}

TEST(PenAdjust, AJoinNotchOfTheEditedCurveGoesFromBothCurves)
{
    AdjustFixture f;
    const int other = f.AddLine(100, 0, 100, 100);
    // A notch across the corner at (100, 0) where K ends and the other line starts. It has
    // joinMarker set and names both curves, in place of one host and a position along it.
    CZqCurve join(1, 0, 1.0, 0);
    join.m_ptArray.append(CZqPoint(97, 0, 0));
    join.m_ptArray.append(CZqPoint(103, 0, 0));
    join.SetDaoKouState(1);
    join.m_notch.number = ++f.layer.GetCounters().notch;
    join.m_notch.joinMarker = 1;
    join.m_notch.firstCurve = GetInfoBy3Val(f.curve, ZQ_KIND_CURVE, 0);
    join.m_notch.secondCurve = GetInfoBy3Val(other, ZQ_KIND_CURVE, 0);
    const QOELEMENTINFO info = GetInfoBy3Val(f.layer.AddCurve(join), ZQ_KIND_CURVE, -1);
    f.layer.GetDaoKouApt().append(info);
    // The two curves keep the number in different lists, K in endList and the other line in
    // notchIds, so both lists have to be cleaned.
    f.K().m_notch.endList.append(join.m_notch.number);
    f.layer.GetCurveByInfo(other, ZQ_KIND_CURVE, 0)->m_notch.notchIds.append(join.m_notch.number);
    f.Ready();

    f.RightClick(50, 0);
    // Only the middle node moves and the shared corner stays, yet the join notch is removed and
    // not remade.
    f.Drag({50, 0}, {50, 10}, Qt::NoModifier, 5);
    f.RightClick(200, 200);

    EXPECT_LT(f.layer.GetIndex(info.id, ZQ_KIND_CURVE), 0);
    EXPECT_TRUE(f.layer.GetDaoKouApt().isEmpty());
    EXPECT_TRUE(f.K().m_notch.endList.isEmpty());
    // The other line was never edited, but a number left in its list would point to a notch that
    // is gone.
    EXPECT_TRUE(f.layer.GetCurveByInfo(other, ZQ_KIND_CURVE, 0)->m_notch.notchIds.isEmpty());
}

TEST(PenAdjust, ACommitAfterTheRightListWasEmptiedElsewhereStillEnds)
{
    AdjustFixture f;
    f.Ready();
    f.RightClick(50, 0);
    f.Drag({50, 0}, {50, 20}, Qt::NoModifier, 10);
    // Empties the layer's list while the edit is open. The commit must still find its curve, write
    // the nodes, leave the edit mode and unblock redo.
    f.layer.GetRInfoApt().RemoveAll();
    f.RightClick(200, 200);
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(f.layer.GetReDoState(), 0);
    EXPECT_EQ(f.Points(), (QList<QPointF>{{0, 0}, {50, 20}, {100, 0}}));
}
