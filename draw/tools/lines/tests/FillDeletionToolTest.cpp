// The fill deletion view with its real engine: a left press removes the topmost fill under it
// as one undo step.
#include "CZqFillAreaDelTool.h"

#include "FillRegionFixture.h"

#include <gtest/gtest.h>

namespace {

// Goes through the view's OnViewCommand, so undo is exercised by the same path as a command sent
// to the view, not by a direct call on the layer.
constexpr int DeletionUndoCommand = 32881;

struct DeletionFixture : FillRegionFixture
{
    // Add the fills first: the drawing is stored here before the view appears, so a step index
    // read afterwards counts the press alone and undo has a state to return to.
    void Open()
    {
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqFillAreaDelView"));
    }
};

} // namespace

TEST(FillDeletion, APressRemovesOnlyTheTopmostFillUnderItAsOneStep)
{
    DeletionFixture fx;
    fx.AddSquare(0, 0, 100, 100, 0x0000FF);
    fx.AddSquare(50, 50, 150, 150, 0x00FF00);
    fx.Open();
    const QByteArray before = fx.layer.ToQodBytes();
    const int step = fx.layer.GetCurFileIndex();

    // (75, 75) lies where the squares overlap, 50 to 100 both ways. The later square is on top, so
    // 0x00FF00 goes and 0x0000FF stays.
    fx.Click(ToolMessage::LButtonDown, 75, 75);

    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[0].fillColor, COLORREF(0x0000FF));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(fx.document.IsModified());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());

    ASSERT_TRUE(fx.view->OnViewCommand(DeletionUndoCommand));
    // Comparing the whole serialised layer catches a fill that comes back with a changed outline,
    // colour or place in the order, which a count would miss.
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 2);
}

TEST(FillDeletion, PressesThatHitNoFillChangeNothing)
{
    const struct
    {
        const char *name;
        bool withSquare;
        bool danglingOutline;
        QPointF press;
    } cases[] = {
        {"outside every fill", true, false, {200, 200}},
        {"no fill left", false, false, {50, 50}},
        {"an outline naming no curve any more", false, true, {50, 50}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeletionFixture fx;
        if (c.withSquare)
            fx.AddSquare(0, 0, 100, 100);
        // The layer holds no curve 999, so the outline cannot be built and a press at (50, 50)
        // finds nothing to hit. The region itself must stay in the layer.
        if (c.danglingOutline) {
            FillColorRegion region;
            region.outlineInfo.append(GetInfoBy3Val(999, ZQ_KIND_CURVE, 0));
            fx.layer.AddRegion(region);
        }
        const int regions = fx.layer.GetFillRegionApt().size();
        fx.Open();
        const int step = fx.layer.GetCurFileIndex();
        const QByteArray before = fx.layer.ToQodBytes();
        fx.Click(ToolMessage::LButtonDown, c.press.x(), c.press.y());
        EXPECT_EQ(fx.layer.GetFillRegionApt().size(), regions);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        EXPECT_EQ(fx.layer.ToQodBytes(), before);
    }
}

TEST(FillDeletion, TheFillOfLayerCurvesGoesWhenItsCurvesStillCloseIt)
{
    DeletionFixture fx;
    FillColorRegion region;
    CZqCurve square(1, 0, 1.0, 0);
    for (const QPointF &p :
         {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100), QPointF(0, 0)})
        square.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
    // The outline refers to the curve by the id AddCurve returns. The fifth point repeats the
    // first, which closes the square.
    region.outlineInfo.append(GetInfoBy3Val(fx.layer.AddCurve(square), ZQ_KIND_CURVE, 0));
    fx.layer.AddRegion(region);
    fx.Open();
    fx.Click(ToolMessage::LButtonDown, 50, 50);
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
    // Deleting the fill leaves the curve that bounded it.
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
}
