// The accessory pane reached as a user reaches it: hidden at start, brought up through its dock
// toggle in the frame's pane menu; a part clicked in it goes to the part-load tool of the open
// drawing with its own zoom entry, or with the box ticked to the figure pen, joined to the curve
// selected alone.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FramePanes.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "PartFolderFrameTest.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/materials/panes/CFujianBar.h"
#include "draw/materials/panes/CFujianDlg.h"
#include "draw/resources/tools/CAddAttachmentDlg.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZqTuXingPenView.h"
#include "draw/views/tools/CZqTuXingPenTool.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class AccessoryPaneFrameTest : public PartFolderFrameTest
{
protected:
    void setUpDatabase() override
    {
        PartFolderFrameTest::setUpDatabase();
        // The accessory group "Bows" with the parts B0 ... B6.
        CQoPartFile file(1);
        file.OpenContainer(QStringLiteral("Bows"), 1);
        for (int i = 0; i < 7; ++i) {
            auto *part = new CZqPartDatas;
            part->SetPartName(QStringLiteral("B%1").arg(i));
            CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
            curve.Add(CZqPoint(0, 0, 0), 1);
            curve.Add(CZqPoint(30, 10 + 5 * i, 0), 1);
            curve.Add(CZqPoint(60, 0, 0), 1);
            part->AddData(curve.Clone());
            file.AddPart(part);
        }
        ASSERT_TRUE(file.SaveContainer());
    }
};

TEST_P(AccessoryPaneFrameTest, APickedAccessoryGoesToThePartLoadToolOrTheFigurePen)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    QDockWidget *pane = shown.frame->accessoryBar();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane,
              shown.frame->findChild<QDockWidget *>(QStringLiteral("Pane%1").arg(FramePanes::AccessoryPane)));
    EXPECT_FALSE(pane->isVisible());
    QAction *toggle = PaneMenuToggle(*shown.frame, QStringLiteral("部件库"));
    ASSERT_TRUE(toggle);
    toggle->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(pane->isVisible());

    CFujianDlg &panel = shown.frame->accessoryBar()->accessoryPanel();
    ASSERT_EQ(panel.Tree().topLevelItemCount(), 1);
    panel.ScrollBar().setValue(2);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-accessory-parts.png"));

    // The preview at position 1 shows B3: the tool holds its own copy and counts on B3's entry.
    QTest::mouseClick(panel.Preview(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CZqPartLoadTool *tool = HeldTool();
    ASSERT_TRUE(tool && tool->HeldPart());
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("B3"));
    EXPECT_NE(tool->HeldPart(), panel.Preview(1)->GetPartDatas());
    ASSERT_EQ(panel.ZoomSteps().size(), 7u);
    EXPECT_EQ(tool->m_pZoomSteps, &panel.ZoomSteps()[3]);
    EXPECT_EQ(panel.LastPickedPart(), QStringLiteral("B3"));
    EXPECT_EQ(panel.LastPickedGroup(), QStringLiteral("Bows"));
    // Its zoom is kept for it when it is picked again; another part starts at 0.
    ++*tool->m_pZoomSteps;
    QTest::mouseClick(panel.Preview(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(*HeldTool()->m_pZoomSteps, 0);
    QTest::mouseClick(panel.Preview(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(HeldTool()->m_pZoomSteps, &panel.ZoomSteps()[3]);
    EXPECT_EQ(*HeldTool()->m_pZoomSteps, 1);

    // With the box ticked the pen takes the part, joined to the one selected curve.
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0);
    line.Add(CZqPoint(0, 0, 0), 1);
    line.Add(CZqPoint(100, 0, 0), 1);
    document->Layer().AddCurve(line);
    const int base = document->Layer().AddCurve(line);
    document->Layer().GetLInfoApt().append(GetInfoBy3Val(base, ZQ_KIND_CURVE, 0));
    QTest::mouseClick(&panel.PenBox(), Qt::LeftButton);
    ASSERT_TRUE(panel.PenBox().isChecked());
    QTest::mouseClick(panel.Preview(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto *pen = dynamic_cast<CZqTuXingPenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(pen && pen->PenTool());
    EXPECT_EQ(pen->PenTool()->m_nPenMode, 2);
    EXPECT_EQ(pen->PenTool()->m_nJoin, 2);
    EXPECT_EQ(pen->PenTool()->m_nBaseCurve, 1);
    EXPECT_EQ(pen->PenTool()->m_bFigureReady, 1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(AccessoryPaneFrameTest, ADrawnAccessorySavedFromThePanelJoinsTheSelectedGroup)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0);
    line.Add(CZqPoint(0, 0, 0), 1);
    line.Add(CZqPoint(40, 20, 0), 1);
    const int drawn = document->Layer().AddCurve(line);
    PaneMenuToggle(*shown.frame, QStringLiteral("部件库"))->trigger();
    QApplication::processEvents();
    CFujianDlg &panel = shown.frame->accessoryBar()->accessoryPanel();

    // "增加附件" in the group menu starts the part-save tool for this panel.
    AnsweringMenu menu;
    menu.answer = CFujianDlg::AddPartCommand;
    panel.Tree().customContextMenuRequested(QPoint(2, 2));
    ASSERT_EQ(menu.items.last(), QList<int>({CFujianDlg::AddGroupCommand, CFujianDlg::AddPartCommand,
                                             CFujianDlg::DeleteGroupCommand}));
    auto *view = qobject_cast<CQoTableToolView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetViewClassName(), QStringLiteral("CZqPartSaveView"));
    EXPECT_EQ(document->Layer().GetOpType(), 11022);

    // The framed line, saved with the right button and named in the add-attachment dialog.
    document->Layer().GetDragInfoApt().append(GetInfoBy3Val(drawn, ZQ_KIND_CURVE, 0));
    WithModalDialog<CAddAttachmentDlg>(
        [view] { QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, QPoint(20, 20)); },
        [](CAddAttachmentDlg &dialog) {
            dialog.nameEdit()->setText(QStringLiteral("Loop"));
            qobject_cast<QPushButton *>(FindControl(&dialog, CAddAttachmentDlg::ResultConfirmed))->click();
        });
    ASSERT_TRUE(panel.CurrentGroup());
    ASSERT_EQ(panel.CurrentGroup()->GetPartNum(), 8);
    EXPECT_EQ(panel.CurrentGroup()->GetPartPtr(7)->GetPartName(), QStringLiteral("Loop"));
    EXPECT_EQ(panel.ZoomSteps().size(), 8u);
    // Picked at once, it goes to the part-load tool with its own entry.
    panel.ScrollBar().setValue(3);
    QTest::mouseClick(panel.Preview(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CZqPartLoadTool *tool = HeldTool();
    ASSERT_TRUE(tool && tool->HeldPart());
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("Loop"));
    EXPECT_EQ(tool->m_pZoomSteps, &panel.ZoomSteps()[7]);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = 'Bows' AND cType = "
                                    "'Accessory' AND cKind = 'Draw' AND iFile IS NOT NULL"))
                  .toInt(),
              1);
    CQoPartFile stored(1);
    ASSERT_TRUE(stored.OpenContainer(QStringLiteral("Bows"), 0));
    EXPECT_EQ(stored.GetPartNum(), 8);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace

QELVO_BACKEND_TESTS(AccessoryPaneFrameTest);
