// The label engine in each label view: the leader it draws, the baseline and angle a finished
// leader gives the text, the refusals while a text dialog is open, the edit of a text under an
// idle right click, and the commit of each kind of label with its record, extent and number.
#include "LabelGeometry.h"
#include "LineToolsFixture.h"
#include "draw/views/family/TextInputSettings.h"

#include "CZqLineLabelView.h"
#include "CZqObjectLabelView.h"
#include "KeyCodes.h"
#include "draw/dialogs/ControlId.h"
#include "kernel/ZqLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Label() is the view's label engine, a different member from the marker engine under "E". Tests
// can call its handlers directly, which skips the conversion to device pixels and any snapping.
struct LabelToolFixture : LabelViewFixture
{
    using LabelViewFixture::LabelViewFixture;
    CZqLabelTool &Label() { return *view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
};

// The tolerance absorbs rounding from the trigonometry and square roots behind parallels and
// angles.
void ExpectPoint(const CZqPoint &actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

} // namespace

TEST(LabelTool, TheLeaderIsAGreyDashedWorkingCurve)
{
    LabelToolFixture fx(QStringLiteral("CZqRYWenZiView"));
    // A reference, so the checks after each handler see the engine's current leader and not a copy
    // from the start.
    const CZqCurve &leader = fx.Label().Leader();
    EXPECT_EQ(leader.GetCurStyle(), 2);
    EXPECT_EQ(leader.GetColor(), 0x808080u);
    EXPECT_EQ(leader.GetPenStyle(), 2);
    EXPECT_EQ(fx.Label().m_bIdle, 1);
    EXPECT_EQ(fx.Label().GetOpMode(), 11118);
    // Ctrl flips the leader's DZC state, other keys do nothing.
    fx.Label().OnKeyDown(VK_CONTROL, 1, 0);
    EXPECT_EQ(leader.GetDZCState(), 1);
    fx.Label().OnKeyDown('A', 1, 0);
    EXPECT_EQ(leader.GetDZCState(), 1);
    fx.Label().OnKeyDown(VK_CONTROL, 1, 0);
    EXPECT_EQ(leader.GetDZCState(), 0);
    // A move before the first click adds nothing; after it, it is the moving end.
    fx.Label().OnMouseMove(0, ZQPOINT{5, 5, 0});
    EXPECT_EQ(leader.GetPtSize(), 0);
    fx.Label().OnLButtonDown(0, ZQPOINT{0, 0, 0});
    fx.Label().OnMouseMove(0, ZQPOINT{5, 5, 0});
    // The second move replaces the moving end and does not append another: one clicked point and
    // one moving end make 2.
    fx.Label().OnMouseMove(0, ZQPOINT{7, 5, 0});
    EXPECT_EQ(leader.GetPtSize(), 2);
    EXPECT_EQ(fx.Label().m_bIdle, 0);
}

TEST(LabelTool, EachViewTurnsTheLeaderIntoItsBaseline)
{
    // Cases without an anchor of their own pass (0, 0). The start and the angle, in degrees, are
    // those expected of the text after the leader is finished.
    struct Case
    {
        const char *name;
        const char *view;
        QList<QPointF> clicks;
        QPointF anchor;
        QPointF start;
        double angle;
        int baselinePoints;
    };
    // y grows downwards, so a leader going down has 90 degrees. A leftward one would be 180 and is
    // turned by another 180 to 360, which keeps the text upright. The single label moves its
    // baseline 10 units away from the anchor: anchor y = 20 gives -10, and -20 gives 10. The line
    // label starts at the middle, x = 50. The object label follows its first segment, about 53.13
    // degrees for (30, 40).
    const Case cases[] = {
        {"free polyline", "CZqRYWenZiView", {{0, 0}, {50, 0}, {50, 50}}, {}, {0, 0}, 0, 3},
        {"free leftwards", "CZqRYWenZiView", {{100, 0}, {0, 0}}, {}, {100, 0}, 360, 2},
        {"free down", "CZqRYWenZiView", {{0, 0}, {0, 50}}, {}, {0, 0}, 90, 2},
        {"free up", "CZqRYWenZiView", {{0, 50}, {0, 0}}, {}, {0, 50}, 270, 2},
        {"single below", "CZqSingleLabelView", {{0, 0}, {100, 0}}, {50, 20}, {0, -10}, 0, 2},
        {"single above", "CZqSingleLabelView", {{0, 0}, {100, 0}}, {50, -20}, {0, 10}, 0, 2},
        {"single leftwards", "CZqSingleLabelView", {{100, 0}, {0, 0}}, {50, 20}, {100, -10}, 360, 2},
        {"line label", "CZqLineLabelView", {{0, 0}, {100, 0}}, {}, {50, 0}, 0, 2},
        {"object label",
         "CZqObjectLabelView",
         {{0, 0}, {30, 40}, {100, 40}},
         {0, 0},
         {0, 0},
         std::atan2(40.0, 30.0) * 180.0 / M_PI,
         3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LabelToolFixture fx(QString::fromLatin1(c.view));
        CZqLabelTool &label = fx.Label();
        // Set before the clicks, because the single label needs it at the finish to choose the
        // side for its baseline.
        label.SetAnchor(CZqPoint(c.anchor.x(), c.anchor.y(), 0.0));
        for (const QPointF &p : c.clicks)
            label.OnLButtonDown(0, ZQPOINT{p.x(), p.y(), 0.0});
        // Adds a moving end far away. Finishing must drop it: three clicks give a baseline of 3
        // points, not 4, and the angle is not pulled towards (500, 500).
        label.OnMouseMove(0, ZQPOINT{500, 500, 0});
        ASSERT_TRUE(label.FinishLabel(0, CZqPoint(500, 500, 0)));
        const CZqText &text = label.m_workText;
        ExpectPoint(text.GetStartPt(), c.start.x(), c.start.y());
        EXPECT_NEAR(text.GetAngle(), c.angle, 1e-9);
        ASSERT_NE(text.GetBaseCurve(), nullptr);
        EXPECT_EQ(text.GetBaseCurve()->GetPtSize(), c.baselinePoints);
        EXPECT_EQ(label.m_bIdle, 1);
        // The points have gone to the text's base curve, and the empty leader is ready for the
        // next label.
        EXPECT_EQ(label.Leader().GetPtSize(), 0);
        ASSERT_NE(fx.Dialog(), nullptr);
        EXPECT_EQ(fx.host.Settings<TextInputSettings>().textDialogFlag, 1);
    }
}

TEST(LabelTool, ANewTextReadsAtTheProgramsTextSizeAtOneHundredPercent)
{
    // The system setting "文字大小:" gives the height in layer units; at 100 % a unit is a
    // pixel, so the default 30 draws letters some 20 pixels high, not 5 to 8.
    LabelToolFixture fx(QStringLiteral("CZqRYWenZiView"));
    // A copy, so giving it a position and a string leaves the engine's working text alone.
    CZqText text = fx.Label().m_workText;
    EXPECT_DOUBLE_EQ(text.GetSize(), double(fx.host.TextSize()));
    text.SetStartPt(CZqPoint(10, 50, 0));
    text.SetText(QStringLiteral("H"));
    const QRectF box = text.GetOutline().boundingRect();
    EXPECT_GE(box.height(), 0.9 * fx.host.TextSize());
}

TEST(LabelTool, TheSingleLabelsParallelLiesAwayFromTheAnchorAndALeftwardOneIsKept)
{
    CZqCurve leader(2, 0, 1, 0);
    leader.Add(CZqPoint(100, 0, 0), 1);
    leader.Add(CZqPoint(0, 0, 0), 1);
    // The anchor at y = 20 sends the parallel to y = -10. The points still run from 100 to 0: the
    // direction stays as drawn, and turning the text is left to TextAngle.
    const CZqCurve below = LabelGeometry::SingleLabelBaseline(leader, CZqPoint(50, 20, 0));
    ExpectPoint(below.GetPoint(0), 100, -10);
    ExpectPoint(below.GetPoint(1), 0, -10);
    EXPECT_EQ(below.GetPenStyle(), 2);
    // A three-point leader loses its third point first.
    leader.Add(CZqPoint(0, 80, 0), 1);
    // Without the third point, (0, 80), the leader is again (100, 0) to (0, 0). The baseline runs
    // from its middle, (50, 0), to its end.
    const CZqCurve line = LabelGeometry::LineLabelBaseline(leader);
    ExpectPoint(line.GetPoint(0), 50, 0);
    ExpectPoint(line.GetPoint(1), 0, 0);
    // Strictly between 90 and 270 the text turns over; 90 and 270 themselves are kept.
    const double angles[][3] = {{10, 0, 0},    {-10, 0, 360}, {0, 10, 90},
                                {0, -10, 270}, {10, 10, 45},  {-10, 10, 315}};
    // Each row holds the offset of the second point and the angle expected. (-10, 10) points at
    // 135 degrees, which lies between 90 and 270, so 180 is added and the result is 315. (0, 10)
    // is exactly 90 and stays.
    for (const auto &a : angles)
        EXPECT_NEAR(LabelGeometry::TextAngle(CZqPoint(0, 0, 0), CZqPoint(a[0], a[1], 0)), a[2], 1e-9)
            << a[0] << "," << a[1];
}

TEST(LabelTool, AMultiLabelsTextStandsBelowItsLabelPositionAwayFromTheMarks)
{
    // The marks are at x = 0 and 100, so their middle is 50, and the text is 30 wide. c at 80
    // starts the text there. c at 10 is left of the middle, so the text starts at 10 - 30 = -20
    // and ends at c. c at exactly 50 counts as right.
    const struct
    {
        const char *name;
        CZqPoint c;
        double startX;
    } cases[] = {
        {"right of the marks runs right from c", CZqPoint(80, 40, 0), 80},
        {"left of the marks ends at c", CZqPoint(10, 40, 0), -20},
        {"above their middle runs right", CZqPoint(50, -40, 0), 50},
    };
    for (const auto &c : cases) {
        const LabelGeometry::MultiLabelPlace place =
            LabelGeometry::MultiLabelPlacement(CZqPoint(0, 0, 0), CZqPoint(100, 0, 0), c.c, 30.0);
        ExpectPoint(place.start, c.startX, c.c.y + LabelGeometry::kMultiLabelDrop);
        ASSERT_EQ(place.baseline.GetPtSize(), 2) << c.name;
        // Whichever side is chosen, the baseline runs left to right and is as long as the text is
        // wide, so the text is never upside down.
        ExpectPoint(place.baseline.GetPoint(0), c.startX, c.c.y + 10);
        ExpectPoint(place.baseline.GetPoint(1), c.startX + 30, c.c.y + 10);
    }
}

TEST(LabelTool, CoincidingPointsEndThePlacementWithoutADialog)
{
    LabelToolFixture fx(QStringLiteral("CZqRYWenZiView"));
    fx.host.Settings<TextInputSettings>().pendingText = QStringLiteral("old");
    fx.Label().OnLButtonDown(0, ZQPOINT{10, 10, 0});
    // Only 0.05 away from the first point, which counts as the same place: a leader that short
    // gives no usable direction for the text.
    fx.Label().OnLButtonDown(0, ZQPOINT{10.05, 10, 0});
    EXPECT_FALSE(fx.Label().FinishLabel(0, CZqPoint(10, 10, 0)));
    EXPECT_EQ(fx.Dialog(), nullptr);
    // The refused placement also clears the pending text, so "old" cannot turn up in the next
    // label.
    EXPECT_TRUE(fx.host.Settings<TextInputSettings>().pendingText.isEmpty());
    EXPECT_EQ(fx.Label().m_bIdle, 1);
    // A single point: nothing at all.
    fx.host.Settings<TextInputSettings>().pendingText = QStringLiteral("old");
    fx.Label().OnLButtonDown(0, ZQPOINT{10, 10, 0});
    // Returns before the pending text is touched, in contrast to the two coinciding points above.
    EXPECT_FALSE(fx.Label().FinishLabel(0, CZqPoint(10, 10, 0)));
    EXPECT_EQ(fx.host.Settings<TextInputSettings>().pendingText, QStringLiteral("old"));
}

TEST(LabelTool, WhileADialogIsOpenTheHandlersOnlySetThePreviewFlag)
{
    LabelToolFixture fx(QStringLiteral("CZqRYWenZiView"));
    // The dialog opened here stays open for the rest of the test, and each handler below runs
    // against it.
    ASSERT_NE(PlaceLabel(fx.Label(), CZqPoint(0, 0, 0), CZqPoint(50, 0, 0)), nullptr);
    fx.Label().OnLButtonDown(0, ZQPOINT{5, 5, 0});
    EXPECT_EQ(fx.Label().Leader().GetPtSize(), 0);
    EXPECT_EQ(fx.Label().m_bIdle, 1);
    // The flag is set to 0 by hand while the dialog is still open, so a handler that refuses must
    // have noticed the dialog itself and not the flag. Finding 1 afterwards shows that the handler
    // ran and put the flag back.
    const auto refused = [&fx](const std::function<void()> &handler) {
        fx.host.Settings<TextInputSettings>().textDialogFlag = 0;
        handler();
        EXPECT_EQ(fx.host.Settings<TextInputSettings>().textDialogFlag, 1);
    };
    refused([&fx] { fx.Label().OnLButtonDown(0, ZQPOINT{5, 5, 0}); });
    refused([&fx] { fx.Label().OnMouseMove(0, ZQPOINT{5, 5, 0}); });
    refused([&fx] { fx.Label().OnKeyDown(VK_CONTROL, 1, 0); });
    refused([&fx] { EXPECT_FALSE(fx.Label().FinishLabel(0, CZqPoint(5, 5, 0))); });
    // Checked after all the handlers: the clicks and the move added no point, and Ctrl did not
    // flip the state.
    EXPECT_EQ(fx.Label().Leader().GetPtSize(), 0);
    EXPECT_EQ(fx.Label().Leader().GetDZCState(), 0);
}

TEST(LabelTool, AnIdleRightClickOnATextEditsIt)
{
    LabelToolFixture fx(QStringLiteral("CZqRYWenZiView"));
    CZqText text;
    text.SetText(QStringLiteral("领口"));
    text.SetStartPt(CZqPoint(20, 40, 0));
    text.SetSize(20);
    fx.layer.AddText(text);
    fx.layer.DaoSaveTempFile();
    // On empty space nothing happens.
    EXPECT_FALSE(fx.Label().FinishLabel(0, CZqPoint(300, 300, 0)));
    EXPECT_EQ(fx.Dialog(), nullptr);
    CZqText &stored = fx.layer.GetTextApt()[0];
    // The middle of the text's own extent is a sure hit whatever font the machine uses, which a
    // fixed point would not be.
    const ZQRECT box = stored.GetExternalRect();
    const CZqPoint inside((box.pt1.x + box.pt2.x) / 2, (box.pt1.y + box.pt2.y) / 2, 0);
    fx.Send(ToolMessage::RButtonDown, fx.Device(inside.x, inside.y));
    ASSERT_NE(fx.Dialog(), nullptr);
    EXPECT_EQ(fx.Label().m_workText.GetText(), QStringLiteral("领口"));
    // The pointer is already null while the dialog is open, so the engine keeps no hold on an
    // array element that may move when the layer changes.
    EXPECT_EQ(fx.Label().m_pEditedText, nullptr);
    // The dialog edits the stored text: OK with a new string changes it, adds nothing.
    fx.Confirm(QStringLiteral("袖口"));
    ASSERT_EQ(fx.layer.GetTextApt().GetSize(), 1);
    EXPECT_EQ(fx.layer.GetTextApt()[0].GetText(), QStringLiteral("袖口"));
}

TEST(LabelTool, ALineLabelRecordsItsLeaderCurvesNewestFirst)
{
    // Runs once with the box 1519 left alone and once with it ticked, which adds two more curves
    // to the label.
    for (int endLines : {0, 1}) {
        SCOPED_TRACE(endLines);
        LabelToolFixture fx(QStringLiteral("CZqLineLabelView"));
        fx.layer.DaoSaveTempFile();
        fx.Click(10, 60);
        fx.Send(ToolMessage::MouseMove, fx.Device(110, 60));
        fx.Click(110, 60);
        ASSERT_NE(fx.Dialog(), nullptr);
        if (endLines)
            qobject_cast<QCheckBox *>(FindControl(fx.Dialog(), 1519))->click();
        const ZqArray<CZqCurve> &curves = fx.layer.GetCurveApt();
        // The ids are collected before OK, walking from the last curve added to the first, and
        // serve as the expected list for the record.
        QList<int> newestFirst;
        for (int i = curves.GetSize() - 1; i >= 0; --i)
            newestFirst << curves[i].GetID();
        ASSERT_EQ(newestFirst.size(), endLines ? 6 : 4);
        // The leader curves are in the layer by now; OK must add exactly one step for the text and
        // the label record.
        const int step = fx.layer.GetCurFileIndex();
        fx.Confirm(QStringLiteral("胸围"), QStringLiteral("前片"), QStringLiteral("96"));
        ASSERT_EQ(fx.layer.GetTextApt().GetSize(), 1);
        const CZqText &text = fx.layer.GetTextApt()[0];
        // A line label keeps its string in the remark and leaves the text itself empty, whereas
        // the object label further down stores it as the text.
        EXPECT_TRUE(text.GetText().isEmpty());
        EXPECT_EQ(text.DaoGetRemark(), QStringLiteral("胸围"));
        ASSERT_EQ(fx.layer.GetLabelApt().size(), 1);
        const ZQLABEL &label = fx.layer.GetLabelApt()[0];
        EXPECT_EQ(label.textId, text.GetID());
        EXPECT_EQ(label.curveIds, newestFirst);
        // The main curve is the head of the list, that is the curve added last.
        EXPECT_EQ(label.curveId, newestFirst.first());
        EXPECT_EQ(label.texts[0], QStringLiteral("胸围"));
        EXPECT_EQ(label.texts[1], QStringLiteral("前片"));
        EXPECT_EQ(label.texts[2], QStringLiteral("96"));
        EXPECT_TRUE(label.texts[3].isEmpty());
        EXPECT_EQ(label.classFlag, ZQLABEL::LineLabel);
        EXPECT_EQ(label.ownerId, -1);
        EXPECT_EQ(label.secondId, -1);
        // Numbers start at 1, and this is the first label of its class in the layer.
        EXPECT_EQ(text.m_nLabelNumber, 1);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(fx.view->OpMode().current, -1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent());
        if (endLines) {
            const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
            QDir().mkpath(shots);
            fx.view->RefreshView();
            fx.view->grab().save(shots + QStringLiteral("/line-label.png"));
        }
    }
}

TEST(LabelTool, LabelNumbersCountWithinTheirClass)
{
    LabelToolFixture fx(QStringLiteral("CZqLineLabelView"));
    // Ten labels of the other class and two line labels before.
    for (int i = 0; i < 12; ++i) {
        ZQLABEL label;
        // Labels 0 to 9 are of class 0, and 10 and 11 are line labels. The new line label is the
        // third of its class, so its number is 3; counting all labels would give 13.
        label.classFlag = i < 10 ? 0 : ZQLABEL::LineLabel;
        fx.layer.AddLable(label);
    }
    fx.layer.DaoSaveTempFile();
    fx.Click(10, 60);
    fx.Click(110, 60);
    fx.Confirm(QStringLiteral("肩宽"));
    ASSERT_EQ(fx.layer.GetTextApt().GetSize(), 1);
    EXPECT_EQ(fx.layer.GetTextApt()[0].m_nLabelNumber, 3);
}

TEST(LabelTool, ObjectAndSingleLabelsGetTheirExtent)
{
    {
        SCOPED_TRACE("object label");
        LabelToolFixture fx(QStringLiteral("CZqObjectLabelView"));
        fx.Click(20, 30);
        fx.Click(80, 50);
        // An object label takes as many clicks as wanted, so a right click ends the leader.
        fx.Send(ToolMessage::RButtonDown, fx.Device(80, 50));
        fx.Confirm(QStringLiteral("口袋"), QStringLiteral("前片"), QStringLiteral("M"));
        ASSERT_EQ(fx.layer.GetLabelApt().size(), 1);
        const ZQLABEL &label = fx.layer.GetLabelApt()[0];
        // The clicks pass through device pixels and snapping, so the expected corners are taken
        // along the same way; (20, 30) and (80, 50) themselves might differ by a fraction.
        const CZqPoint from = fx.Snapped(fx.Device(20, 30)), to = fx.Snapped(fx.Device(80, 50));
        ExpectPoint(label.rect.GetStartPt(), std::min(from.x, to.x), std::min(from.y, to.y));
        ExpectPoint(label.rect.GetEndPt(), std::max(from.x, to.x), std::max(from.y, to.y));
        EXPECT_EQ(label.classFlag, 0);
        EXPECT_EQ(label.texts[0], QStringLiteral("口袋"));
        EXPECT_EQ(label.texts[1], QStringLiteral("前片"));
        EXPECT_EQ(fx.layer.GetTextApt()[0].GetText(), QStringLiteral("口袋"));
        EXPECT_EQ(fx.layer.GetTextApt()[0].m_nLabelNumber, 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
    {
        SCOPED_TRACE("single label");
        LabelToolFixture fx(QStringLiteral("CZqSingleLabelView"));
        CZqCurve leader(1, 0, 1.0, 255);
        // This curve stands in for a leader that the marker engine would have stored. It lies well
        // away from the text, so an extent that covers both differs from the text's box alone.
        leader.Add(CZqPoint(0, 0, 0), 1);
        leader.Add(CZqPoint(40, 0, 0), 1);
        const int leaderId = fx.layer.AddCurve(leader);
        fx.layer.DaoSaveTempFile();
        // The anchor lies below the line at y = 100, so the text goes to the other side and starts
        // at y = 90.
        fx.Label().SetAnchor(CZqPoint(30, 150, 0));
        ASSERT_NE(PlaceLabel(fx.Label(), CZqPoint(0, 100, 0), CZqPoint(60, 100, 0)), nullptr);
        fx.Confirm(QStringLiteral("A01"));
        ASSERT_EQ(fx.layer.GetLabelApt().size(), 1);
        const ZQLABEL &label = fx.layer.GetLabelApt()[0];
        // The leader placed with PlaceLabel is only a working curve; the record names the curve
        // that is in the layer.
        EXPECT_EQ(label.curveId, leaderId);
        EXPECT_EQ(label.curveIds, QList<int>{leaderId});
        EXPECT_EQ(label.texts[0], QStringLiteral("A01"));
        EXPECT_TRUE(label.texts[1].isEmpty());
        // The extent spans the text and the listed curve.
        const CZqText &text = fx.layer.GetTextApt()[0];
        // The extent is asked of a copy, which leaves the text stored in the layer as it was.
        CZqText copy = text;
        const ZQRECT box = copy.GetExternalRect();
        // The curve spans (0, 0) to (40, 0). The label's rectangle is the union of that span and
        // the text's box, taken side by side with min and max.
        ExpectPoint(label.rect.GetStartPt(), std::min(0.0, box.pt1.x), std::min(0.0, box.pt1.y));
        ExpectPoint(label.rect.GetEndPt(), std::max(40.0, box.pt2.x), std::max(0.0, box.pt2.y));
        ExpectPoint(text.GetStartPt(), 0, 90);
        EXPECT_EQ(fx.layer.DaoGetLabeMinPt(5).IsInfPt(), 1);
        EXPECT_EQ(fx.host.lostEdits, QStringList());
    }
}
