// The stitch-line type tool through its view with the real engine: box-selected seam curves,
// a right click beside them, the sewing line type dialog's answer (the host's) and the stitch
// lines the layer gets; the chain order, the refusals and the zoom.
#include "CZqSewLineTypeTool.h"
#include "SewingGeometry.h"
#include "UnitScaleFixture.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

#include <gtest/gtest.h>

namespace {

// Sets up seam curves, a scripted dialog answer and a distance in the input bar, then right-clicks
// beside the seams and compares the curves added to the layer. Each seam in a chain yields a pair
// of lines: the first choice shapes the one on the clicked side, the third the one opposite, and
// the middle choice stays zero here. The answer, the distance and the selection must all be in
// place before the click, which runs the whole operation. New curves are appended, so the tests
// find them by index after the seams.
SewLineChoices Lines(SewLineChoice first, SewLineChoice third)
{
    return {first, SewLineChoice{0, 0, 0}, third};
}

// Type 0 gives a plain line, so its two sizes stay zero. The tests below use type 1 for dashes and
// type 2 for a zigzag.
const SewLineChoice kSolid{0, 0, 0};

struct StitchFixture : UnitScaleFixture
{
    StitchFixture() : UnitScaleFixture(QStringLiteral("CZqSewLineTypeView")) {}
    int Line(const QList<QPointF> &points)
    {
        CZqCurve curve(1, 0, 1.0, 255);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        const int id = layer.AddCurve(curve);
        layer.DaoSaveTempFile();
        return id;
    }
    // The dialog answers with these lines (or cancels); counts its runs.
    void Answer(const SewLineChoices &lines, int result = kSewLineTypeOk)
    {
        // The lines and the result are captured by value, since callers pass temporaries that are
        // gone by the time the click asks for them. The run counter tells a cancelled dialog (1)
        // from a refusal before it opens (0).
        barHost.sewLineTypes = [this, lines, result](SewLineChoices &out) {
            ++dialogs;
            out = lines;
            return result;
        };
    }
    void Select(const QList<int> &ids)
    {
        // Entries go straight into the box selection in the order given, which lets a test choose
        // an order that differs from the chain's.
        for (int id : ids)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    // The curves added after the first n.
    QList<QList<QPointF>> Added(int n)
    {
        // n is the number of seams drawn beforehand, so the result holds stitch lines only.
        QList<QList<QPointF>> added;
        for (int i = n; i < CurveCount(); ++i)
            added << ::PointsOf(Curve(i));
        return added;
    }
    CZqCurve &Curve(int i) { return layer.GetCurveApt()[i]; }

    int dialogs = 0;
};

} // namespace

TEST(SewLineTypeTool, BothSidesAtTheTypedOrClickedDistance)
{
    // A typed 1 means 10 units, whatever the distance of the click, which then only picks the
    // side. The slanted seam has direction (0.6, 0.8), so its offset is 10 x (0.8, -0.6) = (8,
    // -6), towards the click at (50, 0). With no typed distance the click's own distance, 7, is
    // used.
    const struct
    {
        QList<QPointF> seam;
        QString distance;
        QPointF click;
        QList<QList<QPointF>> expected;
    } cases[] = {
        {{{0, 0}, {100, 0}}, "1", {50, 30}, {{{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}}},
        {{{0, 0}, {0, 100}}, "1", {30, 50}, {{{10, 0}, {10, 100}}, {{-10, 0}, {-10, 100}}}},
        {{{0, 0}, {30, 40}}, "1", {50, 0}, {{{8, -6}, {38, 34}}, {{-8, 6}, {22, 46}}}},
        {{{0, 0}, {100, 0}}, "", {50, 7}, {{{0, 7}, {100, 7}}, {{0, -7}, {100, -7}}}},
    };
    for (const auto &c : cases) {
        StitchFixture fx;
        const int seam = fx.Line(c.seam);
        fx.Answer(Lines(kSolid, kSolid));
        fx.Type(QString(), c.distance);
        fx.Select({seam});
        fx.RightClick(c.click.x(), c.click.y());
        EXPECT_EQ(fx.dialogs, 1);
        const QList<QList<QPointF>> added = fx.Added(1);
        ASSERT_EQ(added.size(), 2) << c.distance.toStdString();
        for (int i = 0; i < 2; ++i)
            ExpectNear(added[i], c.expected[i], "stitch line");
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    }
}

TEST(SewLineTypeTool, DashedAndZigzagLinesFollowTheZoomOnce)
{
    StitchFixture fx;
    const int seam = fx.Line({{0, 0}, {100, 0}});
    fx.Answer(Lines(kSolid, SewLineChoice{2, 20, 4}));
    fx.Type(QString(), QStringLiteral("1"));
    fx.Select({seam});
    fx.RightClick(50, 30);
    QList<QList<QPointF>> added = fx.Added(1);
    ASSERT_EQ(added.size(), 2);
    // Corners come every 20 units and swing 4 to either side of the line at -10, giving -14 and -6
    // in turn, while both end points stay on the line.
    ExpectNear(added[1], {{0, -10}, {20, -14}, {40, -6}, {60, -14}, {80, -6}, {100, -10}}, "zigzag");
    EXPECT_EQ(fx.Curve(2).GetCurStyle(), 1);

    // One pixel is half a layer unit: the sizes are halved once, the amplitude is 4, not 2.
    StitchFixture zoomed;
    // The zoom has to be set before the click, because the pixel sizes of the dialog are turned
    // into layer units while the lines are built.
    zoomed.document.GetViewMapping().SetViewportExt(2000, 2000);
    const int line = zoomed.Line({{0, 0}, {100, 0}});
    ASSERT_DOUBLE_EQ(zoomed.view->MemberAs<CZqSewLineTypeTool>(QStringLiteral("E"))->PixelToLayerLength(1.0),
                     0.5);
    zoomed.Answer(Lines(SewLineChoice{1, 5, 6}, SewLineChoice{2, 40, 8}));
    zoomed.Type(QString(), QStringLiteral("1"));
    zoomed.Select({line});
    zoomed.RightClick(50, 30);
    ASSERT_EQ(zoomed.CurveCount(), 3);
    const CZqCurve &dashed = zoomed.Curve(1);
    EXPECT_EQ(dashed.GetPenStyle(), ZqPaint::kStitchPenStyle);
    // At half a unit per pixel, 6 becomes 3 and 5 becomes 2.5, of which only the whole 2 is kept.
    EXPECT_DOUBLE_EQ(dashed.m_dash.length, 2.0);
    EXPECT_DOUBLE_EQ(dashed.m_dash.solidLength, 3.0);
    EXPECT_EQ(dashed.DashRuns(), (QList<double>{2.0, 3.0}));
    const CZqCurve &zigzag = zoomed.Curve(2);
    ASSERT_GE(zigzag.GetPtSize(), 3);
    // The typed distance is not scaled by the zoom: the line still lies at -10, and the amplitude
    // of 8 pixels adds 4 units.
    EXPECT_NEAR(zigzag.m_ptArray[1].y, -14.0, 1e-9);
}

TEST(SewLineTypeTool, RefusedSelectionsAndACancelAddNothing)
{
    {
        StitchFixture fx;
        const int seam = fx.Line({{0, 0}, {100, 0}});
        fx.Answer(Lines(kSolid, kSolid), kSewLineTypeCancel);
        fx.Type(QString(), QStringLiteral("1"));
        const QByteArray before = fx.DrawingBytes();
        fx.Select({seam});
        fx.RightClick(50, 30);
        // The dialog did open, so the unchanged drawing below is the result of the cancel and not
        // of an earlier refusal.
        EXPECT_EQ(fx.dialogs, 1);
        EXPECT_EQ(fx.CurveCount(), 1);
        EXPECT_EQ(fx.DrawingBytes(), before);
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
    }
    // Each row carries a single reason for refusal: the left pick comes with an empty field 3, and
    // the filled field 3 comes without a left pick.
    const struct
    {
        const char *what;
        bool leftPick;
        QString field3;
    } refused[] = {{"a left pick", true, QString()}, {"two picks with field 3", false, QStringLiteral("1")}};
    for (const auto &c : refused) {
        StitchFixture fx;
        const int a = fx.Line({{0, 0}, {50, 0}});
        const int b = fx.Line({{50, 0}, {100, 0}});
        fx.Answer(Lines(kSolid, kSolid));
        // Reads the controls into the members first, so that writing them back after the two
        // changes does not overwrite the other fields with old values.
        fx.barHost.bar->UpdateData(true);
        fx.barHost.bar->m_strField2 = QStringLiteral("1");
        fx.barHost.bar->m_strField3 = c.field3;
        fx.barHost.bar->UpdateData(false);
        fx.Select({a, b});
        if (c.leftPick)
            fx.layer.GetLInfoApt().append(GetInfoBy3Val(a, ZQ_KIND_CURVE, 0));
        fx.RightClick(50, 30);
        // The refusal comes before the dialog, and it still clears the box selection.
        EXPECT_EQ(fx.dialogs, 0) << c.what;
        EXPECT_EQ(fx.CurveCount(), 2) << c.what;
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty()) << c.what;
    }
}

TEST(SewLineTypeTool, TheChainStartsAtAFreeEndAndGrowsThroughJoinedEnds)
{
    StitchFixture fx;
    const int a = fx.Line({{0, 0}, {50, 0}});
    const int b = fx.Line({{50, 0}, {100, 0}});
    const int c = fx.Line({{100, 0}, {150, 0}});
    fx.Answer(Lines(kSolid, kSolid));
    fx.Type(QString(), QStringLiteral("1"));
    // B is selected first although both of its ends are joined, so the chain cannot simply begin
    // with the first selected curve.
    fx.Select({b, c, a});
    fx.RightClick(75, 30);
    // C (continuing at its begin), then B and A walked backwards; C's pair comes first.
    const QList<QList<QPointF>> added = fx.Added(3);
    ASSERT_EQ(added.size(), 6);
    ExpectNear(added[0], {{100, 10}, {150, 10}}, "C's first side");
    ExpectNear(added[2], {{50, 10}, {100, 10}}, "B's first side");
    // The click lies beside B only, yet the first line of every pair is on its side. Each line
    // also keeps its seam's own direction, even where the chain walks it backwards.
    ExpectNear(added[4], {{0, 10}, {50, 10}}, "A's first side");

    // Ends 1.5 apart still count as joined and both seams get their pair. At 2.5 the chain breaks
    // and only one seam is stitched.
    const struct
    {
        double gap;
        int pairs;
    } ends[] = {{1.5, 2}, {2.5, 1}};
    for (const auto &e : ends) {
        StitchFixture gapped;
        const int first = gapped.Line({{0, 0}, {50, 0}});
        const int second = gapped.Line({{50 + e.gap, 0}, {100, 0}});
        gapped.Answer(Lines(kSolid, kSolid));
        gapped.Type(QString(), QStringLiteral("1"));
        gapped.Select({first, second});
        gapped.RightClick(75, 30);
        // The two seams are taken off the count, and each pair is two lines: 4 new curves for the
        // small gap, 2 for the large one.
        EXPECT_EQ(gapped.CurveCount() - 2, 2 * e.pairs) << e.gap;
    }
}

TEST(SewLineTypeGeometry, ZigzagOverShortAndRefusedLines)
{
    CZqCurve line(1, 0, 1.0, 0);
    line.m_ptArray = {CZqPoint(0, 0, 0), CZqPoint(40, 0, 0)};
    const CZqCurve zigzag = ZigzagFromCurve(line, 20, 4);
    // A length of 40 with corners every 20 leaves one corner between the two ends.
    ASSERT_EQ(zigzag.GetPtSize(), 3);
    EXPECT_NEAR(zigzag.m_ptArray[1].y, -4.0, 1e-9);
    // A spacing of zero or less would never advance along the line, so the result is an empty
    // curve.
    EXPECT_EQ(ZigzagFromCurve(line, 0, 4).GetPtSize(), 0);
    EXPECT_EQ(ZigzagFromCurve(line, -5, 4).GetPtSize(), 0);
    CZqCurve dot(1, 0, 1.0, 0);
    // A single point has no direction to offset from, and it too gives an empty curve.
    dot.m_ptArray = {CZqPoint(3, 3, 0)};
    EXPECT_EQ(ZigzagFromCurve(dot, 10, 4).GetPtSize(), 0);
}
