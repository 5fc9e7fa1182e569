// The part-load view with the real part-load tool: a pane's hand-over switches to the view at
// once and gives its tool the part, a held part follows the left click, the keys turn,
// mirror, nudge and scale it, and a right click places it as one undo step in the placement
// mode the pane chose.
#include "CZqPartLoadTool.h"
#include "PartLoadHandOver.h"
#include "ResourceToolMakers.h"
#include "SwitchingPaneHost.h"

#include "draw/views/base/PaneHost.h"

#include "draw/views/tests/ToolViewFamilySupport.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqRect.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Undo as the view's command number; the element placement test sends 32882 after it to bring the
// undone step back.
constexpr int UndoCommand = 32881;

CZqCurve Polyline(std::initializer_list<QPointF> points)
{
    CZqCurve curve(1, 0, 1.0, 255);
    curve.SetIsDrawStaEndpt(0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

// A part of the curve (0,0),(20,0),(20,10) based at the origin.
CZqPartDatas HookPart()
{
    CZqPartDatas part;
    part.SetPartName(QStringLiteral("P"));
    CZqCurve *curve = new CZqCurve(Polyline({{0, 0}, {20, 0}, {20, 10}}));
    // A known id, so that a placed curve can be seen to have received another one.
    curve->SetID(10);
    part.AddData(curve);
    part.SetBasePoint(CZqPoint(0, 0, 0));
    return part;
}

// Rounded to thousandths, so that points that went through scaling or mirroring can be compared
// exactly with literals.
QList<QPointF> PointsOf(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000);
    return points;
}

// A drawing in the part-load view with the real tool. The layer is stored once before the view is
// shown, which gives the undo tests a state to return to and a file index to count from.
struct PartLoadFixture : FamilyFixture
{
    PartLoadFixture() : FamilyFixture(false, ResourceAndFrameworkTools())
    {
        layer.DaoSaveTempFile();
        Show(QStringLiteral("CZqPartLoadView"));
        tool = view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"));
    }
    void Hand(const CZqPartDatas &part, int mode = 1)
    {
        // The mode goes in before the part, as in the hand-over. SetPart clears m_pZoomSteps, so a
        // test that wants a counter assigns it after this call.
        tool->m_nPlaceMode = mode;
        tool->SetPart(&part);
    }
    void LeftClick(double x, double y)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x, y));
        QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, Device(x, y));
    }
    // Clicks at a fixed place far from the part: placing uses the position the part already has,
    // not the point of the right click.
    void RightClick()
    {
        QTest::mousePress(view.get(), Qt::RightButton, Qt::NoModifier, Device(300, 300));
        QTest::mouseRelease(view.get(), Qt::RightButton, Qt::NoModifier, Device(300, 300));
    }
    void Keys(const QString &keys)
    {
        // Works for the capitals A to Z only: 'R' is 17 past 'A', and Qt::Key_A + 17 is Qt::Key_R.
        for (QChar key : keys)
            QTest::keyClick(view.get(), Qt::Key(Qt::Key_A + (key.toLatin1() - 'A')));
    }
    // The cast holds only while the held part's first element is a curve, as in HookPart; a null
    // held part must not get here.
    const CZqCurve &HeldCurve() const { return *static_cast<CZqCurve *>(tool->HeldPart()->GetObjectPtr(0)); }

    CZqPartLoadTool *tool = nullptr;
};

// The click puts the base point at (100,50), so the extent is 100..120 by 50..60 with its centre
// at (110,55). Z maps x to 220 - x and X maps y to 110 - y. F scales by 1.1: the half sizes 10 and
// 5 become 11 and 5.5, giving 99..121 and 49.5..60.5. G then scales by 0.9, and 1.1 * 0.9 = 0.99,
// so FG ends slightly smaller than it began, at 100.1..119.9.
TEST(PartLoadTool, HeldPartFollowsTheClickAndTheKeys)
{
    struct Case
    {
        const char *keys;
        QList<QPointF> points;
    };
    const Case cases[] = {
        {"", {{100, 50}, {120, 50}, {120, 60}}},
        {"A", {{99, 50}, {119, 50}, {119, 60}}},
        {"D", {{101, 50}, {121, 50}, {121, 60}}},
        {"W", {{100, 49}, {120, 49}, {120, 59}}},
        {"S", {{100, 51}, {120, 51}, {120, 61}}},
        {"Z", {{120, 50}, {100, 50}, {100, 60}}},
        {"X", {{100, 60}, {120, 60}, {120, 50}}},
        {"F", {{99, 49.5}, {121, 49.5}, {121, 60.5}}},
        {"FG", {{100.1, 50.05}, {119.9, 50.05}, {119.9, 59.95}}},
    };
    for (const Case &c : cases) {
        PartLoadFixture f;
        int counter = 0;
        f.Hand(HookPart());
        f.tool->m_pZoomSteps = &counter;
        f.LeftClick(100, 50);
        f.Keys(QString::fromLatin1(c.keys));
        EXPECT_EQ(PointsOf(f.HeldCurve()), c.points) << c.keys;
        const QString keys = QString::fromLatin1(c.keys);
        // The counter holds net steps, so FG leaves it at 0 although the size has changed.
        EXPECT_EQ(counter, keys.count('F') - keys.count('G')) << c.keys;
        // Moving and shaping the held part must leave the layer alone until it is placed.
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 0) << c.keys;
    }
}

// A quarter turn about (110,55) makes the 20 by 10 extent 10 by 20, that is 105..115 by 45..65.
// The min and max calls keep the checks free of which corner the rectangle names first.
TEST(PartLoadTool, TurnsAboutTheExtentCentreAndTogglesTheDisplay)
{
    PartLoadFixture f;
    f.Hand(HookPart());
    f.LeftClick(100, 50);
    f.Keys(QStringLiteral("R"));
    const ZQRECT rc = f.tool->HeldPart()->GetDataExternalRect();
    EXPECT_NEAR(std::min(rc.pt1.x, rc.pt2.x), 105, 1e-9);
    EXPECT_NEAR(std::max(rc.pt1.x, rc.pt2.x), 115, 1e-9);
    EXPECT_NEAR(std::min(rc.pt1.y, rc.pt2.y), 45, 1e-9);
    EXPECT_NEAR(std::max(rc.pt1.y, rc.pt2.y), 65, 1e-9);

    // H goes from the initial state 1 to 3 and back to 1; a part that starts in state 2 goes to 3
    // as well.
    QList<int> states;
    for (int i = 0; i < 2; ++i) {
        f.Keys(QStringLiteral("H"));
        states << f.tool->HeldPart()->GetDisplayState();
    }
    EXPECT_EQ(states, QList<int>({3, 1}));
    CZqPartDatas shown = HookPart();
    shown.SetDisplayState(2);
    f.Hand(shown);
    f.Keys(QStringLiteral("H"));
    EXPECT_EQ(f.tool->HeldPart()->GetDisplayState(), 3);
}

// The counter, not the part, decides whether F does anything. Without one the part keeps its size;
// with one the step is counted even when no part is held.
TEST(PartLoadTool, ZoomKeysNeedTheCounterAndCountWithoutAPart)
{
    PartLoadFixture f;
    f.Hand(HookPart());
    f.LeftClick(100, 50);
    f.Keys(QStringLiteral("F"));
    EXPECT_EQ(PointsOf(f.HeldCurve()), QList<QPointF>({{100, 50}, {120, 50}, {120, 60}}));

    int counter = 0;
    f.tool->SetPart(nullptr);
    f.tool->m_pZoomSteps = &counter;
    f.Keys(QStringLiteral("F"));
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(f.tool->HeldPart(), nullptr);

    // A newly set part must not go on counting on the previous part's counter. Zero steps then
    // leave the points as they were.
    f.Hand(HookPart());
    EXPECT_EQ(f.tool->m_pZoomSteps, nullptr);
    f.tool->ZoomPart(0);
    EXPECT_EQ(PointsOf(f.HeldCurve()), QList<QPointF>({{0, 0}, {20, 0}, {20, 10}}));
}

// A part without elements has no extent and so no centre to turn, mirror or scale about: those
// calls return 0, while a move needs no centre and returns 1.
TEST(PartLoadTool, ExtentlessPartIsNotTurned)
{
    PartLoadFixture f;
    CZqPartDatas empty;
    f.Hand(empty);
    EXPECT_EQ(f.tool->RotatePart(true, 90), 0);
    EXPECT_EQ(f.tool->MirrorPart(true), 0);
    EXPECT_EQ(f.tool->ScalePart(true, 0.1), 0);
    EXPECT_EQ(f.tool->MovePart(0, 1.0), 1);
}

TEST(PartLoadTool, ElementPlacementIsOneUndoStep)
{
    PartLoadFixture f;
    // The whole layer is compared as bytes, so undo has to restore everything the placement
    // touched, not just the curve count.
    const QByteArray before = f.layer.ToQodBytes();
    const int index = f.layer.GetCurFileIndex();
    f.Hand(HookPart());
    f.LeftClick(100, 50);
    f.RightClick();
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 1);
    EXPECT_EQ(PointsOf(f.layer.GetCurveApt()[0]), QList<QPointF>({{100, 50}, {120, 50}, {120, 60}}));
    EXPECT_NE(f.layer.GetCurveApt()[0].GetID(), 10);
    EXPECT_EQ(f.tool->HeldPart(), nullptr);
    EXPECT_EQ(f.tool->m_nPlaceMode, 1);
    // One index further means that a single step was stored; after it the tool holds no part and
    // is back in mode 1.
    EXPECT_EQ(f.layer.GetCurFileIndex(), index + 1);
    EXPECT_EQ(f.host.lostEdits, QStringList());
    EXPECT_TRUE(f.layer.IsSnapshotCurrent());
    const QByteArray after = f.layer.ToQodBytes();

    f.view->OnViewCommand(UndoCommand);
    EXPECT_EQ(f.layer.ToQodBytes(), before);
    f.view->OnViewCommand(32882);
    EXPECT_EQ(f.layer.ToQodBytes(), after);
}

TEST(PartLoadTool, WholePartGoesToTheInsertPositionWhichReturnsToAppend)
{
    struct Case
    {
        int position;
        QStringList order;
    };
    // With two parts in the layer, position 1 lands between them, while -1 and 5, which is past
    // the end, both append.
    const Case cases[] = {{-1, {"A", "B", "P"}}, {1, {"A", "P", "B"}}, {5, {"A", "B", "P"}}};
    for (const Case &c : cases) {
        PartLoadFixture f;
        for (const char *name : {"A", "B"}) {
            CZqPartDatas part;
            part.SetPartName(QString::fromLatin1(name));
            f.layer.AddPart(part);
        }
        // Stores A and B first, so that the index check below counts the placement alone.
        f.layer.DaoSaveTempFile();
        const int index = f.layer.GetCurFileIndex();
        f.Hand(HookPart(), 2);
        f.tool->m_nInsertPos = c.position;
        f.RightClick();
        QStringList order;
        for (int i = 0; i < f.layer.GetPartApt().GetSize(); ++i)
            order << f.layer.GetPartApt()[i].GetPartName();
        EXPECT_EQ(order, c.order) << c.position;
        // Mode and position fall back to their defaults, so a later part is not inserted by an old
        // choice.
        EXPECT_EQ(f.tool->m_nInsertPos, -1) << c.position;
        EXPECT_EQ(f.tool->m_nPlaceMode, 1) << c.position;
        EXPECT_EQ(f.layer.GetCurFileIndex(), index + 1) << c.position;
        EXPECT_EQ(f.host.lostEdits, QStringList()) << c.position;
    }
}

TEST(PartLoadTool, FillsFollowTheirElementsNewIds)
{
    // Curves 10 and 11 of the part become 11 and 12 of a layer whose last id is 10.
    PartLoadFixture f;
    // Rectangles use up ids 1 to 10 without adding to the curves that are counted later.
    while (f.layer.GetElementCounter() < 10)
        f.layer.AddRect(CZqRect());
    f.layer.DaoSaveTempFile();
    CZqPartDatas part;
    // The ids overlap on purpose: 10 becomes 11 while the part's own 11 becomes 12. Rewriting the
    // references in sequence over the whole outline would turn 10 into 11 and then into 12,
    // binding both edges to one curve.
    for (int id : {10, 11}) {
        CZqCurve *curve = new CZqCurve(Polyline({{0, 0}, {10, double(id)}}));
        curve->SetID(id);
        part.AddData(curve);
    }
    FillColorRegion region;
    region.outlineInfo.append(GetInfoBy3Val(10, ZQ_KIND_CURVE, -1));
    region.outlineInfo.append(GetInfoBy3Val(11, ZQ_KIND_CURVE, -1));
    // The z of 7 is there to show that placing resets it to 0.
    region.refPoint = CZqPoint(1, 2, 7);
    part.DaoAddRegion(region);
    f.Hand(part, 3);
    f.RightClick();
    ASSERT_EQ(f.layer.GetCurveApt().GetSize(), 2);
    EXPECT_EQ(f.layer.GetCurveApt()[0].GetID(), 11);
    EXPECT_EQ(f.layer.GetCurveApt()[1].GetID(), 12);
    ZqList<FillColorRegion> &fills = f.layer.GetFillRegionApt();
    ASSERT_EQ(fills.GetSize(), 1);
    EXPECT_EQ(fills[0].outlineInfo[0].id, 11);
    EXPECT_EQ(fills[0].outlineInfo[1].id, 12);
    EXPECT_EQ(fills[0].refPoint.z, 0.0);
    EXPECT_EQ(f.tool->m_nPlaceMode, 1);
    EXPECT_EQ(f.host.lostEdits, QStringList());
}

TEST(PartLoadTool, CircleFillTakesTheCirclesNewId)
{
    PartLoadFixture f;
    // The last id is 7, so the circle's 5 must become 8, and the fill's reference with it, its
    // kind staying a circle.
    while (f.layer.GetElementCounter() < 7)
        f.layer.AddCurve(Polyline({{0, 0}, {1, 1}}));
    f.layer.DaoSaveTempFile();
    CZqPartDatas part;
    CZqCircle *circle = new CZqCircle();
    circle->SetID(5);
    part.AddData(circle);
    FillColorRegion region;
    region.outlineInfo.append(GetInfoBy3Val(5, ZQ_KIND_CIRCLE, -1));
    part.DaoAddRegion(region);
    f.Hand(part, 3);
    f.RightClick();
    ASSERT_EQ(f.layer.GetCircleApt().GetSize(), 1);
    EXPECT_EQ(f.layer.GetCircleApt()[0].GetID(), 8);
    ASSERT_EQ(f.layer.GetFillRegionApt().GetSize(), 1);
    EXPECT_EQ(f.layer.GetFillRegionApt()[0].outlineInfo[0].kind, int(ZQ_KIND_CIRCLE));
    EXPECT_EQ(f.layer.GetFillRegionApt()[0].outlineInfo[0].id, 8);
}

// Three ways to a right click that writes nothing: an unknown mode, no held part, and a click
// after the part is already placed. None may add an undo step, and even the unknown mode lets go
// of the part.
TEST(PartLoadTool, NothingWrittenStoresNoStep)
{
    struct Case
    {
        const char *name;
        int mode;
        bool held;
        int clicks;
    };
    const Case cases[] = {{"mode 9", 9, true, 1}, {"none held", 1, false, 1}, {"second click", 1, true, 2}};
    for (const Case &c : cases) {
        PartLoadFixture f;
        if (c.held) {
            f.Hand(HookPart(), c.mode);
            if (c.clicks == 2)
                f.RightClick();
        }
        // Read after the first of two clicks, so that only the second one is measured.
        const int index = f.layer.GetCurFileIndex();
        const int curves = f.layer.GetCurveApt().GetSize();
        f.RightClick();
        EXPECT_EQ(f.layer.GetCurFileIndex(), index) << c.name;
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), curves) << c.name;
        EXPECT_EQ(f.tool->HeldPart(), nullptr) << c.name;
        EXPECT_EQ(f.host.lostEdits, QStringList()) << c.name;
    }
}

// The same move is sent with each button: with the right one the part stays at (100,50), with the
// left one its base point jumps to (150,80).
TEST(PartLoadTool, OnlyALeftDragMovesThePart)
{
    PartLoadFixture f;
    f.Hand(HookPart());
    f.LeftClick(100, 50);
    f.Send(ToolMessage::MouseMove, f.Device(150, 80), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(PointsOf(f.HeldCurve()).first(), QPointF(100, 50));
    f.Send(ToolMessage::MouseMove, f.Device(150, 80), Qt::NoModifier, Qt::LeftButton);
    EXPECT_EQ(PointsOf(f.HeldCurve()).first(), QPointF(150, 80));
}

TEST(PartLoadTool, ScreenshotOfAHeldPartBesideAPlacedOne)
{
    PartLoadFixture f;
    f.Hand(HookPart());
    f.LeftClick(40, 40);
    f.RightClick();
    f.Hand(HookPart());
    f.LeftClick(100, 50);
    f.Keys(QStringLiteral("R"));
    f.view->OnDraw();
    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    EXPECT_TRUE(f.view->grab().save(shots + QStringLiteral("/part-load-held.png")));
    // Only the first part is in the layer; the second is drawn but still held.
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), 1);
}

TEST(PartLoadHandOver, SwitchesAtOnceAndGivesTheToolThePaneChoices)
{
    FamilyFixture f(false, ResourceAndFrameworkTools());
    f.Show(QStringLiteral("CQoInitView"));
    SwitchingPaneHost host(f);
    int counter = 1;
    const CZqPartDatas part = HookPart();
    CZqPartLoadTool *tool = HandPartToLoadTool(host, {&part, 2, 1, &counter});
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(host.switches, QStringList({"CZqPartLoadView"}));
    EXPECT_EQ(tool, f.view->MemberAs<CZqPartLoadTool>(QStringLiteral("E")));
    EXPECT_EQ(tool->m_nPlaceMode, 2);
    EXPECT_EQ(tool->m_nInsertPos, 1);
    EXPECT_EQ(tool->m_pZoomSteps, &counter);
    EXPECT_EQ(counter, 1);
    ASSERT_NE(tool->HeldPart(), nullptr);
    EXPECT_NE(tool->HeldPart(), &part);
    EXPECT_EQ(PointsOf(*static_cast<CZqCurve *>(tool->HeldPart()->GetObjectPtr(0))),
              QList<QPointF>({{-1, -0.5}, {21, -0.5}, {21, 10.5}}));

    // A second hand-over in the same view keeps the tool; a pane without a counter leaves none.
    CZqPartLoadTool *again = HandPartToLoadTool(host, {&part, 1, 5, nullptr});
    EXPECT_EQ(again, tool);
    // The offered position 5 is ignored because mode 1 does not use it; the 1 from the first
    // hand-over remains.
    EXPECT_EQ(tool->m_nInsertPos, 1);
    EXPECT_EQ(tool->m_pZoomSteps, nullptr);
}

// With the switch refused the active view is still of another class, so no tool is found and the
// part goes nowhere.
TEST(PartLoadHandOver, NothingIsHandedWhenTheViewDoesNotSwitch)
{
    FamilyFixture f(false, ResourceAndFrameworkTools());
    f.Show(QStringLiteral("CQoInitView"));
    SwitchingPaneHost host(f);
    host.refuse = true;
    const CZqPartDatas part = HookPart();
    EXPECT_EQ(HandPartToLoadTool(host, {&part, 1, -1, nullptr}), nullptr);
    EXPECT_EQ(f.view->GetViewClassName(), QStringLiteral("CQoInitView"));
}

} // namespace
