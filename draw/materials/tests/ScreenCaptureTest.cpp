// The screen capture window: the rectangle a drag leaves, what a double click copies (only a
// picture that reached the clipboard counts), how Esc and the right button drop the rectangle
// or leave, and where the read-out box stands near the screen's edges.
#include "draw/materials/CScreenCaptureDlg.h"
#include "draw/materials/ScreenCaptureGeometry.h"

#include "draw/dialogs/ControlId.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace ScreenCaptureGeometry;

// Compares the edges as they stand, with no normalising: {304, 204, 100, 100} differs from {100,
// 100, 304, 204}, though both cover the same area.
bool Same(const ItemRect &a, const ItemRect &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A screen whose every pixel tells its place: red = x, green = y (both modulo 256).
QImage PlacedScreen(QSize size)
{
    QImage screen(size, QImage::Format_RGB32);
    // Blue stays 40, so the pixel at (300, 200) is (44, 200, 40), because 300 % 256 is 44. The
    // drag test looks for this text in the tip.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            screen.setPixel(x, y, qRgb(x % 256, y % 256, 40));
    return screen;
}

// Holds the picture that stands for the screen and the last one handed to the clipboard callback.
// The dialog's callbacks use these members through the fixture, so a dialog must not outlive its
// test.
class ScreenCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests use fixed points as far out as (600, 500), so the primary screen has to be
        // larger than that.
        screenSize = QGuiApplication::primaryScreen()->geometry().size();
        screen = PlacedScreen(screenSize);
    }
    // Builds and shows a window whose screen grab and clipboard are replaced by callbacks. The
    // flag is captured by value because the callback runs after this function has returned. A test
    // that wants another picture sets the screen member before calling this.
    std::unique_ptr<CScreenCaptureDlg> open(bool clipboardOpens = true)
    {
        auto dialog = std::make_unique<CScreenCaptureDlg>(
            nullptr, [this] { return screen; },
            [this, clipboardOpens](const QImage &picture) {
                // The picture is kept before the answer is given, so a refused copy fills this
                // member too. A test that expects no copy has to clear it first.
                copied = picture;
                return clipboardOpens;
            });
        dialog->Create();
        dialog->show();
        return dialog;
    }
    static void send(QWidget &window, QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        // The last button argument is what is still held after the event: the button itself for a
        // press, a move or a double click, and none for a release.
        QMouseEvent event(type, at, window.mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                          Qt::NoModifier);
        // Delivery is synchronous, so a test can check the window's state on its next line.
        QApplication::sendEvent(&window, &event);
    }
    static void drag(QWidget &window, QPoint from, QPoint to)
    {
        // One move straight to the end point is enough. The release comes at the same point, so it
        // adds no further change of size.
        send(window, QEvent::MouseButtonPress, Qt::LeftButton, from);
        send(window, QEvent::MouseMove, Qt::LeftButton, to);
        send(window, QEvent::MouseButtonRelease, Qt::LeftButton, to);
    }

    QSize screenSize;
    QImage screen;
    QImage copied;
};

TEST(ScreenCaptureGeometryTest, TheCopyTakesTheNormalisedRectangleCutToTheScreen)
{
    // A press gives a rectangle of 4 by 4 pixels. The drag then keeps the corner at press + 4 and
    // moves the other one to the cursor, so a drag from (100, 100) to (300, 200) starts at (104,
    // 104).
    EXPECT_TRUE(Same(StartRect({100, 100}), {100, 100, 104, 104}));
    EXPECT_TRUE(Same(DragRect({100, 100}, {300, 200}), {104, 104, 300, 200}));
    const struct
    {
        ItemRect rect;
        // Right and bottom are exclusive: 104 to 300 gives a width of 196. A rectangle of no
        // width, or one wholly off the 800 by 600 screen, gives no area, while one that is partly
        // off is cut: 700 to 900 becomes 700 to 800.
        std::optional<QRect> area;
    } cases[] = {
        {{104, 104, 300, 200}, QRect(104, 104, 196, 96)},
        {{304, 204, 100, 100}, QRect(100, 100, 204, 104)}, // dragged up and left of the press
        {{-20, -10, 50, 40}, QRect(0, 0, 50, 40)},
        {{700, 500, 900, 700}, QRect(700, 500, 100, 100)},
        {{104, 104, 104, 300}, std::nullopt},
        {{900, 700, 1000, 800}, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CopyArea(c.rect, {800, 600}), c.area) << c.rect.left << "," << c.rect.top;
}

TEST(ScreenCaptureGeometryTest, TheReadoutBoxFlipsAtTheRightAndTopEdges)
{
    // The box is 60 wide and 6 * 12 = 72 high, with a gap of 3 to the cursor. It flips left when
    // cursor x + 60 reaches 800, so x = 740 already flips. The gap is left out of the test at the
    // top as well: at y = 73 the box stays above with its top at -2, at y = 72 it goes below.
    const struct
    {
        QPoint cursor;
        ItemRect box;
    } cases[] = {
        {{400, 300}, {403, 300 - 6 * 12 - 3, 403 + 60, 297}},
        {{750, 300}, {750 - 60 - 3, 300 - 6 * 12 - 3, 747, 297}}, // 750 + 60 reaches the edge
        {{400, 50}, {403, 53, 463, 50 + 6 * 12 + 3}},             // it would start above the top
        {{400, 73}, {403, -2, 463, 70}}, // its top stays within 3 pixels of the screen
        {{740, 72}, {677, 75, 737, 72 + 72 + 3}},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(Same(ReadoutBox(c.cursor, 60, 12, 800), c.box)) << c.cursor.x() << "," << c.cursor.y();
}

TEST_F(ScreenCaptureTest, ADragLeavesARectangleAndADoubleClickInsideCopiesIt)
{
    auto dialog = open();
    EXPECT_EQ(dialog->geometry(), QRect(QPoint(0, 0), screenSize));
    // The tip control stands far above the visible area, so its wording is checked through
    // TipText().
    EXPECT_LT(FindControl(dialog.get(), CScreenCaptureDlg::TipEdit)->y(), -900);
    EXPECT_TRUE(dialog->TipText().contains(QStringLiteral("按下鼠标左键不放选择截取")));

    send(*dialog, QEvent::MouseButtonPress, Qt::LeftButton, {100, 100});
    EXPECT_TRUE(dialog->TipText().contains(QStringLiteral("松开鼠标左键确定截取范围")));
    send(*dialog, QEvent::MouseMove, Qt::LeftButton, {300, 200});
    EXPECT_TRUE(dialog->ShowsReadout());
    // The read-out names the colour under the cursor, here x = 300 and y = 200 in the placed
    // screen.
    EXPECT_TRUE(dialog->TipText().contains(QStringLiteral("(44,200,40)")));
    send(*dialog, QEvent::MouseButtonRelease, Qt::LeftButton, {300, 200});
    EXPECT_TRUE(Same(dialog->Tracker().m_rect, {104, 104, 300, 200}));
    EXPECT_TRUE(dialog->TipText().contains(QStringLiteral("截取范围内双击鼠标左键保")));
    // A second rectangle cannot be started while one exists.
    drag(*dialog, {400, 400}, {500, 500});
    EXPECT_TRUE(Same(dialog->Tracker().m_rect, {104, 104, 300, 200}));

    // The point must lie within 104 to 300 across and 104 to 200 down, or the double click copies
    // nothing.
    send(*dialog, QEvent::MouseButtonDblClick, Qt::LeftButton, {150, 150});
    EXPECT_EQ(dialog->result(), CScreenCaptureDlg::ResultCopied);
    EXPECT_FALSE(dialog->isVisible());
    // Stops the test on a wrong size, since the pixel reads below would fall outside a smaller
    // picture.
    ASSERT_EQ(copied.size(), QSize(196, 96));
    EXPECT_EQ(copied.pixel(0, 0), screen.pixel(104, 104));
    // The last copied pixel comes from (299, 199), one short of the rectangle's right and bottom
    // edges.
    EXPECT_EQ(copied.pixel(195, 95), screen.pixel(299, 199));
}

TEST_F(ScreenCaptureTest, ARectangleDraggedUpAndLeftIsCopiedAsItsNormalForm)
{
    auto dialog = open();
    // The press corner becomes (304, 204), again press + 4, so the copy is 204 by 104 and begins
    // at the release point.
    drag(*dialog, {300, 200}, {100, 100});
    send(*dialog, QEvent::MouseButtonDblClick, Qt::LeftButton, {200, 150});
    EXPECT_EQ(dialog->result(), CScreenCaptureDlg::ResultCopied);
    ASSERT_EQ(copied.size(), QSize(204, 104));
    EXPECT_EQ(copied.pixel(0, 0), screen.pixel(100, 100));
}

TEST_F(ScreenCaptureTest, NoCopyEndsAsLeftWithoutAPicture)
{
    // A clipboard that cannot be opened: nothing reached it.
    auto closed = open(false);
    drag(*closed, {100, 100}, {300, 200});
    send(*closed, QEvent::MouseButtonDblClick, Qt::LeftButton, {150, 150});
    // The callback did receive a picture; its false answer alone turns the result from copied to
    // left.
    EXPECT_EQ(closed->result(), CScreenCaptureDlg::ResultLeft);
    // A double click outside the rectangle copies nothing and the window stays.
    copied = QImage();
    auto outside = open();
    drag(*outside, {100, 100}, {300, 200});
    send(*outside, QEvent::MouseButtonDblClick, Qt::LeftButton, {500, 500});
    EXPECT_TRUE(outside->isVisible());
    EXPECT_TRUE(copied.isNull());
}

TEST_F(ScreenCaptureTest, EscAndTheRightButtonDropTheRectangleFirstThenLeave)
{
    for (const bool byEscape : {true, false}) {
        auto dialog = open();
        // One step of leaving, by either way. The right button acts on its release, so no press is
        // sent.
        const auto leaveOnce = [&] {
            if (byEscape)
                QTest::keyClick(dialog.get(), Qt::Key_Escape);
            else
                send(*dialog, QEvent::MouseButtonRelease, Qt::RightButton, {10, 10});
        };
        drag(*dialog, {100, 100}, {300, 200});
        leaveOnce();
        EXPECT_FALSE(dialog->HasRectangle()) << byEscape;
        EXPECT_TRUE(dialog->isVisible()) << byEscape;
        // With the rectangle gone a new one can be drawn.
        drag(*dialog, {50, 60}, {90, 120});
        EXPECT_TRUE(Same(dialog->Tracker().m_rect, {54, 64, 90, 120})) << byEscape;
        // The first call drops the second rectangle, and only the next one closes the window.
        leaveOnce();
        leaveOnce();
        EXPECT_FALSE(dialog->isVisible()) << byEscape;
        EXPECT_EQ(dialog->result(), CScreenCaptureDlg::ResultLeft) << byEscape;
    }
}

TEST_F(ScreenCaptureTest, TheWindowShowsTheFrozenScreenTheRectangleAndTheReadout)
{
    // A picture of a desktop: the window shows it, not what is drawn later.
    screen = QImage(screenSize, QImage::Format_RGB32);
    screen.fill(QColor(0x3A, 0x6E, 0xA5));
    {
        QPainter painter(&screen);
        painter.fillRect(QRect(80, 60, 420, 300), QColor(0xF0, 0xF0, 0xF0));
        painter.fillRect(QRect(80, 60, 420, 24), QColor(0x2B, 0x57, 0x97));
        painter.fillRect(QRect(120, 120, 160, 160), QColor(0xB0, 0x30, 0x40));
        painter.fillRect(QRect(300, 120, 160, 160), QColor(0x30, 0x80, 0x50));
    }
    auto dialog = open();
    // No release follows, so the grab shows the window in mid-drag with the read-out still up. The
    // rectangle runs from (120, 120) to (290, 290).
    send(*dialog, QEvent::MouseButtonPress, Qt::LeftButton, {116, 116});
    send(*dialog, QEvent::MouseMove, Qt::LeftButton, {290, 290});
    QApplication::processEvents();
    const QImage shown = dialog->grab().toImage();
    // This point lies inside the rectangle and the next one outside it. Both must keep their exact
    // colours, so neither side may be tinted.
    EXPECT_EQ(shown.pixelColor(200, 200), QColor(0xB0, 0x30, 0x40));
    EXPECT_EQ(shown.pixelColor(600, 500), QColor(0x3A, 0x6E, 0xA5));
    EXPECT_GT(dialog->ReadoutRect().width(), 0);
    // Saving an image does not create folders, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-screen-capture.png"));
}

} // namespace
