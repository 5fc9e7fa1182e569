// The mirror and symmetry views with their real tools, driven by mouse and key events. The
// mirror line is x = 100, away from the window's corner (the layer's origin).
#include "CZqEntityMirrorTool.h"
#include "CZqEntitySymmetryTool.h"
#include "EditViewFixture.h"

#include "draw/views/tests/CutPartFixture.h"
#include "kernel/CQoGroup.h"
#include "kernel/CSameCpInfo.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Shows a view over a layer with one line and one circle, both to the right of x = 100. Mirroring
// across that line takes x to 200 - x and keeps y, so the line's start (110, 20) goes to (90, 20)
// and the circle's centre (120, 50) to (80, 50).
struct MirrorFixture : EditViewFixture
{
    explicit MirrorFixture(const QString &view = QStringLiteral("CZqEntityMirrorView"))
    {
        lineId = AddLine(110, 20, 130, 30);
        circleId = layer.AddCircle(CZqCircle(CZqPoint(120, 50, 0), 5));
        // Stores the starting state as a step, so that an undo of the first edit has something to
        // go back to. Tests that add more to the layer store it again before they read the step
        // index.
        layer.DaoSaveTempFile();
        // A light background, on which the black mirror line shows.
        host.background = 0xFFFFFF;
        // The view is shown last, when the layer and the background are ready.
        Show(view);
    }
    // Puts the entry straight into the layer's drag list, without a click. Nothing here checks
    // that the entity exists or is already listed.
    void Select(int id, int kind = ZQ_KIND_CURVE)
    {
        layer.GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0));
    }
    // Takes layer coordinates. No mouse move is sent, so a test that needs one calls MoveTo
    // itself.
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    void MoveTo(double x, double y) { Send(ToolMessage::MouseMove, Device(x, y)); }
    // Two clicks and a move between them: the line x = 100.
    void MirrorLine(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Click(100, 10);
        MoveTo(100, 110);
        // Only the second click carries the modifiers, because it is the one that completes the
        // line and mirrors.
        Click(100, 110, modifiers);
    }
    // Looked up by id at each call, so it gives the line's present state after a mirror or an
    // undo. The line must exist, as the result is dereferenced unchecked.
    CZqCurve &Line() { return *layer.GetCurveByInfo(lineId, ZQ_KIND_CURVE, 0); }
    // Reads the first circle, the fixture's own; circles that a test adds come after it.
    CZqPoint CircleCentre() { return layer.GetCircleApt()[0].GetCenterPt(); }
    // For the mirror view only. The symmetry view keeps a tool of another type under the same
    // member name.
    CZqEntityMirrorTool *Mirror() { return view->MemberAs<CZqEntityMirrorTool>(QStringLiteral("E")); }

    int circleId = -1;
};

// Compares a point with the given place, mirrored or not: the tests also use it to show that
// something stayed put. The tolerance covers the rounding of the mirror's arithmetic.
void ExpectMirrored(const CZqPoint &pt, double x, double y, const char *what)
{
    EXPECT_NEAR(pt.x, x, 1e-9) << what;
    EXPECT_NEAR(pt.y, y, 1e-9) << what;
}

} // namespace

TEST(EntityMirrorView, TwoClicksMirrorTheSelectionAcrossTheLineAsOneUndoStep)
{
    MirrorFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.Select(fx.lineId);
    fx.Select(fx.circleId, ZQ_KIND_CIRCLE);
    fx.RightClick();
    // The right click ends the selecting and starts the tool, which shows as its own mode until
    // the line is complete.
    EXPECT_EQ(fx.view->OpMode().current, CZqEntityMirrorTool::kOpMode);
    fx.Click(100, 10);
    fx.MoveTo(100, 110);
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    // The picture is taken between the two clicks, while the line is still being drawn. It is for
    // looking at; no check reads it.
    fx.view->OnDraw();
    QTest::qWait(60);
    fx.view->grab().save(shots + QStringLiteral("/entity-mirror-line.png"));
    fx.Click(100, 110);

    ExpectMirrored(fx.Line().GetPoint(0), 90, 20, "start");
    ExpectMirrored(fx.Line().GetPoint(1), 70, 30, "end");
    ExpectMirrored(fx.CircleCentre(), 80, 50, "circle");
    // Completing the line also ends the tool: the mode goes back to -1 and a new selection and
    // right click are needed to mirror again.
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_FALSE(fx.Mirror()->IsActive());
    // The line and the circle are mirrored in one step, so the single undo below brings both back
    // and the layer's bytes equal those taken at the start.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
}

TEST(EntityMirrorView, MirroringTwiceGivesBackPointsHoleCentresAndNotchesOnce)
{
    MirrorFixture fx;
    // The curve lists the number 7 and the notch curve carries it; this ties the two together, so
    // that mirroring the curve takes the notch along.
    fx.Line().m_notch.notchIds.append(7);
    const int notchId = fx.AddLine(120, 24, 121, 26);
    fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0)->m_notch.number = 7;
    fx.layer.GetDaoKouApt().append(GetInfoBy3Val(notchId, ZQ_KIND_CURVE, 0));
    const int holeId = fx.AddLine(114, 60, 116, 60);
    CZqCurve *hole = fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0);
    hole->SetDaKongState(1);
    // The hole's centre is stored apart from the curve's points, so it has to be mirrored as well:
    // 115 goes to 85.
    hole->m_measure.centre = CZqPoint(115, 60, 0);
    fx.layer.DaoSaveTempFile();
    // A copy of the point, taken before the mirror moves the notch.
    const CZqPoint notchStart = fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0)->GetPoint(0);

    // Once, with the notch selected beside its curve: the notch is mirrored once.
    fx.Select(fx.lineId);
    // The notch can now be reached twice, through the selection and through its curve. Mirrored
    // both times it would be back at x = 120; mirrored once it is at 80.
    fx.Select(notchId);
    fx.Select(holeId);
    fx.RightClick();
    fx.MirrorLine();
    ExpectMirrored(fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0)->GetPoint(0), 200 - notchStart.x,
                   notchStart.y, "notch");
    ExpectMirrored(fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0)->m_measure.centre, 85, 60,
                   "hole centre");

    // Again, with the curve alone: its notch follows it back.
    fx.Select(fx.lineId);
    fx.Select(holeId);
    fx.RightClick();
    fx.MirrorLine();
    ExpectMirrored(fx.Line().GetPoint(0), 110, 20, "start");
    ExpectMirrored(fx.layer.GetCurveByInfo(notchId, ZQ_KIND_CURVE, 0)->GetPoint(0), notchStart.x,
                   notchStart.y, "notch back");
    ExpectMirrored(fx.layer.GetCurveByInfo(holeId, ZQ_KIND_CURVE, 0)->m_measure.centre, 115, 60, "hole back");
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(EntityMirrorView, ShiftMirrorsCopiesAndCtrlSelectsTheResult)
{
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
        // The number of curves in the layer afterwards: 1 when the line itself is mirrored, 2 when
        // a copy is added.
        int curves;
        bool selected;
    } cases[] = {
        {"Shift", Qt::ShiftModifier, 2, false},
        {"Ctrl", Qt::ControlModifier, 1, true},
        {"Shift and Ctrl", Qt::ShiftModifier | Qt::ControlModifier, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MirrorFixture fx;
        fx.Select(fx.lineId);
        fx.RightClick();
        fx.MirrorLine(c.modifiers);
        ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), c.curves);
        // A copy goes to the end of the list, so the last curve is the mirrored one in each case;
        // with Ctrl alone it is the line itself.
        const CZqCurve &mirrored = fx.layer.GetCurveApt()[c.curves - 1];
        ExpectMirrored(mirrored.GetPoint(0), 90, 20, "mirrored");
        if (c.curves == 2)
            ExpectMirrored(fx.Line().GetPoint(0), 110, 20, "original");
        if (c.selected) {
            ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 1);
            // With Shift and Ctrl together the copy is selected, not the original.
            EXPECT_EQ(fx.layer.GetDragInfoApt().at(0).id, mirrored.GetID());
        } else {
            EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
        }
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    }
}

TEST(EntityMirrorView, ASecondClickWithinOneRestartsTheLine)
{
    MirrorFixture fx;
    const int step = fx.layer.GetCurFileIndex();
    fx.Select(fx.lineId);
    fx.RightClick();
    fx.Click(100, 10);
    fx.MoveTo(100, 10.4);
    // Only 0.4 from the first click, so it is not taken as the line's end: nothing is mirrored, no
    // step is stored and the tool stays active.
    fx.Click(100, 10.4);
    ExpectMirrored(fx.Line().GetPoint(0), 110, 20, "unchanged");
    EXPECT_TRUE(fx.Mirror()->IsActive());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    fx.MoveTo(100, 110);
    // This click is 99.6 from the restarted point, far enough to complete the line x = 100.
    fx.Click(100, 110);
    ExpectMirrored(fx.Line().GetPoint(0), 90, 20, "mirrored");
}

TEST(EntityMirrorView, TabPicksTheClickedCurveAsTheLine)
{
    const struct
    {
        const char *name;
        // Where the click lands: on the circle's rim, 5 right of its centre, on the closed curve's
        // first point, or halfway along the line x = 100.
        QPointF click;
        bool mirrors;
    } cases[] = {
        {"nothing", {160, 100}, false},
        {"a circle", {125, 50}, false},
        {"a closed curve", {150, 130}, false},
        {"the line", {100, 60}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MirrorFixture fx;
        const int axis = fx.AddLine(100, 10, 100, 110);
        // The last point is 0.5 from the first, which is near enough for the curve to count as
        // closed and give no line.
        CZqCurve closed(1, 0, 1.0, 255);
        for (const CZqPoint &p :
             {CZqPoint(150, 130, 0), CZqPoint(170, 130, 0), CZqPoint(170, 140, 0), CZqPoint(150, 130.5, 0)})
            closed.m_ptArray.append(p);
        fx.layer.AddCurve(closed);
        fx.layer.DaoSaveTempFile();
        const int step = fx.layer.GetCurFileIndex();
        // A curve picked before the right click does not become the line.
        fx.layer.GetLInfoApt().append(GetInfoBy3Val(fx.lineId, ZQ_KIND_CURVE, 0));
        fx.Select(fx.lineId);
        fx.RightClick();
        // Tab is held down during the click, since releasing it ends the picking.
        QTest::keyPress(fx.view.get(), Qt::Key_Tab);
        EXPECT_TRUE(fx.Mirror()->IsLinePick());
        fx.Click(c.click.x(), c.click.y());
        QTest::keyRelease(fx.view.get(), Qt::Key_Tab);
        EXPECT_FALSE(fx.Mirror()->IsLinePick());
        if (c.mirrors) {
            ExpectMirrored(fx.Line().GetPoint(0), 90, 20, "mirrored");
            EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
            // A line that is found mirrors at once, with no second click. In the other cases the
            // tool stays active and stores no step, so the user can click again.
            EXPECT_FALSE(fx.Mirror()->IsActive());
        } else {
            ExpectMirrored(fx.Line().GetPoint(0), 110, 20, "unchanged");
            EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
            EXPECT_TRUE(fx.Mirror()->IsActive());
        }
        EXPECT_NE(axis, -1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

TEST(EntityMirrorView, ShiftTabAndCtrlKeys)
{
    MirrorFixture fx;
    fx.Select(fx.lineId);
    fx.RightClick();
    // Qt reports Shift+Tab as Key_Backtab. It turns on both the picking and the constraint.
    QTest::keyPress(fx.view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(fx.Mirror()->IsLinePick());
    EXPECT_TRUE(fx.Mirror()->IsConstrained());
    // A held Ctrl repeats its key-down: only the first press toggles.
    QTest::keyPress(fx.view.get(), Qt::Key_Control);
    // Built by hand to set the auto-repeat flag, the last argument. The first press turned the
    // constraint off; if this one toggled too, it would be on again and the check below would
    // fail.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(fx.view.get(), &repeated);
    EXPECT_FALSE(fx.Mirror()->IsConstrained());
    // Escape ends the tool although no release was sent for the keys pressed before.
    QTest::keyPress(fx.view.get(), Qt::Key_Escape);
    EXPECT_FALSE(fx.Mirror()->IsActive());
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(EntityMirrorView, AnArcIsReportedOnceWhileTheRestIsMirrored)
{
    MirrorFixture fx;
    // Must exist before the clicks, so that it records the message they bring up.
    MessageBoxRecorder boxes;
    fx.Select(fx.lineId);
    // The test adds no arc; an entry of that kind in the selection is enough for the message.
    fx.Select(1, ZQ_KIND_ARC);
    fx.RightClick();
    fx.MirrorLine();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).text,
              QStringLiteral("some kinds of selected entities can't be symmetrised"));
    ExpectMirrored(fx.Line().GetPoint(0), 90, 20, "mirrored");
}

TEST(EntitySymmetryView, AClickedCurvesChordIsTheLine)
{
    MirrorFixture fx(QStringLiteral("CZqEntitySymmetryView"));
    CZqCurve bent(1, 0, 1.0, 255);
    // The ends are at x = 100 and the middle point is 20 to the right. The line is the chord
    // between the ends, so x = 100 serves as the mirror line although the click is on the bend at
    // (120, 60).
    for (const CZqPoint &p : {CZqPoint(100, 10, 0), CZqPoint(120, 60, 0), CZqPoint(100, 110, 0)})
        bent.m_ptArray.append(p);
    fx.layer.AddCurve(bent);
    fx.layer.DaoSaveTempFile();
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();
    auto *tool = fx.view->MemberAs<CZqEntitySymmetryTool>(QStringLiteral("E"));
    ASSERT_NE(tool, nullptr);

    // With nothing selected, the right click does not start the tool.
    fx.RightClick();
    EXPECT_FALSE(tool->IsActive());

    fx.Select(fx.lineId);
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, CZqEntitySymmetryTool::kOpMode);
    fx.Click(120, 60);
    ExpectMirrored(fx.Line().GetPoint(0), 90, 20, "mirrored");
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    const QByteArray after = fx.layer.ToQodBytes();
    EXPECT_TRUE(fx.view->OnViewCommand(EditUndoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
    // This command takes the undone step forward again: the layer's bytes must equal those saved
    // after the mirror.
    EXPECT_TRUE(fx.view->OnViewCommand(32882));
    EXPECT_EQ(fx.layer.ToQodBytes(), after);
}

TEST(EntitySymmetryView, AClickOnACircleStoresAStepAndChangesNothing)
{
    MirrorFixture fx(QStringLiteral("CZqEntitySymmetryView"));
    const int step = fx.layer.GetCurFileIndex();
    fx.Select(fx.lineId);
    fx.RightClick();
    fx.Click(125, 50);
    ExpectMirrored(fx.Line().GetPoint(0), 110, 20, "unchanged");
    // Unlike a Tab click on a circle in the mirror view, which stores nothing and leaves the tool
    // active, this click ends the tool and stores a step with the layer unchanged.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

// Mirrors a loose line, circle and part across x = 70, which takes x to 140 - x: the line's start
// goes from 40 to 100, the circle's centre from 50 to 90 and the part's base point from 45 to 95.
// The copies must carry the piece's mark, and the line's and the part's must also be in the
// group's lists.
TEST(EntityMirrorView, CopiesMirroredAcrossAPiecesLineJoinThePiece)
{
    MirrorFixture fx;
    const PlainPiece piece = AddPlainPiece(fx.layer, 20, 20);
    const int loose = fx.AddLine(40, 50, 50, 60);
    const int circle = fx.layer.AddCircle(CZqCircle(CZqPoint(50, 90, 0), 2));
    CZqPartDatas part;
    CZqCurve partLine(1, 0, 1.0, 255);
    partLine.m_ptArray.append(CZqPoint(44, 80, 0));
    partLine.m_ptArray.append(CZqPoint(48, 80, 0));
    part.AddData(new CZqCurve(partLine));
    part.SetBasePoint(CZqPoint(45, 80, 0));
    const int partId = fx.layer.AddPart(part);
    fx.layer.DaoSaveTempFile();
    fx.Select(loose);
    fx.Select(circle, ZQ_KIND_CIRCLE);
    fx.Select(partId, ZQ_KIND_PART);
    fx.RightClick();
    // The piece's grain line, x = 70, is the line.
    QTest::keyPress(fx.view.get(), Qt::Key_Tab);
    // Shift on the picking click asks for copies, as it does on the second click of a drawn line.
    fx.Click(70, 70, Qt::ShiftModifier);
    QTest::keyRelease(fx.view.get(), Qt::Key_Tab);

    // The group is looked up by id after the mirror, so the lists read below are its present ones.
    CQoGroup *group = fx.layer.GetGroupByID(piece.group.id);
    ASSERT_NE(group, nullptr);
    // Copies are added at the end of their lists, so the last curve, circle and part are the new
    // ones.
    const CZqCurve &copy = fx.layer.GetCurveApt()[fx.layer.GetCurveApt().GetSize() - 1];
    ExpectMirrored(copy.GetPoint(0), 100, 50, "copied line");
    ExpectMirrored(fx.layer.GetCurveByInfo(loose, ZQ_KIND_CURVE, 0)->GetPoint(0), 40, 50, "original");
    EXPECT_EQ(copy.GetSameCpMark(), piece.mark);
    const auto &inLines = group->GetSameCpInfo().GetInLine();
    EXPECT_TRUE(std::any_of(inLines.begin(), inLines.end(),
                            [&copy](const StruInfoNColor &line) { return line.info.id == copy.GetID(); }));
    const CZqCircle &circleCopy = fx.layer.GetCircleApt()[fx.layer.GetCircleApt().GetSize() - 1];
    ExpectMirrored(circleCopy.GetCenterPt(), 90, 90, "copied circle");
    EXPECT_EQ(circleCopy.GetSameCpMark(), piece.mark);
    const CZqPartDatas &partCopy = fx.layer.GetPartApt()[fx.layer.GetPartApt().GetSize() - 1];
    // The copy needs an id of its own, since the group's list refers to parts by id.
    EXPECT_NE(partCopy.GetID(), partId);
    ExpectMirrored(partCopy.GetBasePoint(), 95, 80, "copied part");
    EXPECT_EQ(partCopy.GetSameCpMark(), piece.mark);
    const auto &inParts = group->GetSameCpInfo().GetInPart();
    EXPECT_TRUE(std::any_of(inParts.begin(), inParts.end(),
                            [&partCopy](const QOELEMENTINFO &info) { return info.id == partCopy.GetID(); }));
    const CZqBase *original = fx.layer.GetElementByInfo(GetInfoBy3Val(partId, ZQ_KIND_PART, 0));
    ASSERT_NE(original, nullptr);
    // A mark of -1 means that the entity belongs to no piece.
    EXPECT_EQ(original->GetSameCpMark(), -1) << "the original stays loose";
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(EntitySymmetryView, CtrlKeepsTheResultSelectedAndAClosedCurveGivesNoLine)
{
    const struct
    {
        const char *name;
        bool closed;
        Qt::KeyboardModifiers modifiers;
        // The expected x of the line's start: 90 when mirrored, 110 when the reference gives no
        // line.
        double x;
        bool selected;
    } cases[] = {
        {"plain", false, Qt::NoModifier, 90, false},
        {"Ctrl", false, Qt::ControlModifier, 90, true},
        {"ends within 1.0", true, Qt::NoModifier, 110, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MirrorFixture fx(QStringLiteral("CZqEntitySymmetryView"));
        CZqCurve reference(1, 0, 1.0, 255);
        for (const CZqPoint &p : {CZqPoint(100, 10, 0), CZqPoint(120, 60, 0),
                                  c.closed ? CZqPoint(100.5, 10, 0) : CZqPoint(100, 110, 0)})
            reference.m_ptArray.append(p);
        fx.layer.AddCurve(reference);
        fx.layer.DaoSaveTempFile();
        const int step = fx.layer.GetCurFileIndex();
        fx.Select(fx.lineId);
        fx.RightClick();
        fx.Click(120, 60, c.modifiers);
        ExpectMirrored(fx.Line().GetPoint(0), c.x, 20, "line start");
        EXPECT_FALSE(std::isnan(fx.Line().GetPoint(0).x));
        if (c.selected) {
            ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 1);
            // Without Shift the line is mirrored in place, so the selected entity keeps its id.
            EXPECT_EQ(fx.layer.GetDragInfoApt().at(0).id, fx.lineId);
        } else {
            EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
        }
        // A step is stored in each case, also when the reference gives no line and nothing moves.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}
