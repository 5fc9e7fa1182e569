// The floating quick-button palette: its top-edge docking step, its two modes (buttons
// dragged, or running their command once on release) and its own caption and close box.
#include "draw/tools/lines/CFreeToolButton.h"
#include "draw/tools/lines/CFreeToolButtonDlg.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Tests the palette at two levels. PaletteDocking::TimerStep is checked as a plain calculation
// from state, window rectangle and cursor to a new top, a new state and a timer decision. A real
// CFreeToolButtonDlg then shows OnHover starting a timer and OnTimer applying the step; the tests
// call OnTimer themselves with a chosen cursor point, so no result depends on waiting. The Palette
// struct supplies the created, shown window and counts the quick commands, and the last two tests
// drive it with mouse events.
TEST(QuickButtonPalette, DockingSlidesUpOnlyAfterAHoverFromTheTopEdge)
{
    const QPoint outside(900, 900);
    const QPoint onStrip(150, 5);
    const struct
    {
        PaletteDocking::State state;
        QRect window;
        QPoint cursor;
        int top;
        bool hidden;
        bool stopped;
    } cases[] = {
        // Hovered, at the top, the cursor gone: up to a 10-pixel strip.
        {{false, true}, QRect(100, 0, 300, 300), outside, -290, true, true},
        // Lower than line 5, never hovered, or the cursor still in: it stays.
        {{false, true}, QRect(100, 5, 300, 300), outside, 5, false, false},
        {{false, false}, QRect(100, 0, 300, 300), outside, 0, false, false},
        {{false, true}, QRect(100, 0, 300, 300), QPoint(150, 100), 0, false, false},
        // Hidden: the cursor on the strip brings it down, elsewhere nothing.
        {{true, false}, QRect(100, -290, 300, 300), onStrip, 0, false, true},
        {{true, false}, QRect(100, -290, 300, 300), outside, -290, true, false},
    };
    for (const auto &c : cases) {
        // Hiding leaves 10 pixels of the window on screen: a height of 300 gives a top of 10 - 300
        // = -290, so rows 0 to 9 stay visible and the cursor at y = 5 lies inside them.
        const PaletteDocking::Step step = PaletteDocking::TimerStep(c.state, c.window, c.cursor);
        EXPECT_EQ(step.top, c.top) << c.window.top() << " " << c.cursor.y();
        EXPECT_EQ(step.state.hidden, c.hidden) << c.window.top() << " " << c.cursor.y();
        EXPECT_EQ(step.stopTimer, c.stopped) << c.window.top() << " " << c.cursor.y();
        // A step that hides the window also forgets the hover, which gives the {true, false} state
        // the hidden cases start from.
        if (step.state.hidden && !c.state.hidden) {
            EXPECT_FALSE(step.state.hoverSeen);
        }
    }
}

struct Palette
{
    Palette()
    {
        // The lambda reaches the counter through this object's address, so a Palette must stay
        // where it was constructed.
        palette.m_quickCommand = [this] { ++commands; };
        palette.Create();
        palette.show();
        palette.setGeometry(100, 0, 300, 300);
    }
    CFreeToolButtonDlg palette;
    int commands = 0;
};

TEST(QuickButtonPalette, TheWindowSlidesUpAndDownWithItsTimers)
{
    Palette shown;
    EXPECT_EQ(shown.palette.RunningTimer(), 0);
    shown.palette.OnHover();
    EXPECT_EQ(shown.palette.RunningTimer(), PaletteDocking::ShownTimer);
    shown.palette.OnTimer(QPoint(900, 900));
    EXPECT_EQ(shown.palette.geometry().top(), -290);
    EXPECT_EQ(shown.palette.RunningTimer(), 0);
    // The same OnHover picks its timer by the current state: ShownTimer while the window is down,
    // HiddenTimer once it is up.
    shown.palette.OnHover();
    EXPECT_EQ(shown.palette.RunningTimer(), PaletteDocking::HiddenTimer);
    shown.palette.OnTimer(QPoint(150, 5));
    EXPECT_EQ(shown.palette.geometry().top(), 0);
    EXPECT_EQ(shown.palette.geometry().size(), QSize(300, 300));
    EXPECT_EQ(shown.palette.RunningTimer(), 0);
}

TEST(QuickButtonPalette, MoveModeDragsTheButtonsAndStillModeRunsTheirCommandOnce)
{
    Palette shown;
    // The template's own size, its radio buttons at the bottom.
    shown.palette.resize(312, 384);
    CFreeToolButton *button = shown.palette.NewButton();
    EXPECT_TRUE(button->isHidden());
    shown.palette.OnShowButtons();
    ASSERT_FALSE(button->isHidden());
    ASSERT_TRUE(shown.palette.IsMoveMode());
    const QPoint start = button->pos();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand so that the event carries the left button as held. The travel from (5, 5) to
    // (35, 25) is the (30, 20) expected below; the release, given in the coordinates of the moved
    // button, must add no second shift.
    QMouseEvent drag(QEvent::MouseMove, QPointF(35, 25), button->mapToGlobal(QPointF(35, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &drag);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(35, 25));
    EXPECT_EQ(button->pos(), start + QPoint(30, 20));
    EXPECT_EQ(shown.commands, 0);

    shown.palette.OnStillMode();
    EXPECT_TRUE(shown.palette.IsStillMode());
    EXPECT_FALSE(shown.palette.IsMoveMode());
    const QPoint still = button->pos();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown.commands, 1);
    EXPECT_EQ(button->pos(), still);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        shown.palette.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-quick-button-palette.png")));
    shown.palette.OnMoveMode();
    // Back in move mode a press and release without travel runs no command either, so the count
    // stays at 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown.commands, 1);
}

TEST(QuickButtonPalette, ItsOwnCaptionMovesItAndItsBoxClosesIt)
{
    Palette shown;
    QWidget *caption = shown.palette.Caption();
    const QPoint start = shown.palette.pos();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(20, 5));
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 45), caption->mapToGlobal(QPointF(60, 45)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(caption, &drag);
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(60, 45));
    EXPECT_EQ(shown.palette.pos(), start + QPoint(40, 40));
    // The close box is looked up by its object name, so that name has to stay as it is.
    QTest::mouseClick(caption->findChild<QToolButton *>(QStringLiteral("close")), Qt::LeftButton);
    EXPECT_FALSE(shown.palette.isVisible());
}

} // namespace
