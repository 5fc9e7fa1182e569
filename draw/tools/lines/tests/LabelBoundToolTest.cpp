// The label boundary engine in its view: handle and inside drags, a press off the frame, the
// release that stores the frame smaller corner first as one undo step, frames derived from a
// leader or a text's base curve, whole-unit handles, the label information panel's calls.
#include "LineToolsFixture.h"

#include "CZqLabelBoundTool.h"
#include "LabelFrameGeometry.h"

#include "kernel/ZqLabel.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

constexpr int kFrameUndoCommand = 32881;

// The corners are stored in the order given; nothing here sorts them.
CZqRect LabelFrame(double x0, double y0, double x1, double y1)
{
    CZqRect rect(0, 1, 0);
    rect.SetStartPt(CZqPoint(x0, y0, 0.0));
    rect.SetEndPt(CZqPoint(x1, y1, 0.0));
    return rect;
}

// QRectF built from two points keeps their order, with a negative width or height if the second is
// smaller. Comparing these rectangles therefore also checks which corner is stored as the start.
QRectF FrameCorners(const CZqRect &rect)
{
    return QRectF(QPointF(rect.GetStartPt().x, rect.GetStartPt().y),
                  QPointF(rect.GetEndPt().x, rect.GetEndPt().y));
}

// The host must know the view as its active one as well, so both are tied together before a test
// selects a label.
struct BoundFixture : FamilyFixture
{
    BoundFixture() : FamilyFixture(false, LineAndFrameworkTools())
    {
        Show(QStringLiteral("CZqLabelBoundView"));
        host.activeView = view.get();
    }
    CZqLabelBoundTool &Tool() { return *view->MemberAs<CZqLabelBoundTool>(QStringLiteral("E")); }
    // A label whose record holds the rectangle (none: a cleared one) and the leader id.
    int AddLabel(const CZqRect &rect, int curveId = -1, int textId = -1)
    {
        ZQLABEL label;
        label.rect = rect;
        label.curveId = curveId;
        label.textId = textId;
        layer.AddLable(label);
        layer.DaoSaveTempFile();
        return layer.GetLabelApt().GetSize() - 1;
    }
    // The move reports the left button as held, as in a real drag. Equal points give a press and a
    // release with no net movement.
    void Drag(QPointF from, QPointF to)
    {
        Send(ToolMessage::LButtonDown, Device(from.x(), from.y()));
        Send(ToolMessage::MouseMove, Device(to.x(), to.y()), Qt::NoModifier, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(to.x(), to.y()));
    }
};

} // namespace

TEST(LabelBoundTool, DragsResizeOrMoveTheFrameAndTheReleaseStoresItOnce)
{
    // The frame starts as (10, 20)-(110, 70). Handle 5 takes x = 130 and ignores the new y. Handle
    // 6 takes x = 0 for the left and y = 90 for the bottom. The inside drag adds (10, -5) to both
    // corners. Handle 1 dragged to (150, 90) passes the fixed corner (110, 70), so the two change
    // places in the record.
    const struct
    {
        const char *name;
        QPointF from;
        QPointF to;
        QRectF stored;
    } cases[] = {
        {"handle 5 moves the right edge only",
         {110, 45},
         {130, 50},
         QRectF(QPointF(10, 20), QPointF(130, 70))},
        {"handle 6 moves the left and bottom edges",
         {10, 70},
         {0, 90},
         QRectF(QPointF(0, 20), QPointF(110, 90))},
        {"inside moves the frame", {50, 40}, {60, 35}, QRectF(QPointF(20, 15), QPointF(120, 65))},
        {"handle 1 past the opposite corner",
         {10, 20},
         {150, 90},
         QRectF(QPointF(110, 70), QPointF(150, 90))},
    };
    for (const auto &c : cases) {
        BoundFixture fx;
        const int label = fx.AddLabel(LabelFrame(10, 20, 110, 70));
        fx.Tool().SelectLabel(label);
        const int step = fx.layer.GetCurFileIndex();
        fx.Drag(c.from, c.to);
        EXPECT_EQ(FrameCorners(fx.layer.GetLabelApt()[label].rect), c.stored) << c.name;
        // The engine's own frame has to be sorted too, or the next press would test its handles
        // against swapped corners.
        EXPECT_EQ(FrameCorners(fx.Tool().Frame()), c.stored) << c.name;
        // Press, move and release together give one step, so a single undo brings the old frame
        // back.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1) << c.name;
        EXPECT_EQ(fx.host.lostEdits, QStringList()) << c.name;
        EXPECT_TRUE(fx.view->OnViewCommand(kFrameUndoCommand));
        EXPECT_EQ(FrameCorners(fx.layer.GetLabelApt()[label].rect), QRectF(QPointF(10, 20), QPointF(110, 70)))
            << c.name;
    }
}

TEST(LabelBoundTool, APressOffTheFrameOrNoChangeTakesNoStep)
{
    BoundFixture fx;
    const int label = fx.AddLabel(LabelFrame(10, 20, 110, 70));
    fx.Tool().SelectLabel(label);
    const int step = fx.layer.GetCurFileIndex();
    // The press at (200, 200) takes hold of nothing, so the following move has no effect. The
    // second drag does take hold of the frame but ends where it began, and an unchanged frame is
    // not stored.
    fx.Drag({200, 200}, {150, 150});
    fx.Drag({50, 40}, {50, 40});
    EXPECT_EQ(FrameCorners(fx.layer.GetLabelApt()[label].rect), QRectF(QPointF(10, 20), QPointF(110, 70)));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    // No label chosen: drags change no record.
    BoundFixture none;
    none.AddLabel(LabelFrame(10, 20, 110, 70));
    // SelectLabel was not called, so the press inside the stored rectangle has no frame to take
    // hold of.
    none.Drag({50, 40}, {60, 35});
    EXPECT_EQ(FrameCorners(none.layer.GetLabelApt()[0].rect), QRectF(QPointF(10, 20), QPointF(110, 70)));
}

TEST(LabelBoundTool, PressesTakeTheFirstHandleInTheirOrderWholeUnitsApart)
{
    using namespace LabelFrameGeometry;
    const CZqRect frame = LabelFrame(10, 20, 110, 70);
    // (108, 22) is inside the frame and also inside the square of handle 3, which reaches 3 units
    // around (110, 20). The handles are tried before the inside, otherwise a corner could hardly
    // be gripped from within.
    EXPECT_EQ(HoldAt(frame, CZqPoint(108, 22, 0)), HandleHold(3));
    EXPECT_EQ(HoldAt(frame, CZqPoint(60, 45, 0)), kFrameInside);
    EXPECT_EQ(HoldAt(frame, CZqPoint(200, 200, 0)), kNoHold);
    // The centre loses its fraction before the 3 units are applied: (10.7, 5.2) becomes (10, 5),
    // giving (7, 2)-(13, 8).
    EXPECT_EQ(FrameCorners(HandleSquare(LabelFrame(10.7, 5.2, 50, 50), 1)),
              QRectF(QPointF(7, 2), QPointF(13, 8)));
    // Handles run row by row: 1 to 3 along the top, 4 and 5 at the middle of the sides, 6 to 8
    // along the bottom. The middles are (10 + 110) / 2 = 60 and (20 + 70) / 2 = 45. Opposite
    // corners share a cursor.
    const struct
    {
        int handle;
        QPointF centre;
        Qt::CursorShape cursor;
    } handles[] = {
        {1, {10, 20}, Qt::SizeFDiagCursor},  {2, {60, 20}, Qt::SizeVerCursor},
        {3, {110, 20}, Qt::SizeBDiagCursor}, {4, {10, 45}, Qt::SizeHorCursor},
        {5, {110, 45}, Qt::SizeHorCursor},   {6, {10, 70}, Qt::SizeBDiagCursor},
        {7, {60, 70}, Qt::SizeVerCursor},    {8, {110, 70}, Qt::SizeFDiagCursor},
    };
    for (const auto &h : handles) {
        const CZqRect square = HandleSquare(frame, h.handle);
        EXPECT_EQ(FrameCorners(square), QRectF(h.centre - QPointF(3, 3), h.centre + QPointF(3, 3)))
            << h.handle;
        EXPECT_EQ(CursorAt(frame, CZqPoint(h.centre.x(), h.centre.y(), 0)), h.cursor) << h.handle;
    }
    EXPECT_EQ(CursorAt(frame, CZqPoint(60, 45, 0)), Qt::SizeAllCursor);
}

TEST(LabelBoundTool, ALabelWithoutARectangleShowsItsLeaderOrItsTextsBaseCurve)
{
    BoundFixture fx;
    CZqCurve leader(1, 0, 1.0, 255);
    leader.Add(CZqPoint(30, 80, 0), 1);
    leader.Add(CZqPoint(5, 40, 0), 1);
    const int leaderId = fx.layer.AddCurve(leader);
    CZqText text;
    text.SetText(QStringLiteral("A01"));
    CZqCurve base(1, 0, 1.0, 255);
    base.Add(CZqPoint(60, 15, 0), 1);
    base.Add(CZqPoint(90, 25, 0), 1);
    text.SetBaseCurve(base);
    const int textId = fx.layer.AddText(text);
    CZqRect cleared(0, 1, 0);
    // A cleared rectangle is not complete, and that is what makes the selection look for a frame
    // elsewhere.
    cleared.Clear();
    // This label names both a leader and a text; the leader wins.
    const int byLeader = fx.AddLabel(cleared, leaderId, textId);
    const int byText = fx.AddLabel(cleared, -1, textId);
    // No curve has this id. The valid text is not used as a substitute, because a label that names
    // a leader is tied to it.
    const int gone = fx.AddLabel(cleared, leaderId + 100, textId);
    fx.Tool().SelectLabel(byLeader);
    // The leader runs from (30, 80) to (5, 40); the frame is its bounding box with the smaller
    // corner first.
    EXPECT_EQ(FrameCorners(fx.Tool().Frame()), QRectF(QPointF(5, 40), QPointF(30, 80)));
    fx.Tool().SelectLabel(byText);
    EXPECT_EQ(FrameCorners(fx.Tool().Frame()), QRectF(QPointF(60, 15), QPointF(90, 25)));
    // A leader that is gone leaves the record's (cleared) rectangle.
    fx.Tool().SelectLabel(gone);
    EXPECT_EQ(fx.Tool().SelectedLabel(), gone);
    EXPECT_FALSE(fx.Tool().Frame().IsComplete());
    // Outside the label array nothing changes and the stored rectangle is a cleared one.
    fx.Tool().SelectLabel(3);
    // With three labels the valid indices are 0 to 2, so 3 is the first one past the end. Both
    // refused calls leave the earlier selection in place.
    fx.Tool().SelectLabel(-1);
    EXPECT_EQ(fx.Tool().SelectedLabel(), gone);
    EXPECT_FALSE(fx.Tool().GetLabelRect(3).IsComplete());
    // Selecting derived a frame for this label but did not write it to the record, which is still
    // cleared.
    EXPECT_FALSE(fx.Tool().GetLabelRect(byLeader).IsComplete());
}

TEST(LabelBoundTool, TheFrameAndItsHandlesShowInTheView)
{
    BoundFixture fx;
    fx.Tool().SelectLabel(fx.AddLabel(LabelFrame(20, 20, 150, 100)));
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    fx.view->RefreshView();
    const QImage shot = fx.view->grab().toImage();
    EXPECT_TRUE(shot.save(shots + QStringLiteral("/label-frame.png")));
    // The dotted top edge between handles 1 and 2 is in the frame colour.
    int framePixels = 0;
    // Handle 1 ends at x = 23 and handle 2, centred at 85, starts at 82. Scanning from 30 to 70
    // thus meets the edge alone, and handle pixels cannot make up the count. A dotted line leaves
    // gaps, hence a minimum instead of the full length.
    for (int x = fx.Device(30, 20).x(); x < fx.Device(70, 20).x(); ++x)
        framePixels += shot.pixelColor(x, fx.Device(30, 20).y()) == QColor(0x17, 0x7d, 0x36);
    EXPECT_GT(framePixels, 10);
}
