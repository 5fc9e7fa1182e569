// The basic fill view with its real engine: a right click fills the closed area around it as
// one undo step, from the selected curves or the curve block under the click; once armed, a
// left click recolours the fill on top.
#include "CZqBasicFillTool.h"

#include "CZqBasicFillView.h"
#include "LineToolsFixture.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The view takes undo and redo as command numbers through OnViewCommand, the same path for both.
constexpr int UndoCommand = 32881;
constexpr int RedoCommand = 32882;
// Red sits in the lowest byte of a COLORREF, so this is (255, 0, 0).
constexpr COLORREF Red = 0x0000FF;

// Holds a drawing and the fill view over it. Tests add their curves first, then call Open, and
// select or click after that, because tool is null until Open has run.
struct FillFixture : FamilyFixture
{
    explicit FillFixture(int fillKind = FillColorRegion::KindColour)
        : FamilyFixture(false, LineAndFrameworkTools())
    {
        // Colour and kind have to be in the host before Open, as the view hands them to the engine
        // when it is shown.
        host.fillValue = int(Red);
        host.fillKind = fillKind;
    }
    int AddPolyline(const QList<QPointF> &points)
    {
        CZqCurve curve(1, 0, 1.0, 0);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        return layer.AddCurve(curve);
    }
    // The edges (20,20)-(120,20)-(120,70)-(20,70), each its own line.
    void AddRectangle()
    {
        // The ids are kept by side. Each edge starts at the end of the one before, and the fills
        // below list their outline in this same ring order.
        bottom = AddPolyline({{20, 20}, {120, 20}});
        right = AddPolyline({{120, 20}, {120, 70}});
        top = AddPolyline({{120, 70}, {20, 70}});
        left = AddPolyline({{20, 70}, {20, 20}});
    }
    // Appends to the current selection without clearing it, so two calls add up. The kind has to
    // match the elements the ids belong to.
    void Select(const QList<int> &ids, int kind = ZQ_KIND_CURVE)
    {
        for (int id : ids)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0));
    }
    CZqBasicFillView &Open()
    {
        // Stores the drawing made so far as a step, so that an undo of the first fill comes back
        // to it and not to an empty layer.
        layer.DaoSaveTempFile();
        auto &shown = ShowAs<CZqBasicFillView>(QStringLiteral("CZqBasicFillView"));
        tool = shown.MemberAs<CZqBasicFillTool>(QStringLiteral("E"));
        // These three texts do not come from the host here. They are set on the engine so that a
        // test can find them again in the region it creates.
        tool->SetColorName(QStringLiteral("红"));
        tool->SetColorNo(QStringLiteral("R01"));
        tool->SetPantoneNo(QStringLiteral("186C"));
        return shown;
    }
    void RightClick(double x, double y)
    {
        Send(ToolMessage::RButtonDown, Device(x, y));
        Send(ToolMessage::RButtonUp, Device(x, y));
    }
    void LeftClick(double x, double y)
    {
        Send(ToolMessage::LButtonDown, Device(x, y));
        Send(ToolMessage::LButtonUp, Device(x, y));
    }
    QList<int> OutlineIds(const FillColorRegion &region) const
    {
        // Keeps the order of the records, so a test can check the direction of the outline as well
        // as its members.
        QList<int> ids;
        for (const CurveRecord &record : region.outlineRecords)
            ids << record.sourceId;
        return ids;
    }
    void ExpectNoStrayEdit()
    {
        // Checks that no edit was lost on the way to the host and that the layer still matches its
        // last stored snapshot, so a change made without storing a step fails here.
        EXPECT_EQ(host.lostEdits, QStringList());
        EXPECT_TRUE(layer.IsSnapshotCurrent());
    }

    CZqBasicFillTool *tool = nullptr;
    // -1 until AddRectangle has run.
    int bottom = -1, right = -1, top = -1, left = -1;
};

} // namespace

TEST(BasicFill, ARightClickInFourSelectedEdgesFillsThemAsOneUndoStep)
{
    FillFixture fx;
    fx.AddRectangle();
    fx.Open();
    const QByteArray before = fx.layer.ToQodBytes();
    // The edges are selected out of order on purpose of the check below: the region must still
    // list them around the ring, as bottom, right, top, left.
    fx.Select({fx.top, fx.bottom, fx.right, fx.left});
    const int step = fx.layer.GetCurFileIndex();

    fx.RightClick(70, 45);

    ZqList<FillColorRegion> &regions = fx.layer.GetFillRegionApt();
    ASSERT_EQ(regions.size(), 1);
    const FillColorRegion &region = regions[0];
    EXPECT_EQ(fx.OutlineIds(region), (QList<int>{fx.bottom, fx.right, fx.top, fx.left}));
    EXPECT_EQ(region.outlineInfo.size(), 4);
    EXPECT_EQ(region.fillColor, Red);
    EXPECT_EQ(region.fillKind, FillColorRegion::KindColour);
    EXPECT_EQ(region.stateWord, 1);
    EXPECT_EQ(region.colorName, QStringLiteral("红"));
    EXPECT_EQ(region.colorNo, QStringLiteral("R01"));
    EXPECT_EQ(region.pantoneNo, QStringLiteral("186C"));
    EXPECT_DOUBLE_EQ(region.transparency, 1.0);
    EXPECT_EQ(region.materialFlag, 0);
    EXPECT_TRUE(region.refPoint.IsInfPt());
    EXPECT_EQ(fx.layer.GetRegionState(), 0);
    // None of these edges is marked as a frame curve, so the fill gets no twin in the frame list.
    EXPECT_TRUE(fx.layer.GetSiFangRegionApt().isEmpty());
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    // -1 means that no mode is active: the finished fill gives the mode back and clears the
    // selection.
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_TRUE(fx.document.IsModified());
    fx.ExpectNoStrayEdit();

    const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
    QDir().mkpath(shots);
    fx.view->RefreshView();
    fx.view->grab().save(shots + QStringLiteral("/basic-fill-rectangle.png"));

    // Kept before the undo, so that the redo can be compared byte for byte with the filled
    // drawing.
    const QByteArray after = fx.layer.ToQodBytes();
    ASSERT_TRUE(fx.view->OnViewCommand(UndoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), before);
    ASSERT_TRUE(fx.view->OnViewCommand(RedoCommand));
    EXPECT_EQ(fx.layer.ToQodBytes(), after);
}

TEST(BasicFill, WithNothingSelectedTheBlockUnderTheClickIsTheSelection)
{
    FillFixture fx;
    fx.AddRectangle();
    fx.Open();
    fx.RightClick(70, 45);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    const FillColorRegion &region = fx.layer.GetFillRegionApt()[0];
    // Stops on a wrong count, since the loop below would pass on an empty list without checking
    // anything.
    ASSERT_EQ(region.outlineInfo.size(), 4);
    // References found from the click carry -1 as their sub value, whereas the fixture's Select
    // writes 0.
    for (const QOELEMENTINFO &info : region.outlineInfo)
        EXPECT_EQ(info.sub, -1);
    EXPECT_EQ(fx.OutlineIds(region), (QList<int>{fx.bottom, fx.right, fx.top, fx.left}));
    fx.ExpectNoStrayEdit();
}

TEST(BasicFill, GesturesThatFindNoAreaAddNothing)
{
    const struct
    {
        const char *name;
        int curves;
        QPointF click;
    } cases[] = {
        {"a block of 25 curves", 25, {70, 45}},
        {"a click outside every block", 4, {180, 130}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FillFixture fx;
        fx.AddRectangle();
        // Starts at 4 because the rectangle already counts as four curves. For 25 it adds 21
        // lines, from y = 25 to y = 45, each reaching from the left edge to the right one, so they
        // join the same block. For 4 it adds none.
        for (int i = 4; i < c.curves; ++i)
            fx.AddPolyline({{20, 21.0 + i}, {120, 21.0 + i}});
        fx.Open();
        const int step = fx.layer.GetCurFileIndex();
        fx.RightClick(c.click.x(), c.click.y());
        EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
        // A gesture without a result must not leave an empty undo step behind.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
        fx.ExpectNoStrayEdit();
    }
}

TEST(BasicFill, OneSelectedCurveFillsOnlyWhenItClosesOnItself)
{
    for (bool closes : {false, true}) {
        SCOPED_TRACE(closes ? "closed" : "open");
        FillFixture fx;
        // The closed curve repeats its first point (20,20) at the end. The open one has the same
        // corners without that last point.
        const int id = closes ? fx.AddPolyline({{20, 20}, {60, 20}, {60, 60}, {20, 20}})
                              : fx.AddPolyline({{20, 20}, {60, 20}, {60, 60}});
        fx.Open();
        fx.Select({id});
        const int step = fx.layer.GetCurFileIndex();
        // The click lies outside the triangle. With a single selected curve it is the curve's own
        // closure that decides, not where the click falls.
        fx.RightClick(150, 100);
        ASSERT_EQ(fx.layer.GetFillRegionApt().size(), closes ? 1 : 0);
        if (closes) {
            EXPECT_EQ(fx.OutlineIds(fx.layer.GetFillRegionApt()[0]), QList<int>{id});
        }
        // Either way the gesture ends: selection cleared, mode given back.
        EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + (closes ? 1 : 0));
        fx.ExpectNoStrayEdit();
    }
}

TEST(BasicFill, ASelectionWithoutCurvesShowsTheMessageOnceAndKeepsIt)
{
    FillFixture fx;
    CZqText text;
    text.SetText(QStringLiteral("前片"));
    text.SetStartPt(CZqPoint(40, 40, 0));
    const int textId = fx.layer.AddText(text);
    fx.Open();
    fx.Select({textId}, ZQ_KIND_TEXT);
    const int step = fx.layer.GetCurFileIndex();
    // The recorder has to exist before the click, so that it is in place when the message appears.
    MessageBoxRecorder boxes;
    fx.RightClick(70, 45);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("找不到闭合区域"));
    // The text stays selected, unlike the open curve in the test above, whose selection is cleared
    // although it fills nothing either.
    EXPECT_EQ(fx.layer.GetDragInfoApt().size(), 1);
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step);
    fx.ExpectNoStrayEdit();
}

TEST(BasicFill, AnOutlineOfFrameCurvesIsAlsoAFrameRegion)
{
    FillFixture fx;
    fx.AddRectangle();
    // Marks all four edges as frame curves before the view opens, so the marks belong to the
    // stored starting state.
    for (int id : {fx.bottom, fx.right, fx.top, fx.left}) {
        struSiFang frame;
        frame.info = GetInfoBy3Val(id, ZQ_KIND_CURVE, 0);
        fx.layer.AddDaoSiFang(frame);
    }
    fx.Open();
    fx.RightClick(70, 45);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    // The region is added to both lists with the same colour: once as a normal fill and once as a
    // frame region.
    ASSERT_EQ(fx.layer.GetSiFangRegionApt().size(), 1);
    EXPECT_EQ(fx.layer.GetSiFangRegionApt()[0].fillColor, Red);
    EXPECT_TRUE(CZqBasicFillTool::IsFrameRegion(fx.tool, fx.layer.GetFillRegionApt()[0]));
    fx.ExpectNoStrayEdit();
}

// The texture kind splits the gesture in two. The first click adds the region and its undo step
// but keeps the four edges selected and waits. The second click clears the selection and ends the
// wait without a new region or step.
TEST(BasicFill, KindTwoFillsOnTheFirstClickAndEndsOnTheSecond)
{
    FillFixture fx(FillColorRegion::KindTexture);
    fx.AddRectangle();
    fx.Open();
    fx.Select({fx.top, fx.bottom, fx.right, fx.left});
    const int step = fx.layer.GetCurFileIndex();
    fx.RightClick(70, 45);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[0].fillKind, FillColorRegion::KindTexture);
    EXPECT_TRUE(fx.layer.GetFillRegionApt()[0].picture.isEmpty());
    EXPECT_EQ(fx.layer.GetDragInfoApt().size(), 4);
    EXPECT_TRUE(fx.tool->IsWaitingSecondClick());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);

    fx.RightClick(70, 45);
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_FALSE(fx.tool->IsWaitingSecondClick());
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    fx.ExpectNoStrayEdit();
}

TEST(BasicFill, AnArmedLeftClickRecoloursTheFillOnTop)
{
    FillFixture fx;
    fx.AddRectangle();
    fx.Open();
    fx.RightClick(70, 45);
    // The first click cleared the selection, so the second finds the block again and puts another
    // fill over the first. Index 1 is the one on top.
    fx.RightClick(70, 45);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 2);
    // Both fills become green, so that a recoloured one can be told from an untouched one.
    for (FillColorRegion &region : fx.layer.GetFillRegionApt())
        region.fillColor = 0x00FF00;
    FillColorRegion &onTop = fx.layer.GetFillRegionApt()[1];
    // Gives the top fill texture kind, material flag, picture and material data, all of which the
    // recolouring has to remove again.
    onTop.fillKind = FillColorRegion::KindTexture;
    onTop.materialFlag = 1;
    onTop.picture = QByteArray("png");
    onTop.matInfo.SetText(StruMatInfo::kMID, QStringLiteral("M-9"));
    // The regions were edited directly, so they are stored here. Otherwise the snapshot check at
    // the end would trip over the test's own changes.
    fx.layer.DaoSaveTempFile();

    // Not armed yet: nothing.
    fx.LeftClick(70, 45);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[1].fillColor, 0x00FF00u);

    fx.tool->ResetSelection();
    fx.tool->Arm();
    const int step = fx.layer.GetCurFileIndex();
    fx.LeftClick(70, 45);
    const FillColorRegion &recoloured = fx.layer.GetFillRegionApt()[1];
    EXPECT_EQ(recoloured.fillColor, Red);
    EXPECT_EQ(recoloured.fillKind, FillColorRegion::KindColour);
    EXPECT_EQ(recoloured.materialFlag, 0);
    EXPECT_TRUE(recoloured.picture.isEmpty());
    EXPECT_EQ(recoloured.matInfo, StruMatInfo());
    // The lower fill covers the same point and keeps its green: a click recolours the top fill
    // alone.
    EXPECT_EQ(fx.layer.GetFillRegionApt()[0].fillColor, 0x00FF00u);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    fx.ExpectNoStrayEdit();

    // Outside every fill: nothing.
    fx.LeftClick(180, 130);
    // A click that hits no fill stores no step, and the tool remains armed for the next click.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.tool->IsArmed(), 1);
}

TEST(BasicFill, EscapeClearsTheSelectionAndTheModeButStaysArmed)
{
    FillFixture fx;
    fx.AddRectangle();
    fx.Open();
    fx.tool->Arm();
    fx.Select({fx.top});
    // Any value other than -1 would do, as it makes the return to -1 visible.
    fx.view->OpMode().current = 11118;
    fx.Send(ToolMessage::KeyDown, fx.Device(70, 45));
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_EQ(fx.tool->IsArmed(), 1);
}

TEST(BasicFill, TheViewHandsItsFillAndTheColourSettersToTheEngine)
{
    FillFixture fx;
    // Set before Open, so the first two checks show the host's colour arriving in the engine
    // without a setter call.
    fx.host.fillValue = 0x102030;
    auto &view = fx.Open();
    EXPECT_EQ(fx.tool->Fill().colour, 0x102030u);
    EXPECT_EQ(fx.tool->Fill().kind, FillColorRegion::KindColour);
    // From here on the setters go through the view, and the engine's fill is read back to show
    // that each value was passed on.
    view.SetFillColor(0x405060);
    view.SetColorName(QStringLiteral("藏青"));
    view.SetColorNo(QStringLiteral("19-4024"));
    view.SetPantoneNo(QStringLiteral("PMS 289"));
    EXPECT_EQ(view.GetFillColor(), 0x405060);
    EXPECT_EQ(fx.tool->Fill().colour, 0x405060u);
    EXPECT_EQ(fx.tool->Fill().colorName, QStringLiteral("藏青"));
    EXPECT_EQ(fx.tool->Fill().colorNo, QStringLiteral("19-4024"));
    EXPECT_EQ(fx.tool->Fill().pantoneNo, QStringLiteral("PMS 289"));
    // Attached again (a new first update), the engine is disarmed.
    fx.tool->Arm();
    fx.tool->Attach(fx.view.get());
    EXPECT_EQ(fx.tool->IsArmed(), 0);
}
