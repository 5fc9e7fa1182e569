// Dialogs open inside the screen's work area: shrunk to it, moved in from the edge they cross,
// frame and caption included, and a dialog shown through the dialog base ends up there.
#include "draw/dialogs/ScreenFit.h"
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

// Each row goes through ScreenFit::Inside with the same frame and area, and its name is printed
// with a mismatch.
TEST(ScreenFit, AWindowIsShrunkAndMovedIntoTheWorkArea)
{
    // With these margins the window without its frame may span x from 4 to 1362 and y from 32 to
    // 724. The expected values follow from that: 300 high at the bottom edge gives y = 724 - 300 =
    // 424, and a too tall window gets 728 - 36 = 692.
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
    for (const auto &c : cases)
        EXPECT_EQ(ScreenFit::Inside(c.geometry, frame, area), c.fitted) << c.name;
}

TEST(ScreenFit, TheFrameIsTheWindowManagersOrAUsualOne)
{
    // The first rectangle lies within the second, and the gaps are the margins: left 10 - 5 = 5,
    // top 40 - 10 = 30, right 115 - 110 = 5, bottom 145 - 140 = 5.
    EXPECT_EQ(ScreenFit::FrameMargins(QRect(10, 40, 100, 100), QRect(5, 10, 110, 135)),
              QMargins(5, 30, 5, 5));
    // Equal rectangles show no frame at all, so the fixed margins are used instead.
    EXPECT_EQ(ScreenFit::FrameMargins(QRect(10, 40, 100, 100), QRect(10, 40, 100, 100)),
              QMargins(4, 32, 4, 4));
}

namespace {

class TallDialog : public CBCGPBaseLanguageDlg
{
public:
    TallDialog() : CBCGPBaseLanguageDlg(1) {}

protected:
    bool OnInitDialog() override { return CBCGPBaseLanguageDlg::OnInitDialog(); }
};

} // namespace

TEST(ScreenFit, ADialogOpensInsideItsScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TallDialog dialog;
    // Starts 50 pixels from the right and bottom edges and is 200 higher than the area, so it has
    // to be both moved and cut.
    dialog.setGeometry(area.right() - 50, area.bottom() - 50, 300, area.height() + 200);
    dialog.show();
    EXPECT_TRUE(area.contains(dialog.geometry())) << dialog.geometry().x() << "," << dialog.geometry().y()
                                                  << " " << dialog.width() << "x" << dialog.height();
    dialog.hide();
}
