// The stretch of the free pen: a box that selects one line enters stretch mode; a right click
// gives it the typed length (first field) or lengthens or shortens it by the typed amount
// (second field) at the end nearer the box, as one undo step. Unit 0: a typed 1 is 10 units.
#include "CZqPenStretchTool.h"
#include "PenTestSupport.h"
#include "StretchGeometry.h"

#include "kernel/CZqCircle.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The number handed to the view's command handler to take the stretch back.
constexpr int StretchUndoCommand = 32881;

// A touching box dragged with the free pen around the centre, 5 units each way.
void BoxAround(PenFixture &f, double cx, double cy)
{
    // Around a centre of 10 on the line from 0 to 80 the box spans 5 to 15, so it crosses the line
    // without holding either end.
    f.Drag({cx - 5, cy - 5}, {cx + 5, cy + 5});
}

// The press frame is set before the view is shown. The destructor puts it back while the base
// fixture's host still exists.
struct StretchFixture : PenFixture
{
    StretchFixture()
    {
        host.OpMode().pressFrame = 1;
        Show();
    }
    ~StretchFixture() { host.OpMode().pressFrame = 0; }
    // Both fields are written each time, because a stretch depends on which of the two is zero.
    void Type(const char *length, const char *amount)
    {
        SetField(1, QString::fromLatin1(length));
        SetField(2, QString::fromLatin1(amount));
    }
};

QPointF At(const CZqCurve &curve, int i)
{
    return QPointF(curve.GetPoint(i).x, curve.GetPoint(i).y);
}

} // namespace

// The line runs from 0 to 80. A typed length of 5 is 50 units: boxed at 10, the end at 80 stays
// and the start goes to 80 - 50 = 30. Boxed at 40, the ends are equally near and the end moves, to
// 50. An amount of -0.5 is 5 units less, so the start goes from 0 to 5.
TEST(PenStretch, ALineChangesAtTheEndNearerTheBox)
{
    const struct
    {
        const char *name;
        double centre;
        const char *length, *amount;
        QPointF first, second;
    } cases[] = {
        {"length at the start", 10, "5", "0", {30, 0}, {80, 0}},
        {"length picked half way moves the end", 40, "5", "0", {0, 0}, {50, 0}},
        {"shortened at the start", 10, "0", "-0.5", {5, 0}, {80, 0}},
        {"lengthened at the start", 10, "0", "0.5", {-5, 0}, {80, 0}},
        {"lengthened at the end", 70, "0", "0.5", {0, 0}, {85, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StretchFixture f;
        f.AddLine(0, 0, 80, 0);
        f.layer.DaoSaveTempFile();
        // Taken after the save, so that the undo at the end can be checked byte for byte against
        // the same drawing.
        const QByteArray before = f.layer.ToQodBytes();
        const int step = f.layer.GetCurFileIndex();
        BoxAround(f, c.centre, 0);
        // The right click tests a stretch only in this mode, so the case stops here if the box did
        // not enter it.
        ASSERT_EQ(f.view->OpMode().current, CZqPenStretchTool::kStretchOpMode);
        f.Type(c.length, c.amount);
        // The click point is the same in each case and far from the line, so the end that moves
        // depends on the box alone.
        f.RightClick(200, 200);

        const CZqCurve &line = f.layer.GetCurveApt()[0];
        EXPECT_NEAR(At(line, 0).x(), c.first.x(), 1e-6);
        EXPECT_NEAR(At(line, 0).y(), c.first.y(), 1e-6);
        EXPECT_NEAR(At(line, 1).x(), c.second.x(), 1e-6);
        EXPECT_NEAR(At(line, 1).y(), c.second.y(), 1e-6);
        // The line keeps a typed length as text with two decimals. It is checked just for the
        // cases that type one.
        if (QByteArray(c.length) == "5") {
            EXPECT_EQ(line.m_measure.typedLength, QStringLiteral("5.00"));
        }
        EXPECT_EQ(f.Field(1), QStringLiteral("0"));
        EXPECT_EQ(f.Field(2), QStringLiteral("0"));
        EXPECT_TRUE(f.layer.GetDragInfoApt().isEmpty());
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(f.host.lostEdits, QStringList());
        EXPECT_TRUE(f.view->OnViewCommand(StretchUndoCommand));
        EXPECT_EQ(f.layer.ToQodBytes(), before);
    }
}

// An amount of -8 is 80 units, the whole line, and -10 is 100 units, more than there is. The other
// cases give both fields or neither, so there is no single way to stretch.
TEST(PenStretch, RefusedInputsChangeNothingAndKeepTheFields)
{
    const struct
    {
        const char *name;
        const char *length, *amount;
    } cases[] = {
        {"shortened to nothing", "0", "-8"},
        {"shortened past the other end", "0", "-10"},
        {"both given", "5", "0.5"},
        {"neither given", "0", "0"},
        {"a negative length with an amount", "-1", "0.5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StretchFixture f;
        f.AddLine(0, 0, 80, 0);
        f.layer.DaoSaveTempFile();
        const QString curvesBefore = CurvesText(f.layer);
        const int step = f.layer.GetCurFileIndex();
        BoxAround(f, 10, 0);
        f.Type(c.length, c.amount);
        f.RightClick(200, 200);
        EXPECT_EQ(CurvesText(f.layer), curvesBefore);
        EXPECT_EQ(f.layer.GetCurFileIndex(), step);
        // Unlike after a stretch, the texts stay in the fields, though the mode is left all the
        // same.
        EXPECT_EQ(f.Field(1), QString::fromLatin1(c.length));
        EXPECT_EQ(f.Field(2), QString::fromLatin1(c.amount));
        EXPECT_EQ(f.view->OpMode().current, -1);
    }
}

TEST(PenStretch, OnlyABoxOverOneCurveStretches)
{
    StretchFixture f;
    CZqCircle circle;
    // The circle spans 147 to 153 by 97 to 103, wholly inside the box of 145 to 155 by 95 to 105,
    // and the line at height 0 is well clear of it.
    circle.SetCenterpt(CZqPoint(150, 100, 0));
    circle.SetRadius(3);
    f.layer.AddCircle(circle);
    f.AddLine(0, 0, 80, 0);
    f.layer.DaoSaveTempFile();
    const QString curvesBefore = CurvesText(f.layer);

    // A circle enters stretch mode, but the right click only cancels.
    BoxAround(f, 150, 100);
    EXPECT_EQ(f.view->OpMode().current, CZqPenStretchTool::kStretchOpMode);
    f.Type("5", "0");
    f.RightClick(200, 200);
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(CurvesText(f.layer), curvesBefore);

    // A click pick never does.
    f.Click(40, 0);
    // The click falls on the middle of the line, so it is the way of picking, not a miss, that
    // keeps the mode out.
    EXPECT_NE(f.view->OpMode().current, CZqPenStretchTool::kStretchOpMode);
    EXPECT_EQ(f.host.lostEdits, QStringList());
}

// The curve is 40 + 40 = 80 long, and the start changes although the pick point given is its last
// point. Length 100 adds 20 before the start, giving x = -20; length 50 cuts 30, giving x = 30.
// Length 80 changes nothing yet counts as done, while an amount of -80 would leave nothing and is
// refused. The numbers are plain units here, not typed ones.
TEST(PenStretch, ACurveOfThreePointsIsCutOrLengthenedAtItsStart)
{
    const struct
    {
        double length, amount;
        bool done;
        QPointF first;
    } cases[] = {
        {100, 0, true, {-20, 0}}, {50, 0, true, {30, 0}}, {0, 5, true, {-5, 0}},
        {0, -5, true, {5, 0}},    {80, 0, true, {0, 0}},  {0, -80, false, {0, 0}},
    };
    for (const auto &c : cases) {
        CZqCurve curve(1, 0, 1.0, 0);
        for (const QPointF &p : {QPointF(0, 0), QPointF(40, 0), QPointF(40, 40)})
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        EXPECT_EQ(StretchGeometry::Stretch(curve, CZqPoint(40, 40, 0), c.length, c.amount), c.done)
            << c.length << " " << c.amount;
        // For the refused case this also checks that the curve was left as it was.
        EXPECT_NEAR(curve.GetPoint(0).x, c.first.x(), 1e-6) << c.length << " " << c.amount;
        EXPECT_NEAR(curve.GetPoint(0).y, c.first.y(), 1e-6) << c.length << " " << c.amount;
        // The far end must stay put whatever happens at the start.
        EXPECT_NEAR(curve.GetPoint(2).y, 40.0, 1e-6);
    }
}
