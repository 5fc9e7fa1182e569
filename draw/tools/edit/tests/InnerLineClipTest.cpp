// The inner line helper over the square (0,0)-(100,100) of four lines, the outline of a piece
// of mark 7: curves clipped to it, the inside parts added as the piece's inner lines.
#include "CZqInnerLineClipTool.h"
#include "ReshapeFixture.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

namespace {

// Pen style 2 and the given colour are the marks by which the tests tell whether a clipped piece
// kept its curve's attributes.
CZqCurve ClipLine(std::initializer_list<QPointF> points, COLORREF colour = 0x00FF00)
{
    CZqCurve curve(1, 2, 1.5, colour);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

// Makes one two-point line per side. The modulo closes the outline: with four corners the last
// side runs from corner 3 back to corner 0, so the first corner must not be repeated in the list.
QList<CZqCurve> OutlineOf(std::initializer_list<QPointF> corners)
{
    const QList<QPointF> list(corners);
    QList<CZqCurve> sides;
    for (int i = 0; i < list.size(); ++i)
        sides << ClipLine({list.at(i), list.at((i + 1) % list.size())});
    return sides;
}

struct InnerLineFixture : ReshapeFixture
{
    // The helper under test is the fixture's own, attached to the view. Only mark 7 gets a group,
    // so any other mark stands for a piece that isn't registered.
    InnerLineFixture() : ReshapeFixture(QStringLiteral("CZqCPTiquView"))
    {
        tool.Attach(view.get());
        CQoGroup group;
        group.SetSameCpMark(7);
        layer.AddGroup(group);
    }
    QList<CZqCurve> Clip(CZqCurve curve, const QList<CZqCurve> &outline)
    {
        QList<CZqCurve> out;
        tool.ClipCurveToOutline(out, outline, curve, 1);
        return out;
    }

    CZqInnerLineClipTool tool;
    const QList<CZqCurve> square = OutlineOf({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
};

} // namespace

TEST(InnerLineClip, CurvesKeepTheirPartsInsideTheOutline)
{
    InnerLineFixture fx;
    // "across" loses x from -20 to 0 and from 100 to 120. In the fourth case the crossing at x =
    // 100 is only 0.5 from the end at 100.5, so the curve stays whole and keeps that end outside
    // the square. The polyline enters at (50,0), leaves at (100,50) and keeps its vertex (50,50)
    // between the two cuts.
    const struct
    {
        const char *name;
        std::initializer_list<QPointF> curve;
        QList<QList<QPointF>> pieces;
    } cases[] = {
        {"across", {{-20, 50}, {120, 50}}, {{{0, 50}, {100, 50}}}},
        {"inside", {{10, 10}, {30, 30}}, {{{10, 10}, {30, 30}}}},
        {"outside", {{150, 10}, {170, 30}}, {}},
        {"a crossing within 1 of an end does not split", {{100.5, 50}, {50, 50}}, {{{100.5, 50}, {50, 50}}}},
        {"polyline in and out", {{50, -20}, {50, 50}, {150, 50}}, {{{50, 0}, {50, 50}, {100, 50}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<CZqCurve> out = fx.Clip(ClipLine(c.curve), fx.square);
        ASSERT_EQ(out.size(), c.pieces.size());
        for (int i = 0; i < out.size(); ++i) {
            ASSERT_EQ(out[i].GetPtSize(), c.pieces[i].size()) << i;
            for (int k = 0; k < out[i].GetPtSize(); ++k) {
                EXPECT_NEAR(out[i].GetPoint(k).x, c.pieces[i][k].x(), 1e-6) << i << "," << k;
                EXPECT_NEAR(out[i].GetPoint(k).y, c.pieces[i][k].y(), 1e-6) << i << "," << k;
            }
            EXPECT_EQ(out[i].GetColor(), COLORREF(0x00FF00));
            EXPECT_EQ(out[i].GetPenStyle(), 2);
        }
    }
}

TEST(InnerLineClip, AProlongedSideOfAConcaveOutlineDoesNotSplitTheCurve)
{
    InnerLineFixture fx;
    // The side from (50,50) to (50,100), prolonged, would meet the curve at (50,25), but the side
    // itself ends at y = 50. One piece of two points shows that only crossings on the sides
    // themselves count.
    const QList<CZqCurve> ell = OutlineOf({{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}});
    const QList<CZqCurve> out = fx.Clip(ClipLine({{20, 25}, {80, 25}}), ell);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].GetPtSize(), 2);
    EXPECT_NEAR(out[0].GetPoint(1).x, 80, 1e-6);
}

TEST(InnerLineClip, AClosedCurveKeepsBothEndRecords)
{
    // The loop lies wholly inside the square, so the two records are its ends and not crossings.
    // Both sit at (20,20); dropping records by equal position would leave just one. The last
    // record's segment is 3, the index of the last of the four points.
    const CZqCurve loop = ClipLine({{20, 20}, {80, 20}, {80, 80}, {20, 20}});
    const QList<CZqInnerLineClipTool::CrossRecord> records =
        CZqInnerLineClipTool::CollectCrossings(OutlineOf({{0, 0}, {100, 0}, {100, 100}, {0, 100}}), loop);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[1].segment, 3);
}

TEST(InnerLineClip, AddedPiecesBecomeInnerLinesOfThePieceOfTheirMark)
{
    InnerLineFixture fx;
    QList<CZqCurve> pieces = fx.Clip(ClipLine({{-20, 50}, {120, 50}}), fx.square);
    ASSERT_EQ(pieces.size(), 1);
    RefList added;
    // For a registered mark the new line takes the inner line colour and line mode but keeps its
    // pen style, and its id goes into the group's inner line list.
    fx.tool.AddInnerLines(added, pieces, 7);
    ASSERT_EQ(added.size(), 1);
    const CZqCurve *line = fx.CurveById(added[0].id);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetColor(), COLORREF(0x5A6478));
    EXPECT_EQ(line->GetLineMode(), 0x10000);
    EXPECT_EQ(line->GetSameCpMark(), 7);
    EXPECT_EQ(line->GetPenStyle(), 2);
    const ZqList<StruInfoNColor> &inner = fx.layer.GetCpGrpByMarkVal(7)->GetSameCpInfo().GetInLine();
    ASSERT_EQ(inner.size(), 1);
    EXPECT_EQ(inner[0].info.id, added[0].id);

    // No group has mark 9: the curve still enters the layer with that mark and its own colour, but
    // it is reported neither in the output list nor in the group of mark 7.
    RefList unregistered;
    fx.tool.AddInnerLines(unregistered, pieces, 9);
    EXPECT_TRUE(unregistered.isEmpty());
    const CZqCurve &loose = *fx.layer.GetCurveApt().GetPtr(fx.layer.GetCurveApt().GetSize() - 1);
    EXPECT_EQ(loose.GetSameCpMark(), 9);
    EXPECT_EQ(loose.GetColor(), COLORREF(0x00FF00)) << "attributes kept";
    EXPECT_EQ(inner.size(), 1);
}
