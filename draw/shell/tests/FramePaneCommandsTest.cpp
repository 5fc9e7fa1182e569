// The frame's pane groups, display commands and dialog commands on a shown frame.
#include "CChildFrame.h"
#include "CNavigationViewDlg.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CommandFrame.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/CNumberedDialog.h"
#include "draw/resources/CFabricStatDlg.h"
#include "draw/tools/lines/CFreeToolButton.h"
#include "draw/tools/lines/CFreeToolButtonDlg.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/ElementRoomEngine.h"
#include "draw/views/family/CZqElementRoomView.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QApplication>
#include <QDockWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

CZqCurve Line(double x)
{
    CZqCurve curve;
    curve.Add(CZqPoint(x, 0, 0), 0);
    curve.Add(CZqPoint(x, 100, 0), 0);
    return curve;
}

} // namespace

TEST(FramePaneCommands, TablePaneGroupsShowOneAtATimeAndSizeOnlyOnTheirFirstShowing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    QDockWidget *fabric = shown.pane(140);
    QDockWidget *labels = shown.pane(145);
    ASSERT_TRUE(fabric && labels);
    shown.frame->ShowTablePanes(1);
    QApplication::processEvents();
    EXPECT_TRUE(fabric->isVisible());
    EXPECT_EQ(fabric->width(), 221);
    shown.frame->ShowTablePanes(1);
    EXPECT_FALSE(fabric->isVisible());
    shown.frame->ShowTablePanes(1);
    shown.frame->resizeDocks({fabric}, {300}, Qt::Horizontal);
    QApplication::processEvents();
    shown.frame->ShowTablePanes(1);
    shown.frame->ShowTablePanes(1);
    QApplication::processEvents();
    EXPECT_EQ(fabric->width(), 300);
    shown.frame->ShowTablePanes(3);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_FALSE(fabric->isVisible());
    // Other groups only lay the frame out.
    shown.frame->ShowTablePanes(7);
    EXPECT_TRUE(labels->isVisible());
}

TEST(FramePaneCommands, NavigationWindowFollowsItsFlagAndNeedsCurves)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    EXPECT_FALSE(shown.state(32916).enabled);
    document->Layer().AddCurve(Line(0));
    EXPECT_TRUE(shown.state(32916).enabled);
    shown.run(32916);
    EXPECT_TRUE(shown.frame->navigationView()->isVisible());
    EXPECT_EQ(CQoBaseView::GetNavigatorShown(), 1);
    EXPECT_TRUE(shown.state(32916).checked);
    shown.run(32916);
    EXPECT_FALSE(shown.frame->navigationView()->isVisible());
    EXPECT_EQ(CQoBaseView::GetNavigatorShown(), 0);
}

TEST(FramePaneCommands, OutlinesOnlyAndAidLinesActOnTheActiveDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    CZqLayer &layer = document->Layer();
    layer.AddCurve(Line(0));
    for (double x : {10.0, 20.0})
        layer.GetAidLInfoApt().append(QOELEMENTINFO{layer.AddCurve(Line(x)), 1, 4});
    shown.run(32917);
    EXPECT_EQ(layer.GetFrameDisplay(), 1);
    EXPECT_TRUE(shown.state(32917).checked);
    shown.run(32917);
    EXPECT_EQ(layer.GetFrameDisplay(), 0);
    const int snapshots = layer.GetCurFileIndex();
    shown.run(33013);
    EXPECT_GT(layer.GetCurFileIndex(), snapshots);
    ASSERT_EQ(layer.GetCurveApt().GetSize(), 1);
    EXPECT_EQ(layer.GetCurveApt()[0].m_ptArray[0].x, 0.0);
    EXPECT_TRUE(layer.GetAidLInfoApt().isEmpty());
}

TEST(FramePaneCommands, DialogCommandsShowTheirDialogsModally)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    document->m_strStyleTaskMID = QStringLiteral("TASK");
    document->Layer().AddCurve(Line(0));
    MessageBoxRecorder boxes;
    const std::pair<int, const char *> cases[] = {
        {32986, "664"}, {32918, "539"}, {33026, "880"},  {33029, "881"}, {33030, "884"},
        {33031, "885"}, {27888, "134"}, {33181, "1973"}, {33014, "395"}, {33201, "1093"},
    };
    for (const auto &[command, dialog] : cases)
        EXPECT_EQ(ModalDialogOf(shown, command), QLatin1String(dialog)) << command;
    EXPECT_EQ(shown.frame->m_nCurrentToolCmd, 33201);
    EXPECT_TRUE(shown.state(33201).checked);
}

TEST(FramePaneCommands, PictureClipIsDisabledWhileTheDrawingIsEmpty)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    MessageBoxRecorder boxes;
    EXPECT_FALSE(shown.state(33201).enabled);
    EXPECT_FALSE(shown.frame->commands().find(33201)->statusTip().isEmpty());
    EXPECT_TRUE(ModalDialogOf(shown, 33201).isEmpty());
    EXPECT_NE(shown.frame->m_nCurrentToolCmd, 33201);
    // A placed picture alone is something to clip.
    DaoElementRegion picture;
    picture.bounds.SetStartPt(CZqPoint(10, 10, 0));
    picture.bounds.SetEndPt(CZqPoint(70, 30, 0));
    document->Layer().AddDaoElement(picture);
    EXPECT_TRUE(shown.state(33201).enabled);
}

TEST(FramePaneCommands, ColourSchemesOfAStyleNeedItsTaskKey)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    MessageBoxRecorder boxes;
    EXPECT_TRUE(ModalDialogOf(shown, 33014).isEmpty());
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST(FramePaneCommands, EveryQuickButtonCommandMakesAnotherPalette)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    const auto palettes = [] {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += qobject_cast<CFreeToolButtonDlg *>(window) && window->isVisible();
        return count;
    };
    shown.run(33225);
    shown.run(33225);
    EXPECT_EQ(palettes(), 2);
    // A still quick button runs File > New.
    CFreeToolButtonDlg *palette = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<CFreeToolButtonDlg *>(window); found && found->isVisible())
            palette = found;
    ASSERT_TRUE(palette);
    palette->OnShowButtons();
    palette->OnStillMode();
    const qsizetype drawings = theApp.m_openDocuments.size();
    QTest::mouseClick(palette->NewButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(theApp.m_openDocuments.size(), drawings + 1);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<CFreeToolButtonDlg *>(window))
            window->close();
}

TEST(FramePaneCommands, ClientEntriesAskForTheirForms)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    QSignalSpy requests(shown.frame.get(), &CMainFrame::fervoRequested);
    MessageBoxRecorder boxes;
    for (int command : {33202, 33216, 33217, 33218})
        shown.run(command);
    ASSERT_EQ(requests.size(), 4);
    const std::pair<const char *, int> expected[] = {{"TBasicStyleForm_P", 0},
                                                     {"TFashionManageFrm", 1},
                                                     {"TMarketAnalysisFrm", 2},
                                                     {"TWorkScheduleForm", 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(requests[i][0].toString(), QLatin1String(expected[i].first));
        EXPECT_EQ(requests[i][1].toInt(), expected[i].second);
    }
}

TEST(FramePaneCommands, InformationPanelsShowOneAtATimeAndThePatternTableNever)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    QDockWidget *fabric = shown.pane(140);
    QDockWidget *labels = shown.pane(145);
    QDockWidget *patterns = shown.pane(143);
    shown.run(61853);
    EXPECT_TRUE(fabric->isVisible());
    shown.run(61853);
    EXPECT_FALSE(fabric->isVisible());
    shown.run(61853);
    shown.run(61858);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_FALSE(fabric->isVisible());
    shown.run(61856);
    EXPECT_FALSE(labels->isVisible());
    EXPECT_TRUE(patterns->isVisible());
}

TEST(FramePaneCommands, FabricTableListsTheMaterialsOfTheActiveDrawing)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    for (const char *material : {"M1", "M1", "M2"}) {
        FillColorRegion region;
        region.materialFlag = 1;
        region.matInfo.SetText(StruMatInfo::kMID, QString::fromLatin1(material));
        document->Layer().AddRegion(region);
    }
    QDockWidget *fabric = shown.pane(140);
    auto *panel = fabric->findChild<CFabricStatDlg *>();
    ASSERT_TRUE(panel);
    shown.run(61853);
    ASSERT_TRUE(fabric->isVisible());
    ASSERT_EQ(panel->Rows()->rowCount(), 2);
    EXPECT_EQ(panel->Rows()->item(1, CFabricStatDlg::MaterialKeyColumn)->text(), QStringLiteral("M2"));
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(fabric->isVisible());
    EXPECT_EQ(panel->Rows()->rowCount(), 0);
}

TEST(FramePaneCommands, LabelToolGroupPressesItsValue)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    shown.run(33039);
    EXPECT_EQ(shown.frame->m_nPressedPaneTool, 3);
    EXPECT_TRUE(shown.state(33039).checked);
    EXPECT_FALSE(shown.state(33037).checked);
    shown.run(33038);
    EXPECT_EQ(shown.frame->m_nCurrentToolCmd, 33038);
    EXPECT_TRUE(shown.state(33038).checked);
    EXPECT_FALSE(shown.state(33039).checked);
}

TEST(FramePaneCommands, ElementRoomCommandPlacesElementsInItsView)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    shown.run(32994);
    auto *room = qobject_cast<CZqElementRoomView *>(AfxGetActiveToolView());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetSaveMode(), 0);
    auto *engine = room->MemberAs<ElementRoomEngine>(QStringLiteral("E"));
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->IsPlacing(), 0);
    EXPECT_EQ(shown.frame->m_nPressedPaneTool, 14);
    EXPECT_TRUE(shown.state(32994).checked);
}
