// The dodge view with its real engine over a placed picture in the bounds (0,0)-(100,100):
// a stroke lightens each pixel under the brush once and writes the picture back as one undo
// step.
#include "CZqDesaltTool.h"

#include "LineToolsFixture.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// PNG keeps pixel values exactly, so the tests can compare colours for equality after the picture
// has been written and read again.
QByteArray Png(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Places a red picture of 200 by 200 pixels in square bounds. With the default side of 100, one
// drawing unit covers two pixels each way.
struct DodgeFixture : FamilyFixture
{
    explicit DodgeFixture(double side = 100.0) : FamilyFixture(false, LineAndFrameworkTools())
    {
        QImage picture(200, 200, QImage::Format_ARGB32);
        picture.fill(QColor(255, 0, 0));
        // One white pixel in the path of the test stroke, to show that white stays white.
        picture.setPixel(22, 19, qRgb(255, 255, 255));
        DaoElementRegion element;
        element.bounds.SetStartPt(CZqPoint(0, 0, 0));
        element.bounds.SetEndPt(CZqPoint(side, side, 0));
        element.picture = Png(picture);
        layer.AddDaoElement(element);
        // The element is stored before the view is shown, so the steps counted later come from
        // strokes.
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqDesaltView"));
        tool = view->MemberAs<CZqDesaltTool>(QStringLiteral("E"));
    }
    // Calls the tool directly with drawing coordinates. The list must not be empty, and its first
    // point is sent twice, as the press and as the first move.
    void Stroke(const QList<QPointF> &points)
    {
        tool->HandleMessage(ToolMessage::LButtonDown, MK_LBUTTON, CZqPoint(points[0].x(), points[0].y(), 0));
        for (const QPointF &p : points)
            tool->OnMouseMove(MK_LBUTTON, ZQPOINT{p.x(), p.y(), 0});
        tool->OnLButtonUp(0, ZQPOINT{points.last().x(), points.last().y(), 0});
    }
    // Decodes the stored bytes on each call, so it shows what the tool wrote back to the element.
    QImage Picture() { return QImage::fromData(layer.GetElementRegionApt()[0].picture); }

    CZqDesaltTool *tool = nullptr;
};

} // namespace

TEST(Dodge, AStrokeLightensTheBrushSquaresOnceAsOneStep)
{
    DodgeFixture fx;
    // Seven presses take the brush from 15 through 13, 11, 9, 7, 5 and 3 to 2.
    for (int i = 0; i < 7; ++i)
        fx.tool->OnKeyDown(CZqDesaltTool::kSmallerKey, 1, 0);
    ASSERT_EQ(fx.tool->BrushSize(), 2);
    const int step = fx.layer.GetCurFileIndex();
    // The stroke fills in to x = 10, 11 and 12, which map to columns 20, 22 and 24 in row 20. A
    // brush of 2 covers the pixel and the one before it, so columns 19 to 24 and rows 19 to 20
    // change.
    fx.Stroke({{10, 10}, {13, 10}});
    const QImage picture = fx.Picture();
    for (int row = 19; row <= 20; ++row)
        for (int column = 19; column <= 24; ++column) {
            if (row == 19 && column == 22)
                continue;
            EXPECT_EQ(picture.pixel(column, row), qRgb(249, 31, 31)) << column << "," << row;
        }
    EXPECT_EQ(picture.pixel(22, 19), qRgb(255, 255, 255));
    // Column 25 and row 21 are the first pixels past the brush and must keep their red.
    EXPECT_EQ(picture.pixel(25, 19), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(20, 21), qRgb(255, 0, 0));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(fx.document.IsModified());
    EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
}

TEST(Dodge, StrokesThatMapNoPixelLeaveThePicture)
{
    const struct
    {
        const char *name;
        double side;
        // A click covers no distance and the end point of a stroke is left out, so no point
        // remains. Bounds of size 0 cannot be mapped, and the last stroke lies beyond the side of
        // 100.
        QList<QPointF> stroke;
    } cases[] = {
        {"a click", 100, {{10, 10}}},
        {"bounds without size", 0, {{0, 0}, {0, 0}}},
        {"outside the picture", 100, {{150, 150}, {160, 150}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DodgeFixture fx(c.side);
        const QByteArray before = fx.layer.GetElementRegionApt()[0].picture;
        const int step = fx.layer.GetCurFileIndex();
        fx.Stroke(c.stroke);
        // Compares the encoded bytes, so the picture must not have been replaced at all.
        EXPECT_EQ(fx.layer.GetElementRegionApt()[0].picture, before);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    }
}

TEST(Dodge, TheBracketKeysStepTheBrushBetweenTwoAndFifty)
{
    DodgeFixture down, up;
    QList<int> smaller, larger;
    for (int i = 0; i < 8; ++i) {
        down.tool->OnKeyDown(CZqDesaltTool::kSmallerKey, 1, 0);
        smaller << down.tool->BrushSize();
    }
    // The brush starts at 15 and moves by 2, but stops at 2 instead of reaching 1.
    EXPECT_EQ(smaller, (QList<int>{13, 11, 9, 7, 5, 3, 2, 2}));
    for (int i = 0; i < 19; ++i) {
        up.tool->OnKeyDown(CZqDesaltTool::kLargerKey, 1, 0);
        larger << up.tool->BrushSize();
    }
    // The sixteenth press gives 15 + 16 * 2 = 47. After 49 the next step would be 51, so the size
    // is held at 50.
    EXPECT_EQ(larger.mid(15), (QList<int>{47, 49, 50, 50}));
}

TEST(DodgeGeometry, TheStrokeIsFilledInAndMappedIntoThePicture)
{
    // The end point (13,10) is not part of the result, which is why a stroke from a point to
    // itself is empty.
    EXPECT_EQ(Dodge::DenseStroke({{10, 10}, {13, 10}}), (QList<QPoint>{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_EQ(Dodge::DenseStroke({{0, 0}, {2, 4}}).size(), 4);
    const struct
    {
        QPoint point;
        QRectF bounds;
        double angle;
        QPoint pixel;
    } cases[] = {
        {{50, 50}, {0, 0, 100, 100}, 0.0, {100, 100}},
        {{50, 25}, {0, 0, 200, 50}, 0.0, {50, 100}},
        // A half turn maps (75,50) back to (25,50).
        {{75, 50}, {0, 0, 100, 100}, 3.14159265358979, {50, 100}},
    };
    // Each axis is scaled by itself: in the second case x is 50 / 200 * 200 = 50 and y is 25 / 50
    // * 200 = 100. The angle is in radians and is turned back before scaling.
    for (const auto &c : cases) {
        QPoint pixel;
        ASSERT_TRUE(Dodge::MapToPixel(c.point, c.bounds, c.angle, QSize(200, 200), pixel));
        EXPECT_EQ(pixel, c.pixel) << c.point.x() << "," << c.point.y();
    }
    QPoint unused;
    // Bounds without width would mean dividing by zero, so the mapping reports failure instead of
    // a pixel.
    EXPECT_FALSE(Dodge::MapToPixel({5, 5}, {0, 0, 0, 10}, 0.0, QSize(200, 200), unused));
}

TEST(DodgeGeometry, TheBrushIsClippedToThePicture)
{
    // A brush of 4 at (0,0) reaches from -2 to 1 on both axes. Of its 16 pixels, the four with no
    // negative coordinate are left.
    const Dodge::PixelSet set = Dodge::BrushPixels({{0, 0}}, 4, QSize(10, 10));
    EXPECT_EQ(set, (Dodge::PixelSet{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}
