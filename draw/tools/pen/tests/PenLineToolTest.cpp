// The pen line tool driven through the free pen view as a user draws: clicks in layer units,
// the right button, the input bar's fields and the context menu.
#include "PenTestSupport.h"

#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/AfxTexts.h"

#include <QDir>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

// Keeps x and y alone, in stored order, so the checks compare plain positions in layer units.
QList<QPointF> Points(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (int i = 0; i < curve.GetPtSize(); ++i)
        points << QPointF(curve.GetPoint(i).x, curve.GetPoint(i).y);
    return points;
}

void ExpectPoints(const CZqCurve &curve, const QList<QPointF> &expected, const std::string &name)
{
    const QList<QPointF> got = Points(curve);
    // Stops before expected[i] could run past the end. A fatal assertion returns from this helper
    // alone, so the calling test goes on.
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-6) << name << " point " << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-6) << name << " point " << i;
    }
}

// The first and the last point; a cut part keeps points between them.
void PenLineToolExpectEnds(const CZqCurve &curve, const QList<QPointF> &ends, const std::string &name)
{
    ASSERT_GE(curve.GetPtSize(), 2) << name;
    const QList<QPointF> got = Points(curve);
    for (const auto &[g, e] : {std::pair{got.first(), ends.first()}, std::pair{got.last(), ends.last()}}) {
        EXPECT_NEAR(g.x(), e.x(), 1e-6) << name;
        EXPECT_NEAR(g.y(), e.y(), 1e-6) << name;
    }
}

} // namespace

// One line a case, with the length typed into field 1 before the first click. With "0" typed the
// clicks are stored as they are. With a length, the last point slides along the last segment until
// the line has it, at 10 layer units to the centimetre: (0,0) to (30,40) is 50 units, so 10 cm
// ends at (60,80) and 1 cm at (6,8).
TEST(PenLineTool, ClicksAndTypedLengths)
{
    const struct
    {
        const char *name;
        // Decides how field 1 is read: 0 takes centimetres; with 16, 5'1/2 is five and a half
        // inches, 5.5 × 25.4 = 139.7 units.
        int unit;
        QList<QPointF> clicks;
        const char *field1;
        // The typed length covers all segments together. The first one uses up 40 units, so 10 cm
        // leaves 60 for the last, ending at (40,60), and 5 cm leaves 10, ending at (40,10).
        QList<QPointF> stored;
        // An empty string demands that no length text was kept; nullptr leaves the text unchecked.
        const char *label;
    } cases[] = {
        {"as drawn", 0, {{0, 0}, {30, 40}}, "0", {{0, 0}, {30, 40}}, ""},
        {"typed 10 cm", 0, {{0, 0}, {30, 40}}, "10", {{0, 0}, {60, 80}}, "10.00"},
        {"typed 1 cm", 0, {{0, 0}, {30, 40}}, "1", {{0, 0}, {6, 8}}, "1.00"},
        {"vertical", 0, {{0, 0}, {0, 50}}, "10", {{0, 0}, {0, 100}}, "10.00"},
        {"three points stretched",
         0,
         {{0, 0}, {40, 0}, {40, 40}},
         "10",
         {{0, 0}, {40, 0}, {40, 60}},
         "10.00"},
        {"three points cut", 0, {{0, 0}, {40, 0}, {40, 40}}, "5", {{0, 0}, {40, 0}, {40, 10}}, "5.00"},
        {"inch sixteenths", 16, {{0, 0}, {100, 0}}, "5'1/2", {{0, 0}, {139.7, 0}}, nullptr},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.host.unit = c.unit;
        PromptedPenView &view = f.Show();
        f.SetField(1, QString::fromUtf8(c.field1));
        for (const QPointF &p : c.clicks)
            f.Click(p.x(), p.y());
        EXPECT_EQ(f.view->OpMode().current, CZqPenLineTool::kOpMode) << c.name;
        f.RightClick(c.clicks.last().x(), c.clicks.last().y());
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1) << c.name;
        const CZqCurve &stored = f.layer.GetCurveApt()[0];
        ExpectPoints(stored, c.stored, c.name);
        if (c.label) {
            EXPECT_EQ(stored.m_measure.typedLength, QString::fromUtf8(c.label)) << c.name;
        }
        EXPECT_EQ(f.view->OpMode().current, -1) << c.name;
        EXPECT_EQ(view.prompts, QList<int>{61456}) << c.name;
        // The index stays at 1 when nothing is stored, as the next test shows, so 2 means one save
        // for the whole line.
        EXPECT_EQ(f.layer.GetCurFileIndex(), 2) << c.name << ": one snapshot";
    }
}

TEST(PenLineTool, OneClickStoresNothing)
{
    PenFixture f;
    PromptedPenView &view = f.Show();
    f.Click(10, 10);
    f.RightClick(10, 10);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
    EXPECT_EQ(view.prompts, QList<int>{61456});
    EXPECT_EQ(f.view->OpMode().current, -1);
    EXPECT_EQ(f.layer.GetCurFileIndex(), 1);
    // A right press with no line in progress stores no snapshot.
    f.RightClick(10, 10);
    EXPECT_EQ(f.layer.GetCurFileIndex(), 1);
}

TEST(PenLineTool, UndoAndRedoGiveTheDrawingsBeforeAndAfterEachLine)
{
    PenFixture f;
    PromptedPenView &view = f.Show();
    // states[n] is the serialised drawing after n lines, so each undo or redo must restore
    // everything the layer writes out, not just the number of curves.
    QList<QByteArray> states{f.layer.ToQodBytes()};
    for (const QPointF &end : {QPointF(30, 40), QPointF(-20, 10)}) {
        f.Click(0, 0);
        f.Click(end.x(), end.y());
        f.RightClick(end.x(), end.y());
        states << f.layer.ToQodBytes();
    }
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2);
    view.OnEditUndo();
    EXPECT_EQ(f.layer.ToQodBytes(), states[1]);
    view.OnEditUndo();
    EXPECT_EQ(f.layer.ToQodBytes(), states[0]);
    view.OnEditRedo();
    EXPECT_EQ(f.layer.ToQodBytes(), states[1]);
    view.OnEditRedo();
    EXPECT_EQ(f.layer.ToQodBytes(), states[2]);
}

// The second click at (10,3) just picks the target, a line at x = 10. The stored end is the foot
// of the perpendicular from (0,0), which is (10,0).
TEST(PenLineTool, PerpendicularStoresTheFoot)
{
    PenFixture f;
    f.Show();
    f.AddLine(10, -10, 10, 10);
    AnsweringMenu menu;
    menu.answer = CZqPenLineTool::kPerpendicularCommand;
    f.Key(Qt::Key_F11);
    f.Click(0, 0);
    f.Click(10, 3);
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0], qMakePair(611, 0));
    f.RightClick(10, 3);
    // Curve 0 is the target put in by AddLine; the drawn line is curve 1.
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2);
    ExpectPoints(f.layer.GetCurveApt()[1], {{0, 0}, {10, 0}}, "perpendicular");
}

// The line menu as the program shows it, chosen with the keys: each item carries the command
// that the view runs.
TEST(PenLineTool, TheLineMenuOnScreenChoosesTheConstruction)
{
    ViewRegistry registry;
    registry.Register(QStringLiteral("CQoBaseView"), QString());
    const ToolMakers makers = FreePenTools();
    const ToolViewTable table(makers);
    CZqFreePenView::Register(registry, table);
    const struct
    {
        const char *name;
        // Down presses before Return. The first press lands on the first item, so this is the
        // item's place counted from 1.
        int downs;
        int mode;
    } cases[] = {{"任意点", 1, 1}, {"单圆规", 2, 2}, {"垂  线", 3, 3}};
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        f.AddLine(10, -10, 10, 10);
        std::vector<Qt::Key> keys(c.downs, Qt::Key_Down);
        keys.push_back(Qt::Key_Return);
        KeysIntoNextMenu chooser(keys);
        f.Key(Qt::Key_F11);
        f.Click(0, 0);
        f.Click(10, 3);
        EXPECT_EQ(chooser.shownItems(),
                  (QStringList{QStringLiteral("任意点"), QStringLiteral("单圆规"), QStringLiteral("垂  线")}))
            << c.name;
        EXPECT_EQ(f.view->LineTool().GetMenuMode(), c.mode) << c.name;
        // For the first two items the choice is all that is checked; their fixture goes away with
        // the line still open.
        if (c.mode != 3)
            continue;
        f.RightClick(10, 3);
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2);
        ExpectPoints(f.layer.GetCurveApt()[1], {{0, 0}, {10, 0}}, "perpendicular from the menu");
    }
}

// The four points lie on one straight line, where a foot at (10,0) could be worked out, so the
// refusal comes from their number and not from the shape.
TEST(PenLineTool, PerpendicularRefusesACurveOfMoreThanThreePoints)
{
    PenFixture f;
    f.Show();
    CZqCurve target(1, 0, 1.0, 0);
    for (const QPointF &p : {QPointF(10, -10), QPointF(10, -5), QPointF(10, 5), QPointF(10, 10)})
        target.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    f.layer.AddCurve(target);
    f.view->RefreshView();
    AnsweringMenu menu;
    menu.answer = CZqPenLineTool::kPerpendicularCommand;
    MessageBoxRecorder boxes;
    f.Key(Qt::Key_F11);
    f.Click(0, 0);
    f.Click(10, 3);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, AfxStrToUniCodeStr(61474));
}

// Field 2 holds the radius, and the line ends where the circle around the first click meets the
// target at x = 30. With 5 cm, 50 units, that is y = 40, since 30² + 40² = 50²; the pointer stays
// at positive y, and (30,40) is stored rather than (30,-40). With 2 cm, 20 units, the circle falls
// short, so a message box appears and nothing is stored.
TEST(PenLineTool, SingleCompass)
{
    const struct
    {
        const char *name;
        const char *radius;
        int boxes;
        QList<QPointF> stored;
        const char *label;
    } cases[] = {
        {"radius 5 cm reaches the target", "5", 0, {{0, 0}, {30, 40}}, "5.00"},
        {"radius 2 cm is too small", "2", 1, {}, nullptr},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        f.AddLine(30, -100, 30, 100);
        AnsweringMenu menu;
        menu.answer = CZqPenLineTool::kSingleCompassCommand;
        MessageBoxRecorder boxes;
        f.SetField(2, QString::fromUtf8(c.radius));
        f.Key(Qt::Key_F11);
        f.Click(0, 0);
        f.Click(30, 10);
        EXPECT_EQ(f.view->LineTool().GetMenuMode(), 2) << c.name;
        f.Move(25, 10);
        f.Move(28, 12);
        // Lets events queued by the moves run before the right click; the second call does the
        // same before the boxes are counted.
        QCoreApplication::processEvents();
        f.RightClick(28, 12);
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.boxes().size(), c.boxes) << c.name;
        if (c.boxes) {
            EXPECT_EQ(boxes.boxes()[0].text, AfxStrToUniCodeStr(61475)) << c.name;
        }
        // The radius and the menu mode are reset after a refusal as well as after a stored line.
        EXPECT_EQ(f.Field(2), QStringLiteral("0")) << c.name;
        EXPECT_EQ(f.view->LineTool().GetMenuMode(), -1) << c.name;
        if (c.stored.isEmpty()) {
            EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 1) << c.name << ": nothing stored";
            continue;
        }
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2) << c.name;
        ExpectPoints(f.layer.GetCurveApt()[1], c.stored, c.name);
        EXPECT_EQ(f.layer.GetCurveApt()[1].m_measure.typedLength, QString::fromUtf8(c.label)) << c.name;
    }
}

// The target is deleted after it was picked but before the right click. The tool must then store
// nothing and still leave its mode.
TEST(PenLineTool, CompassWithAVanishedTargetStoresNothing)
{
    PenFixture f;
    f.Show();
    const int target = f.AddLine(30, -100, 30, 100);
    AnsweringMenu menu;
    menu.answer = CZqPenLineTool::kSingleCompassCommand;
    // 5 cm would reach this target, as in SingleCompass, so the missing line is due to the
    // deletion and not to a short radius.
    f.SetField(2, QStringLiteral("5"));
    f.Key(Qt::Key_F11);
    f.Click(0, 0);
    f.Click(30, 10);
    f.layer.DaoDelete(target, 1);
    f.Move(20, 20);
    f.RightClick(20, 20);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0);
    EXPECT_EQ(f.view->OpMode().current, -1);
}

TEST(PenLineTool, KeysOfTheTool)
{
    PenFixture f;
    f.Show();
    CZqPenLineTool &line = f.view->LineTool();
    f.Click(0, 0);
    // The start value is read, not assumed: one press must change it and a second one bring it
    // back.
    const int style = line.GetPenCurve().GetCurStyle();
    f.Key(Qt::Key_Shift);
    EXPECT_NE(line.GetPenCurve().GetCurStyle(), style);
    f.Key(Qt::Key_Shift);
    EXPECT_EQ(line.GetPenCurve().GetCurStyle(), style);
    const int dzc = line.GetPenCurve().GetDZCState();
    f.Key(Qt::Key_Tab);
    EXPECT_NE(line.GetPenCurve().GetDZCState(), dzc);
    f.Key(Qt::Key_Tab);
    EXPECT_EQ(line.GetPenCurve().GetDZCState(), dzc);
    for (int i = 0; i < 3; ++i)
        f.Key(Qt::Key_F11);
    EXPECT_EQ(line.GetMenuOption(), 1);
    // Key 6 clears the option but not the count of F11 presses. The next F11 is the fourth, an
    // even one, and gives 0 where flipping the option would give 1.
    f.Key(Qt::Key_6);
    EXPECT_EQ(line.GetMenuOption(), 0);
    f.Key(Qt::Key_F11);
    EXPECT_EQ(line.GetMenuOption(), 0) << "the F11 count goes on";
    f.Key(Qt::Key_5);
    EXPECT_EQ(line.GetPlacingOption(), 1);
}

TEST(PenLineTool, PictureOfADrawnFigure)
{
    PenFixture f;
    // The program's drawing background is black; pens draw in the base colour.
    f.host.background = 0x000000;
    f.layer.SetShowData(1);
    f.Show();
    for (const QList<QPointF> &line :
         {QList<QPointF>{{0, 0}, {60, 0}, {60, 40}}, QList<QPointF>{{0, 0}, {30, 45}},
          QList<QPointF>{{-40, 20}, {-20, -30}, {10, -40}}}) {
        for (const QPointF &p : line)
            f.Click(p.x(), p.y());
        f.RightClick(line.last().x(), line.last().y());
    }
    // A fourth line is begun and left open, so the picture is taken with a line in progress; the
    // count of 3 below shows that it isn't stored.
    f.Click(-30, 40);
    f.Move(20, 60);
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 3);
    const QImage picture = f.view->ComposedBuffer().copy(f.view->rect());
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(
        picture.save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("free-pen.png"))));
    // What the window shows once the render thread has presented the picture.
    for (int waited = 0; f.view->PresentedImage().isNull() && waited < 2000; waited += 20)
        QTest::qWait(20);
    // The wait gives up after about 2000 ms, and a picture that hasn't arrived by then fails here.
    ASSERT_FALSE(f.view->PresentedImage().isNull());
    f.view->repaint();
    EXPECT_TRUE(f.view->grab().save(
        QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath(QStringLiteral("free-pen-window.png"))));
}

// The frame spans (0,0) to (100,50). A line inside it gets four copies, shifted by 50 either way
// in y and by 100 either way in x. A line leaving through x = 100 is cut there, and each part gets
// its own copies: 2 × (1 + 4) = 10 curves and 2 records.
TEST(PenLineTool, LinesWrapIntoRepeatFrames)
{
    const struct
    {
        const char *name;
        QList<QPointF> clicks;
        int curves;
        int records;
        QList<QList<QPointF>> firstCurves;
    } cases[] = {
        {"inside: the line and four copies",
         {{20, 10}, {40, 20}},
         5,
         1,
         {{{20, 10}, {40, 20}},
          {{20, -40}, {40, -30}},
          {{120, 10}, {140, 20}},
          {{20, 60}, {40, 70}},
          {{-80, 10}, {-60, 20}}}},
        {"out through side 1: both parts inside, each with copies",
         {{80, 25}, {120, 25}},
         10,
         2,
         {{{80, 25}, {100, 25}}}},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        f.layer.AddDaoSiFangRc(ZQRECT{{0, 0, 0}, {100, 50, 0}});
        for (const QPointF &p : c.clicks)
            f.Click(p.x(), p.y());
        f.RightClick(c.clicks.last().x(), c.clicks.last().y());
        ASSERT_EQ(f.layer.GetCurveApt().GetSize(), c.curves) << c.name;
        EXPECT_EQ(f.layer.GetDaoSiFangApt().size(), c.records) << c.name;
        for (int i = 0; i < c.firstCurves.size(); ++i)
            PenLineToolExpectEnds(f.layer.GetCurveApt()[i], c.firstCurves[i],
                                  std::string(c.name) + " curve " + std::to_string(i));
        // A record ties a line to its copies: info holds the line's id, infos[0] to infos[3] the
        // ids of the four curves stored right after it.
        const struSiFang &record = f.layer.GetDaoSiFangApt()[0];
        EXPECT_EQ(record.info.id, f.layer.GetCurveApt()[0].GetID()) << c.name;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(record.infos[k].id, f.layer.GetCurveApt()[k + 1].GetID()) << c.name;
    }
    // The wrapped part of the side-1 line lands at the frame's opposite side.
    PenFixture f;
    f.Show();
    f.layer.AddDaoSiFangRc(ZQRECT{{0, 0, 0}, {100, 50, 0}});
    f.Click(80, 25);
    f.Click(120, 25);
    f.RightClick(120, 25);
    // Curves 0 to 4 are the first part and its copies, so the second part is curve 5. Its stretch
    // from x = 100 to 120, moved back by the frame's width, runs from 0 to 20.
    PenLineToolExpectEnds(f.layer.GetCurveApt()[5], {{0, 25}, {20, 25}}, "the wrapped part");
}
