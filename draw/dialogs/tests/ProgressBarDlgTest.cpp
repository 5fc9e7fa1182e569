/*
 * Tests a progress strip that places itself under the main window of a given view. The fixture
 * shows a main window with a central widget, and each test passes a widget to CreateOver and
 * compares the strip's place, size or range afterwards. The last test counts paint events on the
 * bar to show that each new position is drawn at once, without the event loop running in between.
 */
#include "CProgressBarDlg.h"
#include "ControlId.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the bar, so counting does not stop it from being painted.
        return false;
    }
};

struct StripFixture
{
    QMainWindow main;
    // The main window takes ownership of the view through setCentralWidget, so the fixture does
    // not delete it.
    QWidget *view = new QWidget;

    StripFixture()
    {
        main.setCentralWidget(view);
        main.setGeometry(100, 50, 500, 300);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
};

} // namespace

TEST(ProgressBarDlg, SitsRightUnderTheMainWindowAsWideAsIt)
{
    StripFixture fixture;
    CProgressBarDlg strip;
    // Set before CreateOver, after which the bar's maximum is expected to be this value.
    strip.m_nRangeMax = 40;
    strip.CreateOver(fixture.view);
    const QRect frame = fixture.main.frameGeometry();
    // QRect::bottom() is the last row inside the rectangle, so the next one is the first free row:
    // a frame with top 50 and height 300 has its bottom at 349, and the strip starts at 350.
    EXPECT_EQ(strip.geometry().topLeft(), QPoint(frame.left(), frame.bottom() + 1));
    EXPECT_EQ(strip.geometry().width(), frame.width());
    EXPECT_EQ(strip.m_progress->width(), frame.width());
    EXPECT_LT(strip.height(), 40);
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(FindControl(&strip, CProgressBarDlg::BarId), strip.m_progress);
    EXPECT_EQ(strip.m_progress->maximum(), 40);
}

TEST(ProgressBarDlg, UnderAWindowThatFillsTheScreenTheStripStaysOnIt)
{
    StripFixture fixture;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The window now takes up the whole work area and leaves no room below it, so the strip has to
    // be placed inside that area.
    fixture.main.setGeometry(area);
    CProgressBarDlg strip;
    strip.CreateOver(fixture.view);
    EXPECT_TRUE(area.contains(strip.geometry()));
    EXPECT_TRUE(strip.isVisible());
}

TEST(ProgressBarDlg, RangeZeroKeepsTheBarsOwnRange)
{
    StripFixture fixture;
    CProgressBarDlg strip;
    strip.CreateOver(fixture.view);
    EXPECT_EQ(strip.m_progress->minimum(), 0);
    // m_nRangeMax is left untouched here, and 0 to 100 is the range a QProgressBar starts with.
    EXPECT_EQ(strip.m_progress->maximum(), 100);
}

TEST(ProgressBarDlg, WithoutAMainWindowTheStripStaysWhereItIs)
{
    QWidget plain;
    plain.setGeometry(300, 300, 200, 100);
    plain.show();
    CProgressBarDlg strip;
    const QSize before = strip.size();
    strip.CreateOver(&plain);
    EXPECT_EQ(strip.size(), before);
}

TEST(ProgressBarDlg, EveryStepPaintsBeforeTheLoopGoesOn)
{
    StripFixture fixture;
    CProgressBarDlg strip;
    strip.m_nRangeMax = 3;
    strip.CreateOver(fixture.view);
    // Qt paints only exposed windows, so without this wait a step could pass with no paint to
    // count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    PaintCounter counter;
    strip.m_progress->installEventFilter(&counter);
    for (int step = 1; step <= 3; ++step) {
        const int before = counter.paints;
        // No events are processed between this call and the check, so the paint has to happen
        // inside SetPos itself.
        strip.SetPos(step);
        EXPECT_GT(counter.paints, before) << step;
        EXPECT_EQ(strip.m_progress->value(), step);
    }
}
