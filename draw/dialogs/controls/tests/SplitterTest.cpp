/*
 * Tests a splitter bar's creation, painting and dragging, and a helper that resizes a window by
 * one edge. A drag is a press, a move and a release on the bar: meanwhile two lines show the
 * target, and the release moves the bar and sends the parent a record with the distance. Distances
 * and limits refer to the bar's centre, 2 pixels from its left edge when it is vertical. The
 * fixture copies the records at delivery so that tests can read them afterwards.
 */
#include "ControlTestSupport.h"

#include "controls/CSplitterCtrl.h"
#include "controls/ControlMessages.h"
#include "controls/OwnerDraw.h"
#include "controls/SplitterTrackLine.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int BarId = 1301;
constexpr QRgb TrackGrey = 0xFFC8C8C8;

struct SplitterFixture
{
    // Declared before the bar, its child, so that the bar is destroyed first and the parent does
    // not try to delete a member.
    NotifyRecorder parent;
    CSplitterCtrl bar;
    std::vector<SplitterNotify> records;

    SplitterFixture()
    {
        parent.resize(400, 300);
        // The requested width of 10 becomes 5, which puts the centre at 100 + 2 = 102.
        EXPECT_TRUE(bar.Create(QRect(100, 20, 10, 200), &parent, BarId));
        // A new bar's range is just its own centre, so a wider one has to be set for the drags.
        bar.SetRange(50, 300);
        // The record lives while the message is delivered.
        parent.onNotify = [this](const Notification &n) {
            // Only for WM_NOTIFY is lParam read as a pointer to a record. The record is copied at
            // once because the tests look at it after the drag.
            if (n.message == WM_NOTIFY)
                records.push_back(*reinterpret_cast<const SplitterNotify *>(n.lParam));
        };
        parent.show();
    }

    // Presses at the bar's middle, moves to the parent's x and releases.
    void DragTo(std::optional<int> parentX)
    {
        // The bar's point (2, 100) is (102, 120) in the parent.
        QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(2, 100));
        if (parentX)
            QTest::mouseMove(&bar, bar.mapFromParent(QPoint(*parentX, 120)));
        // Without a target the release falls on the press point at 102. The position is mapped
        // anew for the release, so it stays right in the parent's terms wherever the bar then is.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.mapFromParent(QPoint(parentX.value_or(102), 120)));
    }
};

TEST(SplitterCtrl, ShapeFollowsTheRectangle)
{
    QWidget parent;
    parent.resize(400, 300);
    CSplitterCtrl vertical;
    ASSERT_TRUE(vertical.Create(QRect(20, 30, 10, 200), &parent, 1));
    EXPECT_EQ(vertical.Orientation(), CSplitterCtrl::Vertical);
    EXPECT_EQ(vertical.geometry(), QRect(20, 30, 5, 200));
    // The centre is 20 + 2 = 22, and both limits start there.
    EXPECT_EQ(vertical.RangeMin(), 22);
    EXPECT_EQ(vertical.RangeMax(), 22);
    EXPECT_EQ(vertical.cursor().shape(), Qt::SizeHorCursor);
    CSplitterCtrl horizontal;
    ASSERT_TRUE(horizontal.Create(QRect(20, 30, 200, 10), &parent, 2));
    EXPECT_EQ(horizontal.Orientation(), CSplitterCtrl::Horizontal);
    EXPECT_EQ(horizontal.geometry(), QRect(20, 30, 200, 5));
    EXPECT_EQ(horizontal.RangeMin(), 32);
    EXPECT_EQ(horizontal.cursor().shape(), Qt::SizeVerCursor);
    EXPECT_FALSE(CSplitterCtrl().Create(QRect(0, 0, 5, 50), nullptr, 3));
}

TEST(SplitterCtrl, FaceIsFramedAndFilled)
{
    SplitterFixture f;
    const QImage face = Render(f.bar);
    // Scaling is only for the saved picture; the checks read the unscaled face, which is 5 pixels
    // wide.
    SaveScreenshot(face.scaled(50, 200), QStringLiteral("control-splitter"));
    EXPECT_EQ(face.pixel(1, 100), TrackGrey);
    EXPECT_EQ(face.pixel(2, 100), ColorOfRef(0xDCDCC8).rgb());
    EXPECT_EQ(face.pixel(3, 100), TrackGrey);
}

TEST(SplitterCtrl, DragShowsTwoLinesAndReportsTheDistance)
{
    SplitterFixture f;
    QSignalSpy spy(&f.bar, &CSplitterCtrl::notified);
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, QPoint(2, 100));
    QTest::mouseMove(&f.bar, f.bar.mapFromParent(QPoint(152, 120)));
    EXPECT_TRUE(f.bar.IsDragging());
    const QImage screen = Render(f.parent);
    SaveScreenshot(screen, QStringLiteral("control-splitter-drag"));
    // The lines run the bar's full height, from row 20 to 20 + 200 - 1 = 219; row 250 lies below
    // them. They stand on either side of the target centre 152, whose own column stays free.
    for (const int y : {20, 120, 219}) {
        EXPECT_EQ(screen.pixel(151, y), TrackGrey) << y;
        EXPECT_EQ(screen.pixel(153, y), TrackGrey) << y;
        EXPECT_NE(screen.pixel(152, y), TrackGrey) << y;
    }
    EXPECT_NE(screen.pixel(151, 250), TrackGrey);
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, f.bar.mapFromParent(QPoint(152, 120)));
    ASSERT_EQ(f.records.size(), 1u);
    EXPECT_EQ(f.records[0].from, &f.bar);
    EXPECT_EQ(f.records[0].controlId, BarId);
    EXPECT_EQ(f.records[0].code, SPN_DRAGGED);
    // The centre went from 102 to 152, and the bar's left edge moves by the same 50.
    EXPECT_EQ(f.records[0].distance, 50);
    EXPECT_EQ(f.parent.received[0].wParam, BarId);
    EXPECT_EQ(f.bar.geometry(), QRect(150, 20, 5, 200));
    ASSERT_EQ(spy.count(), 1);
    // The signal's third argument carries the distance itself, whereas the message carries a
    // pointer to the record.
    EXPECT_EQ(spy[0][2].toLongLong(), 50);
    // The track line outlives the drag as a hidden child of the parent.
    const auto *line = f.parent.findChild<SplitterTrackLine *>();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());
}

TEST(SplitterCtrl, DistancesOfDrags)
{
    struct SplitterCase
    {
        // The range 50..300 limits the centre. A target of 500 stops at 300, which gives 300 - 102
        // = 198 and a left edge of 298; -40 stops at 50 and gives -52. A press and release without
        // a move still sends a record, with distance 0.
        std::optional<int> to;
        int distance;
        int barX;
    } cases[] = {{std::nullopt, 0, 100}, {500, 198, 298}, {-40, -52, 48}, {102, 0, 100}, {60, -42, 58}};
    for (const SplitterCase &c : cases) {
        SplitterFixture f;
        f.DragTo(c.to);
        ASSERT_EQ(f.records.size(), 1u) << c.to.value_or(-1);
        EXPECT_EQ(f.records[0].distance, c.distance) << c.to.value_or(-1);
        EXPECT_EQ(f.bar.x(), c.barX) << c.to.value_or(-1);
    }
}

TEST(SplitterCtrl, ChangeHeightMovesOneEdge)
{
    QWidget parent;
    QWidget window(&parent);
    struct SplitterCase
    {
        // Edge 3 moves the bottom and edge 4 the top, a positive delta making the window taller.
        // With 10 and edge 4 the top goes from 40 to 30 and the height to 110. Edge 1 changes
        // nothing.
        int delta, edge;
        QRect expected;
    } cases[] = {{10, 3, QRect(5, 40, 50, 110)},
                 {-10, 3, QRect(5, 40, 50, 90)},
                 {10, 4, QRect(5, 30, 50, 110)},
                 {-10, 4, QRect(5, 50, 50, 90)},
                 {10, 1, QRect(5, 40, 50, 100)}};
    for (const SplitterCase &c : cases) {
        window.setGeometry(5, 40, 50, 100);
        CSplitterCtrl::ChangeHeight(&window, c.delta, c.edge);
        EXPECT_EQ(window.geometry(), c.expected) << c.delta << " edge " << c.edge;
    }
}

} // namespace
