// The shared tool-object writes of a cut piece: its frame record and a seam curve's link.
#include "CutPartFixture.h"
#include "ViewTestSupport.h"

#include "kernel/CQoGroup.h"

#include <gtest/gtest.h>

namespace {

// The view must be shown before the tool is attached to it. As a member of the derived fixture,
// the tool is also destroyed before the view it is attached to.
struct FrameFixture : ViewFixture
{
    FrameFixture()
    {
        Show();
        tool.Attach(view.get());
    }
    // The lookup is dereferenced unchecked, so the info must name a curve the layer holds.
    CZqCurve &Curve(const QOELEMENTINFO &info) { return *layer.GetCurveByInfo(info.id, info.kind, info.sub); }

    CZqToolObject tool;
};

void ExpectCorner(const CZqPoint &corner, double x, double y, const char *what)
{
    EXPECT_DOUBLE_EQ(corner.x, x) << what;
    EXPECT_DOUBLE_EQ(corner.y, y) << what;
}

} // namespace

TEST(GroupFrame, OutlineAndSeamFramesAndTheSizeGoToBothRecords)
{
    FrameFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    fx.Curve(p.jb).m_ptArray = PieceRectangle(0, 0, 100, 50).m_ptArray;
    // The rectangle is given by corner, width and height, so its far corner is (-10 + 120, -10 +
    // 70), which is (110, 60).
    fx.Curve(p.fb).m_ptArray = PieceRectangle(-10, -10, 120, 70).m_ptArray;
    fx.tool.UpdateGroupFrame(p.group);

    const StruCaiPian &record = fx.layer.GetGroupByID(p.group.id)->GetStruCaiPian();
    ExpectCorner(record.outlineFrame[0], 0, 0, "outline min");
    ExpectCorner(record.outlineFrame[1], 100, 50, "outline max");
    ExpectCorner(record.seamFrame[0], -10, -10, "seam min");
    ExpectCorner(record.seamFrame[1], 110, 60, "seam max");
    EXPECT_DOUBLE_EQ(record.GetWidth(), 100.0);
    EXPECT_DOUBLE_EQ(record.GetHeight(), 50.0);
    // Size and area come from the outline frame: 100 by 50 gives 5000, where the seam frame would
    // give 8400.
    EXPECT_DOUBLE_EQ(record.GetArea(), 5000.0);
    // The layer's list holds a record of its own beside the group's, and one update must reach
    // both.
    const StruCaiPian &stored = fx.layer.GetStruCpApt().at(0);
    ExpectCorner(stored.outlineFrame[1], 100, 50, "layer record outline");
    ExpectCorner(stored.seamFrame[0], -10, -10, "layer record seam");
    EXPECT_EQ(stored.texts[0], record.texts[0]);
}

TEST(GroupFrame, APieceWithoutARecordInTheLayerIsLeftAsItIs)
{
    FrameFixture fx;
    const PlainPiece p = AddPlainPiece(fx.layer);
    fx.layer.GetStruCpApt().RemoveAll();
    // The outline shrinks to a height of 50, so an update that went through would show in the
    // frame. The group's record must still end at (100, 100).
    fx.Curve(p.jb).m_ptArray = PieceRectangle(0, 0, 100, 50).m_ptArray;
    fx.tool.UpdateGroupFrame(p.group);
    EXPECT_TRUE(fx.layer.GetStruCpApt().isEmpty());
    const StruCaiPian &record = fx.layer.GetGroupByID(p.group.id)->GetStruCaiPian();
    ExpectCorner(record.outlineFrame[1], 100, 100, "unchanged outline frame");
    // An unknown group must not cause a record to be added either.
    fx.tool.UpdateGroupFrame(GetInfoBy3Val(999, ZQ_KIND_GROUP, 0));
    EXPECT_TRUE(fx.layer.GetStruCpApt().isEmpty());
}

TEST(GroupFrame, SizeOfARecordWithoutFrameIsZero)
{
    StruCaiPian record;
    EXPECT_EQ(record.GetWidth(), 0.0);
    EXPECT_EQ(record.GetArea(), 0.0);
    // The corners are stored in reverse order; the size is still positive, 30 - 10 = 20 wide and
    // 40 - 10 = 30 high.
    record.outlineFrame = {CZqPoint(30, 40, 0), CZqPoint(10, 10, 0)};
    EXPECT_DOUBLE_EQ(record.GetWidth(), 20.0);
    EXPECT_DOUBLE_EQ(record.GetHeight(), 30.0);
}

// The seam curve gets its number, both references and the widths in every case, even when the net
// edge cannot be found. The number is written to the net edge only if the layer has a curve under
// exactly that info, so the same id with another kind leaves it alone.
TEST(GroupFrame, SetCurveLinksWritesTheSeamLinkAndNumbersALayerNetEdge)
{
    FrameFixture fx;
    const QOELEMENTINFO net = GetInfoBy3Val(fx.AddLine(0, 0, 100, 0), ZQ_KIND_CURVE, 0);
    const QOELEMENTINFO own = GetInfoBy3Val(fx.AddLine(0, -10, 100, -10), ZQ_KIND_CURVE, 5);
    StruFBWidth width;
    // Three different widths, so that a mix-up between them would show.
    width.width = 1.0;
    width.startWidth = 2.0;
    width.endWidth = 3.0;
    const struct
    {
        const char *name;
        QOELEMENTINFO jb;
        int netNumber;
    } cases[] = {
        {"a net edge of the layer", net, 7},
        {"a net edge of kind 4 is untouched", GetInfoBy3Val(net.id, ZQ_KIND_CIRCLE, 0), -1},
        {"a missing net edge", GetInfoBy3Val(999, ZQ_KIND_CURVE, 0), -1},
    };
    for (const auto &c : cases) {
        // The first case leaves 7 on the net edge; the reset puts back -1, which the later cases
        // expect to find untouched.
        fx.Curve(net).m_link = LinkData();
        CZqCurve &seam = fx.Curve(own);
        fx.tool.SetCurveLinks(seam, 7, c.jb, own, width);
        EXPECT_EQ(seam.m_link.linkNumber, 7) << c.name;
        EXPECT_TRUE(IsSameElement(seam.m_link.jbRef, c.jb)) << c.name;
        EXPECT_TRUE(IsSameElement(seam.m_link.ownFbRef, own)) << c.name;
        EXPECT_EQ(seam.m_link.fbWidth.width, 1.0) << c.name;
        EXPECT_EQ(seam.m_link.fbWidth.startWidth, 2.0) << c.name;
        EXPECT_EQ(seam.m_link.fbWidth.endWidth, 3.0) << c.name;
        EXPECT_EQ(fx.Curve(net).m_link.linkNumber, c.netNumber) << c.name;
    }
}
