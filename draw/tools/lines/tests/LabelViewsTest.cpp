// The six label views: the line-label view's click counting and waiting state, Escape, the
// single-label view's fixed height, the object point, the free text's unsnapped points, the
// boundary view's right clicks (the end lines are the arrow engine's, tested with it).
#include "LineToolsFixture.h"

#include "CTextInputDlg.h"
#include "CZqLabelTool.h"
#include "CZqLineLabelTool.h"
#include "CZqLineLabelView.h"
#include "CZqMultiLabelTool.h"
#include "CZqObjectLabelView.h"
#include "CZqSingleLabelTool.h"
#include "CZqSingleLabelView.h"
#include "LeaderTool.h"

#include "draw/dialogs/ControlId.h"
#include "kernel/ZqLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The destructor deletes a text dialog the test left open; with none open, or after it has gone,
// the pointer is null and the delete does nothing.
struct LabelFixture : FamilyFixture
{
    LabelFixture() : FamilyFixture(true, LineAndFrameworkTools()) {}
    ~LabelFixture() { delete host.TextInputWindow().data(); }
    // Looks the engine up by its member name in the view shown last and dereferences the result
    // unchecked, so a view that has this member must be shown before the call.
    CZqLabelTool &Label() { return *view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
    // Null both when no window is open and when the window is of another class, which lets the
    // tests use it to check that no dialog has come up yet.
    CTextInputDlg *Dialog() { return qobject_cast<CTextInputDlg *>(host.TextInputWindow().data()); }
    // A whole click, press and release at one device point. Some tests send the press alone
    // through Send.
    void Click(QPoint device)
    {
        Send(ToolMessage::LButtonDown, device);
        Send(ToolMessage::LButtonUp, device);
    }
};

} // namespace

TEST(LabelViews, TheLineLabelViewWaitsForItsDialog)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqLineLabelView>(QStringLiteral("CZqLineLabelView"));
    f.host.activeView = &view;
    auto *arrow = view.MemberAs<LeaderTool>(QStringLiteral("A"));
    EXPECT_EQ(f.Label().m_nLabelKind, 2);
    EXPECT_EQ(f.Label().m_nLabelType, 0);
    // The first click must leave one point in the arrow engine's leader and one in the label's,
    // with no dialog yet. The second click opens the dialog, sets the waiting flag and puts the
    // click count back to -1.
    f.Click(f.Device(60, 60));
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
    // The curve count is kept so that a click which slipped through and drew something would show,
    // even if the call trace stayed empty.
    const int curves = f.layer.GetCurveApt().GetSize();
    f.Click(f.Device(100, 80));
    f.Send(ToolMessage::MouseMove, f.Device(110, 80));
    f.Send(ToolMessage::RButtonDown, f.Device(110, 80));
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_TRUE(view.CallTrace().Names().isEmpty())
        << view.CallTrace().Names().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(view.m_nClickCount, -1);
    EXPECT_EQ(f.layer.GetCurveApt().GetSize(), curves);

    // Closing the dialog is what ends the waiting. The next click then takes the count from -1 to
    // 0, so it is a first click again.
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
    // The move adds the rubber band's end to the clicked point, so both curves hold two points.
    // The key then has something to empty in each of them.
    f.Send(ToolMessage::MouseMove, f.Device(80, 70));
    EXPECT_EQ(lineLabel->MarkerCurve().GetPtSize(), 2);
    EXPECT_EQ(arrow->Leader().GetPtSize(), 2);
    view.CallTrace().Clear();
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(lineLabel->MarkerCurve().GetPtSize(), 0);
    EXPECT_EQ(lineLabel->MarkState(), -1);
    EXPECT_TRUE(lineLabel->FirstMark().IsInfPt());
    EXPECT_EQ(f.Label().m_leader.GetPtSize(), 0);
    EXPECT_EQ(arrow->Leader().GetPtSize(), 0);
    // An empty trace passes too: the loop rejects calls other than the base class's key handling,
    // but does not require that one to occur.
    for (const QString &call : view.CallTrace().Names())
        EXPECT_TRUE(call == QLatin1String("base::KeyDown")) << call.toStdString();
    // The next click is a first click again.
    f.Click(f.Device(60, 60));
    EXPECT_EQ(view.m_nClickCount, 0);
    EXPECT_EQ(f.Dialog(), nullptr);
}

// Three clicks finish this label: the object point, the bend that fixes the height, and the end,
// of which the leader takes the x alone.
TEST(LabelViews, TheSingleLabelIsFinishedAtTheSecondPointsHeight)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqSingleLabelView>(QStringLiteral("CZqSingleLabelView"));
    auto *single = view.MemberAs<CZqSingleLabelTool>(QStringLiteral("E"));
    EXPECT_EQ(f.Label().m_nLabelKind, 1);
    f.Click(f.Device(60, 60));
    EXPECT_DOUBLE_EQ(f.Label().m_ptAnchor.x, f.Converted(f.Device(60, 60)).x);
    f.Click(f.Device(80, 50));
    // Read back from the engine once and used as the reference for the rest of the test: the
    // leader's end and the text's start are both measured from it.
    const double height = single->SecondMark().y;
    EXPECT_DOUBLE_EQ(height, f.Converted(f.Device(80, 50)).y);
    // The third step's rubber band follows the mouse's x at that height.
    f.Send(ToolMessage::MouseMove, f.Device(120, 90));
    const CZqCurve &leader = f.Label().Leader();
    ASSERT_EQ(leader.GetPtSize(), 2);
    EXPECT_DOUBLE_EQ(leader.GetPoint(1).x, f.Converted(f.Device(120, 90)).x);
    EXPECT_DOUBLE_EQ(leader.GetPoint(1).y, height);
    f.Click(f.Device(120, 90));
    ASSERT_NE(f.Dialog(), nullptr);
    EXPECT_EQ(f.Dialog()->m_nMode, CTextInputDlg::SingleLabel);
    // The text runs 10 above the leader, away from the object point below it.
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().y, height - 10.0);
    // The text starts at the x of the second click, not at that of the third, although the third
    // click opens the dialog.
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().x, f.Converted(f.Device(80, 50)).x);
    // Clicks count from 0, so the third one leaves 2. Unlike the line-label view, this view does
    // not put the count back to -1 when its dialog opens.
    EXPECT_EQ(view.m_nClickCount, 2);
}

TEST(LabelViews, TheObjectPointIsTakenOnTheFirstClickOnly)
{
    LabelFixture f;
    auto &view = f.ShowAs<CZqObjectLabelView>(QStringLiteral("CZqObjectLabelView"));
    EXPECT_EQ(f.Label().m_nLabelType, 1);
    f.Click(f.Device(60, 60));
    // A copy, not a reference, so that the comparison after the second click would notice a
    // changed anchor.
    const CZqPoint first = f.Label().m_ptAnchor;
    EXPECT_DOUBLE_EQ(first.x, f.Converted(f.Device(60, 60)).x);
    f.Click(f.Device(90, 70));
    EXPECT_DOUBLE_EQ(f.Label().m_ptAnchor.x, first.x);
    // The right click ends the leader and opens the dialog. The first-click flag is set again at
    // that moment, before the dialog is answered, so the click after the cancel takes a new object
    // point.
    f.Send(ToolMessage::RButtonDown, f.Device(90, 70));
    EXPECT_NE(f.Dialog(), nullptr);
    EXPECT_EQ(view.m_bFirstClick, 1);
    f.Dialog()->OnCancel();
    f.Click(f.Device(100, 80));
    EXPECT_DOUBLE_EQ(f.Label().m_ptAnchor.x, f.Converted(f.Device(100, 80)).x);
    // The click just before used up the first click; the key must set the flag again without a
    // dialog having been opened.
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(view.m_bFirstClick, 1);
}

TEST(LabelViews, TheObjectPointFindsTheOwnerLabels)
{
    LabelFixture f;
    f.ShowAs<CZqObjectLabelView>(QStringLiteral("CZqObjectLabelView"));
    f.host.activeView = f.view.get();
    // Four labels: three whose extent holds the object point, the middle one deleted from the
    // label table (the numbers are 0 and 1), and one elsewhere.
    QList<int> ids;
    // Each round adds a text, its row in the label table and a label with an extent. The object
    // point (55,72) lies inside (40,60)-(70,90), so labels 0, 1 and 2 hold it and label 3 does
    // not. The table row of label 1 is marked deleted, which leaves labels 0 and 2.
    for (int i = 0; i < 4; ++i) {
        CZqText text;
        text.SetText(QStringLiteral("label %1").arg(i));
        text.SetStartPt(CZqPoint(50, 80, 0));
        text.SetSize(20);
        ids << f.layer.AddText(text);
        f.layer.GetLabelTable().append(
            ZqLabelRecord{ids.last(), QStringLiteral("label %1").arg(i), i == 1 ? 1 : 0});
        ZQLABEL label;
        label.textId = ids.last();
        label.rect.SetStartPt(i == 3 ? CZqPoint(200, 200, 0) : CZqPoint(40, 60, 0));
        label.rect.SetEndPt(i == 3 ? CZqPoint(250, 250, 0) : CZqPoint(70, 90, 0));
        f.layer.AddLable(label);
    }
    f.layer.DaoSaveTempFile();
    f.Click(f.Device(55, 72));
    f.Click(f.Device(90, 90));
    f.Send(ToolMessage::RButtonDown, f.Device(90, 90));
    ASSERT_NE(f.Dialog(), nullptr);
    // The candidates are numbered without the deleted label, so number 1 is "label 2". They are
    // neither positions in the label list nor text ids.
    EXPECT_EQ(f.Dialog()->m_parentCandidates, QList<int>({0, 1}));
    auto *parents = qobject_cast<QComboBox *>(FindControl(f.Dialog(), 1377));
    ASSERT_EQ(parents->count(), 2);
    EXPECT_EQ(parents->itemText(1), QStringLiteral("label 2"));
    parents->setCurrentIndex(1);
    qobject_cast<QLineEdit *>(FindControl(f.Dialog(), 1045))->setText(QStringLiteral("child"));
    f.Dialog()->OnOK();
    // Choosing entry 1 must be turned back into the text id of "label 2", the third id added.
    // Using the candidate number as an index into the ids would give the deleted label.
    EXPECT_EQ(f.Label().m_nOwnerId, ids.at(2));
    ASSERT_EQ(f.layer.GetLabelApt().size(), 5);
    EXPECT_EQ(f.layer.GetLabelApt().last().ownerId, ids.at(2));
    EXPECT_EQ(f.host.panelRefreshes, QStringList{"label"});
}

TEST(LabelViews, FreeTextNeverSnaps)
{
    LabelFixture f;
    f.Show(QStringLiteral("CZqRYWenZiView"));
    const QPoint nearLine = f.NearDevice(1);
    // Guards the test itself: if snapping did not move this point, the comparisons below would
    // pass whether or not the view snaps.
    ASSERT_NE(f.Snapped(nearLine).y, f.Converted(nearLine).y);
    const int refreshes = f.view->RefreshCount();
    f.Send(ToolMessage::LButtonDown, nearLine);
    EXPECT_DOUBLE_EQ(f.Label().m_leader.m_ptArray.at(0).y, f.Converted(nearLine).y);
    f.Send(ToolMessage::LButtonDown, f.Device(90, 90));
    f.Send(ToolMessage::RButtonDown, f.Device(90, 90));
    ASSERT_NE(f.Dialog(), nullptr);
    // The text starts at the height of the first point, again unsnapped, and not at the second
    // point where the right click came.
    EXPECT_DOUBLE_EQ(f.Label().m_workText.GetStartPt().y, f.Converted(nearLine).y);
    EXPECT_EQ(f.Dialog()->m_nMode, CTextInputDlg::PlainText);
    EXPECT_GE(f.view->RefreshCount(), refreshes + 2);
}

TEST(LabelViews, RightClicksInTheBoundaryViewDoNothing)
{
    LabelFixture f;
    f.Show(QStringLiteral("CZqLabelBoundView"));
    // Showing the view may leave calls in the trace; they are dropped so that the loop at the end
    // judges the two right-button messages alone.
    f.view->CallTrace().Clear();
    for (ToolMessage message : {ToolMessage::RButtonDown, ToolMessage::RButtonUp}) {
        f.Send(message, f.Device(60, 60));
        EXPECT_FALSE(f.view->ReachedDefaultProcessing());
    }
    // Other calls may appear in the trace. What must not appear is one passed on to the base
    // class.
    for (const QString &call : f.view->CallTrace().Names())
        EXPECT_FALSE(call.startsWith(QStringLiteral("base::"))) << call.toStdString();
}

TEST(LabelViews, TheMultiLabelEngineHoldsItsOwnLabelEngine)
{
    LabelFixture f;
    f.Show(QStringLiteral("CZqMultiLabelView"));
    f.host.activeView = f.view.get();
    auto *multi = f.view->MemberAs<CZqMultiLabelTool>(QStringLiteral("E"));
    ASSERT_NE(multi, nullptr);
    // Taken from the multi-label engine, not through the fixture's Label(), which would look for a
    // member of the view.
    CZqLabelTool &label = multi->Label();
    EXPECT_EQ(label.m_nLabelKind, 1);
    EXPECT_EQ(label.m_bMultiLabel, 1);
    EXPECT_EQ(label.m_nLabelType, 2);
    EXPECT_EQ(label.GetView(), f.view.get());
    // Escape empties the inner engine's leader and forgets the marks.
    label.m_leader.Add(CZqPoint(1, 1, 0), 1);
    // One click brings the mark state to 0, and the key takes it back to -1, the value for no
    // mark. The leader point was added by hand, so the key has something to empty there as well.
    f.Click(f.Device(60, 60));
    EXPECT_EQ(multi->MarkState(), 0);
    f.Send(ToolMessage::KeyDown, QPoint());
    EXPECT_EQ(label.Leader().GetPtSize(), 0);
    EXPECT_EQ(multi->MarkState(), -1);
}
