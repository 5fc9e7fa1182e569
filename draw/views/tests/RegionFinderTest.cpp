// The closed-region finder: loops from curves meeting end to end, growing to the outer
// outline, guided fills, and the cut-piece services.
#include "CZqRegionFinder.h"
#include "ViewTestSupport.h"
#include "kernel/tests/PolylineSupport.h"

#include "kernel/CQoGroup.h"
#include "kernel/ZqCurveGeometry.h"

#include <QPointF>
#include <functional>
#include <gtest/gtest.h>

namespace {

using PointList = QList<QPointF>;

// Puts curves into the fixture's layer and lets the finder work on the view. Add() and AddGuide()
// return the curve's id, not its position; GetIndex() turns an id into a position.
struct FinderFixture : ViewFixture
{
    FinderFixture() { Show(); }
    int Add(const PointList &points) { return layer.AddCurve(Polyline(points)); }
    // The sides of a closed outline through the corners, one curve each.
    void AddOutline(const PointList &corners)
    {
        // The modulo joins the last corner to the first: with four corners, i = 3 draws from
        // corner 3 back to corner 0. The corners must not repeat the first one at the end.
        for (int i = 0; i < corners.size(); ++i)
            Add({corners[i], corners[(i + 1) % corners.size()]});
    }
    int AddGuide(const PointList &points)
    {
        CZqCurve guide = Polyline(points);
        // The cut state is what sets a guide apart from an outline curve, and it is set before the
        // curve goes into the layer.
        guide.SetCutState(1);
        return layer.AddCurve(guide);
    }
    // Adds up the output states instead of counting curves, so it equals the number of pieces only
    // while a piece carries 1 and the drawn curves carry 0.
    int FillPieces()
    {
        int n = 0;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            n += layer.GetCurveApt()[i].GetMustOutPutState();
        return n;
    }
    // Called after the curves are added. Tests without a guide use it too, since the run also
    // fills LastLoops().
    void Run(double spacing = 10.0)
    {
        finder.Attach(view.get());
        finder.FillGuidedRegions(1, spacing);
    }
    double LoopArea(int i)
    {
        // A named copy, because the curve pointers passed to GetArea() need chains that live until
        // the call is over. The index is not checked; callers test the number of loops first.
        QList<StruRegionChain> loops = finder.LastLoops();
        return GetArea(loops[i].CurvePointers(), 1, 0);
    }
    CZqRegionFinder finder;
};

// The id given here comes back in refs, which lets a test tell which curves a joined chain holds
// and in what order.
StruRegionChain Chain(const PointList &points, int id)
{
    return StruRegionChain::FromCurve(Polyline(points), GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
}

} // namespace

TEST(RegionFinder, FourLinesMakeOneLoopAndAFreeEndIsPruned)
{
    FinderFixture fx;
    fx.AddOutline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Starts at a corner of the square, but its other end meets nothing, so it cannot be part of a
    // loop. The count stays 4 and the area 100 x 100 = 10000.
    fx.Add({{100, 100}, {150, 160}});
    fx.Run();
    const QList<StruRegionChain> loops = fx.finder.LastLoops();
    ASSERT_EQ(loops.size(), 1);
    EXPECT_EQ(loops[0].count, 4);
    EXPECT_DOUBLE_EQ(fx.LoopArea(0), 10000.0);
}

TEST(RegionFinder, EndsWithinATenthMeet)
{
    FinderFixture fx;
    fx.Add({{0, 0}, {100, 0}});
    // The tolerance works on each axis: this start is off by 0.05 in x and 0.09 in y, both below
    // 0.1, though the straight distance is about 0.103.
    fx.Add({{100.05, 0.09}, {100, 100}});
    fx.Add({{100, 100}, {0, 100}});
    fx.Add({{0, 100}, {0.08, -0.05}});
    fx.Run();
    ASSERT_EQ(fx.finder.LastLoops().size(), 1);
    EXPECT_EQ(fx.finder.LastLoops()[0].count, 4);
}

// A chain outside the square replaces the side it bridges: three sides and two new curves make 5,
// and the triangle of base 100 and height 50 adds 2500 to 10000. With the apex inside, the square
// remains as it was.
TEST(RegionFinder, LoopsGrowAlongOutsideChainsOnly)
{
    struct RegionFinderCase
    {
        const char *name;
        QPointF apex;
        int curves;
        double area;
    };
    // A two-curve chain from (100, 0) over the apex to (100, 100) beside a 100 x 100 square.
    const RegionFinderCase cases[] = {{"outside", {150, 50}, 5, 12500.0}, {"inside", {50, 50}, 4, 10000.0}};
    for (const RegionFinderCase &c : cases) {
        SCOPED_TRACE(c.name);
        FinderFixture fx;
        fx.AddOutline({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        fx.Add({{100, 0}, c.apex});
        fx.Add({c.apex, {100, 100}});
        fx.Run();
        const QList<StruRegionChain> loops = fx.finder.LastLoops();
        // Further loops are allowed; the grown outline has to be the first.
        ASSERT_GE(loops.size(), 1);
        EXPECT_EQ(loops[0].count, c.curves);
        EXPECT_DOUBLE_EQ(fx.LoopArea(0), c.area);
    }
}

// A guide inside a loop fills it with parallel pieces and is then removed from the layer; one
// outside every loop stays and fills nothing. For the triangle the pieces lie at y = 0, 10, up to
// 90, ten in all, and spacing 0 gives the same ten as spacing 10.
TEST(RegionFinder, GuidedFills)
{
    struct RegionFinderCase
    {
        const char *name;
        bool closedCurve;
        PointList guide;
        double spacing;
        int pieces;
        bool guideStays;
    };
    // Triangle (0,0) (100,0) (0,100); L-shaped area for the guide inside its box but outside it.
    const RegionFinderCase cases[] = {
        // python3: y = 20 + 10k for k = -2..7 stays within the triangle's height.
        {"triangle at 10", false, {{10, 20}, {30, 20}}, 10.0, 10, false},
        {"triangle at 0 fills at 10", false, {{10, 20}, {30, 20}}, 0.0, 10, false},
        {"guide outside every loop", false, {{300, 20}, {320, 20}}, 10.0, 0, true},
        {"single closed curve", true, {{10, 20}, {30, 20}}, 10.0, 10, false},
    };
    for (const RegionFinderCase &c : cases) {
        SCOPED_TRACE(c.name);
        FinderFixture fx;
        // The same triangle as one curve whose last point repeats the first, so the loop needs no
        // joining of ends.
        if (c.closedCurve)
            fx.Add({{0, 0}, {100, 0}, {0, 100}, {0, 0}});
        else
            fx.AddOutline({{0, 0}, {100, 0}, {0, 100}});
        const int guide = fx.AddGuide(c.guide);
        fx.Run(c.spacing);
        EXPECT_EQ(fx.FillPieces(), c.pieces);
        // GetIndex() gives a negative position for an id that is no longer in the layer.
        EXPECT_EQ(fx.layer.GetIndex(guide, ZQ_KIND_CURVE) >= 0, c.guideStays);
    }
}

TEST(RegionFinder, GuideInTheBoxButOutsideTheAreaStays)
{
    FinderFixture fx;
    // The corner above x = 50 and y = 50 is cut out. The guide at y = 80 from x = 70 to 90 lies in
    // that notch, within the 100 x 100 box but not in the area.
    fx.AddOutline({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});
    const int guide = fx.AddGuide({{70, 80}, {90, 80}});
    fx.Run();
    EXPECT_EQ(fx.FillPieces(), 0);
    EXPECT_GE(fx.layer.GetIndex(guide, ZQ_KIND_CURVE), 0);
}

TEST(RegionFinder, ChainBackAtItsOwnNodeSplitsIntoLoopAndRest)
{
    // Begins with a tail from (-10,0) to (0,0). The three joins lead over (10,0) and (10,10) back
    // to (0,0), an inner node and not the chain's start. Curves 2, 3 and 4 then become the closed
    // loop, and curve 1 moves to rest.
    StruRegionChain chain = Chain({{-10, 0}, {0, 0}}, 1);
    StruRegionChain rest;
    StruRegionChain a = Chain({{0, 0}, {10, 0}}, 2), b = Chain({{10, 0}, {10, 10}}, 3),
                    c = Chain({{10, 10}, {0, 0}}, 4);
    // Each join needs the end left by the one before, so a failure stops the test here.
    ASSERT_EQ(chain.Join(a, rest), 1);
    ASSERT_EQ(chain.Join(b, rest), 1);
    ASSERT_EQ(chain.Join(c, rest), 1);
    EXPECT_EQ(chain.closed, 1);
    EXPECT_EQ(chain.count, 3);
    EXPECT_EQ(chain.refs[0].id, 2);
    EXPECT_EQ(rest.count, 1);
    EXPECT_EQ(rest.refs[0].id, 1);
    EXPECT_EQ(rest.closed, 0);
    EXPECT_EQ(c.done, 1);
}

// Whichever ends meet, the result is one continuous chain. For "start to start" the other curve is
// drawn from (0,0) to (0,10) and must be turned, so the chain runs from (0,10) over (0,0) to
// (10,0).
TEST(RegionFinder, JoinTurnsTheAbsorbedChain)
{
    struct RegionFinderCase
    {
        const char *name;
        PointList other;
        QPointF start, end;
        bool frontReversed;
    };
    // The chain (0,0)-(10,0) absorbs a chain meeting it at one of its four end pairings.
    const RegionFinderCase cases[] = {
        {"end to start", {{10, 0}, {10, 10}}, {0, 0}, {10, 10}, false},
        {"end to end", {{10, 10}, {10, 0}}, {0, 0}, {10, 10}, false},
        {"start to end", {{0, 10}, {0, 0}}, {0, 10}, {10, 0}, false},
        {"start to start", {{0, 0}, {0, 10}}, {0, 10}, {10, 0}, true},
    };
    for (const RegionFinderCase &c : cases) {
        SCOPED_TRACE(c.name);
        StruRegionChain chain = Chain({{0, 0}, {10, 0}}, 1), other = Chain(c.other, 2), rest;
        // Takes the other chain by reference: a successful join marks it done, as checked below.
        ASSERT_EQ(chain.Join(other, rest), 1);
        EXPECT_EQ(chain.start, CZqPoint(c.start.x(), c.start.y(), 0));
        EXPECT_EQ(chain.end, CZqPoint(c.end.x(), c.end.y(), 0));
        // Every curve runs from the chain's start towards its end.
        for (int i = 0; i + 1 < chain.count; ++i)
            EXPECT_EQ(chain.curves[i].GetPoint(chain.curves[i].GetPtSize() - 1),
                      chain.curves[i + 1].GetPoint(0));
        EXPECT_EQ(other.done, 1);
    }
    // No end is shared here, so Join() returns 0 and leaves both the count and the done mark as
    // they were.
    StruRegionChain chain = Chain({{0, 0}, {10, 0}}, 1), apart = Chain({{50, 50}, {60, 60}}, 2), rest;
    EXPECT_EQ(chain.Join(apart, rest), 0);
    EXPECT_EQ(chain.count, 1);
    EXPECT_EQ(apart.done, 0);
}

TEST(RegionFinder, ReleasedInnerLinesGetTheirColourBack)
{
    FinderFixture fx;
    // A piece whose net outline is the closed square (0,0)-(100,100), two inner lines inside,
    // one outside and one without inner-line bits.
    const int outline = fx.Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    // The curves carry a colour different from the ones stored in the piece, so a restored colour
    // can be told from an untouched one.
    auto innerLine = [&fx](const PointList &points, int mode) {
        CZqCurve curve = Polyline(points);
        curve.SetSameCpMark(3);
        curve.SetLineMode(mode, 1);
        curve.SetColor(5923960);
        return fx.layer.AddCurve(curve);
    };
    const int inside = innerLine({{20, 20}, {80, 20}}, 0x10000);
    const int closedInside = innerLine({{20, 60}, {80, 60}}, 0x20000);
    const int outside = innerLine({{200, 20}, {280, 20}}, 0x10000);
    // Lies inside the outline but its mode 4 holds neither 0x10000 nor 0x20000, so the release
    // must pass it by.
    const int plain = innerLine({{20, 40}, {80, 40}}, 4);
    CQoGroup group;
    group.SetSameCpMark(3);
    group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(outline, ZQ_KIND_CURVE, 0));
    // An inner line is stored with its earlier colour, the one the release has to give back. A
    // closed inner line is stored as a reference alone, so no colour is checked for it.
    group.GetSameCpInfo().AddInLine({GetInfoBy3Val(inside, ZQ_KIND_CURVE, 0), 0x123456});
    group.GetSameCpInfo().AddInLine({GetInfoBy3Val(outside, ZQ_KIND_CURVE, 0), 0x654321});
    group.GetSameCpInfo().AddInClose(GetInfoBy3Val(closedInside, ZQ_KIND_CURVE, 0));
    fx.layer.AddGroup(group);
    // Works on the group held by the layer, found by its mark, and not on the local one used to
    // fill it.
    CQoGroup *piece = fx.layer.GetCpGrpByMarkVal(3);
    ASSERT_NE(piece, nullptr);
    fx.finder.Attach(fx.view.get());
    RefList refs;
    for (int id : {inside, closedInside, outside, plain})
        refs.Add(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    fx.finder.DetachInnerLinesInside(piece, refs);

    // Looks the curve up by id at every call instead of keeping a position in the array.
    const auto curve = [&fx](int id) -> CZqCurve & {
        return fx.layer.GetCurveApt()[fx.layer.GetIndex(id, ZQ_KIND_CURVE)];
    };
    // Mark -1 means that the curve belongs to no piece. Only the released lines get it; the
    // outside line and the plain one keep 3.
    EXPECT_EQ(curve(inside).GetSameCpMark(), -1);
    EXPECT_EQ(curve(inside).GetColor(), 0x123456u);
    EXPECT_EQ(curve(closedInside).GetSameCpMark(), -1);
    EXPECT_EQ(curve(outside).GetSameCpMark(), 3);
    EXPECT_EQ(curve(plain).GetSameCpMark(), 3);
    EXPECT_EQ(curve(plain).GetColor(), 5923960u);
    ASSERT_EQ(piece->GetSameCpInfo().GetInLine().size(), 1);
    EXPECT_EQ(piece->GetSameCpInfo().GetInLine()[0].info.id, outside);
    EXPECT_TRUE(piece->GetSameCpInfo().GetInClose().isEmpty());
}

TEST(RegionFinder, LinesInsideAPieceBecomeItsInnerLinesWithTheirColour)
{
    FinderFixture fx;
    const int outline = fx.Add({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    const auto line = [&fx](const PointList &points) {
        CZqCurve curve = Polyline(points);
        // A mode bit that has to survive: the line ends with 0x40000 and 0x10000 together.
        curve.SetLineMode(0x40000, 1);
        curve.SetColor(0xFF);
        return fx.layer.AddCurve(curve);
    };
    const int inside = line({{20, 20}, {80, 20}});
    const int outside = line({{200, 20}, {280, 20}});
    CQoGroup group;
    group.SetSameCpMark(4);
    group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(outline, ZQ_KIND_CURVE, 0));
    fx.layer.AddGroup(group);
    CQoGroup *piece = fx.layer.GetCpGrpByMarkVal(4);
    ASSERT_NE(piece, nullptr);
    fx.finder.Attach(fx.view.get());
    RefList refs;
    // Both lines are offered, and position alone decides: the one at x = 20 to 80 joins the piece,
    // the one starting at x = 200 keeps mark -1.
    refs.Add(GetInfoBy3Val(inside, ZQ_KIND_CURVE, -1));
    refs.Add(GetInfoBy3Val(outside, ZQ_KIND_CURVE, -1));
    fx.finder.AddInnerLinesToPiece(piece, refs);

    const CZqCurve &added = fx.layer.GetCurveApt()[fx.layer.GetIndex(inside, ZQ_KIND_CURVE)];
    EXPECT_EQ(added.GetSameCpMark(), 4);
    EXPECT_EQ(added.GetLineMode(), 0x40000 | 0x10000);
    EXPECT_EQ(fx.layer.GetCurveApt()[fx.layer.GetIndex(outside, ZQ_KIND_CURVE)].GetSameCpMark(), -1);
    ASSERT_EQ(piece->GetSameCpInfo().GetInLine().size(), 1);
    EXPECT_EQ(piece->GetSameCpInfo().GetInLine()[0].info.id, inside);
    // The line's own colour is kept in the piece, which is where a later release takes it from.
    EXPECT_EQ(piece->GetSameCpInfo().GetInLine()[0].color, COLORREF(0xFF));
}

// A curve whose ends meet goes to the closed inner lines with mode 0x20000, any other to the inner
// lines with 0x10000. The two-point line shows the limit: its ends are equal, yet it counts as
// open. The former mode 4 is gone in every case.
TEST(RegionFinder, AnAssignedCurveBecomesAnInnerLineOrAnInnerClosedLine)
{
    const struct
    {
        const char *name;
        PointList points;
        int mode;
        int lines, closedLines;
    } cases[] = {
        {"open", {{20, 20}, {80, 20}}, 0x10000, 1, 0},
        {"ends meeting", {{20, 20}, {80, 20}, {80, 80}, {20, 20}}, 0x20000, 0, 1},
        {"a line whose ends meet is no loop", {{20, 20}, {20, 20}}, 0x10000, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FinderFixture fx;
        CZqCurve curve = Polyline(c.points);
        curve.SetLineMode(4, 1);
        curve.SetColor(0xABCDEF);
        const int id = fx.layer.AddCurve(curve);
        CQoGroup group;
        group.SetSameCpMark(6);
        fx.layer.AddGroup(group);
        CQoGroup *piece = fx.layer.GetCpGrpByMarkVal(6);
        ASSERT_NE(piece, nullptr);
        fx.finder.Attach(fx.view.get());
        // A reference into the layer's array, so the checks below see what AssignInnerLine()
        // changes. No curve may be added while it is held, as the array could move.
        CZqCurve &line = fx.layer.GetCurveApt()[fx.layer.GetIndex(id, ZQ_KIND_CURVE)];
        fx.finder.AssignInnerLine(piece, &line);

        EXPECT_EQ(line.GetSameCpMark(), 6);
        EXPECT_EQ(line.GetLineMode(), c.mode);
        // Stops the test on a wrong size, since the first entry is read next.
        ASSERT_EQ(piece->GetSameCpInfo().GetInLine().size(), c.lines);
        ASSERT_EQ(piece->GetSameCpInfo().GetInClose().size(), c.closedLines);
        if (c.lines)
            EXPECT_EQ(piece->GetSameCpInfo().GetInLine()[0].color, COLORREF(0xABCDEF));
        else
            EXPECT_EQ(piece->GetSameCpInfo().GetInClose()[0].id, id);
    }
}

// The lookups of a piece sort copies of its outline: sides drawn against the outline's turn
// stay as they were drawn, point for point.
TEST(RegionFinder, PieceLookupsLeaveTheOutlineCurvesAsDrawn)
{
    const struct
    {
        const char *lookup;
        // What the lookup answers: 1 when it finds the piece or the point inside it.
        std::function<int(CZqRegionFinder &, CQoGroup *, const RefList &)> run;
    } cases[] = {
        {"FindGroupAtPoint",
         [](CZqRegionFinder &f, CQoGroup *g, const RefList &) {
             return f.FindGroupAtPoint(CZqPoint(50, 50, 0)) == g ? 1 : 0;
         }},
        {"IsPointInGroup", [](CZqRegionFinder &f, CQoGroup *g,
                              const RefList &) { return f.IsPointInGroup(CZqPoint(50, 50, 0), g, 1); }},
        {"CurvesInsidePiece",
         [](CZqRegionFinder &f, CQoGroup *g, const RefList &r) {
             f.AddInnerLinesToPiece(g, r);
             return int(g->GetSameCpInfo().GetInLine().size());
         }},
        {"ClampPointToGroup",
         [](CZqRegionFinder &f, CQoGroup *g, const RefList &) {
             // The point already lies inside the square, so clamping must leave its x at 50.
             return f.ClampPointToGroup(g, CZqPoint(50, 50, 0), CZqPoint(0, 0, 0)).x == 50.0 ? 1 : 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lookup);
        FinderFixture fx;
        // The second and fourth sides run against the turn of the others, so a lookup that sorted
        // the layer's own curves would reverse them. The fourth has a middle point, which makes
        // the comparison cover more than two ends.
        const QList<int> sides = {fx.Add({{0, 0}, {100, 0}}), fx.Add({{100, 100}, {100, 0}}),
                                  fx.Add({{100, 100}, {0, 100}}), fx.Add({{0, 0}, {0, 50}, {0, 100}})};
        CQoGroup group;
        group.SetSameCpMark(4);
        for (int side : sides)
            group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(side, ZQ_KIND_CURVE, 0));
        fx.layer.AddGroup(group);
        RefList inner;
        inner.Add(GetInfoBy3Val(fx.Add({{20, 20}, {80, 20}}), ZQ_KIND_CURVE, -1));
        // Copies the coordinates afresh at each call, so the list taken before the lookup cannot
        // change with the curves.
        const auto points = [&fx, &sides] {
            QList<QList<QPointF>> all;
            for (int side : sides) {
                QList<QPointF> line;
                for (const CZqPoint &p :
                     fx.layer.GetCurveApt()[fx.layer.GetIndex(side, ZQ_KIND_CURVE)].m_ptArray)
                    line << QPointF(p.x, p.y);
                all << line;
            }
            return all;
        };
        const QList<QList<QPointF>> drawn = points();
        CQoGroup *piece = fx.layer.GetCpGrpByMarkVal(4);
        ASSERT_NE(piece, nullptr);
        // The point lists are taken before the finder is attached, so a change made by attaching
        // would show as well.
        fx.finder.Attach(fx.view.get());
        // The lookup has to succeed too; an unchanged outline would prove little if the piece had
        // not been found.
        EXPECT_EQ(c.run(fx.finder, piece, inner), 1);
        EXPECT_EQ(points(), drawn);
    }
}
