// The picture strips, the library button strip and the information panels' own calls on a
// shown frame.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CommandFrame.h"
#include "FabricsStripButton.h"
#include "GlobalHelpers.h"

#include "draw/colours/CSelectStyleColorDlg.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/dialogs/panes/CPreviewBar.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/resources/InformationPanel.h"
#include "draw/resources/panes/InformationBars.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/tools/lines/CZqLabelBoundTool.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CZqBasicFillView.h"
#include "draw/views/family/CZqTuXingPenView.h"
#include "draw/views/family/FastenerPartPanel.h"
#include "draw/views/tools/CZqTuXingPenTool.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

constexpr int kStripCommands[] = {61907, 61911, 61912, 62275};
constexpr int GraphicsLibrary = 1111111;

struct LibraryFrame : CommandFrame
{
    bool checked(int command) { return state(command).checked; }
    QWidget *panelOf(QDockWidget *bar) const
    {
        auto *docking = qobject_cast<CDockingPaneBar *>(bar);
        return docking ? docking->pane() : nullptr;
    }
    // The calls a strip's or pane's panel received since the last look.
    QStringList takeCalls(QDockWidget *bar) const
    {
        auto *calls = dynamic_cast<PanelCalls *>(panelOf(bar));
        if (!calls)
            return {QStringLiteral("no panel")};
        QStringList taken = calls->Calls();
        calls->ClearCalls();
        return taken;
    }
    // Which of the four picture strips are visible, as "0100".
    QString stripsShown() const
    {
        QString shown;
        for (int strip = 0; strip < 4; ++strip)
            shown += frame->pictureStrip(strip)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    }
};

} // namespace

TEST(FrameLibraryCommands, PictureStripsShowOneAtATimeAndReloadWhenShown)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    EXPECT_EQ(shown.stripsShown(), QLatin1String("0000"));
    struct FrameLibraryCommandsCase
    {
        int command;
        const char *shown;
        // The reload the shown strip's panel received; none for the style templates.
        const char *reload;
    };
    const FrameLibraryCommandsCase cases[] = {
        {61907, "1000", "RefreshStrip"},   {61907, "0000", nullptr},          {61911, "0100", nullptr},
        {61912, "0010", "RefreshStrip"},   {62275, "0001", "RefreshSamples"}, {61907, "1000", "RefreshStrip"},
        {62275, "0001", "RefreshSamples"}, {62275, "0000", nullptr},
    };
    for (const FrameLibraryCommandsCase &step : cases) {
        for (int strip = 0; strip < 4; ++strip)
            shown.takeCalls(shown.frame->pictureStrip(strip));
        shown.run(step.command);
        QApplication::processEvents();
        EXPECT_EQ(shown.stripsShown(), QLatin1String(step.shown)) << step.command;
        for (int strip = 0; strip < 4; ++strip) {
            const bool on = step.shown[strip] == '1';
            if (on) {
                EXPECT_EQ(qobject_cast<CDockingPaneBar *>(shown.frame->pictureStrip(strip))
                              ->contentArea()
                              ->height(),
                          PictureStripHeight);
            }
            EXPECT_EQ(shown.checked(kStripCommands[strip]), on) << step.command << " " << strip;
            const QStringList calls =
                strip == 1 ? QStringList() : shown.takeCalls(shown.frame->pictureStrip(strip));
            EXPECT_EQ(calls, on && step.reload ? QStringList{QLatin1String(step.reload)} : QStringList())
                << step.command << " " << strip;
        }
    }
}

TEST(FrameLibraryCommands, LibraryCommandsAskTheStripWhichSwitchesOnlyTheGraphicsLibrary)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    CDaoControlBar *strip = shown.frame->libraryButtonBar();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->contentArea()->width(), CDaoControlBar::Width);
    QDockWidget *graphics = shown.pane(GraphicsLibrary);
    QDockWidget *colours = shown.pane(1111115);
    colours->show();
    struct FrameLibraryCommandsCase
    {
        int command;
        bool graphicsShown;
        bool coloursShown;
    };
    // Only the first library button (61677) exists; the others leave the highlight and no pane
    // changes.
    const FrameLibraryCommandsCase cases[] = {
        {32866, true, false}, {32867, true, false}, {32868, true, false}, {32869, true, false},
        {32870, true, false}, {32959, true, false}, {32958, true, false}, {32866, false, false},
    };
    for (const FrameLibraryCommandsCase &step : cases) {
        shown.run(step.command);
        QApplication::processEvents();
        EXPECT_EQ(graphics->isVisible(), step.graphicsShown) << step.command;
        EXPECT_EQ(colours->isVisible(), step.coloursShown) << step.command;
        EXPECT_EQ(strip->panel().SelectedIndex(), 0) << step.command;
    }
    // The first show filled the element room once, in its graphics mode with its previews.
    auto *room = qobject_cast<CElementRoomDlg *>(shown.panelOf(graphics));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->Mode(), CElementRoomDlg::GraphicsMode);
    EXPECT_NE(room->Preview(0), nullptr);
    // Pressing the strip's button switches too; a button index it lacks changes nothing.
    QTest::mouseClick(strip->panel().button(0), Qt::LeftButton);
    EXPECT_TRUE(graphics->isVisible());
    EXPECT_TRUE(strip->panel().button(0)->m_bSelected);
    strip->panel().SelectButton(3);
    EXPECT_EQ(strip->panel().SelectedIndex(), 0);
    shown.run(61907);
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-frame-library-strips.png"));
}

TEST(FrameLibraryCommands, InformationPanelsReloadWhenShownCloseWhenHiddenAndReportTheirOwnClose)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    QDockWidget *fabric = shown.pane(140);
    QDockWidget *labels = shown.pane(145);
    constexpr int kApplied[] = {140, 141, 143, 144, 145};
    struct FrameLibraryCommandsCase
    {
        int command;
        // The pane shown, 0 for none, and the refresh its panel received; every other applied
        // panel closes.
        int pane;
        const char *refresh;
    };
    const FrameLibraryCommandsCase cases[] = {
        {61853, 140, "RefreshList"}, {61854, 141, nullptr}, {61857, 144, "RefreshList"},
        {61858, 145, "RefreshList"}, {61858, 0, nullptr},   {61856, 143, "RefreshAll"},
    };
    for (const FrameLibraryCommandsCase &step : cases) {
        for (const int pane : {140, 141, 143, 144, 145})
            shown.takeCalls(shown.pane(pane));
        shown.run(step.command);
        for (const int pane : kApplied) {
            EXPECT_EQ(shown.pane(pane)->isVisible(), pane == step.pane) << step.command << " " << pane;
            // The fastener table is built: it records nothing (its own test drives it).
            if (pane == 141) {
                EXPECT_TRUE(shown.takeCalls(shown.pane(pane)).isEmpty()) << step.command;
                continue;
            }
            EXPECT_EQ(shown.takeCalls(shown.pane(pane)), pane == step.pane
                                                             ? QStringList{QLatin1String(step.refresh)}
                                                             : QStringList{"ClosePanel"})
                << step.command << " " << pane;
        }
    }
    shown.run(61853);
    ASSERT_TRUE(fabric->isVisible());
    shown.takeCalls(fabric);
    // Esc in the panel closes it; one more press shows it again.
    QTest::keyClick(shown.panelOf(fabric), Qt::Key_Escape);
    EXPECT_FALSE(fabric->isVisible());
    EXPECT_EQ(shown.takeCalls(fabric), (QStringList{"OnCancel"}));
    shown.run(61853);
    EXPECT_TRUE(fabric->isVisible());

    // The table pane groups refresh their panel first; a shown pane refreshes on request.
    shown.takeCalls(labels);
    shown.frame->ShowTablePanes(3);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_EQ(shown.takeCalls(labels), (QStringList{"RefreshList"}));
    shown.takeCalls(fabric);
    shown.frame->RefreshInformationPanes();
    EXPECT_EQ(shown.takeCalls(labels), (QStringList{"RefreshList"}));
    EXPECT_TRUE(shown.takeCalls(fabric).isEmpty());
    // The text tools ask for the label and size-table panels by name.
    shown.takeCalls(shown.pane(144));
    shown.frame->viewHost().RefreshLabelInfoPanel();
    shown.frame->viewHost().RefreshSpecInfoPanel();
    EXPECT_EQ(shown.takeCalls(labels), (QStringList{"RefreshList"}));
    EXPECT_EQ(shown.takeCalls(shown.pane(144)), (QStringList{"RefreshList"}));
}

TEST(FrameLibraryCommands, GraphicPenCommandPutsTheFigurePenIntoCaptureMode)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    shown.run(33027);
    auto *view = qobject_cast<CZqTuXingPenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view && view->PenTool());
    view->PenTool()->m_nPenMode = 2;
    shown.run(33027);
    view = qobject_cast<CZqTuXingPenView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view && view->PenTool());
    EXPECT_EQ(view->PenTool()->m_nPenMode, 1);
}

TEST(FrameLibraryCommands, AddedStyleColoursRebuildThePreview)
{
    // Without a database the dialog's listing reports its failing statement.
    MessageBoxRecorder boxes;
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    CSketchloomDoc *document = theApp.NewDrawing();
    ASSERT_TRUE(document);
    document->m_strStyleTaskMID = QStringLiteral("TASK");
    CNewPreviewDlg &preview = shown.frame->previewBar()->previewPane();
    ASSERT_TRUE(preview.isInitialised());
    ASSERT_FALSE(preview.thumbs().empty());
    for (const int result : {CNumberedDialog::ResultCancel, int(CSelectStyleColorDlg::ResultAdded)}) {
        const CPreviewThumbButton *before = preview.thumbs().front();
        EXPECT_EQ(ModalDialogOf(shown, 33014, result), QLatin1String("395"));
        ASSERT_FALSE(preview.thumbs().empty());
        EXPECT_EQ(preview.thumbs().front() != before, result == CSelectStyleColorDlg::ResultAdded) << result;
    }
}

TEST(FrameLibraryCommands, AColourPickedInTheFabricsStripArmsTheBasicFill)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    FillColorRegion fill;
    fill.fillColor = 0x2040C0;
    AfxGetActiveDoc()->Layer().AddRegion(fill);
    CThemePicButton *button = FirstFabricsStripButton(shown);
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    auto *view = qobject_cast<CZqBasicFillView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetFillColor(), 0x2040C0);
    EXPECT_EQ(theApp.m_crCurrentFill, 0x2040C0u);
    EXPECT_EQ(theApp.m_nCurrentFillMode, 1);
    EXPECT_EQ(shown.frame->treeToolBar()->palette()->currentEntry(), CDaoMianLKouJDlg::PickedToolTreeItem);
}

TEST(FrameLibraryCommands, ALabelTableRowSwitchesTheListedDrawingToTheLabelBoundaryTool)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    CSketchloomDoc *document = AfxGetActiveDoc();
    document->m_nDocType = 3;
    CZqLayer &layer = document->Layer();
    ZQLABEL label;
    label.textId = layer.AddText(CZqText());
    label.texts[0] = QStringLiteral("袖口");
    label.rect.SetStartPt(CZqPoint(0, 0, 0));
    label.rect.SetEndPt(CZqPoint(40, 20, 0));
    layer.AddLable(label);
    shown.run(61858);
    QApplication::processEvents();
    auto *labels = dynamic_cast<CLabelInfoBar *>(shown.pane(145));
    ASSERT_TRUE(labels && labels->isVisible());
    CLabelInfoDlg &pane = labels->panel();
    ASSERT_EQ(pane.LabelTexts(), QStringList{"袖口"});
    pane.Grid()->selectRow(0);
    QApplication::processEvents();
    QWidget *view = AfxGetActiveToolView();
    ASSERT_TRUE(view);
    EXPECT_EQ(ViewRegistry::ClassName(view), QStringLiteral("CZqLabelBoundView"));
    // The view's engine shows the row's label.
    auto *boundary = dynamic_cast<CQoTableToolView *>(view)->MemberAs<CZqLabelBoundTool>(QStringLiteral("E"));
    ASSERT_TRUE(boundary);
    EXPECT_EQ(boundary->SelectedLabel(), 0);
    EXPECT_DOUBLE_EQ(boundary->Frame().GetEndPt().x, 40.0);
}

TEST(FrameLibraryCommands, TheMaterialsPaneCarriesThePanelThePartPreviewsReach)
{
    LibraryFrame shown;
    ASSERT_TRUE(shown.loaded);
    QDockWidget *materials = shown.pane(1111117);
    auto *panel = qobject_cast<CZokPeiJianDlg *>(shown.panelOf(materials));
    ASSERT_TRUE(panel);
    materials->show();
    QApplication::processEvents();
    QTest::mouseClick(FindControl(panel, CZokPeiJianDlg::GraphicModeRadio), Qt::LeftButton);
    // The previews find the panel through the frame by its class name.
    auto *reached = dynamic_cast<FastenerPartPanel *>(
        shown.frame->viewHost().MainFramePanel(QStringLiteral("CZokPeiJianDlg")));
    ASSERT_EQ(reached, panel);
    EXPECT_EQ(reached->ShowMode(), FastenerPartPanel::GraphicMode);
    EXPECT_TRUE(panel->GroupTreeWidget()->isVisible());
    EXPECT_FALSE(panel->CategoryTreeWidget()->isVisible());
}
