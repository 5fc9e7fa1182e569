// The curve-cut helper: a guide and its shifted copies cut at an area's boundary, the pieces
// inside stored as fill lines, the guide deleted.
#include "CZqCurveCutTool.h"
#include "ViewTestSupport.h"
#include "kernel/tests/PolylineSupport.h"

#include "kernel/ZqCurveGeometry.h"

#include <QPointF>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using CurveCutPointList = QList<QPointF>;

QList<CZqCurve> Outline(const CurveCutPointList &corners)
{
    QList<CZqCurve> sides;
    for (int i = 0; i < corners.size(); ++i)
        sides << Polyline({corners[i], corners[(i + 1) % corners.size()]});
    return sides;
}

QList<CZqCurve> Rectangle(double w, double h)
{
    return Outline({{0, 0}, {w, 0}, {w, h}, {0, h}});
}

struct CutFixture : ViewFixture
{
    CutFixture()
    {
        Show();
        tool.Attach(view.get());
    }
    // The guide as a layer curve with the cut state; its id.
    int AddGuide(const CurveCutPointList &points, int style = CZqCurve::StylePolyline)
    {
        CZqCurve guide = Polyline(points);
        guide.SetCurveStyle(style);
        guide.SetCutState(1);
        return layer.AddCurve(guide);
    }
    void Fill(int guideId, QList<CZqCurve> boundary, double spacing)
    {
        CZqCurve &guide = layer.GetCurveApt()[layer.GetIndex(guideId, ZQ_KIND_CURVE)];
        tool.FillAreaWithCopies(guide, boundary, spacing);
    }
    QList<CurveCutPointList> Stored(int from = 0)
    {
        QList<CurveCutPointList> pieces;
        for (int i = from; i < layer.GetCurveApt().GetSize(); ++i)
            pieces << Points(layer.GetCurveApt()[i]);
        return pieces;
    }
    CZqCurveCutTool tool;
};

void ExpectSamePieces(const QList<CurveCutPointList> &got, const QList<CurveCutPointList> &expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].size(), expected[i].size()) << "piece " << i;
        for (int k = 0; k < got[i].size(); ++k) {
            EXPECT_NEAR(got[i][k].x(), expected[i][k].x(), 1e-9) << "piece " << i << " point " << k;
            EXPECT_NEAR(got[i][k].y(), expected[i][k].y(), 1e-9) << "piece " << i << " point " << k;
        }
    }
}

} // namespace

TEST(CurveCut, StraightGuideAcrossARectangleAsPythonClipsIt)
{
    CutFixture fx;
    const int guide = fx.AddGuide({{20, 25}, {80, 25}});
    fx.Fill(guide, Rectangle(100, 50), 10.0);
    // python3: for k in 1.. : y = 25 + 10k then 25 - 10k while 0 <= y <= 50; each piece the
    // copy's vertices x = 20, 80 between its crossings at x = 0 and x = 100; the guide's first.
    QList<CurveCutPointList> expected;
    for (double y : {25.0, 35.0, 15.0, 45.0, 5.0})
        expected << CurveCutPointList{{0, y}, {20, y}, {80, y}, {100, y}};
    ExpectSamePieces(fx.Stored(), expected);
    EXPECT_LT(fx.layer.GetIndex(guide, ZQ_KIND_CURVE), 0);
    for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i) {
        const CZqCurve &piece = fx.layer.GetCurveApt()[i];
        EXPECT_EQ(piece.GetLineMode(), 1024);
        EXPECT_EQ(piece.GetColor(), 5923960u);
        EXPECT_EQ(piece.GetMustOutPutState(), 1);
        EXPECT_EQ(piece.GetCutState(), 0);
    }
    // Each piece is a layer element of its own.
    QSet<int> ids;
    for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i)
        ids.insert(fx.layer.GetCurveApt()[i].GetID());
    EXPECT_EQ(ids.size(), 5);
}

TEST(CurveCut, SpacingBelowTheSmallestStepFillsAtTen)
{
    struct CurveCutCase
    {
        double spacing;
        int pieces;
    };
    // A 10 x 2 area around a guide at y = 1: at spacing 10 only the guide's own piece fits; at
    // 0.01 a hundred copies to each side, the last two on the sides y = 2 and y = 0 dropped.
    const CurveCutCase cases[] = {{0.0, 1}, {-1.0, 1}, {0.005, 1}, {0.01, 199}};
    for (const CurveCutCase &c : cases) {
        SCOPED_TRACE(c.spacing);
        CutFixture fx;
        const int guide = fx.AddGuide({{2, 1}, {8, 1}});
        fx.Fill(guide, Rectangle(10, 2), c.spacing);
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), c.pieces);
    }
}

TEST(CurveCut, PiecesFollowTheGuideBetweenItsCrossings)
{
    struct CurveCutCase
    {
        const char *name;
        CurveCutPointList guide;
        QList<CZqCurve> boundary;
        CurveCutPointList piece;
    };
    const CurveCutCase cases[] = {
        // Ends inside the area: the piece reaches on to the boundary along the end segments,
        // and keeps every vertex of the bend.
        {"bent guide ending inside",
         {{10, 10}, {50, 40}, {90, 10}},
         Rectangle(100, 50),
         {{0, 2.5}, {10, 10}, {50, 40}, {90, 10}, {100, 2.5}}},
        {"guide starting outside, ending inside",
         {{-10, 25}, {30, 25}, {60, 25}},
         Rectangle(100, 50),
         {{0, 25}, {30, 25}, {60, 25}, {100, 25}}},
        // Through the corners of the area: each common corner counts once.
        {"through two corners",
         {{10, 5}, {90, 45}},
         Rectangle(100, 50),
         {{0, 0}, {10, 5}, {90, 45}, {100, 50}}},
        // The extension of the inner edge at y = 50 of an L-shaped area does not cut.
        {"boundary extension",
         {{25, 10}, {25, 90}},
         Outline({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}}),
         {{25, 0}, {25, 10}, {25, 90}, {25, 100}}},
    };
    for (const CurveCutCase &c : cases) {
        SCOPED_TRACE(c.name);
        CutFixture fx;
        const int guide = fx.AddGuide(c.guide);
        fx.Fill(guide, c.boundary, 1000.0);
        ExpectSamePieces(fx.Stored(), {c.piece});
    }
}

TEST(CurveCut, GuideWhoseLineMissesTheAreaStays)
{
    CutFixture fx;
    const int guide = fx.AddGuide({{200, 300}, {300, 400}});
    fx.Fill(guide, Rectangle(100, 50), 10.0);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    EXPECT_GE(fx.layer.GetIndex(guide, ZQ_KIND_CURVE), 0);
}

TEST(CurveCut, InsertPointsOnTheGuide)
{
    struct CurveCutCase
    {
        const char *name;
        int points;
        int hasInsertPoints;
        int gainsPoints;
    };
    // A smooth guide gains points when it has more than two and none yet, or fewer than ten
    // and some; the guide stays (it lies outside the area) so its points can be counted.
    const CurveCutCase cases[] = {{"two points", 2, 0, 0},
                                  {"three points, none yet", 3, 0, 1},
                                  {"three points, some already", 3, 1, 1},
                                  {"twelve points, some already", 12, 1, 0}};
    for (const CurveCutCase &c : cases) {
        SCOPED_TRACE(c.name);
        CutFixture fx;
        CurveCutPointList wave;
        for (int i = 0; i < c.points; ++i)
            wave << QPointF(200 + 40 * i, 20 + 15 * (i % 2));
        const int guide = fx.AddGuide(wave, CZqCurve::StyleSmooth);
        CZqCurve &g = fx.layer.GetCurveApt()[fx.layer.GetIndex(guide, ZQ_KIND_CURVE)];
        g.SetIsInSertPt(c.hasInsertPoints);
        fx.Fill(guide, Rectangle(100, 50), 10.0);
        const CZqCurve &after = fx.layer.GetCurveApt()[fx.layer.GetIndex(guide, ZQ_KIND_CURVE)];
        EXPECT_EQ(after.GetPtSize() > c.points, c.gainsPoints != 0);
    }
}

TEST(CurveCut, LastPiecesEqualToTheBoundaryAreDropped)
{
    CutFixture fx;
    // Copies at y = 25 +- 25 fall onto the top and the bottom side.
    const int guide = fx.AddGuide({{20, 25}, {80, 25}});
    fx.Fill(guide, Rectangle(100, 50), 25.0);
    ExpectSamePieces(fx.Stored(), {{{0, 25}, {20, 25}, {80, 25}, {100, 25}}});
}

TEST(CurveCut, ShiftStepsAreBoundedByTheAreaAndTheGuide)
{
    // python3: int((hypot(100, 50) + hypot(60, 0)) / 10) + 2
    EXPECT_EQ(CZqCurveCutTool::MaxShiftSteps(Rectangle(100, 50), Polyline({{20, 25}, {80, 25}}), 10.0), 19);
    // A roof-shaped guide in a wide flat area: the extensions of its slanted ends keep crossing
    // the long sides far beyond the area's height; the run ends and keeps only pieces inside.
    CutFixture fx;
    const int guide = fx.AddGuide({{4990, 20}, {5000, 30}, {5010, 20}});
    fx.Fill(guide, Rectangle(10000, 40), 5.0);
    EXPECT_LT(fx.layer.GetIndex(guide, ZQ_KIND_CURVE), 0);
    ASSERT_GT(fx.layer.GetCurveApt().GetSize(), 0);
    for (int i = 0; i < fx.layer.GetCurveApt().GetSize(); ++i) {
        CZqCurve &piece = fx.layer.GetCurveApt()[i];
        const CZqPoint centre = piece.GetCenterPt(1);
        EXPECT_TRUE(centre.x >= 0 && centre.x <= 10000 && centre.y >= 0 && centre.y <= 40) << i;
    }
}
