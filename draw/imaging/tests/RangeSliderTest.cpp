/*
 * Checks the two-thumb range slider, first its range rules and tick arithmetic, then a live
 * control inside a parent widget. The control places its thumbs only after a first paint, so the
 * fixture shows the parent, forces a repaint and runs the event loop before a test touches a
 * thumb. Drags are sent straight to the thumb widgets as press, move and release. The pixel
 * numbers follow from a 200 pixel track with 14 pixels of margin at each end, which leaves 172
 * pixels for 100 units, or 1.72 each.
 */
#include "draw/imaging/CRangeSliderCtrl.h"
#include "draw/imaging/RangeSliderGeometry.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct RangeCase
{
    int minimum, maximum, step;
    int accepted;
};

TEST(RangeSlider, TakesOnlyEvenSpansItsStepDivides)
{
    // The span has to be positive and even, and the step positive and a divisor of it. 0 to 101 is
    // odd, 100 by 30 leaves 10 over, and -50 to 50 by 25 passes with a span of 100.
    const RangeCase cases[] = {{0, 100, 10, 1},  {0, 101, 1, 0}, {0, 100, 30, 0},
                               {0, 1, 1, 0},     {0, 100, 0, 0}, {100, 0, 10, 0},
                               {-50, 50, 25, 1}, {0, 2, 2, 1},   {0, 100, -10, 0}};
    for (const RangeCase &c : cases) {
        CRangeSliderCtrl slider;
        // A known valid range goes in first, so that a refusal can be seen to leave its maximum of
        // 40 in place.
        slider.SetRange(0, 40, 20);
        EXPECT_EQ(slider.SetRange(c.minimum, c.maximum, c.step), c.accepted)
            << c.minimum << ".." << c.maximum << " by " << c.step;
        int minimum, maximum, step;
        slider.GetRange(minimum, maximum, step);
        EXPECT_EQ(maximum, c.accepted ? c.maximum : 40);
    }
}

TEST(RangeSlider, TicksOfATwoHundredPixelTrack)
{
    using namespace RangeSliderGeometry;
    // Ticks are 17.2 pixels apart and rounded down: the third is 14 + 3 * 17.2 = 65.6, giving 65.
    const int expected[] = {14, 31, 48, 65, 82, 100, 117, 134, 151, 168, 186};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(TickOffset(i, 10, 200), expected[i]) << i;
        EXPECT_EQ(IsLongTick(i, 10), i == 0 || i == 5 || i == 10) << i;
    }
    // One interval: only its ends are long.
    EXPECT_TRUE(IsLongTick(0, 1));
    EXPECT_TRUE(IsLongTick(1, 1));
}

class LaidOutSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent.resize(300, 100);
        slider = new CRangeSliderCtrl;
        slider->Create(&parent, QRect(0, 0, 200, 40), true, 139);
        slider->SetRange(0, 100, 10);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        LayOut();
        ASSERT_TRUE(slider->IsLaidOut());
    }

    // The repaint runs at once; the event round after it carries out whatever the paint has
    // queued.
    void LayOut()
    {
        slider->repaint();
        QCoreApplication::processEvents();
    }

    // Moves a thumb by the given pixels, negative to the left. Positions are relative to the
    // thumb, which itself moves, so the release maps its point anew.
    void Drag(const CRangeSliderThumb &thumb, int pixels)
    {
        auto *target = const_cast<CRangeSliderThumb *>(&thumb);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(5 + pixels, 5),
                         target->mapToGlobal(QPointF(5 + pixels, 5)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QCoreApplication::processEvents();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
        // A second round handles events that were queued during the first.
        QCoreApplication::processEvents();
    }

    std::pair<int, int> Selection() const
    {
        int low, high;
        slider->GetSelection(low, high);
        return {low, high};
    }

    QWidget parent;
    CRangeSliderCtrl *slider = nullptr;
};

TEST_F(LaidOutSlider, ASelectionSetBeforeTheFirstPaintGivesWayToTheWholeRange)
{
    QWidget other;
    auto *fresh = new CRangeSliderCtrl;
    fresh->Create(&other, QRect(0, 0, 200, 40), true, 7);
    fresh->SetRange(0, 100, 10);
    fresh->SetSelection(30, 70);
    EXPECT_FALSE(fresh->IsLaidOut());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    fresh->repaint();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fresh->IsLaidOut());
    int low, high;
    fresh->GetSelection(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    // Create asked for a height of 40; the laid out control has its own.
    EXPECT_EQ(fresh->height(), 27);
}

TEST_F(LaidOutSlider, ThumbsStandAtTheirPositions)
{
    slider->SetSelection(30, 70);
    EXPECT_EQ(Selection(), std::make_pair(30, 70));
    // The low thumb ends at its position and the high thumb starts at its own: 14 + 30 * 1.72 =
    // 65.6 rounds to 66, and 14 + 70 * 1.72 = 134.4 to 134. The + 1 is there because
    // QRect::right() is the last pixel inside.
    EXPECT_EQ(slider->LowThumb().geometry().right() + 1, 66);
    EXPECT_EQ(slider->HighThumb().geometry().left(), 134);
    EXPECT_EQ(slider->LowThumb().y(), 8);
    // Out of range: clamped, never swapped.
    slider->SetSelection(-20, 140);
    EXPECT_EQ(Selection(), std::make_pair(0, 100));
    // Only the low end changes here: 80 is cut to the 40 given with it, and the high end stays at
    // 100.
    slider->SetThumbPositions(80, 40, true, false);
    EXPECT_EQ(Selection(), std::make_pair(40, 100));
}

TEST_F(LaidOutSlider, ADragMovesByWholeUnitsAndStopsAtTheOtherThumb)
{
    QSignalSpy commands(slider, &CRangeSliderCtrl::Command);
    Drag(slider->LowThumb(), 17);
    // 17 / 1.72 is 9.88, of which the whole 9 units count.
    EXPECT_EQ(Selection(), std::make_pair(9, 100));
    EXPECT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.at(0).at(0).toInt(), 139);

    // Less than a unit is lost, and a release that changed nothing tells nobody.
    Drag(slider->LowThumb(), 1);
    EXPECT_EQ(Selection(), std::make_pair(9, 100));
    EXPECT_EQ(commands.count(), 1);

    slider->SetSelection(9, 50);
    Drag(slider->LowThumb(), 150);
    // 150 pixels are worth 87 units, but the low thumb stops at the high one's 50.
    EXPECT_EQ(Selection(), std::make_pair(50, 50));
    EXPECT_EQ(slider->LowThumb().geometry().right() + 1, 86 + 15);
    EXPECT_EQ(slider->HighThumb().geometry().left(), 86 + 14);
    // SetSelection sends no command; the second one comes from the drag.
    EXPECT_EQ(commands.count(), 2);

    Drag(slider->HighThumb(), -40);
    EXPECT_EQ(Selection(), std::make_pair(50, 50));
}

TEST(RangeSliderTrack, ATrackOfTheMarginsOnlyMovesNothing)
{
    QWidget parent;
    auto *slider = new CRangeSliderCtrl;
    // 28 pixels are just the two margins of 14, so the scale has no pixels per unit and a movement
    // must come out as 0 instead of a division by zero.
    slider->Create(&parent, QRect(0, 0, 28, 40), true, 1);
    slider->SetRange(0, 100, 10);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    slider->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(RangeSliderGeometry::MovementUnits(50, RangeSliderGeometry::Scale(28, 0, 100)), 0);
    slider->SetSelection(20, 60);
    int low, high;
    slider->GetSelection(low, high);
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, 60);
}

} // namespace
