// The two-point constructions driven through the free pen: a click, space, a second click,
// the menu's command, typed fields and the third click; what each adds, the gesture's edge
// cases, and the one undo step.
#include "PenTestSupport.h"

#include "draw/tools/pen/ConstructGeometry.h"

#include "kernel/CZqArcCircle.h"
#include "kernel/CZqColor.h"
#include "libs/sqldb/AfxTexts.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ConstructUndoCommand = 32881;
constexpr int ConstructRedoCommand = 32882;

// A bare pair for the case tables, converted to CZqPoint where the kernel needs one.
struct CPt
{
    double x;
    double y;
};

// Texts for the three fields of the input bar. The defaults let a case name just the leading
// fields: {"2"} means 2, 0, 0, and {} means three zeros.
struct ConstructFields
{
    const char *f1 = "0";
    const char *f2 = "0";
    const char *f3 = "0";
};

// The first click, space, the second click answered by the menu with the command, the fields
// typed and the mouse moved to m.
void StartConstruction(PenFixture &f, AnsweringMenu &menu, int command, CPt a, CPt b,
                       const ConstructFields &fields, CPt m)
{
    f.Click(a.x, a.y);
    f.Key(Qt::Key_Space);
    // Set before the second click, because the menu opens and takes its answer while that click is
    // handled.
    menu.answer = command;
    f.Click(b.x, b.y);
    // The fields are typed after the second click. The gesture is then left waiting for the third,
    // which lets a test look at the preview before calling ThirdClick.
    f.SetField(1, QString::fromUtf8(fields.f1));
    f.SetField(2, QString::fromUtf8(fields.f2));
    f.SetField(3, QString::fromUtf8(fields.f3));
    f.Move(m.x, m.y);
}

// The operation mode after the third press and after its release: the construction's end gives
// it back, and the release of that click starts nothing (no pen line).
int g_modeAfterPress = 0;
// Both values are overwritten by each ThirdClick and not reset between tests. A check that reads
// them belongs after a ThirdClick or BuildConstruction of the same test, since PenFixture::Click
// doesn't set them.
int g_modeAfterRelease = 0;

// The third click as a press and a release.
void ThirdClick(PenFixture &f, CPt m)
{
    QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(m.x, m.y));
    g_modeAfterPress = f.view->OpMode().current;
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(m.x, m.y));
    g_modeAfterRelease = f.view->OpMode().current;
}

// The whole gesture in one call, for tests that have nothing to check before the third click.
void BuildConstruction(PenFixture &f, AnsweringMenu &menu, int command, CPt a, CPt b,
                       const ConstructFields &fields, CPt m)
{
    StartConstruction(f, menu, command, a, b, fields, m);
    ThirdClick(f, m);
}

// Vertices in order with two decimals, in the same form as SegmentText, so that a drawn curve can
// be compared with an expected segment as a string.
QString ConstructPointsText(const CZqCurve &curve)
{
    QString text;
    for (const CZqPoint &p : curve.m_ptArray)
        text += QStringLiteral("(%1,%2)").arg(p.x, 0, 'f', 2).arg(p.y, 0, 'f', 2);
    return text;
}

// The text ConstructPointsText gives for a two-point curve from a to b. Direction counts: swapping
// the ends gives another string.
QString SegmentText(CPt a, CPt b)
{
    return QStringLiteral("(%1,%2)(%3,%4)")
        .arg(a.x, 0, 'f', 2)
        .arg(a.y, 0, 'f', 2)
        .arg(b.x, 0, 'f', 2)
        .arg(b.y, 0, 'f', 2);
}

void ExpectConstructPoint(const CZqPoint &p, CPt expected, const char *what)
{
    EXPECT_NEAR(p.x, expected.x, 0.02) << what;
    EXPECT_NEAR(p.y, expected.y, 0.02) << what;
}

// The state common to every finished gesture, whether it drew something, was refused with a
// message box or had its menu dismissed: fields back at 0, no current mode, tool at rest, no lost
// edit and the snapshot up to date. It reads the modes ThirdClick stored. A division that waits
// with a hint has not finished and must not be checked with it.
void ExpectConstructionFinished(PenFixture &f, const char *what)
{
    EXPECT_EQ(f.Field(1), QStringLiteral("0")) << what;
    EXPECT_EQ(f.Field(2), QStringLiteral("0")) << what;
    EXPECT_EQ(f.Field(3), QStringLiteral("0")) << what;
    EXPECT_EQ(g_modeAfterPress, -1) << what;
    EXPECT_EQ(g_modeAfterRelease, -1) << what << ": the finishing click starts no pen line";
    EXPECT_FALSE(f.view->ConstructTool().IsTwoPointMode()) << what;
    EXPECT_EQ(f.view->ConstructTool().GetMode(), 0) << what;
    EXPECT_EQ(f.host.lostEdits, QStringList()) << what;
    EXPECT_TRUE(f.layer.IsSnapshotCurrent()) << what;
}

} // namespace

TEST(PenConstruct, ArcsFollowTheTypedAngleOrTheMouse)
{
    // The first point is the centre and the second, 100 away, the start of the arc. The mouse
    // chooses the side, and y points down, so {50, 50} leads to (0, 100). through is the middle of
    // the arc: for 45 degrees it lies at 22.5, which is (92.39, 38.27). A mouse on the radius line
    // gives no side, so nothing is added. With angle 0 the arc ends in the mouse's direction but
    // keeps the radius, so the mouse at (0, 80) gives (0, 100).
    const struct
    {
        const char *name;
        const char *angle;
        CPt mouse;
        bool added;
        CPt end;
        CPt through;
    } cases[] = {
        {"90 on the mouse's side", "90", {50, 50}, true, {0, 100}, {70.71, 70.71}},
        {"90 on the other side", "90", {50, -50}, true, {0, -100}, {70.71, -70.71}},
        {"45", "45", {50, 50}, true, {70.71, 70.71}, {92.39, 38.27}},
        {"mouse on the radius line", "90", {50, 0}, false, {}, {}},
        {"no angle: towards the mouse", "0", {0, 80}, true, {0, 100}, {70.71, 70.71}},
    };
    for (const auto &c : cases) {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        const int before = f.layer.GetCurveApt().GetSize();
        const int snapshot = f.layer.GetCurFileIndex();
        BuildConstruction(f, menu, 33045, {0, 0}, {100, 0}, {c.angle}, c.mouse);
        EXPECT_EQ(menu.shown, (QList<QPair<int, int>>{{610, 0}})) << c.name;
        // Arc and radii together cost one undo step, and the case that adds nothing costs none.
        EXPECT_EQ(f.layer.GetCurFileIndex(), snapshot + (c.added ? 1 : 0)) << c.name;
        ExpectConstructionFinished(f, c.name);
        if (!c.added) {
            EXPECT_EQ(f.layer.GetCurveApt().GetSize(), before) << c.name;
            continue;
        }
        // The arc comes first, then the radius to its start, then the radius to its end. The
        // assertion keeps the indexing below within the list.
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), before + 3) << c.name;
        CZqCurve &arc = f.layer.GetCurveApt()[before];
        ExpectConstructPoint(arc.GetPoint(0), {100, 0}, c.name);
        ExpectConstructPoint(arc.GetPoint(arc.GetPtSize() - 1), c.end, c.name);
        // The end points alone would also fit the arc that goes the long way round, so a point in
        // the middle is checked too.
        EXPECT_LT(arc.PtToCurveDistance(CZqPoint(c.through.x, c.through.y, 0)), 0.5) << c.name;
        EXPECT_EQ(ConstructPointsText(f.layer.GetCurveApt()[before + 1]), SegmentText({0, 0}, {100, 0}))
            << c.name;
        EXPECT_EQ(ConstructPointsText(f.layer.GetCurveApt()[before + 2]), SegmentText({0, 0}, c.end))
            << c.name;
    }
}

TEST(PenConstruct, DiameterCircleThroughTheSecondPoint)
{
    PenFixture f;
    AnsweringMenu menu;
    f.Show();
    // The first point is the centre and the second lies on the circle, so the radius is hypot(30,
    // 40) = 50. The third click at (10, 10) has no part in the expected result.
    BuildConstruction(f, menu, 33046, {0, 0}, {30, 40}, {}, {10, 10});
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
    CZqCurve &circle = f.layer.GetCurveApt()[0];
    EXPECT_EQ(circle.GetIsCircle(), 1);
    ExpectConstructPoint(circle.m_measure.centre, {0, 0}, "centre");
    for (const CZqPoint &p : circle.m_ptArray)
        EXPECT_NEAR(std::hypot(p.x, p.y), 50.0, 1e-6);
    ExpectConstructionFinished(f, "circle");
}

TEST(PenConstruct, DoubleCompassCornerOnTheMouseSide)
{
    // A typed 1 stands for 10 layer units. Over the base of 50, the radii 3 and 4 meet at (18,
    // 24), which is 30 from the first point and 40 from the second. The other crossing, (18, -24),
    // lies away from the mouse. Radii 20 and 30 only touch on the base, a radius of 0 gives no
    // circle to cross, and 10 against 100 leaves one circle inside the other; these three are
    // refused.
    const struct
    {
        const char *name;
        ConstructFields fields;
        QStringList sides;
        QStringList texts;
        bool mismatch;
    } cases[] = {
        {"3 and 4 over 5",
         {"3", "4"},
         {SegmentText({0, 0}, {18, 24}), SegmentText({18, 24}, {50, 0})},
         {"3.00", "4.00"},
         false},
        {"both 0: through the click",
         {"0", "0"},
         {SegmentText({0, 0}, {20, 30}), SegmentText({20, 30}, {50, 0})},
         {"", ""},
         false},
        {"2 and 3 make the base", {"2", "3"}, {}, {}, true},
        {"one radius 0", {"0", "3"}, {}, {}, true},
        {"one inside the other", {"1", "10"}, {}, {}, true},
    };
    for (const auto &c : cases) {
        PenFixture f;
        AnsweringMenu menu;
        MessageBoxRecorder boxes;
        f.Show();
        BuildConstruction(f, menu, 33047, {0, 0}, {50, 0}, c.fields, {20, 30});
        QStringList sides, texts;
        // Gathers whatever curves the layer holds, so a stray extra side fails the comparison just
        // as a missing one does.
        for (int i = 0; i < f.layer.GetCurveApt().GetSize(); ++i) {
            sides << ConstructPointsText(f.layer.GetCurveApt()[i]);
            texts << f.layer.GetCurveApt()[i].m_measure.typedLength;
        }
        EXPECT_EQ(sides, c.sides) << c.name;
        EXPECT_EQ(texts, c.texts) << c.name;
        ASSERT_EQ(boxes.boxes().size(), c.mismatch ? 1 : 0) << c.name;
        // The text is compared for this case alone. It prints the base and both radii in layer
        // units, so the typed 2 and 3 appear as 20 and 30.
        if (c.mismatch && QLatin1String(c.name) == QLatin1String("2 and 3 make the base")) {
            EXPECT_EQ(boxes.boxes()[0].text,
                      QStringLiteral("a:50.000000 b:20.000000 c:30.000000") + AfxStrToUniCodeStr(61466));
        }
        ExpectConstructionFinished(f, c.name);
    }
}

TEST(PenConstruct, PerpendicularOnTheMidpointTowardsTheMouse)
{
    // The line starts at the midpoint (50, 0). With length 0 it reaches as far as the mouse is
    // from the base: for (30, 40) that is 40, and the mouse's x plays no part. A typed 2 gives 20
    // layer units, still on the mouse's side, and puts the text 2.00 on the line.
    const struct
    {
        const char *name;
        const char *length;
        CPt mouse;
        QString line;
        QString text;
    } cases[] = {
        {"as far as the mouse", "0", {30, 40}, SegmentText({50, 0}, {50, 40}), ""},
        {"the other side", "0", {30, -40}, SegmentText({50, 0}, {50, -40}), ""},
        {"typed 2", "2", {30, 40}, SegmentText({50, 0}, {50, 20}), "2.00"},
    };
    for (const auto &c : cases) {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        BuildConstruction(f, menu, 33049, {0, 0}, {100, 0}, {c.length}, c.mouse);
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1) << c.name;
        EXPECT_EQ(ConstructPointsText(f.layer.GetCurveApt()[0]), c.line) << c.name;
        EXPECT_EQ(f.layer.GetCurveApt()[0].m_measure.typedLength, c.text) << c.name;
        ExpectConstructionFinished(f, c.name);
    }
}

TEST(PenConstruct, AngleDivisionRays)
{
    // The first field is the number of rays, not of parts: 2 rays split the 90 degrees into three
    // parts of 30. The third field is an angle taken modulo 180, so 200 becomes 20 and the ray
    // lies at 90 - 20 = 70 degrees. In the last case the arms lie at 60 and 210, the step is 150 /
    // 3 = 50, and the rays come at 160 and then 110, counted from the mouse's arm.
    const struct
    {
        const char *name;
        CPt b;
        CPt mouse;
        ConstructFields fields;
        QList<CPt> ends;
        // The clicks land on whole pixels: a mouse off them turns the rays a little.
        double tolerance = 0.02;
    } cases[] = {
        {"two rays", {0, 100}, {100, 0}, {"2"}, {{50, 86.60}, {86.60, 50}}},
        {"the bisector", {0, 100}, {100, 0}, {"1"}, {{70.71, 70.71}}},
        {"typed 200 reduces to 20", {0, 100}, {100, 0}, {"0", "0", "200"}, {{34.20, 93.97}}},
        {"second point at 180", {-100, 0}, {0, 100}, {"2"}, {}},
        {"across 180", {50, 86.60}, {-86.60, -50}, {"2", "10"}, {{-93.97, 34.20}, {-34.20, 93.97}}, 0.5},
    };
    for (const auto &c : cases) {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        BuildConstruction(f, menu, 33050, {0, 0}, c.b, c.fields, c.mouse);
        // Also empty for the second point at 180, which draws no ray. That case ends the gesture,
        // unlike the fields below that make it wait.
        EXPECT_EQ(f.host.hint, QString()) << c.name;
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), c.ends.size()) << c.name;
        for (int i = 0; i < c.ends.size(); ++i) {
            const CZqCurve &ray = f.layer.GetCurveApt()[i];
            EXPECT_NEAR(ray.GetPoint(0).x, 0, c.tolerance) << c.name;
            EXPECT_NEAR(ray.GetPoint(0).y, 0, c.tolerance) << c.name;
            EXPECT_NEAR(ray.GetPoint(1).x, c.ends[i].x, c.tolerance) << c.name;
            EXPECT_NEAR(ray.GetPoint(1).y, c.ends[i].y, c.tolerance) << c.name;
        }
        ExpectConstructionFinished(f, c.name);
    }
}

TEST(PenConstruct, AnAngleDivisionThatWouldDrawNothingWaitsWithAHint)
{
    // Fields that give no ray (the bar's default count 0 without an angle, an angle of whole
    // half turns, a negative one): the third click is refused with a hint and the gesture waits;
    // a count typed then makes the next click draw.
    const struct
    {
        const char *name;
        ConstructFields fields;
    } cases[] = {
        {"the default count 0", {"0"}},
        {"typed 180 reduces to 0", {"0", "0", "180"}},
        {"negative angle", {"0", "0", "-5"}},
    };
    for (const auto &c : cases) {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        // This third click is refused, so the gesture is still open when the call returns.
        BuildConstruction(f, menu, 33050, {0, 0}, {0, 100}, c.fields, {100, 0});
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0) << c.name;
        EXPECT_TRUE(f.host.hint.contains(QStringLiteral("等分数")))
            << c.name << ": " << f.host.hint.toStdString();
        EXPECT_EQ(f.view->ConstructTool().GetMode(), 5) << c.name << ": the gesture still waits";
        // The input bar has to stay, because the user needs it to type a usable count.
        EXPECT_EQ(f.host.inputBarHides, 0) << c.name;
        // Just the first field is typed again. The test leaves the third one alone, and a count of
        // 1 must be enough to draw.
        f.SetField(1, QStringLiteral("1"));
        f.Click(100, 0);
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 1) << c.name << ": the bisector after the count";
        EXPECT_EQ(f.host.hint, QString()) << c.name;
        EXPECT_EQ(f.host.inputBarHides, 1) << c.name << ": the bar goes with the construction";
    }
}

TEST(PenConstruct, AngleDivisionStepIsTheAngleBetweenNeighbouringRays)
{
    // The preview's label shows the step; the rays it previews lie that step apart, the first
    // one step from an arm, whichever arm the rule counts from.
    const struct
    {
        // parts is the number of rays, so the opening is divided by parts + 1. In the third case
        // the arms are 90 degrees apart, but the division takes the other side: 270 / 4 = 67.5.
        // With 0 there is no division, so the step is 0 and the list of rays empty.
        const char *name;
        CPt b;
        CPt m;
        int parts;
        double step;
    } cases[] = {
        {"bisector", {0, 100}, {100, 0}, 1, 45.0},
        {"two rays", {0, 100}, {100, 0}, 2, 30.0},
        {"across 180 from the second arm", {100, 0}, {0, 100}, 3, 67.5},
        {"across 180", {50, 86.60}, {-86.60, -50}, 2, 50.0},
        {"no division", {0, 100}, {100, 0}, 0, 0.0},
    };
    const CZqPoint a(0, 0, 0);
    for (const auto &c : cases) {
        const CZqPoint b(c.b.x, c.b.y, 0), m(c.m.x, c.m.y, 0);
        const double step = ConstructGeometry::AngleDivisionStep(a, b, m, c.parts);
        // The sign of the step is left open; just its size is compared.
        EXPECT_NEAR(std::fabs(step), c.step, 0.01) << c.name;
        const QList<double> rays = ConstructGeometry::AngleRayDirections(a, b, m, c.parts, 0.0);
        ASSERT_EQ(rays.size(), c.parts) << c.name;
        // The smaller angle between two directions, so that 350 and 10 are 20 apart and not 340.
        auto apart = [](double x, double y) {
            const double d = std::fmod(std::fabs(x - y), 360.0);
            return std::min(d, 360.0 - d);
        };
        for (int i = 1; i < rays.size(); ++i)
            EXPECT_NEAR(apart(rays[i], rays[i - 1]), c.step, 0.01) << c.name << " ray " << i;
        // With no rays, first() on the empty list would be undefined.
        if (!rays.isEmpty()) {
            // The rays may be counted from either arm, so the nearer one is taken.
            const double fromArm = std::min(apart(rays.first(), ConstructGeometry::SegmentAngle(a, b)),
                                            apart(rays.first(), ConstructGeometry::SegmentAngle(a, m)));
            EXPECT_NEAR(fromArm, c.step, 0.01) << c.name;
        }
    }
}

TEST(PenConstruct, DividingStraightAndAlongACurve)
{
    {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        // Option 1 divides the straight stretch and adds auxiliary curves. Option 0, in the second
        // block, divides the curve under the clicks and adds marks and arcs instead.
        f.SetOption(1);
        BuildConstruction(f, menu, 33051, {0, 0}, {100, 0}, {"2"}, {100, 0});
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2);
        // Each half is a three-point curve over 50 units, with its middle point raised by 13.5.
        // Raised means negative y here.
        EXPECT_EQ(ConstructPointsText(f.layer.GetCurveApt()[0]),
                  QStringLiteral("(0.00,0.00)(25.00,-13.50)(50.00,0.00)"));
        EXPECT_EQ(ConstructPointsText(f.layer.GetCurveApt()[1]),
                  QStringLiteral("(50.00,0.00)(75.00,-13.50)(100.00,0.00)"));
        EXPECT_EQ(f.layer.GetCurveApt()[0].GetAssiState(), 1);
        EXPECT_EQ(f.layer.GetAidLInfoApt().GetSize(), 2);
        EXPECT_EQ(f.layer.GetSignPtApt().GetSize(), 0);
        ExpectConstructionFinished(f, "option B");
    }
    {
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        // Three points on one straight line, so that the division points along the curve are easy
        // to tell: 0, 50 and 100.
        CZqCurve curve(1, 0, 1.0, 0);
        for (double x : {0.0, 50.0, 100.0})
            curve.m_ptArray.append(CZqPoint(x, 0, 0));
        f.layer.AddCurve(curve);
        f.layer.DaoSaveTempFile();
        f.SetOption(0);
        // The second click at x = 30 is not an end of the division. The stretch runs from the
        // first click to the third, which is why the marks below reach 100.
        StartConstruction(f, menu, 33051, {0, 0}, {30, 0}, {"2"}, {100, 0});
        // The preview bulges where the third click's arcs will.
        const QList<CZqCurve> preview = f.view->ConstructTool().DividePreviewCurves();
        ASSERT_EQ(preview.size(), 2);
        EXPECT_LT(preview[0].GetCenterPt(1).y, 0.0);
        ThirdClick(f, {100, 0});
        ASSERT_EQ(f.layer.GetSignPtApt().GetSize(), 3);
        ExpectConstructPoint(f.layer.GetSignPtApt()[0], {0, 0}, "sign 0");
        ExpectConstructPoint(f.layer.GetSignPtApt()[1], {50, 0}, "sign 1");
        ExpectConstructPoint(f.layer.GetSignPtApt()[2], {100, 0}, "sign 2");
        ASSERT_EQ(f.layer.GetArcCircleApt().GetSize(), 2);
        const CZqArcCircle &arc = f.layer.GetArcCircleApt()[0];
        // The arc spans a chord of 50 and rises a third of it, 16.667. Its radius is (25² +
        // 16.667²) / (2 · 16.667) = 27.083, so the centre lies 27.083 - 16.667 = 10.417 on the
        // other side of the chord. The sweep is 2 · asin(25 / 27.083) = 134.76 degrees.
        ExpectConstructPoint(arc.GetCenterPt(), {25, 10.417}, "centre");
        // The arc runs backwards, from the later division point to the earlier one.
        ExpectConstructPoint(arc.GetStartPt(), {50, 0}, "start");
        ExpectConstructPoint(arc.GetArccEndPt(), {0, 0}, "end");
        EXPECT_NEAR(arc.GetRadius(), 27.083, 0.001);
        EXPECT_NEAR(std::fabs(arc.GetSweep()), 134.76, 0.01);
        // Centre, radius and ends would also fit the arc on the far side; the top of the outline
        // shows that it bulges towards negative y.
        EXPECT_LT(arc.GetOutline().boundingRect().top(), -16.6);
        EXPECT_NEAR(f.layer.GetArcCircleApt()[1].GetOutline().boundingRect().top(), -16.667, 0.01);
        EXPECT_EQ(f.layer.GetAidLInfoApt().GetSize(), 2);
        EXPECT_EQ(f.layer.GetAidLInfoApt()[0].kind, 5);
        ExpectConstructionFinished(f, "option A");
    }
}

// The preview divides what the third click divides: along a picked two-point line too, its
// arcs ending at the points the click marks.
TEST(PenConstruct, TheDividingPreviewShowsTheDivisionTheClickMakes)
{
    PenFixture f;
    AnsweringMenu menu;
    f.Show();
    CZqCurve line(1, 0, 1.0, 0);
    for (double x : {0.0, 100.0})
        line.m_ptArray.append(CZqPoint(x, 0, 0));
    f.layer.AddCurve(line);
    f.layer.DaoSaveTempFile();
    f.SetOption(0);
    StartConstruction(f, menu, 33051, {0, 0}, {30, 0}, {"4"}, {100, 0});
    // Four parts give four arcs with eight ends, of which the inner ones coincide in pairs.
    // Dropping the repeats leaves the five points 0, 25, 50, 75 and 100. Rounding to two decimals
    // comes first, since tiny differences would otherwise hide a repeat.
    QList<QPointF> shown;
    for (const CZqCurve &arc : f.view->ConstructTool().DividePreviewCurves())
        for (const CZqPoint &p : {arc.GetPoint(0), arc.GetPoint(arc.GetPtSize() - 1)})
            if (!shown.contains(QPointF(std::round(p.x * 100) / 100, std::round(p.y * 100) / 100)))
                shown << QPointF(std::round(p.x * 100) / 100, std::round(p.y * 100) / 100);
    ThirdClick(f, {100, 0});
    QList<QPointF> marked;
    for (const CZqPoint &p : f.layer.GetSignPtApt())
        marked << QPointF(std::round(p.x * 100) / 100, std::round(p.y * 100) / 100);
    // Arcs and marks may come in a different order, so both lists are sorted. The points lie on a
    // horizontal line, which makes x a sufficient key.
    std::sort(shown.begin(), shown.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    std::sort(marked.begin(), marked.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    EXPECT_EQ(marked.size(), 5);
    EXPECT_EQ(shown, marked);
    ExpectConstructionFinished(f, "a two-point line");
}

TEST(PenConstruct, DividingATextTellsItIsNoCurve)
{
    PenFixture f;
    AnsweringMenu menu;
    MessageBoxRecorder boxes;
    f.Show();
    CZqText text;
    text.SetText(QStringLiteral("ABCDEFGHIJ"));
    text.SetStartPt(CZqPoint(0, 0, 0));
    text.SetSize(20);
    f.layer.AddText(text);
    f.layer.DaoSaveTempFile();
    // The size of the text depends on its font, so the clicks are placed from the measured
    // outline: at mid height, 2 units inside the left and right edges.
    const QRectF box = f.layer.GetTextApt()[0].GetOutline().boundingRect();
    const CPt a{box.left() + 2, box.center().y()}, m{box.right() - 2, box.center().y()};
    f.SetOption(0);
    BuildConstruction(f, menu, 33051, a, {a.x + 5, a.y}, {"2"}, m);
    // The text is refused at the third click with one message, and neither marks nor arcs are left
    // behind.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, AfxStrToUniCodeStr(61467));
    EXPECT_EQ(f.layer.GetSignPtApt().GetSize(), 0);
    EXPECT_EQ(f.layer.GetArcCircleApt().GetSize(), 0);
    ExpectConstructionFinished(f, "text");
}

TEST(PenConstruct, GestureEdges)
{
    {
        // Clicks before space move the first point; Ctrl holds the second to the T-square.
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        f.Click(10, 10);
        f.Click(0, 0);
        // Sent before space, and still in force at the second click: the click at (100, 7) is
        // drawn to the horizontal through the first point and becomes (100, 0).
        f.Key(Qt::Key_Control);
        f.Key(Qt::Key_Space);
        EXPECT_EQ(f.view->OpMode().current, 11095);
        menu.answer = 33049;
        f.Click(100, 7);
        ExpectConstructPoint(f.view->ConstructTool().FirstPoint(), {0, 0}, "first");
        ExpectConstructPoint(f.view->ConstructTool().SecondPoint(), {100, 0}, "t-square");
        // The long press is off while the gesture runs; the right click below has to switch it on
        // again.
        EXPECT_EQ(f.view->m_bPressTimer, 0);
        // Right click: nothing current, long press back on.
        f.RightClick(50, 50);
        EXPECT_EQ(f.view->OpMode().current, -1);
        EXPECT_EQ(f.view->m_bPressTimer, 1);
        EXPECT_FALSE(f.view->ConstructTool().IsStarted());
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
    }
    {
        // Space without a gesture only refreshes; a second click on the first point resets.
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        f.Key(Qt::Key_Space);
        EXPECT_EQ(f.view->OpMode().current, -1);
        f.Click(20, 20);
        f.Key(Qt::Key_Space);
        // Half a unit from the first point counts as the same point, so the menu must not open and
        // the mode ends. ThirdClick serves here for the second click, because it records the mode
        // between press and release.
        f.Move(20.5, 20);
        ThirdClick(f, {20.5, 20});
        EXPECT_TRUE(menu.shown.isEmpty());
        EXPECT_EQ(g_modeAfterPress, -1);
        EXPECT_FALSE(f.view->ConstructTool().IsTwoPointMode());
    }
    {
        // A dismissed menu: the third click adds nothing.
        PenFixture f;
        AnsweringMenu menu;
        f.Show();
        const int snapshot = f.layer.GetCurFileIndex();
        // The answer 0 stands for a menu closed without a choice. The fields and the third click
        // still follow, but they must add neither a curve nor an undo step.
        BuildConstruction(f, menu, 0, {0, 0}, {100, 0}, {"90"}, {50, 50});
        EXPECT_EQ(menu.shown.size(), 1);
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
        EXPECT_EQ(f.layer.GetCurFileIndex(), snapshot);
        ExpectConstructionFinished(f, "dismissed");
    }
}

TEST(PenConstruct, UndoAndRedoGiveTheDrawingBack)
{
    PenFixture f;
    AnsweringMenu menu;
    f.Show();
    // The state of the empty layer. The construction adds three curves in one step, so a single
    // undo has to bring back exactly these bytes, and a single redo the later ones.
    const QByteArray before = f.layer.ToQodBytes();
    BuildConstruction(f, menu, 33045, {0, 0}, {100, 0}, {"90"}, {50, 50});
    const QByteArray after = f.layer.ToQodBytes();
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
    f.view->OnViewCommand(ConstructUndoCommand);
    EXPECT_EQ(f.layer.ToQodBytes(), before);
    f.view->OnViewCommand(ConstructRedoCommand);
    EXPECT_EQ(f.layer.ToQodBytes(), after);
}

TEST(PenConstruct, PreviewPictures)
{
    PenFixture f;
    AnsweringMenu menu;
    f.layer.SetShowData(1);
    // The previews draw in the base colour, white by default, as on the program's dark
    // background; the picture takes a dark one on white.
    const COLORREF base = CZqColor::s_colorBase;
    // A static shared by the whole test program, put back on the last line. The checks in between
    // are EXPECTs, which don't leave the test early, so that line is reached even when a picture
    // can't be saved.
    CZqColor::s_colorBase = 0x202020;
    f.Show();
    // Saving a picture doesn't create its directory, so it is made first.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    StartConstruction(f, menu, 33045, {0, 0}, {100, 0}, {"0"}, {30, 90});
    f.Move(30, 90);
    f.view->RefreshView();
    // Lets the event loop run for a moment so that the repaint is done before the grab.
    QTest::qWait(50);
    EXPECT_TRUE(f.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/pen-construct-arc.png")));
    // Drops the unfinished arc gesture, so that the next clicks start a new one.
    f.RightClick(0, 0);
    f.SetOption(1);
    StartConstruction(f, menu, 33051, {0, 0}, {100, 0}, {"4"}, {200, 60});
    f.view->RefreshView();
    QTest::qWait(50);
    EXPECT_TRUE(f.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/pen-construct-dividing.png")));
    CZqColor::s_colorBase = base;
}

TEST(PenConstruct, KeypadZeroSwitchesTheDividedCurve)
{
    PenFixture f;
    AnsweringMenu menu;
    f.Show();
    // Two curves share both end points and bulge to opposite sides, so the clicks fit either of
    // them. Divided in two, they have their middle marks at y = -20 and y = 20, which tells them
    // apart.
    for (double bulge : {-20.0, 20.0}) {
        CZqCurve curve(1, 0, 1.0, 0);
        for (const CZqPoint &p : {CZqPoint(0, 0, 0), CZqPoint(50, bulge, 0), CZqPoint(100, 0, 0)})
            curve.m_ptArray.append(p);
        f.layer.AddCurve(curve);
    }
    f.layer.DaoSaveTempFile();
    f.SetOption(0);
    StartConstruction(f, menu, 33051, {0, 0}, {30, 0}, {"2"}, {100, 0});
    // The first preview arc starts at the middle division point, so this y is that of the divided
    // curve's bulge.
    const double first = f.view->ConstructTool().DividePreviewCurves().at(0).GetPoint(0).y;
    QTest::keyClick(f.view.get(), Qt::Key_0, Qt::KeypadModifier);
    const double second = f.view->ConstructTool().DividePreviewCurves().at(0).GetPoint(0).y;
    // Which curve is offered first is left open; the key has to switch to the other one.
    EXPECT_NEAR(std::fabs(first), 20.0, 0.01);
    EXPECT_NEAR(second, -first, 0.01) << "the other curve";
    ThirdClick(f, {100, 0});
    ASSERT_EQ(f.layer.GetSignPtApt().GetSize(), 3);
    EXPECT_NEAR(f.layer.GetSignPtApt()[1].y, second, 0.01) << "the curve shown last is divided";
    ExpectConstructionFinished(f, "keypad 0");
}

TEST(PenConstruct, TheStatusBarShowsTheTwoPointModeWhileItIsOnHoweverFastTheClicksCome)
{
    // The second click sent as the double click a quick pair of clicks gives: the menu still
    // comes, the hint follows each step, and the right button ends it with the input bar.
    PenFixture f;
    AnsweringMenu menu;
    f.Show();
    f.Click(0, 0);
    EXPECT_EQ(f.host.hint, QString()) << "no mode before space";
    f.Key(Qt::Key_Space);
    EXPECT_TRUE(f.host.hint.contains(QStringLiteral("两点模式"))) << f.host.hint.toStdString();
    menu.answer = 33049;
    f.Move(100, 0);
    const QPointF at(f.Device(100, 0));
    // Qt sends a double click in place of the second press, so a tool that listens to plain
    // presses alone would miss this click. The event can live on the stack because sendEvent
    // delivers it before returning.
    QMouseEvent quick(QEvent::MouseButtonDblClick, at, f.view->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.view.get(), &quick);
    QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(100, 0));
    // Exactly one command, so the double click is neither lost nor handled twice.
    EXPECT_EQ(f.host.frameCommands, QList<int>{33049}) << "the two-point menu came";
    EXPECT_TRUE(f.host.hint.contains(QStringLiteral("第三点"))) << f.host.hint.toStdString();
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0) << "no stray pen line";
    f.RightClick(50, 50);
    EXPECT_EQ(f.host.hint, QString());
    // Ending the gesture with the right button hides the bar once, as a finished construction
    // does.
    EXPECT_EQ(f.host.inputBarHides, 1);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
}
