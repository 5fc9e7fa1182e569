// The chamfer driven through the free pen: curves box-selected by a drag, then the right
// button; the cut corner, its undo step, and the selections that must change nothing.
#include "PenTestSupport.h"

#include "kernel/CZqCircle.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drags a box with real mouse events in layer coordinates. The moves between press and release
// carry the left button, as they do in a true drag. Both tests start at (-10, -10), clear of the
// drawn curves.
void BoxSelect(PenFixture &f, QPointF from, QPointF to)
{
    f.Move(from.x(), from.y());
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(from.x(), from.y()));
    f.Move(from.x(), from.y(), Qt::LeftButton);
    f.Move(to.x(), to.y(), Qt::LeftButton);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(to.x(), to.y()));
}

// Two decimals make the vertices comparable as text, so a wrong number of points shows up as well
// as a wrong position.
QString ChamferPoints(const CZqCurve &curve)
{
    QString text;
    for (const CZqPoint &p : curve.m_ptArray)
        text += QStringLiteral("(%1,%2)").arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
    return text;
}

} // namespace

TEST(PenChamfer, TwoBoxedLinesMeetingAtACornerAreChamfered)
{
    PenFixture f;
    // One pixel a layer unit: the chamfer's 2 pixels cut 2.
    f.document.GetViewMapping().SetWindowExt(2000, 2000);
    f.Show();
    f.AddLine(0, 0, 50, 0);
    f.AddLine(50, 0, 50, 50);
    // Stores the two uncut lines as the state the undo at the end returns to.
    f.layer.DaoSaveTempFile();
    const QByteArray before = f.layer.ToQodBytes();
    BoxSelect(f, {-10, -10}, {60, 60});
    // Without exactly two selected curves the right click below would prove nothing about the
    // chamfer.
    ASSERT_EQ(f.layer.GetDragInfoApt().GetSize(), 2);
    const int snapshot = f.layer.GetCurFileIndex();
    f.RightClick(100, 100);
    // The corner (50, 0) is cut back by 2 on both lines, to (48, 0) and (50, 2). The first curve
    // gets the slanted edge as an extra segment, and the second merely starts at its end.
    EXPECT_EQ(ChamferPoints(f.layer.GetCurveApt()[0]).toStdString(), "(0.00,0.00)(48.00,0.00)(50.00,2.00)");
    EXPECT_EQ(ChamferPoints(f.layer.GetCurveApt()[1]).toStdString(), "(50.00,2.00)(50.00,50.00)");
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(f.layer.GetDragInfoApt().GetSize(), 0);
    EXPECT_EQ(f.layer.GetCurFileIndex(), snapshot + 1);
    EXPECT_EQ(f.host.lostEdits, QStringList());
    EXPECT_TRUE(f.layer.IsSnapshotCurrent());
    f.view->OnViewCommand(32881);
    // The bytes were taken before the box selection, so they are loaded into a second layer and
    // just the curves are compared.
    EXPECT_EQ(CurvesText(f.layer), [&] {
        CZqLayer copy;
        copy.FromQodBytes(before);
        return CurvesText(copy);
    }());
}

TEST(PenChamfer, SelectionsThatChangeNothing)
{
    const struct
    {
        const char *name;
        QList<QLineF> lines;
        bool circle;
        int netEdge;
        int option;
        int boxes;
        int snapshots;
    } cases[] = {
        {"one curve", {QLineF(0, 0, 50, 0)}, false, 0, 0, 0, 0},
        {"three curves",
         {QLineF(0, 0, 50, 0), QLineF(50, 0, 50, 50), QLineF(0, 10, 40, 10)},
         false,
         0,
         0,
         0,
         0},
        {"a circle among the two", {QLineF(0, 0, 50, 0)}, true, 0, 0, 0, 0},
        {"a net edge", {QLineF(0, 0, 50, 0), QLineF(50, 0, 50, 50)}, false, 0x4000, 0, 1, 0},
        {"curves not meeting", {QLineF(0, 0, 50, 0), QLineF(55, 0, 55, 50)}, false, 0, 0, 0, 1},
        {"option C", {QLineF(0, 0, 50, 0), QLineF(50, 0, 50, 50)}, false, 0, 2, 0, 0},
    };
    for (const auto &c : cases) {
        PenFixture f;
        // Created anew per case, so its count starts from zero.
        MessageBoxRecorder boxes;
        f.Show();
        for (const QLineF &line : c.lines)
            f.AddLine(line.x1(), line.y1(), line.x2(), line.y2());
        if (c.netEdge)
            f.layer.GetCurveApt()[0].SetLineMode(c.netEdge, 1);
        // The circle lies wholly inside the dragged box, next to the single line of that case.
        if (c.circle)
            f.layer.AddCircle(CZqCircle(CZqPoint(20, 30, 0), 5));
        f.layer.DaoSaveTempFile();
        BoxSelect(f, {-10, -10}, {60, 60});
        // Read after the box selection, so that the comparisons below measure the right click
        // alone.
        const QString curves = CurvesText(f.layer);
        const int snapshot = f.layer.GetCurFileIndex();
        f.SetOption(c.option);
        f.RightClick(100, 100);
        EXPECT_EQ(CurvesText(f.layer), curves) << c.name;
        EXPECT_EQ(boxes.boxes().size(), c.boxes) << c.name;
        EXPECT_EQ(f.layer.GetCurFileIndex(), snapshot + c.snapshots) << c.name;
        // Weaker than the check for -1 in the test above: another mode may be current here, but
        // not 11098.
        EXPECT_NE(f.view->OpMode().current, 11098) << c.name;
    }
}
