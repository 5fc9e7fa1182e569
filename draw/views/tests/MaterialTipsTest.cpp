// Material tips: grouping of fill regions by material key, the anchor rule, the tip text,
// placing and hiding; and the line-colour tool's pick from the view's picture.
#include "CZqDisplayMatMessageTool.h"
#include "CZqDisplayMatMessageView.h"
#include "MaterialTipWindows.h"
#include "ToolViewFamilySupport.h"

#include "draw/dialogs/controls/CBalloonMsgWnd.h"
#include "kernel/ZqCurveGeometry.h"
#include "libs/sqldb/StringResources.h"

#include <gtest/gtest.h>

namespace {

// Builds fill regions with hand-made material records, lets the view turn them into balloon
// windows kept in the layer's tip list, and reads the result back from that list. Order matters:
// regions and the shown flag go into the layer first, then the view is shown, ShowMaterialTips(1)
// makes the tips, and PlaceMaterialTipWindows decides which are visible. The labels in the tip
// text come from a program-wide string table, filled here for as long as a scope object lives. The
// colour-pick test reads the view's drawn picture instead.
const QHash<int, QString> TipLabels = {
    {61923, QStringLiteral("名称：")},        {61922, QStringLiteral("分类:  ")},
    {61921, QStringLiteral("色系名词:  ")},   {61550, QStringLiteral("色块|潘东号:  ")},
    {61551, QStringLiteral("色块:  ")},       {61549, QStringLiteral("潘东号:  ")},
    {61548, QStringLiteral("色块|潘东号: ")}, {61546, QStringLiteral("布册:  ")},
    {61547, QStringLiteral("页码:  ")},
};

// The string table is shared by the whole program, so the destructor empties it; otherwise these
// labels would still be there for later tests.
struct LabelScope
{
    LabelScope() { StringResources::instance().setProgramTable(TipLabels); }
    ~LabelScope() { StringResources::instance().setProgramTable({}); }
};

// Text 1 is the key by which regions are grouped, text 4 the name on the tip's first line.
StruMatInfo Material(const QString &key, const QString &name)
{
    StruMatInfo info;
    info.SetText(1, key);
    info.SetText(4, name);
    return info;
}

CZqCurve Curve(std::initializer_list<CZqPoint> points)
{
    CZqCurve curve(1, 0, 1.0, 255);
    for (const CZqPoint &pt : points)
        curve.m_ptArray.append(pt);
    return curve;
}

// The curves are copied into the region's own outline records, so they need not be in the layer.
// Without materialFlag a region gets no tip.
FillColorRegion MaterialRegion(const StruMatInfo &material, const QList<CZqCurve> &curves)
{
    FillColorRegion region;
    region.materialFlag = 1;
    region.matInfo = material;
    for (const CZqCurve &curve : curves) {
        CurveRecord record;
        record.curve = curve;
        region.outlineRecords.append(record);
    }
    return region;
}

// The labels member is built with the fixture, so the table is filled before ShowTipView can make
// a view.
struct TipFixture : FamilyFixture
{
    CZqDisplayMatMessageView &ShowTipView()
    {
        return ShowAs<CZqDisplayMatMessageView>(QStringLiteral("CZqDisplayMatMessageView"));
    }
    QList<MaterialTip> &Tips() { return layer.GetMaterialTips(); }
    CBalloonMsgWnd *Window(int i) { return qobject_cast<CBalloonMsgWnd *>(Tips()[i].window.data()); }
    LabelScope labels;
};

} // namespace

// Higher up means a smaller y, and both coordinates must improve strictly. In the first case
// (10,-5) replaces (0,0), (5,-10) is skipped because 5 is not right of 10, and (20,-20) wins. In
// the third, (10,0) is level and (0,-10) is not further right, so the start stays. The last case
// shows the search running on from one curve into the next.
TEST(MaterialTips, TheAnchorIsTheLastPointFurtherRightAndHigherUp)
{
    struct MaterialTipsCase
    {
        QList<CZqCurve> curves;
        double x, y;
    };
    const MaterialTipsCase cases[] = {
        {{Curve({{0, 0, 0}, {10, -5, 0}, {5, -10, 0}, {20, -20, 0}})}, 20, -20},
        {{Curve({{0, 0, 0}, {10, 5, 0}})}, 0, 0},
        {{Curve({{0, 0, 0}, {10, 0, 0}, {0, -10, 0}})}, 0, 0},
        {{Curve({{0, 0, 0}}), Curve({{3, -3, 0}, {2, -9, 0}})}, 3, -3},
    };
    for (const MaterialTipsCase &c : cases) {
        const CZqPoint anchor = CZqDisplayMatMessageTool::RegionAnchor(c.curves);
        EXPECT_EQ(anchor.x, c.x);
        EXPECT_EQ(anchor.y, c.y);
    }
}

// The label of the fourth line depends on which of the two numbers is filled: one label for
// neither, one for each alone, and one for both, joined by a bar. The class line is text 3
// followed directly by text 2. Comparing the whole list also proves that no line break follows the
// last line.
TEST(MaterialTips, TheTextNamesTheMaterialAndItsColourBlockAndPantoneNumber)
{
    LabelScope labels;
    struct MaterialTipsCase
    {
        const char *block, *pantone, *line;
    };
    const MaterialTipsCase cases[] = {{"", "", "色块|潘东号: "},
                                      {"B7", "", "色块:  B7"},
                                      {"", "19-4052", "潘东号:  19-4052"},
                                      {"B7", "19-4052", "色块|潘东号:  B7|19-4052"}};
    for (const MaterialTipsCase &c : cases) {
        StruMatInfo m = Material(QStringLiteral("K1"), QStringLiteral("Denim"));
        m.SetText(3, QStringLiteral("Woven"));
        m.SetText(2, QStringLiteral("Cotton"));
        m.SetText(StruMatInfo::kColorSystem, QStringLiteral("Blue"));
        m.SetText(StruMatInfo::kColorBlock, QString::fromUtf8(c.block));
        m.SetText(StruMatInfo::kNewPantoneNo, QString::fromUtf8(c.pantone));
        m.SetText(38, QStringLiteral("Book 3"));
        m.SetText(39, QStringLiteral("12"));
        const QStringList lines = CZqDisplayMatMessageTool::TipText(m).split(QStringLiteral("\r\n"));
        const QStringList expected = {QStringLiteral("名称：Denim"),     QStringLiteral("分类:  WovenCotton"),
                                      QStringLiteral("色系名词:  Blue"), QString::fromUtf8(c.line),
                                      QStringLiteral("布册:  Book 3"),   QStringLiteral("页码:  12")};
        EXPECT_EQ(lines, expected) << c.block << "/" << c.pantone;
    }
}

TEST(MaterialTips, RegionsOfOneMaterialShareTheFirstRegionsTip)
{
    TipFixture fx;
    fx.layer.AddRegion(MaterialRegion(Material(QStringLiteral("K1"), QStringLiteral("A")),
                                      {Curve({{10, 30, 0}, {30, 20, 0}})}));
    fx.layer.AddRegion(MaterialRegion(Material(QStringLiteral("K1"), QStringLiteral("A")),
                                      {Curve({{50, 50, 0}, {60, 40, 0}})}));
    fx.layer.AddRegion(MaterialRegion(Material(QStringLiteral("K2"), QStringLiteral("B")),
                                      {Curve({{70, 50, 0}, {80, 45, 0}})}));
    // This region carries no material, so four regions give only two tips.
    FillColorRegion plain;
    fx.layer.AddRegion(plain);
    fx.layer.SetShowMatTips(1);
    CZqDisplayMatMessageView &view = fx.ShowTipView();
    view.ShowMaterialTips(1);
    ASSERT_EQ(fx.Tips().size(), 2);
    EXPECT_EQ(fx.Tips()[0].point.x, 30);
    EXPECT_EQ(fx.Tips()[0].point.y, 20);
    EXPECT_TRUE(fx.Tips()[0].text.startsWith(QStringLiteral("名称：A")));
    EXPECT_EQ(fx.Window(0)->m_nToolId, 120888);
    EXPECT_EQ(fx.Window(1)->m_nToolId, 120890);
    EXPECT_TRUE(fx.Window(0)->isVisible());

    view.ShowMaterialTips(0);
    // Hiding again with the list already empty must do no harm.
    view.ShowMaterialTips(0);
    EXPECT_TRUE(fx.Tips().isEmpty());
}

TEST(MaterialTips, ARegionWithoutCurvesOrReferencePointGetsItsTipAtTheClearedPoint)
{
    TipFixture fx;
    FillColorRegion region = MaterialRegion(Material(QStringLiteral("K1"), QStringLiteral("A")), {});
    // No curve with this id was added and there are no outline records either, so no point can be
    // found; the tip is made all the same.
    region.outlineInfo.append(QOELEMENTINFO{9999, 1, -1});
    fx.layer.AddRegion(region);
    fx.ShowTipView().ShowMaterialTips(1);
    ASSERT_EQ(fx.Tips().size(), 1);
    EXPECT_TRUE(fx.Tips()[0].point.IsInfPt());
}

// Making a tip and showing it are separate: the tip stays in the list in the hidden cases too. A
// little room above the view is allowed, as y -40, 80 pixels above the top, is still visible while
// 120 pixels is not.
TEST(MaterialTips, PlacingHidesTipsOffTheViewOrWhileTheyAreOff)
{
    struct MaterialTipsCase
    {
        int shown;
        double y;
        bool visible;
    };
    // 2 pixels to the unit: y -60 is 120 pixels above the view's top.
    const MaterialTipsCase cases[] = {{1, 50, true}, {0, 50, false}, {1, -60, false}, {1, -40, true}};
    for (const MaterialTipsCase &c : cases) {
        TipFixture fx;
        fx.layer.AddRegion(
            MaterialRegion(Material(QStringLiteral("K1"), QStringLiteral("A")), {Curve({{50, c.y, 0}})}));
        fx.layer.SetShowMatTips(c.shown);
        CZqDisplayMatMessageView &view = fx.ShowTipView();
        view.ShowMaterialTips(1);
        PlaceMaterialTipWindows(&fx.layer, &view, nullptr);
        ASSERT_EQ(fx.Tips().size(), 1);
        EXPECT_EQ(fx.Window(0)->isVisible(), c.visible) << c.shown << " " << c.y;
    }
}

TEST(LineColourPick, AClickGivesTheSelectedCurvesThePixelUnderIt)
{
    FamilyFixture fx;
    CZqCurve green(1, 0, 3.0, 0x00FF00);
    green.m_ptArray.append(CZqPoint(10, 60, 0));
    green.m_ptArray.append(CZqPoint(60, 60, 0));
    fx.layer.AddCurve(green);
    CQoTableToolView &view = fx.Show(QStringLiteral("CZqLineColorAdjustView"));
    fx.layer.GetDragInfoApt().append(QOELEMENTINFO{fx.lineId, 1, -1});
    // The click takes its colour from the drawn picture, so it has to wait until the green line is
    // there; earlier it would pick the background.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view.CleanBuffer().pixel(fx.Device(30, 60)) == qRgb(0, 255, 0); }, 2000));
    fx.Send(ToolMessage::LButtonDown, fx.Device(30, 60));
    EXPECT_EQ(fx.layer.GetCurveByInfo(fx.lineId, 1, -1)->GetColor(), COLORREF(0x00FF00));

    // With nothing selected the click leaves the line red, and Escape resets the mode to -1
    // without adding a snapshot.
    FamilyFixture empty;
    CQoTableToolView &emptyView = empty.Show(QStringLiteral("CZqLineColorAdjustView"));
    empty.Send(ToolMessage::LButtonDown, empty.Device(10, 10));
    EXPECT_EQ(empty.layer.GetCurveByInfo(empty.lineId, 1, -1)->GetColor(), COLORREF(255));
    const int snapshots = empty.layer.GetCurFileIndex();
    empty.view->OpMode().current = 11093;
    QTest::keyPress(&emptyView, Qt::Key_Escape);
    EXPECT_EQ(empty.layer.GetCurFileIndex(), snapshots);
    EXPECT_EQ(empty.view->OpMode().current, -1);
}

TEST(MaterialTips, PictureOfTheTipsOverTheirView)
{
    TipFixture fx;
    StruMatInfo denim = Material(QStringLiteral("K1"), QStringLiteral("Denim"));
    denim.SetText(StruMatInfo::kColorBlock, QStringLiteral("B7"));
    denim.SetText(38, QStringLiteral("Book 3"));
    fx.host.background = 0xFFFFFF;
    const CZqCurve outline = Curve({{20, 140, 0}, {60, 100, 0}, {130, 110, 0}, {90, 145, 0}, {20, 140, 0}});
    fx.layer.AddCurve(outline);
    FillColorRegion region = MaterialRegion(denim, {outline});
    // COLORREF holds blue in its high byte, so this is red 0x40, green 0x80, blue 0xC0.
    region.fillColor = 0xC08040;
    fx.layer.AddRegion(region);
    fx.layer.SetShowMatTips(1);
    CZqDisplayMatMessageView &view = fx.ShowTipView();
    view.ShowMaterialTips(1);
    PlaceMaterialTipWindows(&fx.layer, &view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.PresentedImage().isNull(); }, 2000));
    QImage picture = view.grab().toImage();
    {
        // The balloon is a window of its own and missing from the view's grab, so it is painted in
        // at its place. The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        CBalloonMsgWnd *balloon = fx.Window(0);
        ASSERT_TRUE(balloon->isVisible());
        painter.drawImage(view.mapFromGlobal(balloon->pos()), balloon->grab().toImage());
    }
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-material-tips.png")));
}
