// Windows fit the screen's work area, frame and caption included: shrunk to it and moved in
// from the edge they cross, or centred in it.
#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

// The expected rectangles are client areas, so each limit is the work area less the frame. With
// this area and frame the client may span x from 4 to 1362 and y from 32 to 724, the far edges
// being one past the last pixel, unlike QRect::right() and bottom().
TEST(ScreenFit, AWindowIsShrunkAndMovedIntoTheWorkArea)
{
    const QRect area(0, 0, 1366, 728);
    const QMargins frame(4, 32, 4, 4);
    const struct
    {
        const char *name;
        QRect geometry;
        QRect fitted;
    } cases[] = {
        {"inside stays", QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},
        {"past the bottom moves up", QRect(100, 600, 400, 300), QRect(100, 724 - 300, 400, 300)},
        {"past the right moves left", QRect(1200, 100, 400, 300), QRect(1362 - 400, 100, 400, 300)},
        {"above the top moves down under the caption", QRect(100, -50, 400, 300), QRect(100, 32, 400, 300)},
        {"taller than the screen is cut to it", QRect(100, 0, 400, 1000), QRect(100, 32, 400, 728 - 36)},
        {"wider than the screen is cut to it", QRect(0, 100, 2000, 300), QRect(4, 100, 1366 - 8, 300)},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the name tells which one
    // failed.
    for (const auto &c : cases)
        EXPECT_EQ(ScreenFit::Inside(c.geometry, frame, area), c.fitted) << c.name;
}

TEST(ScreenFit, TheFrameIsTheWindowManagersOrAUsualOne)
{
    // Each margin is the gap between the two rectangles on that side: top 40 - 10 = 30, bottom (10
    // + 135) - (40 + 100) = 5.
    EXPECT_EQ(ScreenFit::FrameMargins(QRect(10, 40, 100, 100), QRect(5, 10, 110, 135)),
              QMargins(5, 30, 5, 5));
    // Equal rectangles mean no frame yet, so the usual margins are expected instead of zeros.
    EXPECT_EQ(ScreenFit::FrameMargins(QRect(10, 40, 100, 100), QRect(10, 40, 100, 100)),
              QMargins(4, 32, 4, 4));
}

TEST(ScreenFit, AWindowIsCentredWithItsFrameInTheWorkArea)
{
    // The area starts at y = 40, so a result that ignored its origin would fail.
    const QRect area(0, 40, 1366, 728);
    const struct
    {
        const char *name;
        QSize wanted;
        QMargins frame;
        QRect centred;
    } cases[] = {
        {"a small one in the middle", QSize(400, 300), QMargins(4, 32, 4, 4),
         QRect(483, 40 + 196 + 32, 400, 300)},
        {"a thin frame moves it up", QSize(400, 300), QMargins(1, 20, 1, 4),
         QRect(483, 40 + 202 + 20, 400, 300)},
        {"taller than the screen is cut to it", QSize(400, 2000), QMargins(1, 20, 1, 4),
         QRect(483, 40 + 20, 400, 728 - 24)},
        {"wider than the screen is cut to it", QSize(2000, 300), QMargins(4, 32, 4, 4),
         QRect(4, 40 + 196 + 32, 1366 - 8, 300)},
        {"no frame", QSize(366, 228), QMargins(), QRect(500, 40 + 250, 366, 228)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScreenFit::Centred(c.wanted, c.frame, area), c.centred) << c.name;
}

TEST(ScreenFit, AWindowIsCentredWithTheUsualFrameUntilItsOwnIsKnown)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Twice the width forces a cut to the area, while half the height leaves room to centre
    // vertically.
    const QSize wanted(area.width() * 2, area.height() / 2);
    QWidget window;
    ScreenFit::CentreOnScreen(window, wanted);
    // Before it is shown a window's position is its frame's, as given.
    const QMargins usual(4, 32, 4, 4);
    // pos() includes the frame but size() does not, so the usual left and top margins are added to
    // get the client area.
    EXPECT_EQ(QRect(window.pos() + QPoint(usual.left(), usual.top()), window.size()),
              ScreenFit::Centred(wanted, usual, area));
    window.show();
    // The window manager's frame and the centring that follows it arrive through events, so they
    // must run before the geometry is read.
    QCoreApplication::processEvents();
    // Stops here without a frame, since FrameMargins would then return the usual one and the last
    // check would not test a real frame.
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "the platform put a frame around the window";
    const QMargins own = ScreenFit::FrameMargins(window.geometry(), window.frameGeometry());
    EXPECT_EQ(window.geometry(), ScreenFit::Centred(wanted, own, area));
}
