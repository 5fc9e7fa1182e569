/*
 * Checks the editor's arithmetic with numbers that can be worked out by hand and without opening a
 * dialog. Most tests share one pane of 400 x 300 pixels at (10, 10) and the 80 x 80 frame centred
 * in it. Results of one function, such as the fitted picture or the handles, are passed on to the
 * next as the dialog's tests do, so a wrong early step also shows up in later expectations.
 */
#include "draw/imaging/fabric/FabricEditGeometry.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using namespace FabricEditGeometry;

// Right and bottom are outside, so the width is 410 - 10 = 400 and the height 300. The offset of
// 10 exposes formulas that forget the pane's origin.
const Pane kPane{10, 10, 410, 310};

TEST(FabricEditGeometry, APictureFillsThePaneAlongOneSide)
{
    // The width limits the scale to 400 / 800 = 0.5, the height becomes 200, and centring gives y
    // = 10 + (300 - 200) / 2 = 60. In the next case the height limits it: 150 wide, x = 10 + (400
    // - 150) / 2 = 135.
    EXPECT_EQ(FitPicture(800, 400, kPane), (FloatRect{10, 60, 400, 200}));
    EXPECT_EQ(FitPicture(300, 600, kPane), (FloatRect{135, 10, 150, 300}));
    EXPECT_EQ(FitPicture(0, 600, kPane), FloatRect{});
}

TEST(FabricEditGeometry, TheFirstFrameAndItsHandles)
{
    const FloatRect frame = InitialFrame(kPane);
    EXPECT_EQ(frame, (FloatRect{170, 120, 80, 80}));
    EXPECT_EQ(RotationCentre(frame), QPoint(210, 160));
    const Handles handles = HandlesOf(frame);
    // Handles are 6 x 6 and centred on the frame's edges and middles, at 170, 210 and 250 across,
    // so each starts 3 lower. They widen the frame area to 80 + 2 * 3 = 86.
    const int xs[8] = {167, 207, 247, 167, 247, 167, 207, 247};
    const int ys[8] = {117, 117, 117, 157, 157, 197, 197, 197};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(handles[size_t(i)], (FloatRect{float(xs[i]), float(ys[i]), 6, 6})) << i;
    }
    EXPECT_EQ(FrameArea(handles), (FloatRect{167, 117, 86, 86}));
}

TEST(FabricEditGeometry, ThePressPicksAHandleOrTheFrame)
{
    const FloatRect frame = InitialFrame(kPane);
    const Handles handles = HandlesOf(frame);
    struct Case
    {
        // Flags run clockwise but the handles are stored row by row, so the two numbers differ:
        // (250, 160) hits stored handle 4 and must give flag 3.
        QPoint point;
        int flag;
    } cases[] = {{{168, 118}, 0}, {{200, 150}, WholeFrame}, {{250, 160}, 3}, {{250, 200}, 4},
                 {{208, 200}, 5}, {{168, 200}, 6},          {{168, 158}, 7}, {{100, 100}, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(SelectDragHandle(c.point, frame, handles), c.flag) << c.point.x() << "," << c.point.y();
}

TEST(FabricEditGeometry, DragsAndTheClampThatMovesOnly)
{
    const FloatRect displayed{10, 60, 400, 200};
    FloatRect frame = InitialFrame(kPane);
    QPoint last(200, 150);
    // The top-left handle past the right edge gives a negative width, clamped by position only.
    const FloatRect dragged = ClampFrame(DragFrame(0, frame, QPoint(260, 130), last), displayed);
    // The right edge stays at 250 and the bottom at 200, so width is 250 - 260 = -10 and height
    // 200 - 130 = 70.
    EXPECT_EQ(dragged, (FloatRect{260, 130, -10, 70}));
    EXPECT_FALSE(HasExtent(dragged));

    frame.x = 5;
    // The left limit is 3 inside the picture, 10 + 3. The right limit is 5 inside: 410 - 80 - 5 =
    // 325.
    EXPECT_EQ(ClampFrame(frame, displayed).x, 13.0f);
    frame.x = 380;
    EXPECT_EQ(ClampFrame(frame, displayed).x, 325.0f);

    // The handle drag left last at (200, 150), so the step is (10, 5) and the frame goes from
    // (170, 120) to (180, 125).
    const FloatRect moved = DragFrame(WholeFrame, InitialFrame(kPane), QPoint(210, 155), last);
    EXPECT_EQ(moved.x, 180.0f);
    EXPECT_EQ(moved.y, 125.0f);
    EXPECT_EQ(last, QPoint(210, 155));
}

TEST(FabricEditGeometry, PictureAreasAndPoints)
{
    const FloatRect displayed = FitPicture(800, 400, kPane);
    // The picture is shown at half size, so pane distances double: x = (170 - 10) * 2 = 320, y =
    // (120 - 60) * 2 = 120, and 80 becomes 160.
    EXPECT_EQ(PictureArea(800, 400, InitialFrame(kPane), displayed), QRect(320, 120, 160, 160));
    EXPECT_EQ(MapToPicture(QPoint(100, 100), QPoint(10, 60), 2.0, 2.0), QPoint(180, 80));
}

TEST(FabricEditGeometry, TheStripBetweenTheSliderLines)
{
    const auto [x1, x2] = StripLines(kPane, 40, 60, 0, 100);
    // 40 percent of 400 is 160, plus the pane's left edge at 10.
    EXPECT_EQ(x1, 170);
    EXPECT_EQ(x2, 250);
    const std::optional<StripCut> cut = StripColumns(800, FitPicture(800, 400, kPane), x1, x2);
    ASSERT_TRUE(cut);
    // The lines map to columns (170 - 10) * 2 = 320 and (250 - 10) * 2 = 480; removing 160 of 800
    // leaves 640.
    EXPECT_EQ(cut->newWidth, 640);
    EXPECT_EQ(cut->keepLeft, 320);
    EXPECT_EQ(cut->resumeAt, 480);

    const auto [y1, y2] = StripLines(kPane, 40, 100, 0, 100);
    // The picture ends at 135 + 150 = 285 but the second line is at 410.
    EXPECT_FALSE(StripColumns(300, FitPicture(300, 600, kPane), y1, y2));
    // The whole picture as the strip: nothing would be left.
    EXPECT_FALSE(StripColumns(800, FitPicture(800, 400, kPane), 10, 410));
}

TEST(FabricEditGeometry, AQuarterTurnOfARotatingDrag)
{
    const QPoint centre(210, 160);
    EXPECT_NEAR(RotationStep(centre, QPoint(260, 160), QPoint(210, 210)), 90.0, 1e-4);
    EXPECT_NEAR(RotationStep(centre, QPoint(260, 160), QPoint(210, 110)), -90.0, 1e-4);
}

TEST(FabricEditGeometry, TheWarpRadiusStepsBetweenTenAndFortyFive)
{
    int radius = 20;
    const int narrower[] = {15, 10, 10};
    for (int expected : narrower)
        EXPECT_EQ(radius = NarrowerRadius(radius), expected);
    radius = 20;
    const int wider[] = {25, 30, 35, 40, 45, 45};
    for (int expected : wider)
        EXPECT_EQ(radius = WiderRadius(radius), expected);
}

TEST(FabricEditGeometry, DominantColourLabelsAndShownEntries)
{
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(200, 50, 50));
    EXPECT_EQ(DominantColour(picture), qRgb(200, 50, 50));
    picture.setPixel(0, 0, qRgb(10, 10, 10));
    picture.setPixel(1, 0, qRgb(10, 10, 10));
    picture.setPixel(2, 0, qRgb(10, 10, 10));
    // Three each: the smaller ARGB value wins.
    EXPECT_EQ(DominantColour(picture), qRgb(10, 10, 10));

    EXPECT_EQ(EntryLabel(QStringLiteral("M1"), 0), QStringLiteral("M100"));
    EXPECT_EQ(EntryLabel(QStringLiteral("M1"), 1), QStringLiteral("M101"));
    EXPECT_EQ(EntryLabel(QString(), 123), QStringLiteral("123"));

    EXPECT_EQ(ShownEntries(0, 7), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ShownEntries(1, 7), (QList<int>{1, 2, 3, 4, 5, 6}));
    // From position 5 only two of seven entries remain, so the list is shorter than six.
    EXPECT_EQ(ShownEntries(5, 7), (QList<int>{5, 6}));
    EXPECT_EQ(ShownEntries(0, 0), QList<int>{});
}

TEST(FabricEditGeometry, FiltersPutTheRememberedTypeFirst)
{
    // Takes the text up to the first zero character, which is the first description.
    auto first = [](const QString &filter) { return filter.section(QChar(0), 0, 0); };
    EXPECT_EQ(first(OpenFilter(QStringLiteral("png"))), QStringLiteral("All file (*.*)"));
    EXPECT_EQ(first(OpenFilter(QStringLiteral("JPG"))), QStringLiteral("JPEG File (*.jpg)"));
    EXPECT_EQ(first(OpenFilter(QStringLiteral("bmp"))), QStringLiteral("BMP File (*.bmp)"));
    EXPECT_EQ(SaveFilters(QStringLiteral("png")).constFirst(), QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(SaveFilters(QStringLiteral("jpg")).constFirst(), QStringLiteral("Jpeg file (*.jpg)"));
    EXPECT_EQ(RememberedExtension(QStringLiteral("JPG")), QStringLiteral("jpg"));
}

} // namespace
