// The picture clip window's arithmetic and the window driven by the mouse: cut, move, stamp,
// white out and zoom.
#include "CPictureClipDlg.h"
#include "PictureClipGeometry.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace PictureClip;

TEST(PictureClipGeometry, ThePictureIsCentredOrFittedInTheWindow)
{
    const QSize client(1000, 800);
    // A picture that fits keeps its size and is centred. A larger one is scaled by the tighter
    // side: 2000 by 1000 takes the factor 0.5, not 0.8, and the 300 rows left over put its top at
    // 150.
    const struct
    {
        QSize picture;
        QRectF at;
    } cases[] = {
        {{500, 400}, {250, 200, 500, 400}},
        {{2000, 1000}, {0, 150, 1000, 500}},
        {{1000, 2000}, {300, 0, 400, 800}},
        {{0, 0}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PictureRect(client, c.picture), c.at) << c.picture.width();
    EXPECT_EQ(PictureRect({0, 0}, {500, 400}), QRectF());
}

TEST(PictureClipGeometry, HandlesSitOnTheCornersAndMiddlesAndAreHitInIntegers)
{
    const Handles handles = HandlesOf({100, 100, 50, 40});
    // Each handle is 6 by 6 around its point: the left ones start at 100 - 3 = 97, the middle ones
    // at 100 + 25 - 3 = 122, the right ones at 150 - 3 = 147.
    const QPointF corners[] = {{97, 97},   {122, 97}, {147, 97},  {97, 117},
                               {147, 117}, {97, 137}, {122, 137}, {147, 137}};
    for (int index = 0; index < HandleCount; ++index) {
        EXPECT_EQ(handles[index].topLeft(), corners[index]) << index;
        EXPECT_EQ(handles[index].size(), QSizeF(6, 6));
    }
    EXPECT_EQ(HandleAt(handles, {150, 140}), BottomRight);
    EXPECT_EQ(HandleAt(handles, {97, 117}), LeftMiddle);
    // The far edge is outside: a handle from 97 that is 6 wide ends before 103.
    EXPECT_EQ(HandleAt(handles, {103, 97}), std::nullopt);
    // The rectangle's fractions are dropped first, which leaves 10 to 14. In floating point both
    // answers would be reversed, as 10 lies before 10.7 and 15 lies before 15.7.
    EXPECT_TRUE(Hits({10.7, 10.2, 5, 5}, {10, 10}));
    EXPECT_FALSE(Hits({10.7, 10.2, 5, 5}, {15, 10}));
}

TEST(PictureClipGeometry, DragsKeepTheOppositeSidesAndSelectionsStayInsideThePicture)
{
    const QRectF selection(100, 100, 50, 40);
    // The right side at 150 and the bottom at 140 stay put for the top left handle, giving 150 -
    // 90 = 60 and 140 - 80 = 60. A handle pulled past its opposite side gives a negative size,
    // which is not normalised.
    const struct
    {
        Handle handle;
        QRectF result;
    } cases[] = {
        {TopLeft, {90, 80, 60, 60}},         {TopMiddle, {100, 80, 50, 60}},
        {TopRight, {100, 80, -10, 60}},      {RightMiddle, {100, 100, -10, 40}},
        {BottomRight, {100, 100, -10, -20}}, {BottomMiddle, {100, 100, 50, -20}},
        {BottomLeft, {90, 100, 60, -20}},    {LeftMiddle, {90, 100, 60, 40}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DragHandle(c.handle, selection, {90, 80}), c.result) << c.handle;
    const QRectF picture(0, 150, 1000, 500);
    // The selection is moved, never shrunk. It ends 3 inside the left and top edges, and 5 inside
    // the right and bottom ones: 1000 - 50 - 5 = 945.
    EXPECT_EQ(KeepInside({1, 140, 50, 40}, picture), QRectF(3, 153, 50, 40));
    EXPECT_EQ(KeepInside({990, 640, 50, 40}, picture), QRectF(945, 605, 50, 40));
    // The picture is shown at half size, so the offset from its corner is doubled: (200 - 150) * 2
    // = 100. An empty shown rectangle has no scale and gives no result.
    EXPECT_EQ(ToPicturePixels({100, 200, 50, 40}, picture, {2000, 1000}), QRectF(200, 100, 100, 80));
    EXPECT_EQ(ToPicturePixels({100, 200, 50, 40}, {}, {2000, 1000}), std::nullopt);
    EXPECT_DOUBLE_EQ(WheelZoom(1.0, 120), 1.1);
    EXPECT_DOUBLE_EQ(WheelZoom(1.0, -120), 0.9);
    // A notch multiplies by 1.1 or 0.9, and the result is held between 0.1 and 10: 9.5 would
    // become 10.45, and 0.105 would become 0.0945.
    EXPECT_DOUBLE_EQ(WheelZoom(9.5, 120), 10.0);
    EXPECT_DOUBLE_EQ(WheelZoom(0.105, -120), 0.1);
}

namespace {

// A clip window on a picture that is red on the left half and blue on the right, so a piece moved
// across the middle can be told from its new ground.
struct ClipWindow
{
    ClipWindow()
    {
        QImage picture(800, 400, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 400; ++y)
            for (int x = 400; x < 800; ++x)
                picture.setPixel(x, y, qRgb(0, 0, 255));
        // PNG is lossless, so the pixel tests can compare exact colours.
        path = folder.filePath(QStringLiteral("clip.png"));
        picture.save(path);
        dialog.m_strPicturePath = path;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Fitted to the window: 2 picture pixels per window pixel when the window is 400 wide.
        dialog.resize(400, 200);
        // Lets the resize take effect before a test sends window coordinates.
        QTest::qWait(20);
    }
    // Takes window pixels, whereas pixel() takes picture pixels: window point (120, 80) is picture
    // point (240, 160).
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&dialog, to);
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, to);
    }
    QRgb pixel(int x, int y) const { return dialog.Picture().pixel(x, y); }
    QTemporaryDir folder;
    QString path;
    CPictureClipDlg dialog;
};

} // namespace

TEST(PictureClip, ACutPieceMovesWithItsSelectionAndLeavesWhite)
{
    ClipWindow window;
    ASSERT_EQ(window.dialog.PictureRect(), QRectF(0, 0, 400, 200));
    // Right to left: a negative width, nothing cut.
    window.drag({150, 60}, {100, 100});
    EXPECT_TRUE(window.dialog.Piece().isNull());
    EXPECT_EQ(window.pixel(240, 160), qRgb(255, 0, 0));

    window.drag({100, 60}, {150, 100});
    ASSERT_FALSE(window.dialog.Piece().isNull());
    // The 50 by 40 window selection covers twice as many picture pixels each way.
    EXPECT_EQ(window.dialog.Piece().size(), QSize(100, 80));
    EXPECT_EQ(window.pixel(240, 160), qRgb(255, 255, 255));
    window.drag({120, 80}, {220, 80});
    // The press at (120, 80) is inside the selection, so the drag carries it 100 to the right
    // without resizing it.
    EXPECT_EQ(window.dialog.Selection(), QRectF(200, 60, 50, 40));
    EXPECT_FALSE(window.dialog.Piece().isNull());
    // This point lies under the moved piece, yet the picture is still blue: the piece floats until
    // it is stamped.
    EXPECT_EQ(window.pixel(440, 160), qRgb(0, 0, 255));
    // A press outside stamps the piece at its new place; where it came from stays white.
    window.drag({10, 190}, {10, 190});
    EXPECT_TRUE(window.dialog.Piece().isNull());
    EXPECT_EQ(window.pixel(440, 160), qRgb(255, 0, 0));
    EXPECT_EQ(window.pixel(240, 160), qRgb(255, 255, 255));
}

TEST(PictureClip, AfterAWheelStepAPressIsTestedInUnzoomedPixels)
{
    ClipWindow window;
    window.drag({100, 100}, {150, 140});
    ASSERT_EQ(window.dialog.Selection(), QRectF(100, 100, 50, 40));
    QWheelEvent wheel(QPointF(10, 10), window.dialog.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window.dialog, &wheel);
    EXPECT_DOUBLE_EQ(window.dialog.Zoom(), 1.1);
    // Divided by the zoom of 1.1 the point is (150, 140), the selection's bottom right corner.
    // Taken as it is, it would miss the handle, which ends before 153.
    QTest::mousePress(&window.dialog, Qt::LeftButton, Qt::NoModifier, {165, 154});
    EXPECT_EQ(window.dialog.ActivePart(), Part::Handle);
    EXPECT_EQ(window.dialog.ActiveHandle(), BottomRight);
    QTest::mouseRelease(&window.dialog, Qt::LeftButton, Qt::NoModifier, {165, 154});
}

TEST(PictureClip, DeleteWhitesTheSelectionAndAnEmptyPathGivesNothingToEdit)
{
    ClipWindow window;
    window.drag({10, 10}, {30, 30});
    QTest::keyClick(&window.dialog, Qt::Key_Delete);
    EXPECT_EQ(window.dialog.Selection(), QRectF());
    // Picture point (28, 28) is window point (14, 14), inside the selection just deleted.
    EXPECT_EQ(window.pixel(28, 28), qRgb(255, 255, 255));

    CPictureClipDlg empty;
    empty.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty));
    // With no picture the shown rectangle is empty, so a drag has nothing to select and must leave
    // the selection empty.
    QTest::mousePress(&empty, Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseRelease(&empty, Qt::LeftButton, Qt::NoModifier, {40, 40});
    EXPECT_TRUE(empty.Picture().isNull());
    EXPECT_EQ(empty.Selection(), QRectF());
}
