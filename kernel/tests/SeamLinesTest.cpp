// CZqLayer::DeleteFBianBWL: the seam allowances of the net edges on the adjust list go with
// their seam-width links; the others stay.
#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

namespace {

// Returns the id the layer gave the curve, which the links and lookups below use to find it again.
int AddLine(CZqLayer &layer, double y)
{
    CZqCurve curve(1, 0, 1.0, 255);
    curve.m_ptArray.append(CZqPoint(0, y, 0));
    curve.m_ptArray.append(CZqPoint(100, y, 0));
    return layer.AddCurve(curve);
}

// jb names the net edge and fb its seam allowance; swapping them would make the test look for the
// wrong curve.
StruFbJbWid Link(int edge, int allowance)
{
    StruFbJbWid link;
    link.jb = GetInfoBy3Val(edge, ZQ_KIND_CURVE, 0);
    link.fb = GetInfoBy3Val(allowance, ZQ_KIND_CURVE, 0);
    return link;
}

} // namespace

TEST(SeamLines, TheAllowancesOfAdjustedNetEdgesGoWithTheirLinks)
{
    CZqLayer layer;
    const int cutEdge = AddLine(layer, 0);
    const int cutAllowance = AddLine(layer, -10);
    const int keptEdge = AddLine(layer, 50);
    const int keptAllowance = AddLine(layer, 60);
    layer.GetStFJWApt().append(Link(cutEdge, cutAllowance));
    layer.GetStFJWApt().append(Link(keptEdge, keptAllowance));
    // Only the first edge goes on the adjust list. The second pair is the control: its allowance
    // and its link must survive.
    layer.GetAdjustJBInfoApt().append(GetInfoBy3Val(cutEdge, ZQ_KIND_CURVE, 0));

    EXPECT_EQ(layer.DeleteFBianBWL(), 1);
    EXPECT_EQ(layer.GetCurveByInfo(cutAllowance, ZQ_KIND_CURVE, 0), nullptr);
    EXPECT_NE(layer.GetCurveByInfo(cutEdge, ZQ_KIND_CURVE, 0), nullptr) << "the edge itself stays";
    EXPECT_NE(layer.GetCurveByInfo(keptAllowance, ZQ_KIND_CURVE, 0), nullptr);
    ASSERT_EQ(layer.GetStFJWApt().GetSize(), 1);
    EXPECT_EQ(layer.GetStFJWApt().first().fb.id, keptAllowance);
    // With its link gone, the listed edge no longer leads to an allowance, so a second call finds
    // no work.
    EXPECT_EQ(layer.DeleteFBianBWL(), 0) << "nothing left to delete";
}
