// The label marker engines in their views: the single label's a-b-shoulder curve that becomes
// the label's leader, a new label after a cancelled one, the multi label's A-C-B curve and
// base line, its third click while a text window is open, its right click on overlapping
// labels, and the line label's start mark.
#include "LineToolsFixture.h"

#include "CTextInputDlg.h"
#include "CZqLabelTool.h"
#include "CZqMultiLabelTool.h"
#include "LabelMarker.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/ZqLabel.h"

#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Marker() looks at the view's engine through the LabelMarker interface, so the same checks serve
// the single, multi and line label views.
struct MarkerFixture : LabelViewFixture
{
    using LabelViewFixture::LabelViewFixture;
    LabelMarker &Marker() { return *view->MemberAs<LabelMarker>(QStringLiteral("E")); }
    void Move(double x, double y) { Send(ToolMessage::MouseMove, Device(x, y)); }
    void Shot(const QString &name)
    {
        const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
        QDir().mkpath(shots);
        view->RefreshView();
        view->grab().save(shots + QLatin1Char('/') + name);
    }
};

// Keeps the order of the points and drops z, so a comparison also checks the direction in which a
// curve was built.
QList<QPointF> Points(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (int i = 0; i < curve.GetPtSize(); ++i)
        points << QPointF(curve.GetPoint(i).x, curve.GetPoint(i).y);
    return points;
}

} // namespace

TEST(LabelMarkers, TheSingleLabelsCurveBecomesItsLeaderOnOk)
{
    MarkerFixture fx(QStringLiteral("CZqSingleLabelView"));
    fx.Click(50, 50);
    // The state counts from -1, nothing marked: the first click makes it 0 and the second 1.
    EXPECT_EQ(fx.Marker().MarkState(), 0);
    fx.Click(70, 70);
    fx.Move(100, 85);
    fx.Click(100, 85);
    // The third point refuses the click: the shoulder's end stays at b's height.
    EXPECT_EQ(Points(fx.Marker().MarkerCurve()), QList<QPointF>({{50, 50}, {70, 70}, {100, 70}}));
    // The state is back at -1 while the dialog is open, yet the curve is kept, since OK still has
    // to store it as the leader.
    EXPECT_EQ(fx.Marker().MarkState(), -1);
    fx.Shot(QStringLiteral("single-label-marks.png"));
    const int step = fx.layer.GetCurFileIndex();
    fx.Confirm(QStringLiteral("A01"));
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    const CZqCurve &leader = fx.layer.GetCurveApt()[0];
    EXPECT_EQ(Points(leader), QList<QPointF>({{50, 50}, {70, 70}, {100, 70}}));
    EXPECT_EQ(leader.GetPenStyle(), 0);
    ASSERT_EQ(fx.layer.GetLabelApt().size(), 1);
    // The leader is recorded twice: as the label's main curve and as the one entry in its curve
    // list.
    EXPECT_EQ(fx.layer.GetLabelApt()[0].curveId, leader.GetID());
    EXPECT_EQ(fx.layer.GetLabelApt()[0].curveIds, QList<int>{leader.GetID()});
    EXPECT_EQ(fx.Marker().MarkerCurve().GetPtSize(), 0);
    // Curve, text and label go in together, so one undo takes back the whole label.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
}

TEST(LabelMarkers, AfterACancelledSingleLabelTheNextClickIsANewA)
{
    MarkerFixture fx(QStringLiteral("CZqSingleLabelView"));
    fx.Click(50, 50);
    fx.Click(70, 70);
    fx.Move(100, 85);
    fx.Click(100, 85);
    ASSERT_NE(fx.Dialog(), nullptr);
    fx.Dialog()->OnCancel();
    // The cancelled marks left three points behind. The new click must drop them, or the curve
    // would go on from the old shoulder.
    fx.Click(120, 40);
    EXPECT_EQ(fx.Marker().MarkState(), 0);
    EXPECT_EQ(Points(fx.Marker().MarkerCurve()), QList<QPointF>({{120, 40}}));
    EXPECT_DOUBLE_EQ(fx.Marker().FirstMark().x, 120.0);
    // Right button and Escape forget the marks in any state.
    for (ToolMessage reset : {ToolMessage::RButtonDown, ToolMessage::KeyDown}) {
        fx.Click(60, 60);
        fx.Send(reset, fx.Device(60, 60));
        EXPECT_EQ(fx.Marker().MarkState(), -1);
        EXPECT_EQ(fx.Marker().MarkerCurve().GetPtSize(), 0);
    }
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 0);
}

TEST(LabelMarkers, TheMultiLabelsThirdClickStoresACBAndOpensTheDialog)
{
    MarkerFixture fx(QStringLiteral("CZqMultiLabelView"));
    // The same member as Marker(), taken by its own type to reach the label engine inside it.
    auto *multi = fx.view->MemberAs<CZqMultiLabelTool>(QStringLiteral("E"));
    fx.Click(50, 80);
    fx.Click(90, 80);
    fx.Move(70, 60);
    EXPECT_EQ(fx.Marker().MarkState(), 1);
    fx.Shot(QStringLiteral("multi-label-marks.png"));
    // Storing here, after both marks and the move, makes step + 1 below count the third click
    // alone.
    fx.layer.DaoSaveTempFile();
    const int step = fx.layer.GetCurFileIndex();
    fx.Click(70, 50);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), step + 1) << "the click that adds the curve stores one step";
    EXPECT_EQ(fx.host.lostEdits, QStringList()) << "the tool stores it itself";
    // The third click lands between the first two: clicks at (50, 80), (90, 80) and (70, 50) give
    // a curve that peaks at (70, 50).
    EXPECT_EQ(Points(fx.layer.GetCurveApt()[0]), QList<QPointF>({{50, 80}, {70, 50}, {90, 80}}));
    const CZqCurve *base = multi->Label().m_workText.GetBaseCurve();
    ASSERT_NE(base, nullptr);
    // The text's base curve joins the first two marks and leaves the third out; that one sets the
    // label position instead.
    EXPECT_EQ(Points(*base), QList<QPointF>({{50, 80}, {90, 80}}));
    EXPECT_DOUBLE_EQ(multi->Label().m_ptLabelPos.y, 50.0);
    ASSERT_NE(fx.Dialog(), nullptr);
    EXPECT_EQ(fx.Dialog()->m_nMode, CTextInputDlg::SingleLabel);
    // The marks are already reset while the dialog is open, unlike the curve, which is in the
    // layer by now and survives a cancel.
    EXPECT_EQ(fx.Marker().MarkState(), -1);
    // Cancelling keeps the curve in the drawing.
    fx.Dialog()->OnCancel();
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
}

TEST(LabelMarkers, AThirdClickWhileATextWindowIsOpenStillStartsOver)
{
    MarkerFixture fx(QStringLiteral("CZqMultiLabelView"));
    // The first round leaves its dialog open on purpose, so the third click of the second round
    // meets an open text window.
    for (int label = 0; label < 2; ++label) {
        fx.Click(50, 80);
        fx.Click(90, 80);
        fx.Click(70, 50);
    }
    // The second label's curve is stored, no second dialog opens and the marks are reset, so
    // the next clicks mark again.
    EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 2);
    EXPECT_EQ(fx.host.TextSettings().textDialogFlag, 1);
    EXPECT_EQ(fx.Marker().MarkState(), -1);
    fx.Click(30, 30);
    EXPECT_EQ(fx.Marker().MarkState(), 0);
    EXPECT_DOUBLE_EQ(fx.Marker().FirstMark().x, 30.0);
}

TEST(LabelMarkers, ARightClickInTwoOverlappingLabelsEditsTheFirst)
{
    MarkerFixture fx(QStringLiteral("CZqMultiLabelView"));
    // The rectangles start at x = 40 and x = 50 and both end at (100, 100), so (70, 70) lies in
    // both. The label added first is the one to be edited.
    QList<int> ids;
    for (int i = 0; i < 2; ++i) {
        CZqText text;
        text.SetText(QStringLiteral("label %1").arg(i));
        text.SetStartPt(CZqPoint(60, 60, 0));
        text.SetSize(20);
        ids << fx.layer.AddText(text);
        ZQLABEL label;
        label.textId = ids.last();
        label.rect.SetStartPt(CZqPoint(40 + i * 10, 40, 0));
        label.rect.SetEndPt(CZqPoint(100, 100, 0));
        fx.layer.AddLable(label);
    }
    fx.layer.DaoSaveTempFile();
    // This leaves a first mark set, so the right click has to do two things: forget the mark and
    // open the dialog for the label under it.
    fx.Click(20, 20);
    fx.Send(ToolMessage::RButtonDown, fx.Device(70, 70));
    EXPECT_EQ(fx.Marker().MarkState(), -1);
    ASSERT_NE(fx.Dialog(), nullptr);
    EXPECT_EQ(fx.Dialog()->findChildren<QLineEdit *>().isEmpty(), false);
    EXPECT_EQ(qobject_cast<QLineEdit *>(FindControl(fx.Dialog(), 1045))->text(), QStringLiteral("label 0"));
}

TEST(LabelMarkers, TheLineLabelMarksItsStartUntilTheSecondClick)
{
    MarkerFixture fx(QStringLiteral("CZqLineLabelView"));
    fx.Click(50, 60);
    EXPECT_EQ(fx.Marker().MarkState(), 0);
    fx.Move(90, 60);
    // The moving end already counts as a point of the curve before the second click.
    EXPECT_EQ(Points(fx.Marker().MarkerCurve()), QList<QPointF>({{50, 60}, {90, 60}}));
    // Set away from -1 beforehand, so the last check proves that the second click resets it.
    fx.view->OpMode().current = 5;
    fx.Click(90, 60);
    // Here the state stays at 1 after the last click although the marker curve is emptied; the
    // next test step must not expect -1.
    EXPECT_EQ(fx.Marker().MarkState(), 1);
    EXPECT_EQ(fx.Marker().MarkerCurve().GetPtSize(), 0);
    EXPECT_EQ(fx.view->OpMode().current, -1);
}
