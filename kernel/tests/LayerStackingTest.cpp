// Stacking of the layer's placed pictures and fill regions: each move, its edges, and what a
// move leaves for the drawing's change count and region state.
#include "CZqLayer.h"

#include <gtest/gtest.h>

namespace {

using Move = int (CZqLayer::*)(int, int);

// Four fill regions told apart by their colour 0..3, and four pictures by their first text.
void FillLayer(CZqLayer &layer)
{
    // Every pass adds one region and one picture under the same number, so index i means the same
    // item in both lists and both start out reading "0123".
    for (int i = 0; i < 4; ++i) {
        FillColorRegion region;
        region.fillColor = static_cast<COLORREF>(i);
        layer.AddRegion(region);
        DaoElementRegion picture;
        picture.texts[0] = QString::number(i);
        layer.AddDaoElement(picture);
    }
}

// Joins the fill colours from index 0 up. The left end of the string is the back of the stack:
// moving index 2 to the back must give "2013". Labels have to stay single digits for the strings
// to compare place by place.
QString RegionOrder(CZqLayer &layer)
{
    QString order;
    for (const FillColorRegion &region : layer.GetFillRegionApt())
        order += QString::number(region.fillColor);
    return order;
}

QString PictureOrder(CZqLayer &layer)
{
    QString order;
    for (const DaoElementRegion &picture : layer.GetElementRegionApt())
        order += picture.texts[0];
    return order;
}

} // namespace

TEST(LayerStacking, EachMoveOnFillRegionsAndPictures)
{
    const struct
    {
        const char *name;
        Move move;
        // Place in the four-item list before the move; -1 and 4 lie just outside 0..3 and must be
        // refused.
        int index;
        const char *order; // after the move; "0123" when nothing moved
        int result;
    } cases[] = {
        {"back from the middle", &CZqLayer::MoveToBack, 2, "2013", 1},
        {"back from the front", &CZqLayer::MoveToBack, 3, "3012", 1},
        {"back when at the back", &CZqLayer::MoveToBack, 0, "0123", 0},
        {"front from the back", &CZqLayer::MoveToFront, 0, "1230", 1},
        {"front from the middle", &CZqLayer::MoveToFront, 1, "0231", 1},
        {"front when at the front", &CZqLayer::MoveToFront, 3, "0123", 0},
        {"one back", &CZqLayer::MoveBackward, 2, "0213", 1},
        {"one back at the back", &CZqLayer::MoveBackward, 0, "0123", 0},
        {"one forward", &CZqLayer::MoveForward, 1, "0213", 1},
        {"one forward at the front", &CZqLayer::MoveForward, 3, "0123", 0},
        {"no selection", &CZqLayer::MoveToFront, -1, "0123", 0},
        {"past the end", &CZqLayer::MoveToBack, 4, "0123", 0},
    };
    for (const auto &c : cases) {
        for (int list : {0, 1}) {
            CZqLayer layer;
            FillLayer(layer);
            // List 0 is the pictures and list 1 the fill regions. The inner parentheses are needed
            // because a call binds tighter than .* does.
            EXPECT_EQ((layer.*c.move)(c.index, list), c.result) << c.name << " list " << list;
            const QString moved = list == 0 ? PictureOrder(layer) : RegionOrder(layer);
            const QString untouched = list == 0 ? RegionOrder(layer) : PictureOrder(layer);
            EXPECT_EQ(moved, QString::fromLatin1(c.order)) << c.name << " list " << list;
            EXPECT_EQ(untouched, QStringLiteral("0123")) << c.name << " list " << list;
        }
    }
}

TEST(LayerStacking, AMoveIsAChangeOfTheDrawingAndResetsTheRegionState)
{
    CZqLayer layer;
    FillLayer(layer);
    // A nonzero state, so that a reset to 0 can be told from no change.
    layer.SetRegionState(7);
    const quint64 before = layer.GetChangeCount();
    // Region 0 is already at the back, so the refused move must leave both the count and the state
    // alone.
    EXPECT_EQ(layer.MoveToBack(0, 1), 0);
    EXPECT_EQ(layer.GetChangeCount(), before);
    EXPECT_EQ(layer.GetRegionState(), 7);

    EXPECT_EQ(layer.MoveForward(0, 1), 1);
    EXPECT_GT(layer.GetChangeCount(), before);
    EXPECT_EQ(layer.GetRegionState(), 0);

    // The region move above cleared the state and raised the count, so both baselines are taken
    // afresh before a picture is moved. That move must raise the count yet keep the state.
    layer.SetRegionState(7);
    const quint64 afterRegions = layer.GetChangeCount();
    EXPECT_EQ(layer.MoveForward(0, 0), 1);
    EXPECT_GT(layer.GetChangeCount(), afterRegions);
    EXPECT_EQ(layer.GetRegionState(), 7);
}

TEST(LayerStacking, OtherListsAndEmptyListsMoveNothing)
{
    CZqLayer layer;
    // With nothing in the lists even index 0 is out of range.
    EXPECT_EQ(layer.MoveToFront(0, 0), 0);
    EXPECT_EQ(layer.MoveToBack(0, 1), 0);
    FillLayer(layer);
    // Index 0 could move forward in a valid list, giving "1023", so the 0 returned here comes from
    // the list number alone.
    for (int list : {-1, 2, 12})
        EXPECT_EQ(layer.MoveForward(0, list), 0) << list;
    EXPECT_EQ(RegionOrder(layer), QStringLiteral("0123"));
    EXPECT_EQ(PictureOrder(layer), QStringLiteral("0123"));
}
