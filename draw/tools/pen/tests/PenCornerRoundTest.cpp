// The corner rounding driven through the free pen: two lines box-selected, Shift, a left drag
// at their corner in two moves and the release; the typed size in field 3, Ctrl for the free
// form, and the cases that must leave the drawing as it was.
#include "PenTestSupport.h"

#include "kernel/CZqCircle.h"
#include "kernel/ZqPointGeometry.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int CornerUndoCommand = 32881;
constexpr int CornerRedoCommand = 32882;

struct Corner
{
    int c1 = -1;
    int c2 = -1;
    // The drawing before the selection, as undo gives it back.
    QByteArray before;
};

// C1 along the x axis and C2 along the y axis, both box-selected by a drag round their corner.
Corner SelectedCorner(PenFixture &f, double start = -20)
{
    Corner corner;
    corner.c1 = f.AddLine(start, 0, 100, 0);
    corner.c2 = f.AddLine(0, start, 0, 100);
    f.layer.DaoSaveTempFile();
    corner.before = f.layer.ToQodBytes();
    f.Move(-40, -40);
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(-40, -40));
    // The rubber band starts at the first move of the drag.
    f.Move(-40, -40, Qt::LeftButton);
    f.Move(120, 120, Qt::LeftButton);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(120, 120));
    return corner;
}

// The press and the two moves of a drag; the labels show then.
QStringList DragLabels(PenFixture &f, double x, double y)
{
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(x, y));
    f.Move(x, y, Qt::LeftButton);
    f.Move(x, y, Qt::LeftButton);
    return f.view->CornerRoundingTool().LabelTexts();
}

QStringList DragTo(PenFixture &f, double x, double y)
{
    const QStringList labels = DragLabels(f, x, y);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(x, y));
    return labels;
}

CZqCurve &CurveById(PenFixture &f, int id)
{
    return f.layer.GetCurveApt()[f.layer.GetIndex(id, ZQ_KIND_CURVE)];
}

void ExpectLine(const CZqCurve &curve, QPointF first, QPointF last)
{
    ASSERT_EQ(curve.GetPtSize(), 2);
    EXPECT_NEAR(curve.GetPoint(0).x, first.x(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(0).y, first.y(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).x, last.x(), 1e-6);
    EXPECT_NEAR(curve.GetPoint(1).y, last.y(), 1e-6);
}

void ExpectNear(const CZqPoint &pt, double x, double y)
{
    EXPECT_NEAR(pt.x, x, 1e-6);
    EXPECT_NEAR(pt.y, y, 1e-6);
}

} // namespace

TEST(PenCornerRound, ShiftSelectsTheGestureOnlyForTwoCurves)
{
    PenFixture f;
    f.Show();
    SelectedCorner(f);
    ASSERT_EQ(f.layer.GetDragInfoApt().GetSize(), 2);
    ASSERT_EQ(f.view->OpMode().current, 11093);
    f.Key(Qt::Key_Shift);
    EXPECT_EQ(f.view->OpMode().current, 11091);

    PenFixture three;
    three.Show();
    three.AddLine(0, 50, 100, 50);
    SelectedCorner(three);
    ASSERT_EQ(three.layer.GetDragInfoApt().GetSize(), 3);
    three.Key(Qt::Key_Shift);
    EXPECT_EQ(three.view->OpMode().current, 11093);

    PenFixture circle;
    circle.Show();
    circle.AddLine(0, 0, 100, 0);
    CZqCircle round;
    round.SetCenterpt(CZqPoint(50, 50, 0.0));
    round.SetRadius(10);
    circle.layer.AddCircle(round);
    circle.layer.DaoSaveTempFile();
    circle.layer.GetDragInfoApt().append(
        GetInfoBy3Val(circle.layer.GetCurveApt()[0].GetID(), ZQ_KIND_CURVE, 0));
    circle.layer.GetDragInfoApt().append(
        GetInfoBy3Val(circle.layer.GetCircleApt()[0].GetID(), ZQ_KIND_CIRCLE, 0));
    circle.view->OpMode().current = 11093;
    circle.Key(Qt::Key_Shift);
    EXPECT_EQ(circle.view->OpMode().current, 11093);
}

TEST(PenCornerRound, ProportionalTransitionTrimsBothLines)
{
    const struct
    {
        const char *name;
        const char *size;
        double arm;
        const char *label;
    } cases[] = {{"size from the mouse", "0", 30, "3.00"}, {"typed size", "2", 20, "2.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.layer.SetShowData(1);
        f.Show();
        const Corner corner = SelectedCorner(f);
        f.SetField(3, QString::fromLatin1(c.size));
        const int step = f.layer.GetCurFileIndex();
        f.Key(Qt::Key_Shift);
        EXPECT_EQ(DragTo(f, 30, 30), QStringList({c.label, c.label}));
        EXPECT_EQ(f.view->OpMode().current, -1);
        ExpectLine(CurveById(f, corner.c1), {c.arm, 0}, {100, 0});
        ExpectLine(CurveById(f, corner.c2), {0, c.arm}, {0, 100});
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
        const CZqCurve &transition = f.layer.GetCurveApt()[2];
        ASSERT_GE(transition.GetPtSize(), 3);
        ExpectNear(transition.m_ptArray.first(), 0, c.arm);
        ExpectNear(transition.m_ptArray.last(), c.arm, 0);
        for (const CZqPoint &pt : transition.m_ptArray) {
            const double r = GetDistanceP2P(pt, CZqPoint(c.arm, c.arm, 0.0));
            EXPECT_GE(r, c.arm - 1e-6);
            EXPECT_LE(r, c.arm * 1.014);
            // The arc bends into the corner, not away from it.
            EXPECT_LE(pt.x, c.arm + 1e-6);
            EXPECT_LE(pt.y, c.arm + 1e-6);
        }
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
        EXPECT_TRUE(f.layer.IsSnapshotCurrent());
        const QByteArray after = f.layer.ToQodBytes();
        EXPECT_TRUE(f.view->OnViewCommand(CornerUndoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), corner.before);
        EXPECT_TRUE(f.view->OnViewCommand(CornerRedoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), after);
    }
}

TEST(PenCornerRound, FreeFormIsABezierThroughTheCornerForOneGesture)
{
    PenFixture f;
    f.Show();
    const Corner corner = SelectedCorner(f);
    f.Key(Qt::Key_Shift);
    f.Key(Qt::Key_Control);
    // Each line loses 30 - 20 beyond its nearer end.
    EXPECT_EQ(DragTo(f, 30, 30), QStringList({"1.00", "1.00"}));
    ExpectLine(CurveById(f, corner.c1), {30, 0}, {100, 0});
    ExpectLine(CurveById(f, corner.c2), {0, 30}, {0, 100});
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
    const CZqCurve &bezier = f.layer.GetCurveApt()[2];
    EXPECT_GT(bezier.GetID(), corner.c2);
    ASSERT_EQ(bezier.GetPtSize(), 10);
    ExpectNear(bezier.m_ptArray[0], 30, 0);
    ExpectNear(bezier.m_ptArray[5], 7.5, 7.5);
    ExpectNear(bezier.m_ptArray[9], 0, 30);
    EXPECT_TRUE(f.layer.IsSnapshotCurrent());
    EXPECT_EQ(f.host.lostEdits, QStringList());

    // The next gesture is proportional again.
    f.layer.GetDragInfoApt().clear();
    f.layer.GetDragInfoApt().append(GetInfoBy3Val(corner.c1, ZQ_KIND_CURVE, 0));
    f.layer.GetDragInfoApt().append(GetInfoBy3Val(corner.c2, ZQ_KIND_CURVE, 0));
    f.view->OpMode().current = 11093;
    f.Key(Qt::Key_Shift);
    DragTo(f, 40, 40);
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 4);
    EXPECT_GT(f.layer.GetCurveApt()[3].GetPtSize(), 10);
}

TEST(PenCornerRound, LinesThatDoNotMeetRoundAtTheirExtensions)
{
    PenFixture f;
    f.Show();
    const Corner corner = SelectedCorner(f, 10);
    f.Key(Qt::Key_Shift);
    DragTo(f, 30, 30);
    ExpectLine(CurveById(f, corner.c1), {30, 0}, {100, 0});
    ExpectLine(CurveById(f, corner.c2), {0, 30}, {0, 100});
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
    ExpectNear(f.layer.GetCurveApt()[2].m_ptArray.first(), 0, 30);
}

TEST(PenCornerRound, ArmsThatCannotBePlacedChangeNothing)
{
    const struct
    {
        const char *name;
        const char *size;
        QPointF mouse;
    } cases[] = {{"mouse on a curve", "2", {30, 0}}, {"size beyond the lines' ends", "15", {30, 30}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PenFixture f;
        f.Show();
        const Corner corner = SelectedCorner(f);
        f.SetField(3, QString::fromLatin1(c.size));
        const int step = f.layer.GetCurFileIndex();
        f.Key(Qt::Key_Shift);
        DragTo(f, c.mouse.x(), c.mouse.y());
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 2);
        ExpectLine(CurveById(f, corner.c1), {-20, 0}, {100, 0});
        ExpectLine(CurveById(f, corner.c2), {0, -20}, {0, 100});
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
        EXPECT_EQ(f.host.lostEdits, QStringList());
    }
}

TEST(PenCornerRound, RightClickAndEscEndTheGesture)
{
    PenFixture f;
    f.Show();
    SelectedCorner(f);
    f.SetField(3, QStringLiteral("2"));
    f.Key(Qt::Key_Shift);
    f.RightClick(30, 30);
    EXPECT_EQ(f.Field(3), QStringLiteral("0"));
    EXPECT_EQ(f.view->OpMode().current, -1);

    PenFixture esc;
    esc.Show();
    SelectedCorner(esc);
    esc.Key(Qt::Key_Shift);
    ASSERT_EQ(esc.view->OpMode().current, 11091);
    esc.Key(Qt::Key_Escape);
    EXPECT_EQ(esc.view->OpMode().current, -1);
    EXPECT_EQ(esc.layer.GetCurveApt().GetSize(), 2);
}

TEST(PenCornerRound, PictureOfTheRoundingPreview)
{
    PenFixture f;
    f.host.background = 0x000000;
    f.layer.SetShowData(1);
    f.Show();
    const Corner corner = SelectedCorner(f);
    for (int id : {corner.c1, corner.c2})
        CurveById(f, id).SetColor(0xFFFFFF);
    f.layer.DaoSaveTempFile();
    f.Key(Qt::Key_Shift);
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(40, 40));
    f.Move(40, 40, Qt::LeftButton);
    f.Move(45, 45, Qt::LeftButton);
    ASSERT_FALSE(f.view->CornerRoundingTool().Transition().m_ptArray.isEmpty());
    const QImage picture = f.view->ComposedBuffer().copy(f.view->rect());
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(
        QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("pen-corner-round.png"))));
}
