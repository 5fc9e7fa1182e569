// The cut-piece extraction view with its real engine, driven by window events: three lines
// around a triangle selected in order and a right click inside make the pending outline; it
// follows drags, F and G scale it, Esc drops it, the first left release places it with its
// notches as one undo step. The drawing lies 20 units in from the window's corner.
#include "CZqCPTiquTool.h"
#include "ReshapeFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"

#include <gtest/gtest.h>

namespace {

// Added to x and y alike. Line, AddNotch, Extract and ExpectEdge add it themselves; Place and Drag
// take plain view coordinates, so they can work well away from the drawing.
constexpr double Ex = 20.0;

struct ExtractFixture : ReshapeFixture
{
    ExtractFixture() : ReshapeFixture(QStringLiteral("CZqCPTiquView"))
    {
        tool = view->MemberAs<CZqCPTiquTool>(QStringLiteral("E"));
    }
    // Keeps the id in lines, whose order is the order of selection and so of the outline's edges.
    // The first line is also the host of the notches.
    int Line(double x1, double y1, double x2, double y2)
    {
        const int id = AddCurve({{Ex + x1, Ex + y1}, {Ex + x2, Ex + y2}});
        lines << id;
        return id;
    }
    // c0, c1 and c2 of the triangle (0,0), (100,0), (0,100), their ends overlapping.
    void Triangle()
    {
        // Each line overshoots its corners by 10 and ends near where the next begins. The
        // crossings cut it back, so this one, from -10 to 110, gives the edge from (0,0) to
        // (100,0).
        Line(-10, 0, 110, 0);
        Line(110, -10, -10, 110);
        Line(0, 110, 0, -10);
    }
    void SelectInOrder()
    {
        for (int id : lines)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    // A notch across c0 with its position value along c0 (the line starts at x = -10).
    int AddNotch(double position)
    {
        // Position 50 on a line starting at -10 is x = 40 in the drawing, and position 5 is x =
        // -5, before the triangle's corner.
        const double x = Ex - 10 + position;
        CZqCurve notch(1, 0, 1.0, 255);
        notch.m_ptArray.append(CZqPoint(x, Ex - 3, 0.0));
        notch.m_ptArray.append(CZqPoint(x, Ex + 3, 0.0));
        notch.SetDaoKouState(1);
        // A notch is tied to its host in three places that must agree: its own reference to the
        // host, the layer's notch list, and this number in the host's list of notch ids.
        notch.m_notch.number = ++layer.GetCounters().notch;
        notch.m_notch.posOnHost = position;
        notch.m_notch.host = GetInfoBy3Val(lines.first(), ZQ_KIND_CURVE, 0);
        const int id = layer.AddCurve(notch);
        layer.GetDaoKouApt().Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, ZQ_ROLE_NOTCH));
        CurveById(lines.first())->m_notch.notchIds.Add(notch.m_notch.number);
        return id;
    }
    // Call it once the curves and notches are in place. The default point (30,30) lies inside the
    // triangle, since 30 + 30 is less than 100.
    void Extract(double x = 30, double y = 30)
    {
        Settle();
        SelectInOrder();
        RightClick(Ex + x, Ex + y);
    }
    // A press and its release at one point: the pending result is placed where it lies.
    void Place(double x, double y)
    {
        Press(x, y);
        Release();
    }
    // A press far from the drawing (the drag's start), a move there, the drag by (dx, dy) and
    // the release.
    void Drag(double dx, double dy, const QString &screenshot = QString())
    {
        Press(200, 150);
        Send(ToolMessage::MouseMove, Device(200, 150), Qt::NoModifier, Qt::LeftButton);
        MoveTo(200 + dx, 150 + dy);
        // Taken before the release, while the result is still pending and drawn by the tool.
        if (!screenshot.isEmpty())
            Screenshot(screenshot);
        Release();
    }
    // The curves added after the set-up, in order.
    QList<const CZqCurve *> Added(int from)
    {
        // The start index has to count the notches too, as they are curves of the layer: three
        // lines and one notch make it 4. The pointers lead into the layer's own curves, so use
        // them before the layer changes again.
        QList<const CZqCurve *> added;
        for (int i = from; i < layer.GetCurveApt().GetSize(); ++i)
            added << &Curve(i);
        return added;
    }

    CZqCPTiquTool *tool = nullptr;
    QList<int> lines;
};

// Points are compared in order, so an edge running the wrong way fails. The shift is the drag the
// result has been through.
void ExpectEdge(const CZqCurve &edge, std::initializer_list<QPointF> points, QPointF shift = {})
{
    ASSERT_EQ(edge.GetPtSize(), static_cast<int>(points.size()));
    int i = 0;
    for (const QPointF &p : points) {
        EXPECT_NEAR(edge.GetPoint(i).x, Ex + p.x() + shift.x(), 1e-6) << i;
        EXPECT_NEAR(edge.GetPoint(i).y, Ex + p.y() + shift.y(), 1e-6) << i;
        ++i;
    }
}

} // namespace

TEST(OutlineExtractView, ThreeLinesInOrderGiveTheTriangleAndTheReleasePlacesItAsOneStep)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Triangle();
    fx.Extract();

    ASSERT_TRUE(fx.tool->IsPending());
    EXPECT_EQ(fx.view->OpMode().current, CZqCPTiquTool::kOpMode);
    // The selection is used up as soon as the outline is pending. The edges live in the tool until
    // the release, which is why the layer still has just its three lines.
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    const QList<CZqOutlineEdge> &edges = fx.tool->PendingEdges();
    ASSERT_EQ(edges.size(), 3);
    ExpectEdge(edges[0].edge, {{0, 0}, {100, 0}});
    ExpectEdge(edges[1].edge, {{100, 0}, {0, 100}});
    ExpectEdge(edges[2].edge, {{0, 100}, {0, 0}});
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step) << "no snapshot until the release";

    fx.Place(200, 150);
    const QList<const CZqCurve *> added = fx.Added(3);
    ASSERT_EQ(added.size(), 3);
    ExpectEdge(*added[1], {{100, 0}, {0, 100}});
    for (const CZqCurve *edge : added) {
        EXPECT_EQ(edge->GetLineMode(), 1);
        EXPECT_EQ(edge->GetSameCpMark(), -1);
    }
    EXPECT_FALSE(fx.tool->IsPending());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    fx.ExpectOneUndoStep();
}

TEST(OutlineExtractView, NotchesOnTheStretchAreCopiedAtTheirPlaceOnTheEdge)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Triangle();
    const int inside = fx.AddNotch(50);
    fx.AddNotch(5);
    fx.Extract();
    ASSERT_EQ(fx.tool->PendingEdges().size(), 3);
    // The edge covers positions 10 to 110 of its line, so 50 is taken along and 5 is not.
    EXPECT_EQ(fx.tool->PendingEdges()[0].notches.size(), 1) << "the notch at 5 lies off the edge";
    fx.Place(200, 150);

    const CZqCurve *edge = nullptr;
    // Notch copies are stored among the edges, so the first added curve that isn't a notch is the
    // first edge, the one that carries the copy.
    for (const CZqCurve *added : fx.Added(5))
        if (!added->GetDaoKouState())
            edge = edge ? edge : added;
    ASSERT_NE(edge, nullptr);
    ZqList<QOELEMENTINFO> copies;
    fx.layer.GetCurveDaoKou(copies, edge->m_notch.notchIds, -1);
    ASSERT_EQ(copies.size(), 1);
    const CZqCurve &copy = *fx.CurveById(copies.first().id);
    EXPECT_NE(copy.GetID(), inside);
    // Measured from the start of the new edge, which begins 10 along the old line: 50 - 10 = 40.
    // The copy has its own id, names the new edge as host and joins the two original notches in
    // the layer's list, which makes three.
    EXPECT_DOUBLE_EQ(copy.m_notch.posOnHost, 40.0);
    EXPECT_EQ(copy.m_notch.host.id, edge->GetID());
    EXPECT_NEAR(copy.GetPoint(0).x, Ex + 40, 1e-6);
    EXPECT_TRUE(ContainsRef(copies.first(), fx.layer.GetDaoKouApt()));
    EXPECT_EQ(fx.layer.GetDaoKouApt().size(), 3);
    fx.ExpectOneUndoStep();
}

TEST(OutlineExtractView, ADragMovesTheEdgesAndTheirNotchCopies)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Triangle();
    fx.AddNotch(50);
    fx.Extract();
    fx.Drag(20, 0, QStringLiteral("outline-extraction-pending"));

    // An edge is followed by its own notch copies, so the order is first edge, its notch, second
    // edge, third edge.
    const QList<const CZqCurve *> added = fx.Added(4);
    ASSERT_EQ(added.size(), 4);
    ExpectEdge(*added[0], {{0, 0}, {100, 0}}, {20, 0});
    ExpectEdge(*added[2], {{100, 0}, {0, 100}}, {20, 0});
    const CZqCurve &notch = *added[1];
    ASSERT_TRUE(notch.GetDaoKouState());
    EXPECT_NEAR(notch.GetPoint(0).x, Ex + 40 + 20, 1e-6);
    EXPECT_NEAR(notch.GetPoint(0).y, Ex - 3, 1e-6);
    fx.ExpectOneUndoStep();
}

TEST(OutlineExtractView, TheResultFollowsADragFromItsPressWhereverTheLastDragEnded)
{
    // An earlier drag (a box) ends far from where the result is then dragged: the result moves
    // by the drag alone, not by the way from the box's end to the drag's press.
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Triangle();
    fx.Settle();
    // Drags a box over an empty part of the view, just to leave the last drag's end far from the
    // press that follows.
    fx.Box(Ex + 150, Ex + 120, Ex + 250, Ex + 160);
    fx.Extract();
    ASSERT_TRUE(fx.tool->IsPending());
    fx.Drag(20, 0);

    const QList<const CZqCurve *> added = fx.Added(3);
    ASSERT_EQ(added.size(), 3);
    ExpectEdge(*added[0], {{0, 0}, {100, 0}}, {20, 0});
    fx.ExpectOneUndoStep();
}

TEST(OutlineExtractView, FThenGScaleAboutTheCentreInSinglePrecisionSteps)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Triangle();
    fx.AddNotch(50);
    fx.Extract();
    fx.Key(Qt::Key_F);
    fx.Key(Qt::Key_G);

    // The steps are 1.1 and 0.9 in single precision, together about 0.99, so F followed by G
    // doesn't undo it: the corner at 100 ends near 50 + 50 * 0.99 = 99.5.
    const double factor = 1.100000023841858 * 0.8999999761581421;
    // The centre of the edges alone. The notch reaches up to y = -3 and would shift it if it were
    // counted.
    const QPointF centre(Ex + 50, Ex + 50);
    const auto scaled = [&](double x, double y) {
        return centre + (QPointF(Ex + x, Ex + y) - centre) * factor;
    };
    const CZqCurve &edge = fx.tool->PendingEdges()[1].edge;
    EXPECT_NEAR(edge.GetPoint(0).x, scaled(100, 0).x(), 1e-9);
    EXPECT_NEAR(edge.GetPoint(0).y, scaled(100, 0).y(), 1e-9);
    EXPECT_NE(edge.GetPoint(0).x, Ex + 100) << "not restored exactly";
    fx.Place(200, 150);
    const CZqCurve &notch = *fx.Added(4)[1];
    ASSERT_TRUE(notch.GetDaoKouState());
    EXPECT_NEAR(notch.GetPoint(0).x, scaled(40, -3).x(), 1e-9) << "the notch copy is scaled with its edge";
    EXPECT_NEAR(notch.GetPoint(0).y, scaled(40, -3).y(), 1e-9);
}

TEST(OutlineExtractView, CurvesThatMeetOnlyByTheirProlongationsJoinAtTheirCrossing)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    // The first line stops at (80,0) and the second starts at (100,20); prolonged, they cross at
    // (100,0). That point is added and the old ends stay, so both edges have three points, while
    // the third line already touches its neighbours.
    fx.Line(0, 0, 80, 0);
    fx.Line(100, 20, 100, 100);
    fx.Line(100, 100, 0, 0);
    fx.Extract(90, 10);

    const QList<CZqOutlineEdge> &edges = fx.tool->PendingEdges();
    ASSERT_EQ(edges.size(), 3);
    ExpectEdge(edges[0].edge, {{0, 0}, {80, 0}, {100, 0}});
    ExpectEdge(edges[1].edge, {{100, 0}, {100, 20}, {100, 100}});
    ExpectEdge(edges[2].edge, {{100, 100}, {0, 0}});
}

TEST(OutlineExtractView, TooFewCurvesAndEscResetWithoutTheSelection)
{
    ExtractFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.Line(-10, 0, 110, 0);
    fx.Line(110, -10, -10, 110);
    fx.Settle();
    fx.SelectInOrder();
    // The circle and the text bring the selection to four entries, but only the two curves count
    // towards an outline. The attempt still clears the selection and leaves the mode.
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(900, ZQ_KIND_CIRCLE, 0));
    fx.layer.GetDragInfoApt().append(GetInfoBy3Val(901, ZQ_KIND_TEXT, 0));
    fx.RightClick(Ex + 30, Ex + 30);
    EXPECT_FALSE(fx.tool->IsPending());
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);

    // The third line joins the two already in lines, so the next extraction selects all three and
    // succeeds.
    fx.Line(0, 110, 0, -10);
    fx.Extract();
    ASSERT_TRUE(fx.tool->IsPending());
    fx.Key(Qt::Key_Escape);
    EXPECT_FALSE(fx.tool->IsPending());
    EXPECT_TRUE(fx.tool->PendingEdges().isEmpty());
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    // After Esc, a press and release that would have placed the pending result must add no curve
    // and store no step.
    fx.Click(200, 150);
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 3);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_EQ(fx.barHost.lostEdits, QStringList());
}
