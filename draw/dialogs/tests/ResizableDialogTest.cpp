/*
 * Tests a dialog that moves and stretches its controls as it is resized, together with its minimum
 * size and corner grip, and a splash window that takes its size from its picture. The anchor test
 * runs a table of cases: each one registers a control with two reference numbers, grows the
 * dialog, compares the result and shrinks it back. The other tests cover refused registrations,
 * registering again after a move, and the edges of the grip.
 */
#include "CResizableDialog.h"
#include "CSplashWnd.h"

#include "guikit/ProgramPictures.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PanelDlg : public CResizableDialog
{
public:
    // The odd width of 301 is chosen for the centre cases, where half the width is rounded down to
    // 150.
    PanelDlg() : CResizableDialog(1733) { resize(301, 200); }
    bool OnInitDialog() override { return CResizableDialog::OnInitDialog(); }
};

struct AnchorCase
{
    // Numbers of the reference points for the control's two corners. In the cases below 1, 2 and 3
    // run along the top edge, 7 is at the lower left and 9 at the lower right; 0 as the second
    // number keeps the control's size.
    int topLeft;
    int bottomRight;
    QRect before;
    QSize grownTo;
    QRect after;
};

TEST(ResizableDialog, ControlsKeepTheirDistancesToTheirReferences)
{
    const AnchorCase cases[] = {
        // Stretches with the dialog in both directions.
        {1, 9, QRect(10, 10, 100, 50), QSize(401, 260), QRect(10, 10, 200, 110)},
        // Follows the right edge, keeps its size.
        {3, 0, QRect(250, 10, 40, 20), QSize(401, 260), QRect(350, 10, 40, 20)},
        // Follows the bottom edge.
        {7, 0, QRect(10, 170, 60, 20), QSize(401, 260), QRect(10, 230, 60, 20)},
        // Width only.
        {1, 3, QRect(10, 10, 281, 20), QSize(401, 260), QRect(10, 10, 381, 20)},
        // Upper centre with an odd width: the centre is the integer half (150, then 200).
        {2, 0, QRect(140, 10, 20, 20), QSize(401, 260), QRect(190, 10, 20, 20)},
        // Right half of a split row, odd widths on both sides (half 150, then 175).
        {2, 3, QRect(155, 40, 136, 20), QSize(351, 200), QRect(180, 40, 161, 20)},
    };
    // In the last case the left side lies 155 - 150 = 5 past the centre and the right side 301 -
    // 291 = 10 from the edge. At width 351 they become 175 + 5 = 180 and 351 - 10 = 341, which
    // gives a width of 161.
    for (const AnchorCase &c : cases) {
        PanelDlg dialog;
        dialog.show();
        auto *control = new QLabel(QStringLiteral("x"), &dialog);
        control->setGeometry(c.before);
        ASSERT_TRUE(dialog.AnchorControl(control, c.topLeft, c.bottomRight));
        dialog.resize(c.grownTo);
        EXPECT_EQ(control->geometry(), c.after) << c.topLeft << "," << c.bottomRight;
        // Going back to the first size must restore the exact rectangle, so no rounding may build
        // up from one resize to the next.
        dialog.resize(301, 200);
        EXPECT_EQ(control->geometry(), c.before) << c.topLeft << "," << c.bottomRight;
    }
}

TEST(ResizableDialog, RefusedAnchorsAndRegistrationAfresh)
{
    PanelDlg dialog;
    dialog.show();
    auto *control = new QPushButton(QStringLiteral("x"), &dialog);
    control->setGeometry(10, 10, 50, 20);
    EXPECT_FALSE(dialog.AnchorControl(nullptr, 1, 9));
    // 0 is refused as the first reference, though it is accepted as the second one a few lines
    // below.
    EXPECT_FALSE(dialog.AnchorControl(control, 0, 9));
    EXPECT_FALSE(dialog.AnchorControl(control, 10, 0));
    ASSERT_TRUE(dialog.AnchorControl(control, 3, 0));
    // The dialog's own code moves the control, then registers it again.
    control->move(100, 10);
    // The distances must be taken from the new place: 100 + (351 - 301) = 150. With those of the
    // first registration the control would land at 10 + 50 = 60.
    dialog.RemoveAllAnchors();
    ASSERT_TRUE(dialog.AnchorControl(control, 3, 0));
    dialog.resize(351, 200);
    EXPECT_EQ(control->pos(), QPoint(150, 10));
}

TEST(ResizableDialog, MinimumSizeAndGrip)
{
    PanelDlg dialog;
    dialog.show();
    EXPECT_EQ(dialog.minimumSize(), QSize(301, 200));
    // The size the dialog opened with is its minimum, so this request ends at 301 x 200.
    dialog.resize(100, 100);
    EXPECT_EQ(dialog.size(), QSize(301, 200));
    dialog.resize(500, 300);
    EXPECT_EQ(dialog.size(), QSize(500, 300));
    const int side = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &dialog);
    // With a side of 16 the grip starts at (484, 284); that point still belongs to it, while x =
    // 483 is already client area.
    EXPECT_EQ(dialog.gripRect(), QRect(500 - side, 300 - side, side, side));
    EXPECT_EQ(dialog.HitTest(QPoint(499, 299)), CResizableDialog::HitBottomRight);
    EXPECT_EQ(dialog.HitTest(QPoint(500 - side, 300 - side)), CResizableDialog::HitBottomRight);
    EXPECT_EQ(dialog.HitTest(QPoint(500 - side - 1, 299)), CResizableDialog::HitClient);
}

TEST(SplashWindow, TakesThePictureSizeAndShowsOnlyThePicture)
{
    CSplashWnd splash(ProgramPictures::Splash);
    splash.ShowAndPaint();
    ASSERT_FALSE(splash.picture().isNull());
    EXPECT_EQ(splash.size(), splash.picture().size());
    const QImage shown = splash.grab().toImage();
    // The pixel lies close to the corner, so a border or caption drawn over the picture would
    // probably show here.
    EXPECT_EQ(shown.pixelColor(2, 2), splash.picture().pixelColor(2, 2));
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/splash-936.png"));
}

} // namespace
