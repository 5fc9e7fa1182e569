/*
 * Checks the slider control from its pixel arithmetic up to its painted face and the messages it
 * sends to its parent. The arithmetic runs without a window against a table of expected numbers,
 * the painting is compared pixel by pixel with the source bitmaps, and input arrives as synthetic
 * mouse and key events. The control posts its messages, so a test has to run the event loop before
 * it looks at what the parent received; the shared fixture does this when asked for the delivered
 * list.
 */
#include "ControlTestSupport.h"

#include "controls/CSliderStatic.h"
#include "controls/ControlMessages.h"
#include "controls/SliderGeometry.h"
#include "guikit/BitmapResource.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr int SliderId = 1180;

QImage Bitmap(int id)
{
    // Format_RGB32 has a fixed alpha of 0xFF, so these pixels compare directly with opaque ones
    // from a rendered face.
    return LoadBitmapResource(id).convertToFormat(QImage::Format_RGB32);
}

struct SliderFixture
{
    // The parent is declared first so that the slider is destroyed before it. The other way round,
    // the parent's destructor would delete its child, which is a member and not a heap object.
    NotifyRecorder parent;
    CSliderStatic slider{&parent, SliderId};

    explicit SliderFixture(int minimum = 0, int maximum = 10)
    {
        // Loading the bitmaps also gives the slider its size, 84 by 20, on which the pixel
        // positions in the tests rest.
        EXPECT_TRUE(slider.SetTrackBitmaps(510, 511, false, 0xFF000000, 0, 0));
        slider.SetValueRange(minimum, maximum, false);
        slider.SetValue(minimum);
        slider.SetStep(10);
        parent.show();
        QApplication::processEvents();
        // The window's activation gives the slider the focus; the tests take it as needed.
        slider.clearFocus();
        QApplication::processEvents();
        // Drops whatever the setup sent, so a test sees only what its own input caused.
        parent.received.clear();
    }

    std::vector<Notification> Delivered()
    {
        // Posted messages arrive during processEvents. The exchange then hands over the list and
        // leaves it empty, so a call returns only what came since the previous one.
        QApplication::processEvents();
        return std::exchange(parent.received, {});
    }
};

TEST(SliderStatic, ValueAndPixelMatchTheReferenceTable)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/slider.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> v = file.readLine().trimmed().split(',');
        ASSERT_EQ(v.size(), 7);
        // Column 0 names the direction, 1 and 2 hold the range, 3 the track length, 4 the margin,
        // 5 the input and 6 the expected result. The struct wants margin and length first, hence
        // the order 4, 3, 1, 2.
        const SliderTrack track{v[4].toInt(), v[3].toInt(), v[1].toInt(), v[2].toInt()};
        const int got =
            v[0] == "pixel" ? track.PixelOfValue(v[5].toInt()) : track.ValueOfPixel(v[5].toInt(), 0);
        EXPECT_EQ(got, v[6].toInt()) << v.join(',').toStdString();
        ++rows;
    }
    // Counting the rows keeps an empty or shortened table from passing unnoticed.
    EXPECT_EQ(rows, 15);
    // An empty range or track keeps the margin or the fallback.
    EXPECT_EQ((SliderTrack{3, 84, 5, 5}.PixelOfValue(5)), 3);
    // The extra parentheses are needed: braces do not group for the preprocessor, so the commas of
    // the initializer would split the macro's arguments.
    EXPECT_EQ((SliderTrack{0, 0, 0, 10}.ValueOfPixel(40, 7)), 7);
}

TEST(SliderStatic, SetValueKeepsTheRange)
{
    CSliderStatic slider;
    struct SliderCase
    {
        // With the maximum below the minimum, as in 10..5, the result is the minimum 10, whether
        // the value lies below, between or above the two bounds.
        int minimum, maximum, value, expected;
    } cases[] = {{0, 100, 150, 100}, {0, 100, -5, 0}, {0, 100, 40, 40},
                 {10, 5, 7, 10},     {10, 5, 0, 10},  {10, 5, 99, 10}};
    for (const SliderCase &c : cases) {
        slider.SetValueRange(c.minimum, c.maximum, false);
        slider.SetValue(c.value);
        EXPECT_EQ(slider.GetValue(), c.expected) << c.minimum << ".." << c.maximum << " " << c.value;
    }
    slider.SetValueRange(0, 100, false);
    slider.SetValue(30);
    slider.SetValue(60);
    EXPECT_EQ(slider.GetPreviousValue(), 30);
    // The step was not set before on this slider, so the 20 returned is not an echo of the 10
    // passed in.
    EXPECT_EQ(slider.SetStep(10), 20);
}

TEST(SliderStatic, BitmapsSizeTheWindowOrFail)
{
    CSliderStatic slider;
    slider.resize(10, 10);
    EXPECT_FALSE(slider.SetTrackBitmaps(4711, 0, false, 0, 0, 0));
    EXPECT_FALSE(slider.IsChannelLoaded());
    // Here the channel id is good and only the second bitmap fails. The channel must still count
    // as not loaded, so a call that fails halfway does not leave it behind.
    EXPECT_FALSE(slider.SetTrackBitmaps(510, 4711, false, 0, 0, 0));
    EXPECT_FALSE(slider.IsChannelLoaded());
    EXPECT_TRUE(slider.SetTrackBitmaps(510, 511, false, 0xFF000000, 0, 0));
    EXPECT_EQ(slider.size(), QSize(84, 20));
    // Ids of zero are no failure: the call succeeds and unloads the channel.
    EXPECT_TRUE(slider.SetTrackBitmaps(0, 0, false, 0, 0, 0));
    EXPECT_FALSE(slider.IsChannelLoaded());
}

TEST(SliderStatic, FilledLeftOfThePosition)
{
    SliderFixture f;
    // Value 5 of 0..10 on 84 pixels ends the filled part at 5 * 84 / 10 = 42, the border probed
    // below.
    f.slider.SetValue(5);
    const QImage face = Render(f.slider);
    SaveScreenshot(face, QStringLiteral("control-slider"));
    const QImage active = Bitmap(511);
    const QImage channel = Bitmap(510);
    // Below the numbers and inside the frame: x < 42 from the active channel, the rest not.
    for (const int x : {2, 20, 41})
        EXPECT_EQ(face.pixel(x, 15), active.pixel(x, 15)) << x;
    for (const int x : {42, 60, 81})
        EXPECT_EQ(face.pixel(x, 15), channel.pixel(x, 15)) << x;
    // If both bitmaps had the same colour here, the comparisons above could not tell the filled
    // part from the rest.
    EXPECT_NE(active.pixel(20, 15), channel.pixel(20, 15));
    // The black 2-pixel frame without focus; the number in blue in the corner.
    for (const QPoint frame : {QPoint(40, 0), QPoint(40, 19), QPoint(0, 16), QPoint(83, 16)})
        EXPECT_EQ(face.pixel(frame), 0xFF000000) << frame.x() << "," << frame.y();
    // One strongly blue pixel is enough, because the exact shape of the digit depends on the font.
    bool blue = false;
    for (int y = 0; y < 14 && !blue; ++y)
        for (int x = 0; x < 12 && !blue; ++x)
            blue = qBlue(face.pixel(x, y)) > 200 && qRed(face.pixel(x, y)) < 80;
    EXPECT_TRUE(blue);
}

TEST(SliderStatic, TransparentColourShowsTheGround)
{
    NotifyRecorder parent;
    QPalette green;
    green.setColor(QPalette::Window, Qt::green);
    parent.setPalette(green);
    parent.setAutoFillBackground(true);
    CSliderStatic slider(&parent, SliderId);
    // The sample point (0, 0) of the channel: its colour is the transparent one.
    ASSERT_TRUE(slider.SetTrackBitmaps(510, 511, true, 0xFF000000, 0, 0));
    slider.move(10, 10);
    // Grabbing the parent instead of the slider brings the green ground into the picture. The
    // slider's pixel (x, 18) is then found at (10 + x, 28).
    const QImage face = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage channel = Bitmap(510);
    // Counts only columns where the channel bitmap itself has the transparent colour and the
    // ground shows through.
    int clear = 0;
    for (int x = 2; x < 82; ++x)
        if (channel.pixel(x, 18) == channel.pixel(0, 0))
            clear += face.pixel(10 + x, 10 + 18) == qRgb(0, 255, 0);
    EXPECT_GT(clear, 0);
}

TEST(SliderStatic, DragPostsMovingAndReleasePostsMoved)
{
    SliderFixture f;
    bool handledDuringMove = true;
    // The hook runs at delivery, so the cleared flag proves later that the messages did reach the
    // parent.
    f.parent.onNotify = [&](const Notification &) { handledDuringMove = false; };
    QSignalSpy spy(&f.slider, &CSliderStatic::notified);
    QTest::mousePress(&f.slider, Qt::LeftButton, {}, QPoint(0, 10));
    QTest::mouseMove(&f.slider, QPoint(42, 10));
    QTest::mouseMove(&f.slider, QPoint(43, 10));
    // Posted: nothing has arrived while the slider handled the events.
    EXPECT_TRUE(f.parent.received.empty());
    EXPECT_EQ(spy.count(), 0);
    // 42 * 10 / 84 is 5 and 43 * 10 / 84 is 5.1, which also gives 5. The second move still posts
    // its own message although the value stays the same, and the press posts none.
    EXPECT_EQ(f.slider.GetValue(), 5);
    EXPECT_EQ(f.Delivered(),
              (std::vector<Notification>{{WM_SLIDER_MOVING, SliderId, 5}, {WM_SLIDER_MOVING, SliderId, 5}}));
    // The signal comes with the delivery of a message, not with the mouse move that posted it.
    EXPECT_EQ(spy.count(), 2);
    QTest::mouseRelease(&f.slider, Qt::LeftButton, {}, QPoint(43, 10));
    EXPECT_EQ(f.Delivered(), (std::vector<Notification>{{WM_SLIDER_MOVED, SliderId, 5}}));
    EXPECT_FALSE(handledDuringMove);
    // Past the end: clamped to the channel.
    QTest::mousePress(&f.slider, Qt::LeftButton, {}, QPoint(200, 10));
    // The press alone already sets the value; no move is needed.
    EXPECT_EQ(f.slider.GetValue(), 10);
    QTest::mouseRelease(&f.slider, Qt::LeftButton, {}, QPoint(200, 10));
    f.Delivered();
    // A click without a move still posts the release.
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(84, 10));
    EXPECT_EQ(f.Delivered(), (std::vector<Notification>{{WM_SLIDER_MOVED, SliderId, 10}}));
    // Disabled: the same face (without the focus, which disabling takes), nothing posted.
    f.slider.clearFocus();
    const QImage enabledFace = Render(f.slider);
    f.slider.setEnabled(false);
    EXPECT_EQ(Render(f.slider), enabledFace);
    QTest::mouseClick(&f.slider, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::keyClick(&f.slider, Qt::Key_Home);
    EXPECT_TRUE(f.Delivered().empty());
    EXPECT_EQ(f.slider.GetValue(), 10);
}

TEST(SliderStatic, KeysMoveAndPostMoved)
{
    SliderFixture f(0, 100);
    struct SliderCase
    {
        // Page keys move by 10 and stop at the ends: 95 goes to 100, not 105. Down raises the
        // value like Right, and Up lowers it like Left.
        int from;
        Qt::Key key;
        int expected;
    } cases[] = {
        {95, Qt::Key_PageDown, 100}, {50, Qt::Key_PageDown, 60}, {5, Qt::Key_PageUp, 0},
        {50, Qt::Key_PageUp, 40},    {50, Qt::Key_End, 100},     {50, Qt::Key_Home, 0},
        {50, Qt::Key_Right, 51},     {50, Qt::Key_Down, 51},     {50, Qt::Key_Left, 49},
        {50, Qt::Key_Up, 49},        {100, Qt::Key_Right, 100},  {0, Qt::Key_Left, 0},
    };
    f.slider.setFocus();
    for (const SliderCase &c : cases) {
        f.slider.SetValue(c.from);
        QTest::keyClick(&f.slider, c.key);
        // Exactly one message per key, so SetValue itself posts nothing. A key at the limit, such
        // as Right at 100, still posts the unchanged value.
        EXPECT_EQ(f.Delivered(), (std::vector<Notification>{{WM_SLIDER_MOVED, SliderId, c.expected}}))
            << c.from << " key " << c.key;
    }
    f.slider.SetValue(50);
    QTest::keyClick(&f.slider, Qt::Key_A);
    EXPECT_TRUE(f.Delivered().empty());
    EXPECT_EQ(f.slider.GetValue(), 50);
}

TEST(SliderStatic, PreviousNumberShowsFaintlyAndFocusDrawsDots)
{
    SliderFixture f(0, 100);
    // Two calls are needed: the second makes 88 the previous number and 1 the current one.
    f.slider.SetValue(88);
    f.slider.SetValue(1);
    const QImage face = Render(f.slider);
    // The previous "88" is wider than "1": its far digit stays, faint on the channel.
    bool faint = false;
    for (int y = 1; y < 13 && !faint; ++y)
        for (int x = 7; x < 13 && !faint; ++x)
            faint = qGray(face.pixel(x, y)) > 225;
    EXPECT_TRUE(faint);
    f.parent.activateWindow();
    // A widget gets the keyboard focus only in the active window, so without activation the dotted
    // frame could not appear.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.parent));
    f.slider.setFocus();
    QApplication::processEvents();
    const QImage focused = Render(f.slider);
    SaveScreenshot(focused, QStringLiteral("control-slider-focus"));
    // Dotted instead of solid: the bottom row alternates.
    int black = 0;
    // Of these 40 columns a solid line would blacken 40 and a missing one none. An alternating
    // line gives about 20, well within the bounds whichever column it starts on.
    for (int x = 20; x < 60; ++x)
        black += focused.pixel(x, 19) == 0xFF000000;
    EXPECT_GT(black, 10);
    EXPECT_LT(black, 30);
}

} // namespace
