/*
 * Tests a rectangle tracker, with its handles, hit codes, cursors, colours and drag, and the hint
 * box laid over the capture window. Tracking blocks in its own event loop until the drag ends, so
 * the tests first queue the mouse and key steps on timers and then start it. A recording subclass
 * notes what is drawn and how often the rectangle changes. Cursor ids and the line colour are
 * shared between trackers, so a test that changes them sets them back.
 */
#include "ControlTestSupport.h"

#include "controls/CInplaceEdit.h"
#include "controls/CPicTracker.h"
#include "guikit/ProgramPictures.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Hit = CPicTracker::TrackerHit;

TEST(PicTracker, HitTestOfHandlesInsideAndOutside)
{
    // The rectangle is given as left, top, right, bottom, with right and bottom exclusive: (199,
    // 159) is still a corner handle, while (200, 159) hits nothing.
    CPicTracker tracker({100, 100, 200, 160}, CPicTracker::solidLine | CPicTracker::resizeInside);
    EXPECT_EQ(tracker.m_nHandleSize, 4);
    EXPECT_EQ(tracker.m_sizeMin, QSize(8, 8));
    struct TrackerCase
    {
        // Inside handles cover 4 pixels from the edge, so (103, 103) is still the corner and (104,
        // 104) the middle. A middle handle starts 2 pixels before the centre: (100 + 200) / 2 - 2
        // = 148.
        QPoint at;
        int hit;
    } cases[] = {
        {{100, 100}, Hit::hitTopLeft},     {{103, 103}, Hit::hitTopLeft},    {{199, 100}, Hit::hitTopRight},
        {{199, 159}, Hit::hitBottomRight}, {{100, 159}, Hit::hitBottomLeft}, {{148, 100}, Hit::hitTop},
        {{199, 128}, Hit::hitRight},       {{148, 159}, Hit::hitBottom},     {{101, 129}, Hit::hitLeft},
        {{150, 130}, Hit::hitMiddle},      {{104, 104}, Hit::hitMiddle},     {{99, 100}, Hit::hitNothing},
        {{200, 159}, Hit::hitNothing},     {{150, 160}, Hit::hitNothing},
    };
    for (const TrackerCase &c : cases)
        EXPECT_EQ(tracker.HitTest(c.at), c.hit) << c.at.x() << "," << c.at.y();
    // Outside handles sit around the rectangle.
    CPicTracker outside({100, 100, 200, 160}, CPicTracker::resizeOutside);
    // Outside corner handles cover 96..99 on the left and top, and start at 200 and 160 on the
    // right and bottom. The point (101, 101), a handle in the first tracker, is now plain
    // interior.
    EXPECT_EQ(outside.HitTest(QPoint(97, 97)), Hit::hitTopLeft);
    EXPECT_EQ(outside.HitTest(QPoint(201, 162)), Hit::hitBottomRight);
    EXPECT_EQ(outside.HitTest(QPoint(101, 101)), Hit::hitMiddle);
    // A rectangle inverted in x swaps left and right.
    CPicTracker inverted({200, 100, 100, 160}, CPicTracker::resizeInside);
    EXPECT_EQ(inverted.HitTest(QPoint(100, 100)), Hit::hitTopRight);
    // The point lies at the left on screen, but that edge is the rectangle's right field, and the
    // hit code follows the field.
    EXPECT_EQ(inverted.HitTest(QPoint(101, 129)), Hit::hitRight);
}

TEST(PicTracker, MiddleHandlesNeedSeventeenPixels)
{
    struct TrackerCase
    {
        // The low four bits are the corners, present at each size tried. A width of 17 adds top
        // and bottom (0x50) and a height of 17 adds right and left (0xA0), so 17 by 17 gives 0x0F
        // + 0x50 + 0xA0 = 0xFF.
        int width, height;
        unsigned mask;
    } cases[] = {{16, 16, 0x0F}, {17, 16, 0x5F}, {16, 17, 0xAF}, {17, 17, 0xFF}, {100, 8, 0x5F}};
    for (const TrackerCase &c : cases) {
        CPicTracker tracker({10, 10, 10 + c.width, 10 + c.height}, CPicTracker::resizeInside);
        EXPECT_EQ(tracker.GetHandleMask(), c.mask) << c.width << "x" << c.height;
        // A handle missing from the mask must also have an empty rectangle; bit 0x10 is the top
        // one.
        EXPECT_EQ(tracker.GetHandleRect(Hit::hitTop).width() > 0, bool(c.mask & 0x10)) << c.width;
    }
}

TEST(PicTracker, CursorsOfTheHits)
{
    using namespace ProgramPictures;
    const int standard[] = {CursorNorthWestSouthEast,
                            CursorNorthEastSouthWest,
                            CursorNorthWestSouthEast,
                            CursorNorthEastSouthWest,
                            CursorNorthSouth,
                            CursorWestEast,
                            CursorNorthSouth,
                            CursorWestEast,
                            CursorFourWay,
                            CursorMove};
    for (int hit = 0; hit < 10; ++hit)
        EXPECT_EQ(CPicTracker::CursorResource(hit), standard[hit]) << hit;
    // The arguments are the vertical, horizontal, two diagonal and four-way cursors, in that
    // order. Opposite handles share one, and the last hit code keeps CursorMove because no
    // argument covers it.
    CPicTracker::LoadCursors(1, 2, 3, 4, 5);
    const int loaded[] = {3, 4, 3, 4, 1, 2, 1, 2, 5, CursorMove};
    for (int hit = 0; hit < 10; ++hit)
        EXPECT_EQ(CPicTracker::CursorResource(hit), loaded[hit]) << hit;
    // The ids are static, so the standard ones are put back for the tests that follow.
    CPicTracker::LoadCursors(CursorNorthSouth, CursorWestEast, CursorNorthWestSouthEast,
                             CursorNorthEastSouthWest, CursorFourWay);

    QWidget widget;
    CPicTracker tracker({20, 20, 80, 60}, CPicTracker::hatchedBorder | CPicTracker::resizeOutside);
    EXPECT_TRUE(tracker.SetCursor(&widget, QPoint(50, 40)));
    EXPECT_EQ(widget.cursor().shape(), Qt::SizeAllCursor);
    // Row 18 is in the border band above the rectangle, and x = 30 lies between two handles, so
    // this is the border's own cursor.
    EXPECT_TRUE(tracker.SetCursor(&widget, QPoint(30, 18)));
    EXPECT_EQ(widget.cursor().shape(), *cursorShape(CursorMove));
    EXPECT_TRUE(tracker.SetCursor(&widget, QPoint(17, 17)));
    EXPECT_EQ(widget.cursor().shape(), Qt::SizeFDiagCursor);
    // Off the tracker the call reports false, which leaves the choice of cursor to the caller.
    EXPECT_FALSE(tracker.SetCursor(&widget, QPoint(5, 5)));
}

QImage Drawn(const CPicTracker &tracker)
{
    QImage image(120, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    tracker.Draw(painter);
    return image;
}

TEST(PicTracker, HandlesInTheirOwnColourLinesInTheShared)
{
    CPicTracker first({20, 20, 100, 80}, CPicTracker::solidLine | CPicTracker::resizeInside);
    QImage image = Drawn(first);
    EXPECT_EQ(image.pixel(21, 21), 0xFF000000);
    EXPECT_EQ(image.pixel(50, 20), 0xFF000000);
    EXPECT_EQ(image.pixel(50, 40), 0xFFFFFFFF);
    // The value has red in its low byte, so 0x0000FF is drawn as 0xFFFF0000. The call colours this
    // tracker's handles and also the line colour common to the trackers.
    first.SetHandleColor(0x0000FF);
    CPicTracker second({20, 20, 100, 80}, CPicTracker::solidLine | CPicTracker::resizeInside);
    image = Drawn(second);
    // The second tracker never had a colour set, yet its line is red while its handles stay black.
    EXPECT_EQ(image.pixel(30, 20), 0xFFFF0000);
    EXPECT_EQ(image.pixel(21, 21), 0xFF000000);
    image = Drawn(first);
    EXPECT_EQ(image.pixel(21, 21), 0xFFFF0000);
    // Turns the shared line colour back to black, which the hatched tracker below and later tests
    // depend on.
    first.SetHandleColor(0);
    EXPECT_EQ(CPicTracker::SharedLineColour(), QColor(Qt::black));

    CPicTracker hatched({20, 20, 100, 80}, CPicTracker::hatchedBorder | CPicTracker::resizeOutside);
    image = Drawn(hatched);
    SaveScreenshot(image, QStringLiteral("control-tracker"));
    // The border band 4 pixels wide carries the diagonals (a quarter of its pixels) between
    // the handles, the inside stays clear.
    int dark = 0;
    // These 32 columns lie between the corner handle and the top middle one, which starts at 58. A
    // quarter of them makes the 8 dark pixels.
    for (int x = 24; x < 56; ++x)
        dark += qGray(image.pixel(x, 17)) == 0;
    EXPECT_EQ(dark, 8);
    EXPECT_EQ(image.pixel(60, 18), 0xFF000000);
    EXPECT_EQ(image.pixel(60, 50), 0xFFFFFFFF);
}

class RecordingTracker : public CPicTracker
{
public:
    using CPicTracker::CPicTracker;
    std::vector<ItemRect> drawn;
    int changes = 0;

    void DrawTrackerRect(const ItemRect &rect, QWidget *widget) override
    {
        // Notes the rectangle and then lets the base class draw, so the tracker under test behaves
        // as usual.
        drawn.push_back(rect);
        CPicTracker::DrawTrackerRect(rect, widget);
    }
    void OnChangedRect(const ItemRect &) override { ++changes; }
};

// Runs the steps one after another inside the drag loop.
void Later(std::vector<std::function<void()>> steps)
{
    // Delays of 10, 20, 30 ms and so on keep the steps in order. The timer holds its own copy of a
    // step, but what the step captures by reference must live until the drag is over.
    int delay = 10;
    for (auto &step : steps) {
        QTimer::singleShot(delay, step);
        delay += 10;
    }
}

bool Same(const ItemRect &a, const ItemRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct TrackFixture
{
    QWidget capture;
    // A child of the capture window, therefore declared after it and destroyed before it.
    CInplaceEdit hint{&capture};
    RecordingTracker tracker{ItemRect{50, 50, 150, 120},
                             CPicTracker::hatchedBorder | CPicTracker::resizeOutside};

    TrackFixture()
    {
        capture.resize(400, 300);
        hint.setGeometry(220, 10, 170, 100);
        // The hint box is passed along so that repainting during a drag can leave it out.
        tracker.SetCaptureWindow(&capture, &hint);
        capture.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&capture));
    }

    // The press that starts a drag, as the capture window's press handler sees it.
    bool Track(QPoint start)
    {
        QTest::mousePress(&capture, Qt::LeftButton, {}, start);
        // Does not return before the drag ends, so the steps must already be queued here.
        const bool accepted = tracker.Track(&capture, start);
        // A cancelled or refused drag has had no release from the steps, so it is sent here to
        // keep the button from staying down.
        if (!accepted)
            QTest::mouseRelease(&capture, Qt::LeftButton, {}, start);
        return accepted;
    }
};

TEST(PicTracker, TrackMovesAndResizes)
{
    TrackFixture f;
    Later({[&] { QTest::mouseMove(&f.capture, QPoint(110, 90)); },
           [&] { QTest::mouseMove(&f.capture, QPoint(130, 100)); },
           [&] { QTest::mouseRelease(&f.capture, Qt::LeftButton, {}, QPoint(130, 100)); }});
    EXPECT_TRUE(f.Track(QPoint(100, 80)));
    // The pointer went from (100, 80) to (130, 100), so the rectangle moves by 30 and 20 and keeps
    // its size.
    EXPECT_TRUE(Same(f.tracker.m_rect, {80, 70, 180, 140}));
    // One drawing and one change for each of the two moves; the release adds none.
    EXPECT_EQ(f.tracker.drawn.size(), 2u);
    EXPECT_EQ(f.tracker.changes, 2);
    // The capture window is repainted except under the hint box.
    EXPECT_EQ(f.tracker.UpdateRegion(), QRegion(0, 0, 400, 300) - QRegion(220, 10, 170, 100));

    // The bottom-right handle (outside) resizes, never below the minimum size.
    Later({[&] { QTest::mouseMove(&f.capture, QPoint(20, 20)); },
           [&] { QTest::mouseRelease(&f.capture, Qt::LeftButton, {}, QPoint(20, 20)); }});
    EXPECT_TRUE(f.Track(QPoint(181, 141)));
    // The pointer goes far beyond the opposite corner, but the rectangle does not turn over: top
    // left stays at (80, 70) and the size stops at 8 by 8.
    EXPECT_TRUE(Same(f.tracker.m_rect, {80, 70, 88, 78}));
}

TEST(PicTracker, EscapeAndRightButtonCancel)
{
    for (const bool escape : {true, false}) {
        TrackFixture f;
        Later({[&] { QTest::mouseMove(&f.capture, QPoint(160, 130)); },
               [&] {
                   if (escape)
                       QTest::keyClick(&f.capture, Qt::Key_Escape);
                   else
                       QTest::mousePress(&f.capture, Qt::RightButton, {}, QPoint(160, 130));
               }});
        EXPECT_FALSE(f.Track(QPoint(100, 80))) << escape;
        EXPECT_TRUE(Same(f.tracker.m_rect, {50, 50, 150, 120})) << escape;
        // The first drawing belongs to the move, the second puts the original rectangle back on
        // screen.
        ASSERT_EQ(f.tracker.drawn.size(), 2u);
        EXPECT_TRUE(Same(f.tracker.drawn.back(), {50, 50, 150, 120}));
    }
    TrackFixture f;
    // A press that hits nothing has to be refused at once: no steps are queued here that could end
    // a drag.
    EXPECT_FALSE(f.Track(QPoint(5, 5)));
    // A capture window closed during the drag cancels it.
    auto *doomed = new QWidget;
    doomed->resize(300, 200);
    doomed->show();
    // The timer deletes the window from within the drag loop, so the pointer must not be used
    // after Track returns.
    QTimer::singleShot(20, doomed, [doomed] { delete doomed; });
    CPicTracker tracker({50, 50, 150, 120}, CPicTracker::resizeInside);
    EXPECT_FALSE(tracker.Track(doomed, QPoint(100, 80)));
    EXPECT_TRUE(Same(tracker.m_rect, {50, 50, 150, 120}));
}

TEST(InplaceEdit, JumpsSidewaysKeepingItsHeight)
{
    TrackFixture f;
    f.hint.setPlainText(QStringLiteral("拖动鼠标选择截图区域\n双击完成, 右键取消"));
    f.hint.move(100, 40);
    // The jump is measured against the screen, not against the 400 pixel wide capture window.
    const int screenWidth = f.hint.screen()->geometry().width();
    QTest::mouseMove(f.hint.viewport(), QPoint(10, 10));
    EXPECT_EQ(f.hint.pos(), QPoint(10, 40));
    QTest::mouseMove(f.hint.viewport(), QPoint(12, 10));
    // The right-hand place leaves 10 pixels free: screen width - 170 - 10. The row stays 40, and
    // the flag now says that the next jump goes left.
    EXPECT_EQ(f.hint.pos(), QPoint(screenWidth - 180, 40));
    EXPECT_TRUE(f.hint.m_bNextLeft);
}

TEST(InplaceEdit, TextOverItsGroundWithoutCaret)
{
    QWidget capture;
    capture.resize(220, 140);
    CInplaceEdit hint(&capture);
    hint.setGeometry(10, 10, 180, 110);
    hint.setPlainText(QStringLiteral("拖动鼠标选择截图区域"));
    capture.show();
    capture.activateWindow();
    // A caret would show only with the focus, which needs an active window. Without it the missing
    // caret would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&capture));
    hint.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(hint.cursorWidth(), 0);
    EXPECT_EQ(hint.textCursor().position(), 0);
    const QImage face = Render(hint);
    SaveScreenshot(face, QStringLiteral("control-hint-box"));
    const QImage ground =
        ProgramPictures::picture(ProgramPictures::Kind::Bitmap, ProgramPictures::HintBoxBackground)
            .convertToFormat(QImage::Format_RGB32);
    // This corner is far from the text, so it must show the background picture unchanged; the same
    // pixel then serves as the reference for finding darker text in the top 30 rows.
    EXPECT_EQ(face.pixel(170, 100), ground.pixel(170, 100));
    EXPECT_TRUE(HasDarkerPixels(face, QRect(0, 0, 180, 30), ground.pixel(170, 100)));
}

} // namespace
