// The repeat frame tool driven through the free pen: Ctrl and a press, a drag, a press.
#include "PenTestSupport.h"

#include "kernel/ZqCurveGeometry.h"

#include <QPointF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Ctrl belongs to the first press alone; the second is a plain one. The moves between them are
// needed, since a second press before any move lays no frame, as CancelsAndUndo checks.
void LayFrame(PenFixture &f, QPointF from, QPointF to)
{
    f.Move(from.x(), from.y());
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(from.x(), from.y()));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(from.x(), from.y()));
    f.Move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    f.Move(to.x(), to.y());
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(to.x(), to.y()));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(to.x(), to.y()));
}

struct Counts
{
    int plain = 0, sides = 0, neighbours = 0;
    double plainLength = 0.0;
};

// Sorts by GetAssiState first and by colour after that, so a plain curve in one of the two colours
// still counts as plain. An auxiliary curve of another colour is counted nowhere; the caller
// catches that through the total, 26 = 10 + 4 + 12.
Counts CountCurves(CZqLayer &layer)
{
    Counts counts;
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i) {
        CZqCurve &curve = layer.GetCurveApt()[i];
        if (!curve.GetAssiState()) {
            ++counts.plain;
            continue;
        }
        if (curve.GetColor() == 0x25A088u)
            ++counts.sides;
        else if (curve.GetColor() == 0x0000FFu)
            ++counts.neighbours;
    }
    return counts;
}

// The size check guards the index GetPtSize() - 1 below. When it fails it leaves this helper
// alone, and the calling test goes on.
void ExpectEnds(const CZqCurve &curve, QPointF first, QPointF last, const std::string &name)
{
    ASSERT_GE(curve.GetPtSize(), 2) << name;
    EXPECT_NEAR(curve.GetPoint(0).x, first.x(), 1e-6) << name;
    EXPECT_NEAR(curve.GetPoint(0).y, first.y(), 1e-6) << name;
    EXPECT_NEAR(curve.GetPoint(curve.GetPtSize() - 1).x, last.x(), 1e-6) << name;
    EXPECT_NEAR(curve.GetPoint(curve.GetPtSize() - 1).y, last.y(), 1e-6) << name;
}

} // namespace

TEST(PenFrameTool, CurveInsideGetsFourCopiesAndARecord)
{
    for (const auto &[name, from, to] : {std::tuple{"upper-left drag", QPointF(0, 0), QPointF(100, 50)},
                                         std::tuple{"lower-right drag", QPointF(100, 50), QPointF(0, 0)}}) {
        PenFixture f;
        f.Show();
        const int id = f.AddLine(20, 10, 40, 20);
        f.layer.DaoSaveTempFile();
        LayFrame(f, from, to);
        EXPECT_EQ(f.view->OpMode().current, -1) << name;
        // One line, its four copies and 16 auxiliary curves, which the next test splits into 4
        // sides and 12 neighbours.
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1 + 4 + 16) << name;
        // The order matches the shifts of RepeatFrameSides, and copy k sits at index 1 + k. For k
        // = 0 the line (20, 10)-(40, 20) must turn up at (20, -40)-(40, -30).
        const QPointF shifts[] = {{0, -50}, {100, 0}, {0, 50}, {-100, 0}};
        ASSERT_EQ(f.layer.GetDaoSiFangApt().size(), 1) << name;
        const struSiFang &record = f.layer.GetDaoSiFangApt()[0];
        EXPECT_EQ(record.info.id, id) << name;
        for (int k = 0; k < 4; ++k) {
            const CZqCurve &copy = f.layer.GetCurveApt()[1 + k];
            ExpectEnds(copy, QPointF(20, 10) + shifts[k], QPointF(40, 20) + shifts[k], name);
            EXPECT_EQ(record.infos[k].id, copy.GetID()) << name;
            EXPECT_EQ(record.infos[k].kind, 1) << name;
            EXPECT_EQ(record.infos[k].sub, -1) << name;
        }
        ASSERT_EQ(f.layer.GetDaoSiFangRcApt().size(), 1) << name;
        EXPECT_DOUBLE_EQ(f.layer.GetDaoSiFangRcApt()[0].pt1.x, 0.0) << name;
        EXPECT_DOUBLE_EQ(f.layer.GetDaoSiFangRcApt()[0].pt2.y, 50.0) << name;
        ASSERT_EQ(f.layer.GetDaoSFFrameApt().size(), 4) << name;
        for (int j = 0; j < 4; ++j) {
            EXPECT_DOUBLE_EQ(f.layer.GetDaoSFFrameApt()[j].rect.pt2.x, 100.0) << name;
            EXPECT_EQ(f.layer.GetDaoSFFrameApt()[j].infos[j].id, -1) << name;
        }
        // The save after AddLine leaves the index at 2, as CancelsAndUndo checks, so 3 means that
        // the frame added exactly one.
        EXPECT_EQ(f.layer.GetCurFileIndex(), 3) << name << ": one snapshot";
    }
}

// The line crosses the side x = 100 at (100, 25). The inner part stays; the outer one, (100,
// 25)-(120, 25), moves back by the frame's width to (0, 25)-(20, 25). Each part has a repeat
// record and four copies, which makes 2 + 8 = 10 plain curves.
TEST(PenFrameTool, LineThroughASideIsCutAndWrapped)
{
    for (const auto &[name, from, to] : {std::tuple{"upper-left drag", QPointF(0, 0), QPointF(100, 50)},
                                         std::tuple{"lower-right drag", QPointF(100, 50), QPointF(0, 0)}}) {
        PenFixture f;
        f.Show();
        f.AddLine(80, 25, 120, 25);
        LayFrame(f, from, to);
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 26) << name;
        const Counts counts = CountCurves(f.layer);
        EXPECT_EQ(counts.plain, 10) << name;
        EXPECT_EQ(counts.sides, 4) << name;
        EXPECT_EQ(counts.neighbours, 12) << name;
        ExpectEnds(f.layer.GetCurveApt()[0], {80, 25}, {100, 25}, name);
        ExpectEnds(f.layer.GetCurveApt()[1], {0, 25}, {20, 25}, name);
        EXPECT_EQ(f.layer.GetDaoSiFangApt().size(), 2) << name;
    }
}

// The line leaves through x = 100 at (100, 48) and passes y = 50 at (101.6, 50), so it falls into
// three pieces, about 12.8, 2.6 and 10.2 long. Together they must still give hypot(16, 20), about
// 25.6: wrapping may move a piece but not stretch or drop it.
TEST(PenFrameTool, CurveAcrossACornerKeepsItsLength)
{
    PenFixture f;
    f.Show();
    f.AddLine(92, 38, 108, 58);
    // Snapping off, so the corner is not drawn onto the line passing near it.
    f.Key(Qt::Key_F2);
    LayFrame(f, {0, 0}, {100, 50});
    double parts = 0.0;
    int inside = 0;
    for (int i = 0; i < f.layer.GetCurveApt().GetSize(); ++i) {
        CZqCurve &curve = f.layer.GetCurveApt()[i];
        if (curve.GetAssiState())
            continue;
        // Parts are those with a repeat record of their own; copies are listed in the records.
        for (const struSiFang &record : f.layer.GetDaoSiFangApt()) {
            if (record.info.id == curve.GetID()) {
                parts += GetCurveLength(&curve);
                ++inside;
                EXPECT_TRUE(curve.IsRectOn(ZQRECT{{0, 0, 0}, {100, 50, 0}}, 1)) << i;
            }
        }
    }
    EXPECT_EQ(inside, 3);
    EXPECT_NEAR(parts, std::hypot(16.0, 20.0), 0.5);
}

// All steps share one layer, so a cancelled frame must leave it unchanged or the later checks fail
// too. The bytes in before are compared twice, after the cancel and after the undo.
TEST(PenFrameTool, CancelsAndUndo)
{
    PenFixture f;
    f.Show();
    f.AddLine(20, 10, 40, 20);
    f.layer.DaoSaveTempFile();
    const QByteArray before = f.layer.ToQodBytes();
    // A right press while dragging.
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
    f.Move(100, 50);
    f.RightClick(100, 50);
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(f.layer.ToQodBytes(), before);
    EXPECT_EQ(f.layer.GetCurFileIndex(), 2);
    // A second press before any move, and a frame less than a unit high.
    for (const QPointF &end : {QPointF(0, 0), QPointF(100, 0.5)}) {
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
        QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::ControlModifier, f.Device(0, 0));
        if (end != QPointF(0, 0))
            f.Move(end.x(), end.y());
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(end.x(), end.y()));
        QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(end.x(), end.y()));
        EXPECT_EQ(f.view->OpMode().current, -1) << "no frame and no line";
    }
    EXPECT_EQ(f.layer.GetCurFileIndex(), 2);
    EXPECT_TRUE(f.layer.GetDaoSiFangRcApt().isEmpty());

    LayFrame(f, {0, 0}, {100, 50});
    const QByteArray after = f.layer.ToQodBytes();
    // One undo is enough because the frame, its copies and the auxiliary curves went into a single
    // snapshot.
    f.view->OnEditUndo();
    EXPECT_EQ(f.layer.ToQodBytes(), before);
    f.view->OnEditRedo();
    EXPECT_EQ(f.layer.ToQodBytes(), after);

    // A later line inside the frame: the line and its four copies.
    const int curves = f.layer.GetCurveApt().GetSize();
    // Runs on the layer as redo left it, so the frame must still repeat new lines after an undo
    // and a redo.
    f.Click(60, 30);
    f.Click(70, 40);
    f.RightClick(70, 40);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), curves + 5);
}
