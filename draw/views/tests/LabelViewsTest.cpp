// The six label views: the line-label view's click counting and waiting state, Escape, the
// single-label view's fixed height, the object point, the free text's unsnapped points, the
// boundary view's right clicks (the end lines are the arrow engine's, tested with it).
#include "ToolViewFamilySupport.h"

#include "CTextInputDlg.h"
#include "CZqLabelTool.h"
#include "CZqLineLabelTool.h"
#include "CZqLineLabelView.h"
#include "CZqObjectLabelView.h"
#include "CZqSingleLabelTool.h"
#include "CZqSingleLabelView.h"
#include "LeaderTool.h"

#include "draw/dialogs/ControlId.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Some tests end with the label dialog still open. The destructor deletes it while the view and
// the host in the base still exist; with no dialog open the pointer is null and the delete does
// nothing.
struct LabelFixture : FamilyFixture
{
    ~LabelFixture() { delete host.TextSettings().openDialog.data(); }
    // Finds the label engine under the key L, so a view must have been shown before.
    CZqLabelTool &Label() { return *view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
    // Null when no dialog is open, which the tests use to tell that a click has not opened one
    // yet.
    CTextInputDlg *Dialog() { return qobject_cast<CTextInputDlg *>(host.TextSettings().openDialog.data()); }
    void Click(QPoint device)
    {
        Send(ToolMessage::LButtonDown, device);
        Send(ToolMessage::LButtonUp, device);
    }
};

} // namespace

// The click count is -1 when idle and 0 after the first click. The second click opens the dialog,
// sets the waiting flag and puts the count back to -1. Until the dialog closes, input is
// swallowed.
TEST(LabelViews, TheLineLabelViewWaitsForItsDialog)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqLineLabelView>(QStringLiteral("CZqLineLabelView"));
    f.host.activeView = &view;
    auto *arrow = view.MemberAs<LeaderTool>(QStringLiteral("A"));
    EXPECT_EQ(f.Label().m_nLabelKind, 2);
    EXPECT_EQ(f.Label().m_nDialogMode, 0);
    f.Click(f.Device(60, 60));
    // One click feeds both engines: the arrow's leader and the label's leader each get the point.
    EXPECT_EQ(arrow->Leader().GetPtSize(), 1);
    EXPECT_EQ(f.Label().m_leader.GetPtSize(), 1);
    EXPECT_EQ(f.Dialog(), nullptr);
    f.Click(f.Device(90, 60));
    ASSERT_NE(f.Dialog(), nullptr);
    EXPECT_EQ(f.Dialog()->m_nMode, CTextInputDlg::SpecificationLabel);
    EXPECT_EQ(view.m_bWaiting, 1);
    EXPECT_EQ(view.m_nClickCount, -1);

    // Waiting: buttons, moves and keys reach nothing.
    view.CallTrace().Clear();
    const int curves = f.layer.GetCurveApt().GetSize();
    f.Click(f.Device(100, 80));
    f.Send(ToolMessage::MouseMove, f.Device(110, 80));
    f.Send(ToolMessage::RButtonDown, f.Device(110, 80));
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_TRUE(view.CallTrace().Names().isEmpty())
        << view.CallTrace().Names().join(QLatin1Char(' ')).toStdString();
    // Had the click above been counted, this would be 0.
    EXPECT_EQ(view.m_nClickCount, -1);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), curves);

    // Cancelling ends the wait, and the next click is counted as a first one again.
    f.Dialog()->OnCancel();
    EXPECT_EQ(view.m_bWaiting, 0);
    f.Click(f.Device(60, 60));
    EXPECT_EQ(view.m_nClickCount, 0);
}

TEST(LabelViews, EscapeEmptiesTheThreeCurvesAndTheEnginesSeeNoEscape)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqLineLabelView>(QStringLiteral("CZqLineLabelView"));
    auto *lineLabel = view.MemberAs<CZqLineLabelTool>(QStringLiteral("E"));
    auto *arrow = view.MemberAs<LeaderTool>(QStringLiteral("A"));
    f.Click(f.Device(60, 60));
    f.Send(ToolMessage::MouseMove, f.Device(80, 70));
    // Two points after a single click: the clicked one and the rubber band's end, which follows
    // the mouse.
    EXPECT_EQ(lineLabel->m_curve.GetPtSize(), 2);
    EXPECT_EQ(arrow->Leader().GetPtSize(), 2);
    view.CallTrace().Clear();
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(lineLabel->m_curve.GetPtSize(), 0);
    // Back to the state before a first click: step -1 and no point set.
    EXPECT_EQ(lineLabel->m_nStep, -1);
    EXPECT_TRUE(lineLabel->m_point.IsInfPt());
    EXPECT_EQ(f.Label().m_leader.GetPtSize(), 0);
    EXPECT_EQ(arrow->Leader().GetPtSize(), 0);
    // An engine that had seen the key would appear in the trace under its own name; only the base
    // handler may.
    for (const QString &call : view.CallTrace().Names())
        EXPECT_TRUE(call == QLatin1String("base::KeyDown")) << call.toStdString();
    // The next click is a first click again.
    f.Click(f.Device(60, 60));
    // A count left at 0 would make this click the second one and open the dialog.
    EXPECT_EQ(view.m_nClickCount, 0);
    EXPECT_EQ(f.Dialog(), nullptr);
}

// Three clicks place the label: the first gives the object point, the second the height, the third
// only the x. With the second at y 50 and the third at y 90, the text starts at the third's x and
// the second's height.
TEST(LabelViews, TheSingleLabelIsFinishedAtTheSecondPointsHeight)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqSingleLabelView>(QStringLiteral("CZqSingleLabelView"));
    auto *single = view.MemberAs<CZqSingleLabelTool>(QStringLiteral("E"));
    EXPECT_EQ(f.Label().m_nLabelKind, 1);
    f.Click(f.Device(60, 60));
    EXPECT_DOUBLE_EQ(f.Label().m_ptObject.x, f.Converted(f.Device(60, 60)).x);
    f.Click(f.Device(80, 50));
    const double height = single->m_ptSecond.y;
    EXPECT_DOUBLE_EQ(height, f.Converted(f.Device(80, 50)).y);
    // The third step's rubber band follows the mouse's x at that height.
    view.CallTrace().Clear();
    // The mouse is moved to another height on purpose; the label engine must still be given the
    // height of the second click.
    f.Send(ToolMessage::MouseMove, f.Device(120, 90));
    QList<CZqPoint> moves;
    for (const ToolCallTrace::Call &call : view.CallTrace().Calls())
        if (call.name == QLatin1String("CZqLabelTool::MouseMove*"))
            moves << call.point;
    // Exactly one move may reach the engine, and first() below needs the list not to be empty.
    ASSERT_EQ(moves.size(), 1);
    EXPECT_DOUBLE_EQ(moves.first().y, height);
    f.Click(f.Device(120, 90));
    ASSERT_NE(f.Dialog(), nullptr);
    EXPECT_EQ(f.Dialog()->m_nMode, CTextInputDlg::SingleLabel);
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().y, height);
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().x, f.Converted(f.Device(120, 90)).x);
    // The count goes from -1 through 0 and 1 to 2. Unlike in the line-label view, it is not put
    // back when the dialog opens.
    EXPECT_EQ(view.m_nClickCount, 2);
}

TEST(LabelViews, TheObjectPointIsTakenOnTheFirstClickOnly)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqObjectLabelView>(QStringLiteral("CZqObjectLabelView"));
    EXPECT_EQ(f.Label().m_nDialogMode, 1);
    f.Click(f.Device(60, 60));
    // A copy, to compare with after the second click.
    const CZqPoint first = f.Label().m_ptObject;
    EXPECT_DOUBLE_EQ(first.x, f.Converted(f.Device(60, 60)).x);
    f.Click(f.Device(90, 70));
    EXPECT_DOUBLE_EQ(f.Label().m_ptObject.x, first.x);
    f.Send(ToolMessage::RButtonDown, f.Device(90, 70));
    EXPECT_NE(f.Dialog(), nullptr);
    // The right click ends the label and sets the flag again, so the click after the cancelled
    // dialog takes a new object point.
    EXPECT_EQ(view.m_bFirstClick, 1);
    f.Dialog()->OnCancel();
    f.Click(f.Device(100, 80));
    EXPECT_DOUBLE_EQ(f.Label().m_ptObject.x, f.Converted(f.Device(100, 80)).x);
    // The click before has used up the flag; the key press has to set it again.
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(view.m_bFirstClick, 1);
}

TEST(LabelViews, TheObjectPointFindsTheParentLabels)
{
    LabelFixture f;
    f.ShowAs<CZqObjectLabelView>(QStringLiteral("CZqObjectLabelView"));
    f.host.activeView = f.view.get();
    // Three label texts, the middle record deleted: the numbers are 0 and 1.
    for (int i = 0; i < 3; ++i) {
        CZqText text;
        text.SetText(QStringLiteral("label %1").arg(i));
        // All three texts start at the same point, so one click can reach them all.
        text.SetStartPt(CZqPoint(50, 80, 0));
        text.SetSize(20);
        const int id = f.layer.AddText(text);
        // The last value marks the record as deleted; it is 1 for the middle label only.
        f.layer.GetLabelTable().append(ZqLabelRecord{id, QStringLiteral("label %1").arg(i), i == 1 ? 1 : 0});
    }
    f.Click(f.Device(55, 72));
    f.Send(ToolMessage::RButtonDown, f.Device(90, 90));
    ASSERT_NE(f.Dialog(), nullptr);
    // The numbers count the records that are not deleted: "label 0" is 0 and "label 2" is 1,
    // although its row in the table is 2.
    EXPECT_EQ(f.Dialog()->m_parentCandidates, QList<int>({0, 1}));
    auto *parents = qobject_cast<QComboBox *>(FindControl(f.Dialog(), 1377));
    ASSERT_EQ(parents->count(), 2);
    EXPECT_EQ(parents->itemText(1), QStringLiteral("label 2"));
    parents->setCurrentIndex(1);
    qobject_cast<QLineEdit *>(FindControl(f.Dialog(), 1045))->setText(QStringLiteral("child"));
    f.Dialog()->OnOK();
    // The chosen parent is kept by that number, so 1 stands for "label 2" here.
    EXPECT_EQ(f.Label().m_nParentLabel, 1);
    EXPECT_EQ(f.host.panelRefreshes, QStringList{"label"});
}

TEST(LabelViews, FreeTextNeverSnaps)
{
    LabelFixture f;
    f.Show(QStringLiteral("CZqRYWenZiView"));
    const QPoint nearLine = f.NearDevice(1);
    // Makes sure that snapping would change this point's y. Otherwise the checks below would pass
    // whether the view snaps or not.
    ASSERT_NE(f.Snapped(nearLine).y, f.Converted(nearLine).y);
    const int refreshes = f.view->RefreshCount();
    f.Send(ToolMessage::LButtonDown, nearLine);
    EXPECT_DOUBLE_EQ(f.Label().m_leader.m_ptArray.at(0).y, f.Converted(nearLine).y);
    f.Send(ToolMessage::RButtonDown, nearLine);
    ASSERT_NE(f.Dialog(), nullptr);
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().y, f.Converted(nearLine).y);
    EXPECT_EQ(f.Dialog()->m_nMode, CTextInputDlg::PlainText);
    // At least one refresh for each of the two button presses.
    EXPECT_GE(f.view->RefreshCount(), refreshes + 2);
}

TEST(LabelViews, RightClicksInTheBoundaryViewDoNothing)
{
    LabelFixture f;
    f.Show(QStringLiteral("CZqLabelBoundView"));
    // Clears what showing the view may have logged, so only the right clicks are judged.
    f.view->CallTrace().Clear();
    for (ToolMessage message : {ToolMessage::RButtonDown, ToolMessage::RButtonUp}) {
        f.Send(message, f.Device(60, 60));
        // The message must not fall through to default processing, and the trace below must show
        // no base handler either.
        EXPECT_FALSE(f.view->ReachedDefaultProcessing());
    }
    for (const QString &call : f.view->CallTrace().Names())
        EXPECT_FALSE(call.startsWith(QStringLiteral("base::"))) << call.toStdString();
}
