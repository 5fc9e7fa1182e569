/*
 * Checks two helper windows that float beside others: the shadow laid around an owner window and
 * the balloon with a tail pointing at an anchor. The shadow must first be given its owner by
 * Create; after that UpdatePos moves, shows or hides it, and RenderShadow gives its picture for
 * pixel checks. The balloon is opened with a text and a global position, then tracked, hidden and
 * shown again. Both let mouse input through to what lies beneath.
 */
#include "ControlTestSupport.h"

#include "controls/CBalloonMsgWnd.h"
#include "controls/CShadowWnd.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Makes the shadow believe that the screen cannot do layered windows, so that case can be tested
// on any machine.
class ShallowScreenShadow : public CShadowWnd
{
protected:
    bool LayeredWindowsAvailable() const override { return false; }
};

// The owner has no frame, so its geometry is exactly the rectangle that the shadow surrounds. It
// is declared first and so outlives the shadow.
struct ShadowFixture
{
    QWidget owner{nullptr, Qt::Tool | Qt::FramelessWindowHint};
    CShadowWnd shadow;

    ShadowFixture()
    {
        owner.setGeometry(100, 100, 200, 100);
        owner.show();
    }
};

TEST(ShadowWnd, RingsFadeTowardsTheOwnerAndNothingLiesUnderIt)
{
    ShadowFixture f;
    ASSERT_TRUE(f.shadow.Create(&f.owner));
    // 2 pixels are added at the left, top and right and 5 at the bottom: x and y = 100 - 2, width
    // 200 + 4, height 100 + 7.
    EXPECT_EQ(f.shadow.geometry(), QRect(98, 98, 204, 107));
    const QImage shadow = f.shadow.RenderShadow();
    SaveScreenshot(shadow, QStringLiteral("control-shadow"));
    // Five rows below the owner, outermost first: 160 down to 32 in steps of 32, at 64.
    const int x = 102;
    for (int ring = 0; ring < 5; ++ring) {
        // Row 106 is the last of the 107 rows, so ring 0 is the outermost and ring 4 touches the
        // owner.
        const QRgb pixel = shadow.pixel(x, 106 - ring);
        EXPECT_EQ(qAlpha(pixel), 64) << ring;
        EXPECT_EQ(qRed(pixel), 160 - 32 * ring) << ring;
        EXPECT_EQ(qGreen(pixel), qRed(pixel));
        EXPECT_EQ(qBlue(pixel), qRed(pixel));
    }
    // Two on the sides and the top.
    EXPECT_EQ(shadow.pixel(0, 50), qRgba(160, 160, 160, 64));
    EXPECT_EQ(shadow.pixel(1, 50), qRgba(128, 128, 128, 64));
    EXPECT_EQ(shadow.pixel(203, 50), qRgba(160, 160, 160, 64));
    EXPECT_EQ(shadow.pixel(102, 0), qRgba(160, 160, 160, 64));
    // Clear under the owner (2, 2)-(202, 102) and in the rounded outer corner.
    for (const QPoint under : {QPoint(2, 2), QPoint(102, 50), QPoint(201, 101)})
        EXPECT_EQ(qAlpha(shadow.pixel(under)), 0) << under.x() << "," << under.y();
    EXPECT_EQ(qAlpha(shadow.pixel(0, 0)), 0);
}

TEST(ShadowWnd, ShownOnlyBehindAVisibleOwner)
{
    ShadowFixture f;
    // A null owner is refused, and the same shadow can still be created afterwards.
    EXPECT_FALSE(f.shadow.Create(nullptr));
    ASSERT_TRUE(f.shadow.Create(&f.owner));
    EXPECT_TRUE(f.shadow.m_bLayered);
    f.shadow.UpdatePos(true);
    EXPECT_TRUE(f.shadow.isVisible());
    EXPECT_TRUE(f.shadow.windowFlags().testFlag(Qt::WindowTransparentForInput));
    f.owner.move(300, 200);
    // The owner's new place is taken up by this call: 300 - 2 = 298 and 200 - 2 = 198.
    f.shadow.UpdatePos(true);
    EXPECT_EQ(f.shadow.geometry(), QRect(298, 198, 204, 107));
    f.shadow.UpdatePos(false);
    EXPECT_FALSE(f.shadow.isVisible());
    f.shadow.UpdatePos(true);
    f.owner.hide();
    // Asking for the shadow is not enough: a hidden owner keeps it hidden.
    f.shadow.UpdatePos(true);
    EXPECT_FALSE(f.shadow.isVisible());
}

TEST(ShadowWnd, NeverShownOnAShallowScreen)
{
    QWidget owner;
    owner.setGeometry(10, 10, 50, 50);
    owner.show();
    ShallowScreenShadow shadow;
    // Creating still succeeds here; it is the showing that is held back.
    ASSERT_TRUE(shadow.Create(&owner));
    EXPECT_FALSE(shadow.m_bLayered);
    shadow.UpdatePos(true);
    EXPECT_FALSE(shadow.isVisible());
}

TEST(ShadowWnd, AGoneOwnerLeavesTheRingsWithoutCutOut)
{
    CShadowWnd shadow;
    {
        QWidget owner;
        owner.setGeometry(10, 10, 50, 50);
        ASSERT_TRUE(shadow.Create(&owner));
    }
    const QImage rings = shadow.RenderShadow();
    // The shadow keeps its size of 54 x 57 after the owner is gone. The centre is clear because it
    // lies inside the five rings.
    EXPECT_EQ(qAlpha(rings.pixel(27, 27)), 0);
    EXPECT_EQ(rings.pixel(27, shadow.height() - 1), qRgba(160, 160, 160, 64));
    // Ring 4 from the top, 160 - 4 * 32 = 32. With an owner the cut-out would hide it, as just two
    // rings show on that side.
    EXPECT_EQ(rings.pixel(27, 4), qRgba(32, 32, 32, 64));
}

TEST(BalloonMsgWnd, TailTipAtTheAnchorAndTextWrapped)
{
    CBalloonMsgWnd balloon;
    const QString text = QStringLiteral("面料 Cotton twill 180 g, colour 19-4052 classic blue, width 150 cm, "
                                        "shrinkage 3 %, supplier Northern Mills");
    balloon.Open(7, text, 400, 300);
    ASSERT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.m_nToolId, 7);
    EXPECT_LE(balloon.textRect().width(), CBalloonMsgWnd::MaxTipWidth);
    // Taller than one line of text, so the text really was wrapped to keep within the width limit.
    EXPECT_GT(balloon.textRect().height(), balloon.fontMetrics().height());
    EXPECT_EQ(balloon.mapToGlobal(balloon.tailTip()), QPoint(400, 300));
    EXPECT_TRUE(balloon.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(balloon.testAttribute(Qt::WA_ShowWithoutActivating));
    // Positions off the screen, and beyond 16 bits, must be taken as they are, without clamping.
    balloon.TrackTo(-20, 70000);
    EXPECT_EQ(balloon.mapToGlobal(balloon.tailTip()), QPoint(-20, 70000));
    balloon.TrackTo(120, 90);
    const QImage face = balloon.grab().toImage();
    SaveScreenshot(face, QStringLiteral("control-balloon"));
    EXPECT_TRUE(
        HasDarkerPixels(face.convertToFormat(QImage::Format_RGB32), balloon.textRect(), qRgb(255, 255, 225)));
    EXPECT_NE(qAlpha(face.pixel(balloon.tailTip() - QPoint(0, 2))), 0);

    balloon.Hide();
    EXPECT_FALSE(balloon.isVisible());
    balloon.Hide();
    // Tracking a hidden balloon is ignored, so the anchor stays at (120, 90) for the next Show.
    // The second Hide before it must do no harm.
    balloon.TrackTo(5, 5);
    EXPECT_EQ(balloon.m_ptAnchor, QPoint(120, 90));
    balloon.Show();
    EXPECT_TRUE(balloon.isVisible());
}

TEST(BalloonMsgWnd, EmptyTextShowsNoTip)
{
    CBalloonMsgWnd balloon;
    balloon.Popup(1, QString(), 50, 50);
    EXPECT_FALSE(balloon.isVisible());
    // Show must not bring up an empty balloon either.
    balloon.Show();
    EXPECT_FALSE(balloon.isVisible());
}

TEST(BalloonMsgWnd, OwnedByTheActiveWindow)
{
    QWidget frame;
    frame.show();
    QApplication::setActiveWindow(&frame);
    // Built after the frame has become active, since it takes its parent from there. The pointer
    // is declared after the frame and so deletes the balloon first; the frame would otherwise
    // delete its child and the pointer would do so again.
    auto balloon = std::make_unique<CBalloonMsgWnd>();
    balloon->Open(2, QStringLiteral("tip"), 10, 10);
    EXPECT_EQ(balloon->parentWidget(), &frame);
    EXPECT_TRUE(balloon->isWindow());
}

} // namespace
