// The symmetric modification view with its real tool, driven by mouse and key events: the
// curve S (10,0),(10,50),(10,100) is edited in a pair with its mirror across the axis x = 0,
// given by clicks at (0,10) and (0,100) (not at the layer's origin: that is the window's corner,
// which QTest takes for "no point").
#include "CZqSymModifyTool.h"
#include "EditViewFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct SymFixture : EditViewFixture
{
    SymFixture()
    {
        // S is added and saved before the view is shown, so the step that a test reads first
        // already holds the curve, and undo returns to it.
        CZqCurve curve(1, 0, 1.0, 255);
        curve.SetIsDrawStaEndpt(0);
        for (double y : {0.0, 50.0, 100.0})
            curve.m_ptArray.append(CZqPoint(10, y, 0.0));
        sourceId = layer.AddCurve(curve);
        layer.DaoSaveTempFile();
        host.background = 0xFFFFFF;
        Show(QStringLiteral("CZqSymModifyView"));
    }
    // Coordinates are the drawing's; Device turns them into window positions. The modifiers go
    // with both the press and the release.
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::LButtonUp, Device(x, y), modifiers);
    }
    // Sends just the press. Ctrl and Shift act here as switches set by a key press, not as keys
    // held during the mouse events that follow.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(view.get(), key, modifiers);
    }
    void RightAt(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::RButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::RButtonUp, Device(x, y), modifiers);
    }
    // Picks S, starts and gives the axis x = 0.
    void Start()
    {
        // Puts S straight into the selection list, so no click is needed to pick it. The right
        // click then starts the tool, and the two left clicks give the axis, with a move between
        // them as a user's mouse would make.
        layer.GetLInfoApt().append(GetInfoBy3Val(sourceId, ZQ_KIND_CURVE, 0));
        RightClick();
        Click(0, 10);
        Send(ToolMessage::MouseMove, Device(0, 60));
        Click(0, 100);
    }
    CZqSymModifyTool *Sym() { return view->MemberAs<CZqSymModifyTool>(QStringLiteral("E")); }
    CZqCurve *Source() { return layer.GetCurveByInfo(sourceId, ZQ_KIND_CURVE, 0); }
    // The mirror is found anew through the first pair's id at each call, so a test holds no
    // pointer to it across an edit. Before the axis is given there is no pair, and the result is
    // null.
    CZqCurve *Mirror()
    {
        return Sym()->Pairs().isEmpty() ? nullptr
                                        : layer.GetCurveByInfo(Sym()->Pairs()[0].mirror, ZQ_KIND_CURVE, 0);
    }

    int sourceId = -1;
};

// The asserts guard the point loop against a null curve or a short one. A failed assert leaves
// just this helper and the calling test goes on, so the text in what tells which check failed.
void ExpectPoints(const CZqCurve *curve, const QList<QPointF> &points, const char *what)
{
    ASSERT_NE(curve, nullptr) << what;
    ASSERT_EQ(curve->GetPtSize(), points.size()) << what;
    for (int i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(curve->GetPoint(i).x, points[i].x(), 1e-9) << what << " " << i;
        EXPECT_NEAR(curve->GetPoint(i).y, points[i].y(), 1e-9) << what << " " << i;
    }
}

} // namespace

TEST(SymModifyView, TheAxisMirrorsTheSelectedCurveAndADragMovesBothSides)
{
    SymFixture fx;
    fx.Start();
    EXPECT_EQ(fx.view->OpMode().current, CZqSymModifyTool::kOpMode);
    // While a pair is being edited the layer's redo state holds the tool's block value; the finish
    // sets it back to 0.
    EXPECT_EQ(fx.layer.GetReDoState(), CZqSymModifyTool::kUndoBlock);
    ASSERT_EQ(fx.Sym()->Pairs().size(), 1);
    // The mirror is a curve of its own in the layer, with its own id.
    EXPECT_NE(fx.Sym()->Pairs()[0].mirror, fx.sourceId);
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-10, 50}, {-10, 100}}, "mirror");
    EXPECT_TRUE(fx.layer.GetLInfoApt().isEmpty());
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());

    // The press lands on the middle vertex of S. Its mirror image must follow with x negated: 22
    // on the source side, -22 on the other, while the end points stay.
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 50));
    // Steps of 4 (8 pixels): a shorter one would snap back onto the dragged vertex.
    for (double x : {14.0, 18.0, 22.0})
        fx.Send(ToolMessage::MouseMove, fx.Device(x, 50), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(22, 50));
    ExpectPoints(fx.Source(), {{10, 0}, {22, 50}, {10, 100}}, "source dragged");
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-22, 50}, {-10, 100}}, "mirror follows");
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    // The picture is saved for viewing and is not compared with anything.
    fx.view->grab().save(shots + QStringLiteral("/sym-modify-pair.png"));
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(SymModifyView, CtrlAddsAndShiftDeletesPointsInPairs)
{
    SymFixture fx;
    fx.Start();
    // Once the axis is given, a Ctrl press makes the next click add a point. (10,25) lies on the
    // segment from (10,0) to (10,50), so it goes in at index 1, and (-10,25) at the same index of
    // the mirror.
    fx.Key(Qt::Key_Control);
    fx.Click(10, 25);
    ExpectPoints(fx.Source(), {{10, 0}, {10, 25}, {10, 50}, {10, 100}}, "source gains");
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-10, 25}, {-10, 50}, {-10, 100}}, "mirror gains");

    // A box over the point at index 2 (10,50) takes it from both sides.
    fx.Key(Qt::Key_Shift);
    // The box runs from x = 0 to 15 and so does not reach the mirror at x = -10. The mirror loses
    // its point because its partner on the source side was boxed.
    fx.Send(ToolMessage::LButtonDown, fx.Device(0, 40));
    fx.Send(ToolMessage::MouseMove, fx.Device(15, 60), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(15, 60));
    ExpectPoints(fx.Source(), {{10, 0}, {10, 25}, {10, 100}}, "source boxed");
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-10, 25}, {-10, 100}}, "mirror boxed");

    // A box around an end point removes nothing.
    fx.Key(Qt::Key_Shift);
    // Just the end (10,100) lies in this box. Shift is pressed again before each deletion.
    fx.Send(ToolMessage::LButtonDown, fx.Device(5, 90));
    fx.Send(ToolMessage::MouseMove, fx.Device(15, 110), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(15, 110));
    ExpectPoints(fx.Source(), {{10, 0}, {10, 25}, {10, 100}}, "ends stay");

    // Shift, then a right click on a point deletes it from both and goes on.
    fx.Key(Qt::Key_Shift);
    // The click is on the mirror's side this time, which shows that a deletion works from either
    // curve. Without the Shift press a right click ends the tool, so the check of IsAxisDone below
    // makes sure that the editing goes on.
    fx.RightAt(-10, 25);
    ExpectPoints(fx.Source(), {{10, 0}, {10, 100}}, "source right-deleted");
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-10, 100}}, "mirror right-deleted");
    EXPECT_EQ(fx.Sym()->IsAxisDone(), 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(SymModifyView, TheFinishKeepsTheChosenSidesWithOneUndoStepOrNone)
{
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers right;
        bool sourceKept;
        bool mirrorKept;
        int steps;
    };
    // A plain right click keeps both curves, Shift keeps the source and Ctrl keeps the mirror,
    // each as one step. Esc and Delete drop the mirror, and as nothing was edited here they take
    // no step.
    const Case cases[] = {
        {"right", Qt::Key_unknown, Qt::NoModifier, true, true, 1},
        {"Shift+right", Qt::Key_unknown, Qt::ShiftModifier, true, false, 1},
        {"Ctrl+right", Qt::Key_unknown, Qt::ControlModifier, false, true, 1},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true, false, 0},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, true, false, 0},
    };
    for (const Case &c : cases) {
        SymFixture fx;
        // Both are read before Start, which adds the mirror to the layer, so they describe the
        // drawing with S alone.
        const QByteArray before = fx.layer.ToQodBytes();
        const int step = fx.layer.GetCurFileIndex();
        fx.Start();
        // The id is read now because the finish ends the pairing; afterwards the mirror can be
        // looked up by id alone.
        const int mirrorId = fx.Sym()->Pairs()[0].mirror;
        if (c.key != Qt::Key_unknown)
            fx.Key(c.key);
        else
            fx.RightAt(200, 200, c.right);
        EXPECT_EQ(fx.Source() != nullptr, c.sourceKept) << c.what;
        EXPECT_EQ(fx.layer.GetCurveByInfo(mirrorId, ZQ_KIND_CURVE, 0) != nullptr, c.mirrorKept) << c.what;
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + c.steps) << c.what;
        // Without a step the layer must be byte for byte what it was, with no trace of the mirror
        // that was added and removed.
        if (c.steps == 0) {
            EXPECT_EQ(fx.layer.ToQodBytes(), before) << c.what;
        }
        EXPECT_EQ(fx.layer.GetReDoState(), 0) << c.what;
        EXPECT_EQ(fx.view->OpMode().current, -1) << c.what;
        EXPECT_EQ(fx.Sym()->IsStarted(), 0) << c.what;
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent()) << c.what;
        EXPECT_EQ(fx.host.lostEdits, QStringList()) << c.what;
    }
}

TEST(SymModifyView, EscAfterAnEditKeepsTheEditedSourceAsOneUndoStep)
{
    SymFixture fx;
    const int step = fx.layer.GetCurFileIndex();
    fx.Start();
    const int mirrorId = fx.Sym()->Pairs()[0].mirror;
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 50));
    // One move of 4 units is enough to shift the vertex from x = 10 to 14. That edit is what
    // separates this case from the plain Esc above: the mirror still goes, but the changed source
    // has to be stored.
    fx.Send(ToolMessage::MouseMove, fx.Device(14, 50), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(14, 50));
    fx.Key(Qt::Key_Escape);
    ExpectPoints(fx.Source(), {{10, 0}, {14, 50}, {10, 100}}, "edit kept");
    EXPECT_EQ(fx.layer.GetCurveByInfo(mirrorId, ZQ_KIND_CURVE, 0), nullptr);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(SymModifyView, TheKeptPairIsUndoneAsOneStep)
{
    SymFixture fx;
    const QByteArray before = fx.layer.ToQodBytes();
    fx.Start();
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 50));
    fx.Send(ToolMessage::MouseMove, fx.Device(14, 50), Qt::NoModifier, Qt::LeftButton);
    fx.Send(ToolMessage::LButtonUp, fx.Device(14, 50));
    fx.RightAt(200, 200);
    // Both curves stay after the plain right click: the dragged source and its mirror.
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 2);
    // One undo must take back the added mirror and the drag together, since neither was stored as
    // a step of its own.
    fx.view->OnViewCommand(EditUndoCommand);
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
}

TEST(SymModifyView, EdgeCasesOfTheAxisAndTheStart)
{
    // A curve on the axis keeps its points in the mirror.
    {
        SymFixture fx;
        fx.layer.GetLInfoApt().append(GetInfoBy3Val(fx.sourceId, ZQ_KIND_CURVE, 0));
        fx.RightClick();
        // This axis is x = 10, the line S itself lies on, so each point is its own image.
        fx.Click(10, -20);
        fx.Click(10, 120);
        ExpectPoints(fx.Mirror(), {{10, 0}, {10, 50}, {10, 100}}, "on the axis");
    }
    // Ctrl before the axis toggles the orthogonal constraint.
    {
        SymFixture fx;
        fx.layer.GetLInfoApt().append(GetInfoBy3Val(fx.sourceId, ZQ_KIND_CURVE, 0));
        fx.RightClick();
        // Just the first axis point is given here. At this stage Ctrl switches the constraint,
        // while after the second point the same key makes a click add a point.
        fx.Click(0, 10);
        EXPECT_EQ(fx.Sym()->IsOrthogonal(), 0);
        fx.Key(Qt::Key_Control);
        EXPECT_EQ(fx.Sym()->IsOrthogonal(), 1);
        EXPECT_EQ(fx.Sym()->IsAxisDone(), 0);
    }
    // Without a selection the right button does nothing.
    {
        SymFixture fx;
        // The selection list is empty, so the tool must neither start, nor take the operation
        // mode, nor block undo.
        fx.RightClick();
        EXPECT_EQ(fx.Sym()->IsStarted(), 0);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.layer.GetReDoState(), 0);
    }
}

// A drag step draws afresh only about the moved vertices, beside lines that cross both sides:
// the clean buffer shows what a full redraw does at every step, and the drag ends with the
// vertices it always gave.
TEST(SymModifyView, ADragStepDrawsOnlyAboutTheMovedVerticesAsAFullRedrawWould)
{
    SymFixture fx;
    // Both sides in the view.
    fx.document.GetViewMapping().SetViewportOrg(120, 0);
    // The lines run from the mirror's side to the source's, from (-30,25)-(30,35) to
    // (-10,85)-(15,85), so a dragged edge passes over them and a partial redraw has to restore
    // them too.
    for (int i = 0; i < 6; ++i)
        fx.AddLine(-30 + 4 * i, 25 + 12 * i, 30 - 3 * i, 35 + 10 * i);
    fx.layer.DaoSaveTempFile();
    // A second, plain view of the same document and size serves as the reference: it is drawn in
    // full at each step.
    CQoBaseView fresh(&fx.document);
    fresh.resize(fx.view->size());
    fresh.OnInitialUpdate();
    fx.Start();
    fx.view->RefreshView();
    // Counted after the refresh, so the drawing done by Start and RefreshView is left out.
    const int fullDraws = fx.view->FullDrawCount();
    fx.Send(ToolMessage::LButtonDown, fx.Device(10, 50));
    for (double x : {14.0, 18.0, 22.0, 26.0}) {
        fx.Send(ToolMessage::MouseMove, fx.Device(x, 50), Qt::NoModifier, Qt::LeftButton);
        // Held while the reference is drawn and the two buffers are compared, and given back at
        // the end of each pass, before the next mouse move is sent.
        QMutexLocker lock(&RenderLock());
        fresh.OnDraw();
        EXPECT_TRUE(fx.view->CleanBuffer() == fresh.CleanBuffer()) << x;
    }
    // Without this check the comparison above would also pass if each step simply drew everything.
    // It stands before the release, so it covers the drag steps alone.
    EXPECT_EQ(fx.view->FullDrawCount(), fullDraws);
    fx.Send(ToolMessage::LButtonUp, fx.Device(26, 50));
    ExpectPoints(fx.Source(), {{10, 0}, {26, 50}, {10, 100}}, "source dragged");
    ExpectPoints(fx.Mirror(), {{-10, 0}, {-26, 50}, {-10, 100}}, "mirror follows");
}
