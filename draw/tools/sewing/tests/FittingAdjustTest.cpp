// The fitting adjustment view with the real engine: two pieces are joined at their picked
// seams, their main curves reshaped at the joint, and moved back with the edit as one undo
// step; every other end leaves the drawing as it was before the join.
#include "CZqJiaFengTool.h"
#include "SeamJoinGeometry.h"
#include "SewingFixture.h"

#include "kernel/CStorageFormat.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Every layer point is shifted by this much so that the whole join stays inside the view.
constexpr double kO = 60.0;

// Two pieces of one main curve and one seam each, drawn apart so that joining must turn and move
// the second one. The ids come from AddLine, and the helpers take coordinates without the kO
// shift, so the tests can reason in round numbers.
struct JoinFixture : SewingFixture
{
    // The default seam starts at (200, 100), where mainB starts too, so the pieces can be joined.
    // A test passes another seam to break that contact.
    explicit JoinFixture(const QList<QPointF> &secondSeam = {{200, 100}, {250, 100}})
    {
        mainA = AddLine(Shift({{0, 0}, {100, 0}}));
        seamA = AddLine(Shift({{100, 0}, {100, 50}}));
        mainB = AddLine(Shift({{200, 100}, {200, 200}}));
        seamB = AddLine(Shift(secondSeam));
        // A colour and a pen style that differ from the other curves' make it visible whether
        // leaving the join restores each curve's own look or merely resets it to a default.
        Curve(seamA)->SetColor(0x123456);
        Curve(seamB)->SetPenStyle(1);
        // Stored before the view opens, so the curves belong to the state that undo must return
        // to.
        layer.DaoSaveTempFile();
        host.background = 0xFFFFFF;
        Show(QStringLiteral("CZqJiaFengView"), 800, 700);
    }
    static QList<QPointF> Shift(const QList<QPointF> &points)
    {
        QList<QPointF> shifted;
        for (const QPointF &p : points)
            shifted << p + QPointF(kO, kO);
        return shifted;
    }
    // Sends one raw message, for drags that need the steps between press and release. A move in
    // mid-drag has to name the held button itself; the default says that none is down.
    void At(ToolMessage message, double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        Send(message, Device(x + kO, y + kO), Qt::NoModifier, held);
    }
    void ClickAt(double x, double y) { Click(x + kO, y + kO); }
    void RightAt(double x, double y) { RightClick(x + kO, y + kO); }
    // Box-selects both main curves, right-clicks, picks the two seams, right-clicks.
    void Join()
    {
        // Each box reaches past the joint but not to the seam's far end: seamA runs down to y 50
        // while the box stops at 3. The count of two confirms that the seams stay unselected.
        Box(-5 + kO, -5 + kO, 105 + kO, 3 + kO);
        Box(195 + kO, 95 + kO, 205 + kO, 205 + kO);
        EXPECT_EQ(layer.GetDragInfoApt().size(), 2);
        // The first right click, on empty ground, ends the selection and starts seam picking; the
        // last one asks for the join. Whether it succeeded is left for the caller to check through
        // GetState.
        RightAt(300, 300);
        // Both clicks lie 5 units along the seam from the joint, because the seam end nearer to
        // the click becomes the start of its direction.
        ClickAt(100, 5);
        ClickAt(205, 100);
        RightAt(300, 300);
    }
    // The engine belongs to the view, so the reference must not be used once the view is reset.
    CZqJiaFengTool &Engine() { return *view->MemberAs<CZqJiaFengTool>(QStringLiteral("E")); }
    // Rounds to four decimals so that turned points compare equal to whole numbers. An angle off
    // by 1e-7 moves a point 100 units away by 1e-5, which the rounding removes.
    QList<QPointF> PointsOf(int id)
    {
        QList<QPointF> points;
        for (const CZqPoint &p : Curve(id)->m_ptArray)
            points << QPointF(std::round((p.x - kO) * 1e4) / 1e4, std::round((p.y - kO) * 1e4) / 1e4);
        return points;
    }

    // Each curve's vertices, colour, pen style and states, as text.
    QStringList Look()
    {
        // Ids and list order are part of the text, so a curve that was replaced or reordered shows
        // up as well as one that was moved or recoloured.
        QStringList look;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
            const CZqCurve &c = layer.GetCurveApt()[i];
            QString text =
                QString::asprintf("%d colour %06x pen %d:", c.GetID(), c.GetColor(), c.GetPenStyle());
            for (const CZqPoint &p : c.m_ptArray)
                text += QString::asprintf(" (%.6f, %.6f)", p.x, p.y);
            for (int s = 0; s < CZqBase::StateCount; ++s)
                text += QString::number(c.GetState(static_cast<CZqBase::State>(s)));
            look << text;
        }
        return look;
    }

    int mainA = -1, seamA = -1, mainB = -1, seamB = -1;
};

} // namespace

// Follows one whole session: join, drag of the common point, finish, undo and redo. The drag
// happens in joined coordinates, so the points expected afterwards check the inverse movement too.
TEST(FittingAdjust, JoinedPiecesAreReshapedAtTheJointAndGoBackWithTheEditAsOneUndoStep)
{
    JoinFixture fx;
    const QByteArray before = fx.Bytes();
    const int step = fx.layer.GetCurFileIndex();
    fx.Join();

    CZqJiaFengTool &engine = fx.Engine();
    ASSERT_EQ(engine.GetState(), CZqJiaFengTool::Joined);
    // Undo and redo stay blocked while the pieces lie joined, since the layer then holds temporary
    // positions. The finish has to set the state back to 0.
    EXPECT_EQ(fx.layer.GetReDoState(), CStorageFormat::kReDoBlocked);
    EXPECT_EQ(fx.view->OpMode().current, 11129);
    // Both main curves and both seams are copied before anything is changed, which is what lets
    // the look and the places be restored.
    EXPECT_EQ(engine.PreJoinCopies().size(), 4);
    EXPECT_EQ(fx.Curve(fx.mainA)->GetColor(), COLORREF(0xF020A0));
    EXPECT_EQ(fx.Curve(fx.seamB)->GetColor(), COLORREF(0x507FFF));
    EXPECT_EQ(fx.Curve(fx.seamA)->GetPenStyle(), 3);
    ASSERT_EQ(engine.Transforms().size(), 1);
    const StruJoinTransform &t = engine.Transforms()[0];
    EXPECT_EQ(t.G, CZqPoint(200 + kO, 100 + kO, 0));
    EXPECT_EQ(t.I, CZqPoint(250 + kO, 100 + kO, 0));
    EXPECT_EQ(t.A, CZqPoint(100 + kO, 0 + kO, 0));
    EXPECT_EQ(t.B, CZqPoint(100 + kO, 50 + kO, 0));
    // The second seam points along x and the first along y, hence a quarter turn.
    EXPECT_NEAR(t.angle, 1.5707963, 1e-7);
    // Worked through: (200, 100) is the seam's start and lands on (100, 0). (200, 200) lies (0,
    // 100) from it, which the turn makes (-100, 0), giving (0, 0).
    EXPECT_EQ(fx.PointsOf(fx.mainB), (QList<QPointF>{{100, 0}, {0, 0}}));
    EXPECT_EQ(fx.PointsOf(fx.seamB), (QList<QPointF>{{100, 0}, {100, 50}}));
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_TRUE(fx.layer.GetLInfoApt().isEmpty());

    // A picture of the joined pieces with the vertex crosses, for the eye.
    fx.view->OnDraw();
    QTest::qWait(100);
    QImage picture(fx.view->size(), QImage::Format_RGB32);
    fx.view->render(&picture);
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/fitting-adjust-joined.png"));

    // Delete and Esc do nothing while joined.
    QTest::keyPress(fx.view.get(), Qt::Key_Delete);
    QTest::keyPress(fx.view.get(), Qt::Key_Escape);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 4);
    EXPECT_EQ(engine.GetState(), CZqJiaFengTool::Joined);

    // Four curves meet at this point. The press takes hold of the junction as a whole, so the drag
    // below moves the ends of both main curves and both seams together.
    fx.At(ToolMessage::LButtonDown, 100, 0);
    EXPECT_EQ(engine.JunctionIndex(), 0);
    EXPECT_EQ(engine.JunctionSide(), 2);
    // Two moves, to -2 and then to -4, must end at -4. Adding up each move's distance from the
    // press would give -6.
    fx.At(ToolMessage::MouseMove, 100, -2, Qt::LeftButton);
    fx.At(ToolMessage::MouseMove, 100, -4, Qt::LeftButton);
    fx.At(ToolMessage::LButtonUp, 100, -4);
    fx.RightAt(300, 300);

    EXPECT_EQ(engine.GetState(), CZqJiaFengTool::Idle);
    EXPECT_EQ(fx.PointsOf(fx.mainA), (QList<QPointF>{{0, 0}, {100, -4}}));
    EXPECT_EQ(fx.PointsOf(fx.seamA), (QList<QPointF>{{100, -4}, {100, 50}}));
    // The joint was dragged by (0, -4) in the joined position. Turned back by a quarter this is
    // (-4, 0), so the second piece's corner goes from (200, 100) to (196, 100).
    EXPECT_EQ(fx.PointsOf(fx.mainB), (QList<QPointF>{{196, 100}, {200, 200}}));
    EXPECT_EQ(fx.PointsOf(fx.seamB), (QList<QPointF>{{196, 100}, {250, 100}}));
    EXPECT_EQ(fx.Curve(fx.seamA)->GetColor(), COLORREF(0x123456));
    EXPECT_EQ(fx.Curve(fx.seamB)->GetPenStyle(), 1);
    EXPECT_EQ(fx.Curve(fx.mainA)->GetPenStyle(), 0);
    EXPECT_EQ(fx.layer.GetReDoState(), 0);
    // Joining, dragging and moving back count as a single step, so one undo below brings back the
    // exact bytes from before the join.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    const QByteArray after = fx.Bytes();
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kUndo));
    EXPECT_EQ(fx.Bytes(), before);
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kRedo));
    EXPECT_EQ(fx.Bytes(), after);
}

TEST(FittingAdjust, EveryEndButTheFinishLeavesTheDrawingAsItWas)
{
    // In the first case the seam starts 10 units away from its main curve, so the join is refused
    // and the engine falls back to Idle. In the second the join succeeds and the view is destroyed
    // on top of it.
    const struct
    {
        const char *name;
        QList<QPointF> secondSeam;
        bool switchTool;
    } cases[] = {
        {"a seam that does not meet its main curve", {{210, 100}, {250, 100}}, false},
        {"another tool chosen while joined", {{200, 100}, {250, 100}}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        JoinFixture fx(c.secondSeam);
        const QStringList before = fx.Look();
        const int step = fx.layer.GetCurFileIndex();
        fx.Join();
        if (c.switchTool) {
            ASSERT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Joined);
            // Destroys the view and its engine while the pieces are joined. The checks after this
            // use only the layer and the host, which outlive the view.
            fx.view.reset();
        } else {
            EXPECT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Idle);
        }
        EXPECT_EQ(fx.Look(), before);
        // The undo block must be lifted on this way out too, or the next tool would find undo
        // still locked.
        EXPECT_EQ(fx.layer.GetReDoState(), 0);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}

TEST(FittingAdjust, EscapeCancelsSeamPickingAndVertexEditsKeepTheEnds)
{
    JoinFixture fx;
    // Puts the two main curves straight into the selection, without boxes, to reach seam picking
    // quickly.
    fx.layer.GetDragInfoApt() << GetInfoBy3Val(fx.mainA, 1, -1) << GetInfoBy3Val(fx.mainB, 1, -1);
    fx.RightAt(300, 300);
    ASSERT_EQ(fx.Engine().GetState(), CZqJiaFengTool::PickingSeams);
    QTest::keyPress(fx.view.get(), Qt::Key_Escape);
    EXPECT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Idle);
    // The selection has to be empty here, because Join below counts exactly two boxed curves.
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());

    fx.Join();
    ASSERT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Joined);
    // Ctrl and a click adds a vertex to the curve under it: the second piece's main curve,
    // which now lies on the first's (the last hit wins).
    QTest::keyPress(fx.view.get(), Qt::Key_Control);
    fx.ClickAt(50, 0);
    // The joined main curve runs from (100, 0) to (0, 0), so the new vertex goes in between the
    // two in that direction and not at the end of the list.
    EXPECT_EQ(fx.PointsOf(fx.mainB), (QList<QPointF>{{100, 0}, {50, 0}, {0, 0}}));
    fx.ClickAt(75, 0);
    EXPECT_EQ(fx.PointsOf(fx.mainB).size(), 3) << "Ctrl lasts for one press";
    QTest::keyPress(fx.view.get(), Qt::Key_Control);
    fx.ClickAt(75, 0);
    ASSERT_EQ(fx.PointsOf(fx.mainB).size(), 4);
    // Shift and a box over the whole curve removes its inner vertices only.
    QTest::keyPress(fx.view.get(), Qt::Key_Shift);
    // The box also encloses both end points. They must survive, since the joint and the curve's
    // far end hang on them.
    fx.At(ToolMessage::LButtonDown, -10, -10);
    fx.At(ToolMessage::MouseMove, 110, 10, Qt::LeftButton);
    fx.At(ToolMessage::LButtonUp, 110, 10);
    EXPECT_EQ(fx.PointsOf(fx.mainB), (QList<QPointF>{{100, 0}, {0, 0}}));
    // Shift and a right click removes the vertex under it; off every curve it waits.
    QTest::keyPress(fx.view.get(), Qt::Key_Control);
    fx.ClickAt(50, 0);
    ASSERT_EQ(fx.PointsOf(fx.mainB).size(), 3);
    QTest::keyPress(fx.view.get(), Qt::Key_Shift);
    // Without Shift this right click would finish the session. With Shift pending and no curve
    // under it, it does nothing and leaves Shift pending for the next one.
    fx.RightAt(300, 300);
    ASSERT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Joined);
    fx.RightAt(50, 0);
    EXPECT_EQ(fx.PointsOf(fx.mainB), (QList<QPointF>{{100, 0}, {0, 0}}));
    ASSERT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Joined);
    // The removal used up Shift, so this right click is a plain one again and finishes.
    fx.RightAt(300, 300);
    EXPECT_EQ(fx.Engine().GetState(), CZqJiaFengTool::Idle);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(JoinGeometry, SeamDirectionsAndTheInverseMovement)
{
    const auto curve = [](const QList<QPointF> &points) {
        CZqCurve c(1, 0, 1.0, 0);
        for (const QPointF &p : points)
            c.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
        return c;
    };
    // The direction is a point to aim at, not a vector: a click at (5, 0) is nearer to the first
    // point, so the seam starts there and aims at (50, 0). At (25, 3) both ends are equally far
    // and the last point wins, which swaps the two.
    const struct
    {
        const char *name;
        QList<QPointF> seam;
        QPointF click;
        QPointF start, direction;
    } cases[] = {
        {"two points: the far end", {{0, 0}, {50, 0}}, {5, 0}, {0, 0}, {50, 0}},
        {"midway: the last point starts", {{0, 0}, {50, 0}}, {25, 3}, {50, 0}, {0, 0}},
        {"three points: 100 along the tangent", {{0, 0}, {0, 30}, {10, 60}}, {0, 1}, {0, 0}, {0, 100}},
    };
    for (const auto &c : cases) {
        CZqPoint start, direction;
        GetSeamDirection(curve(c.seam), CZqPoint(c.click.x(), c.click.y(), 0), start, direction);
        EXPECT_EQ(QPointF(start.x, start.y), c.start) << c.name;
        EXPECT_NEAR(direction.x, c.direction.x(), 1e-6) << c.name;
        EXPECT_NEAR(direction.y, c.direction.y(), 1e-6) << c.name;
    }
    // A seam counts as touching only where an end meets an end: (50, 0) lies on the main curve but
    // halfway along it. Below, a gap of 0.5 between two ends is still accepted, and it is the
    // seam's last point that touches.
    EXPECT_FALSE(SeamTouchesMain(curve({{50, 0}, {50, 50}}), curve({{0, 0}, {100, 0}})))
        << "inner point only";
    EXPECT_TRUE(SeamTouchesMain(curve({{100, 50}, {100, 0.5}}), curve({{0, 0}, {100, 0}})));
    // Moving there and back gives the curve back.
    const StruJoinTransform t = MakeJoinTransform(curve({{200, 100}, {250, 100}}), CZqPoint(205, 100, 0),
                                                  curve({{100, 0}, {100, 50}}), CZqPoint(100, 5, 0));
    // The third point lies off both axes from the turning point, so a wrong sense of rotation in
    // either direction could not cancel out unnoticed.
    CZqCurve moved = curve({{200, 100}, {200, 200}, {230, 170}});
    ApplyJoin(t, moved);
    UndoJoin(t, moved);
    const QList<QPointF> back{{200, 100}, {200, 200}, {230, 170}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(moved.m_ptArray[i].x, back[i].x(), 1e-9);
        EXPECT_NEAR(moved.m_ptArray[i].y, back[i].y(), 1e-9);
    }
}

// The middle piece is sewn at both ends, so the third piece's movement depends on where the second
// one ended up.
TEST(FittingAdjust, ThreePiecesFormOneChainAndAllGoBackToTheirPlaces)
{
    SewingFixture fx;
    // Piece 0: level main curve ending at a downward seam; piece 1: an upright main curve with a
    // seam at each end; piece 2: a level main curve with its seam at its start.
    const int main0 = fx.AddLine({{60, 60}, {110, 60}});
    const int seam0 = fx.AddLine({{110, 60}, {110, 90}});
    const int main1 = fx.AddLine({{200, 60}, {200, 110}});
    const int seam1a = fx.AddLine({{200, 60}, {230, 60}});
    const int seam1b = fx.AddLine({{200, 110}, {230, 110}});
    const int main2 = fx.AddLine({{300, 200}, {350, 200}});
    const int seam2 = fx.AddLine({{300, 200}, {300, 230}});
    fx.Show(QStringLiteral("CZqJiaFengView"), 800, 700);
    QStringList before;
    for (const int id : {main0, seam0, main1, seam1a, seam1b, main2, seam2})
        before << QString::asprintf("%.6f %.6f %.6f %.6f", fx.Curve(id)->GetPoint(0).x,
                                    fx.Curve(id)->GetPoint(0).y, fx.Curve(id)->GetPoint(1).x,
                                    fx.Curve(id)->GetPoint(1).y);
    // Each box again covers a main curve while its seams stick out, so three curves are selected
    // and not seven.
    fx.Box(55, 55, 115, 63);
    fx.Box(195, 55, 205, 115);
    fx.Box(295, 195, 355, 203);
    ASSERT_EQ(fx.layer.GetDragInfoApt().size(), 3);
    fx.RightClick(400, 400);
    // The picks go along the chain, and each consecutive pair is sewn together: seam0 with seam1a,
    // then seam1b with seam2.
    for (const QPointF &p : {QPointF(110, 65), QPointF(205, 60), QPointF(205, 110), QPointF(300, 205)})
        fx.Click(p.x(), p.y());
    ASSERT_EQ(fx.layer.GetLInfoApt().size(), 4);
    fx.RightClick(400, 400);
    auto *engine = fx.view->MemberAs<CZqJiaFengTool>(QStringLiteral("E"));
    ASSERT_EQ(engine->GetState(), CZqJiaFengTool::Joined);
    ASSERT_EQ(engine->Pieces().size(), 3);
    EXPECT_EQ(engine->Pieces()[1].first.seam.id, seam1a);
    EXPECT_EQ(engine->Pieces()[1].second.seam.id, seam1b);
    EXPECT_EQ(engine->Pieces()[2].first.seam.id, seam2);
    ASSERT_EQ(engine->Transforms().size(), 2);
    // Piece 1's first seam lies on piece 0's seam; piece 2's seam on piece 1's second seam where
    // piece 1 now lies.
    EXPECT_NEAR(fx.Curve(seam1a)->GetPoint(0).x, 110, 1e-3);
    EXPECT_NEAR(fx.Curve(seam1a)->GetPoint(0).y, 60, 1e-3);
    // The quarter turn that brings (200, 60) to (110, 60) takes seam1b's start from (200, 110) to
    // (60, 60). Piece 2 must land there, not at seam1b's old place.
    EXPECT_NEAR(fx.Curve(seam2)->GetPoint(0).x, fx.Curve(seam1b)->GetPoint(0).x, 1e-3);
    EXPECT_NEAR(fx.Curve(seam2)->GetPoint(0).y, fx.Curve(seam1b)->GetPoint(0).y, 1e-3);
    // Finishes without any edit, so all seven curves must return. Six decimals in the text absorb
    // the rounding of moving there and back.
    fx.RightClick(400, 400);
    QStringList after;
    for (const int id : {main0, seam0, main1, seam1a, seam1b, main2, seam2})
        after << QString::asprintf("%.6f %.6f %.6f %.6f", fx.Curve(id)->GetPoint(0).x,
                                   fx.Curve(id)->GetPoint(0).y, fx.Curve(id)->GetPoint(1).x,
                                   fx.Curve(id)->GetPoint(1).y);
    EXPECT_EQ(after, before);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}
