// The move view with the real entity move tool (no press at the layer's origin, which is the
// window's corner: QTest reads that point as the window's centre): a right click opens a move of the
// selection, a left drag moves the drag image and the release moves the drawing as one undo step; Ctrl keeps
// the image level or upright, Shift leaves a copy that D repeats.
#include "CZqEntityMoveTool.h"
#include "EditViewFixture.h"

#include "draw/views/tests/CutPartFixture.h"
#include "kernel/CQoGroup.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Holds a drawing with one line from (0, 0) to (10, 0), shown in the move view. The mouse helpers
// take layer coordinates and share last: Press sets it, DragTo starts from it and moves it on, and
// Release lets go there, so they must run in that order.
struct MoveFixture : EditViewFixture
{
    MoveFixture()
    {
        lineId = AddLine(0, 0, 10, 0);
        // Stores the line as a step before any test acts, so that undoing a move returns to a
        // drawing that still holds the line.
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqEntityMoveView"));
        // The tool is looked up in the view by member name and type, so it can be fetched only
        // after Show; the first test asserts that the result is not null.
        tool = view->MemberAs<CZqEntityMoveTool>(QStringLiteral("E"));
    }
    // Writes the selection straight into the layer's list, without a click. It appends, so a
    // second call would list the line twice.
    void SelectLine() { layer.GetDragInfoApt().append(GetInfoBy3Val(lineId, ZQ_KIND_CURVE, 0)); }
    void Press(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        last = QPointF(x, y);
    }
    // Splits the way into four even mouse moves with the left button held. After Press(5, 0),
    // DragTo(35, 20) sends (12.5, 5), (20, 10), (27.5, 15) and (35, 20).
    void DragTo(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 1; i <= 4; ++i) {
            const QPointF at = last + (QPointF(x, y) - last) * i / 4.0;
            Send(ToolMessage::MouseMove, Device(at.x(), at.y()), modifiers, Qt::LeftButton);
        }
        // Updated after the loop because each step is measured from the old position; changing it
        // inside would make the steps uneven.
        last = QPointF(x, y);
    }
    // Lets go where the last press or drag ended. Each event carries its own modifiers, so a held
    // key has to be passed here again.
    void Release(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonUp, Device(last.x(), last.y()), modifiers);
    }
    void Drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(from.x(), from.y(), modifiers);
        DragTo(to.x(), to.y(), modifiers);
        Release(modifiers);
    }
    CZqEntityMoveTool *tool = nullptr;
    QPointF last;
};

// Compares the end points in order, so a reversed line fails. The size assertion leaves just this
// helper when it fails, which keeps GetPoint(1) from being read on a shorter curve while the test
// itself goes on.
void ExpectLine(const CZqCurve &curve, double x1, double y1, double x2, double y2)
{
    ASSERT_EQ(curve.GetPtSize(), 2);
    EXPECT_NEAR(curve.GetPoint(0).x, x1, 1e-6);
    EXPECT_NEAR(curve.GetPoint(0).y, y1, 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).x, x2, 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).y, y2, 1e-6);
}

} // namespace

TEST(EntityMoveView, ARightClickAndADragMoveTheSelectionAsOneUndoStep)
{
    MoveFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    // The bytes and the step number are taken before the selection is made, as the base for the
    // undo and step checks at the end.
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.SelectLine();

    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, CZqEntityMoveTool::kOpMode);
    fx.Press(5, 0);
    fx.DragTo(35, 20);
    // The drag from (5, 0) to (35, 20) is a shift of (30, 20), so the image of the line runs from
    // (30, 20) to (40, 20). The drawing's own line must still be at its old place until the button
    // is released.
    ExpectLine(fx.tool->Buffer().Curves().at(0), 30, 20, 40, 20);
    ExpectLine(fx.Curve(0), 0, 0, 10, 0);
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    // The picture is saved for people to look at, while the image is still being dragged; nothing
    // is compared with it.
    fx.view->grab().save(shots + QStringLiteral("/entity-move-drag.png"));
    fx.Release();

    ExpectLine(fx.Curve(0), 30, 20, 40, 20);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());

    // Ending the move drops the selection and stores nothing more.
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);

    // One undo has to restore the exact bytes, which also shows that neither the drag nor the
    // right click that ended the move left a step of its own.
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
}

TEST(EntityMoveView, WithoutASelectionNothingMoves)
{
    MoveFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_FALSE(fx.tool->IsStarted());
    // The full press, drag and release is sent although no move was started, to show that the
    // mouse alone changes neither the drawing nor the step number.
    fx.Drag({5, 0}, {35, 20});
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(EntityMoveView, CtrlKeepsTheImageLevelWhileTheReleaseMovesFreely)
{
    MoveFixture fx;
    fx.SelectLine();
    fx.RightClick();
    // Ctrl arrives as a key press, and the mouse events below carry no modifiers, so the level
    // image comes from the state the key set in the tool.
    QTest::keyPress(fx.view.get(), Qt::Key_Control);
    EXPECT_TRUE(fx.tool->IsTSquare());
    fx.Press(5, 0);
    fx.DragTo(35, 9);
    // The drag is a shift of (30, 9). The image drops the 9 and stays at y = 0, while the release
    // applies the whole shift and puts the line at y = 9.
    ExpectLine(fx.tool->Buffer().Curves().at(0), 30, 0, 40, 0);
    fx.Release();
    ExpectLine(fx.Curve(0), 30, 9, 40, 9);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(EntityMoveView, AShiftDragLeavesACopyThatDRepeats)
{
    MoveFixture fx;
    fx.SelectLine();
    const int step = fx.layer.GetCurFileIndex();
    fx.RightClick();
    // The shift of 20 leaves the original at 0 to 10 and adds a copy at 20 to 30, both within one
    // undo step.
    fx.Drag({5, 0}, {25, 0}, Qt::ShiftModifier);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 2);
    ExpectLine(fx.Curve(0), 0, 0, 10, 0);
    ExpectLine(fx.Curve(1), 20, 0, 30, 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    // Ends the move before D is pressed, so the repeats below work from the shift kept after the
    // move is over.
    fx.RightClick();
    QTest::keyPress(fx.view.get(), Qt::Key_D);
    QTest::keyPress(fx.view.get(), Qt::Key_D);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    // Each D goes on from the newest copy by the same 20: the copy at 20 gives one at 40, and that
    // gives one at 60.
    ExpectLine(fx.Curve(2), 40, 0, 50, 0);
    ExpectLine(fx.Curve(3), 60, 0, 70, 0);
    EXPECT_EQ(fx.host.lostEdits, QStringList());

    // The view's own D (thinning the curves) stores its step first; the copy's step is last.
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
}

TEST(DragPreview, ElementsOfAnUnknownKindAreReportedEachAndLeftOut)
{
    MoveFixture fx;
    MessageBoxRecorder boxes;
    CZqDragPreviewTool preview;
    preview.Attach(fx.view.get());
    CZqMoveBuffer buffer;
    // With both lists empty the buffer stays empty and no message appears, so the boxes counted
    // further down come from the second call alone.
    preview.CollectSelection(buffer, {}, {});
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // The known line stands between two arcs, so collecting has to go on after the first refusal
    // to find it, and after the line to report the second arc.
    const RefList elements{GetInfoBy3Val(1, ZQ_KIND_ARC, 0), GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0),
                           GetInfoBy3Val(2, ZQ_KIND_ARC, 0)};
    preview.CollectSelection(buffer, {}, elements);
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(1).text,
              QStringLiteral("some kinds of selected entities can't be recognised"));
    ASSERT_EQ(buffer.Curves().size(), 1);
    ExpectLine(buffer.Curves().at(0), 0, 0, 10, 0);
}

TEST(EntityMoveView, AFillOnTheCopyIsRepeatedOnceHoweverOftenTheMoveWasReleased)
{
    MoveFixture fx;
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    CurveRecord record;
    // The fill names its outline twice, by a record with the curve and its id and by an entry in
    // outlineInfo; both point to the fixture's line.
    record.curve = fx.Curve(0);
    record.sourceId = fx.lineId;
    region.outlineRecords.append(record);
    region.outlineInfo.append(GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0));
    fx.layer.AddRegion(region);
    fx.layer.DaoSaveTempFile();
    fx.SelectLine();
    fx.RightClick();
    fx.Drag({5, 0}, {25, 0}, Qt::ShiftModifier);
    // A second release within the same move, this time without Shift. It must not make the later D
    // repeat the fill twice.
    fx.Drag({25, 0}, {35, 0});
    fx.RightClick();
    // Counted after both releases, so that the difference below is the work of D alone. The old
    // count is also the index of the fill that D appends.
    const int regions = fx.layer.GetFillRegionApt().GetSize();

    QTest::keyPress(fx.view.get(), Qt::Key_D);

    ASSERT_EQ(fx.layer.GetFillRegionApt().GetSize(), regions + 1);
    const FillColorRegion &repeated = fx.layer.GetFillRegionApt().at(regions);
    ASSERT_EQ(repeated.outlineRecords.size(), 1);
    // The repeated fill must rest on the curve D has just added, the last in the list, and not on
    // the curve it was copied from.
    EXPECT_EQ(repeated.outlineRecords.at(0).sourceId,
              fx.layer.GetCurveApt()[fx.layer.GetCurveApt().GetSize() - 1].GetID());
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(DragPreview, ASymmetricPieceShowsItsGrainLineItsOutlineAndThePartners)
{
    MoveFixture fx;
    const SymmetricPiece piece = AddSymmetricPiece(fx.layer, 200, 0);
    const int grain = fx.AddLine(225, 20, 225, 80);
    fx.layer.GetGroupByID(piece.group.id)->GetBwlInfo() = GetInfoBy3Val(grain, ZQ_KIND_CURVE, 0);
    CZqDragPreviewTool preview;
    preview.Attach(fx.view.get());
    CZqMoveBuffer buffer;
    // The plain line stands beside the group in the first list, yet just three curves are
    // expected, none of them the line. In the test above it was collected from the second list.
    preview.CollectSelection(buffer, {piece.group, GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0)}, {});
    // The order counts, since the loop compares by index: the grain line, the piece's outline,
    // then the partner's outline. Points are compared exactly because nothing has been shifted.
    const int expected[] = {grain, piece.jb.id, piece.symJb.id};
    ASSERT_EQ(buffer.Curves().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const CZqCurve *source = fx.layer.GetCurveByInfo(expected[i], ZQ_KIND_CURVE, 0);
        EXPECT_EQ(buffer.Curves().at(i).m_ptArray, source->m_ptArray) << i;
    }

    // Without its symmetric flag only the piece's own outline is shown.
    fx.layer.GetGroupByID(piece.group.id)->SetSymCpFlag(0);
    preview.CollectSelection(buffer, {piece.group}, {});
    // The same buffer is passed again and holds two curves, not five, so collecting replaces the
    // earlier content instead of adding to it.
    EXPECT_EQ(buffer.Curves().size(), 2);
}

TEST(EntityMoveView, TheFillOnAMovedPiecesOutlineFollowsThePiece)
{
    MoveFixture fx;
    const PlainPiece piece = AddPlainPiece(fx.layer, 100, 100);
    FillColorRegion &fill = fx.layer.GetFillRegionApt()[piece.fill];
    fill.fillKind = FillColorRegion::KindTexture;
    fill.textureOffsetX = 5;
    // Copied before the move, because the record it is read from moves with the piece.
    const CZqPoint before = fill.outlineRecords.at(0).curve.GetPoint(0);
    fx.layer.DaoSaveTempFile();
    const int step = fx.layer.GetCurFileIndex();
    // Just the group is selected; the outline and the fill have to follow through their tie to the
    // piece.
    fx.layer.GetDragInfoApt().append(piece.group);

    fx.RightClick();
    fx.Drag({150, 150}, {160, 150});

    const FillColorRegion &moved = fx.layer.GetFillRegionApt().at(piece.fill);
    EXPECT_NEAR(moved.outlineRecords.at(0).curve.GetPoint(0).x, before.x + 10, 1e-6);
    EXPECT_NEAR(moved.outlineRecords.at(0).curve.GetPoint(0).y, before.y, 1e-6);
    // The texture offset takes the same shift as the outline, 5 + 10 = 15, so the pattern keeps
    // its place on the piece.
    EXPECT_EQ(moved.textureOffsetX, 15);
    const CZqCurve *outline = fx.layer.GetCurveByInfo(piece.jb.id, ZQ_KIND_CURVE, 0);
    EXPECT_NEAR(outline->GetPoint(0).x, 110, 1e-6);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

namespace {

// Slanted lines, a line across them and a closed outline with a fill, on a canvas.
struct MoveRenderFixture : EditViewFixture
{
    explicit MoveRenderFixture(COLORREF canvas)
    {
        host.background = canvas;
        // The top ends lie 25 apart and the bottom ends 20, so the slant differs from line to
        // line: the first runs from x = 10 to 30, the last from 135 to 130.
        for (int i = 0; i < 6; ++i)
            AddLine(10 + 25 * i, 5, 30 + 20 * i, 130);
        across = AddLine(5, 60, 180, 75);
        // Each line starts where the one before ends, which closes the outline; the fill's records
        // below are added in the same order.
        outline = {AddLine(120, 20, 160, 20), AddLine(160, 20, 160, 50), AddLine(160, 50, 120, 50),
                   AddLine(120, 50, 120, 20)};
        // The outline's fill rests on its lines; another lies under the line across.
        FillColorRegion fill;
        fill.fillColor = 0x3366CC;
        for (int id : outline) {
            CurveRecord record;
            record.curve = *layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0);
            record.sourceId = id;
            fill.outlineRecords.append(record);
        }
        layer.AddRegion(fill);
        layer.AddRegion(FillSquare(40, 50, 40, 0x99CC00));
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqEntityMoveView"));
    }
    void Open(const QList<int> &ids)
    {
        for (int id : ids)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        RightClick();
    }
    // Drags the selection by by; the full draws its release made.
    int MoveBy(QPointF by)
    {
        const QPointF from(90, 100);
        Send(ToolMessage::LButtonDown, Device(from.x(), from.y()));
        for (int i = 1; i <= 3; ++i) {
            const QPointF at = from + by * i / 3.0;
            Send(ToolMessage::MouseMove, Device(at.x(), at.y()), Qt::NoModifier, Qt::LeftButton);
        }
        // Read after the mouse moves and just before the release, so full draws made during the
        // drag are not counted.
        const int fullDraws = view->FullDrawCount();
        Send(ToolMessage::LButtonUp, Device(from.x() + by.x(), from.y() + by.y()));
        return view->FullDrawCount() - fullDraws;
    }
    // The window as shown once the view presented all it composed.
    QImage Shown()
    {
        // Waits up to five seconds until nothing is left to draw and the presented pixels equal
        // the composed ones within the window. A timeout is recorded as a failure, and the picture
        // is still returned.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                const QRect client = view->rect();
                return !view->IsDirty() &&
                       view->PresentedImage().copy(client) == view->ComposedBuffer().copy(client);
            },
            5000));
        return view->grab().toImage();
    }
    // Replaces what the release drew, so the picture to compare has to be taken with Shown before
    // this is called.
    QImage ShownAfterAFullRedraw()
    {
        view->OnDraw();
        return Shown();
    }
    int across = 0;
    QList<int> outline;
};

} // namespace

// A release that moved plain curves alone draws the view afresh only along their lines, where
// they were and are; one that moved a fill with them draws the whole view. The window shows
// what a full redraw shows, pixel for pixel, on black and white canvases, after the move, after
// a second move at once and after the undo of both.
TEST(EntityMoveView, AReleaseDrawsAlongTheMovedLinesAndShowsThePictureOfAFullRedraw)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        const struct
        {
            const char *name;
            bool outlineWithFill;
            bool local;
        } moves[] = {{"a line across others", false, true}, {"an outline with its fill", true, false}};
        for (const auto &m : moves) {
            SCOPED_TRACE(std::string(m.name) + (canvas ? " on white" : " on black"));
            MoveRenderFixture fx(canvas);
            const QByteArray before = fx.layer.ToQodBytes();
            fx.Open(m.outlineWithFill ? fx.outline : QList<int>{fx.across});
            // No right click comes between the two moves, so the second starts from the same open
            // move. Each release stores a step, hence the two undos below.
            for (const QPointF by : {QPointF(12, 9), QPointF(-30, 4)}) {
                // A local move must make no full draw at all; for the other any number above zero
                // will do.
                EXPECT_EQ(fx.MoveBy(by) == 0, m.local);
                const QImage shown = fx.Shown();
                EXPECT_TRUE(shown == fx.ShownAfterAFullRedraw());
            }
            EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
            EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
            EXPECT_EQ(fx.layer.ToQodBytes(), before);
            const QImage undone = fx.Shown();
            EXPECT_TRUE(undone == fx.ShownAfterAFullRedraw());
        }
    }
}
