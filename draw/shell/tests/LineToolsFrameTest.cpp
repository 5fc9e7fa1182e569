// The line tools reached from the program: the line library pane's panel starts the sewing
// marks with its style, the palette's line modify opens the line styles dialog whose
// definition the line property view puts on the selected line, and the patch decoration
// command outlines a strip; each edit is one step of the frame's undo.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "FrameCommands.h"
#include "GlobalHelpers.h"
#include "PaletteEntries.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/tools/lines/CLineBaseBar.h"
#include "draw/tools/lines/CLineBaseDlg.h"
#include "draw/tools/lines/CLineStylesDlg.h"
#include "draw/tools/lines/CZqLineCaoTool.h"
#include "draw/tools/lines/CZqLinePropertyTool.h"
#include "draw/tools/lines/LinePropertySettings.h"
#include "draw/tools/sewing/CZqSewMarkTool.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A new drawing with a baseline to measure edits against. The layer stays null if no drawing could
// be made, so a test checks it before calling the methods.
struct LineDrawing
{
    LineDrawing()
    {
        document = theApp.NewDrawing();
        layer = document ? &document->Layer() : nullptr;
    }
    // Call this after the starting lines are added and before the edit under test. It saves them
    // as a step and notes the step index and curve count that later checks build on.
    void Settle()
    {
        layer->DaoSaveTempFile();
        step = layer->GetCurFileIndex();
        curves = layer->GetCurveApt().GetSize();
    }
    // Checks that the edit moved the step index by exactly one, then undoes it and expects the
    // noted index again. The drawing is left undone, so what a test reads afterwards is the state
    // before the edit.
    void ExpectOneStep(CMainFrame &frame)
    {
        EXPECT_EQ(layer->GetCurFileIndex(), step + 1);
        frame.commands().execute(CMainFrame::UndoCommand);
        EXPECT_EQ(layer->GetCurFileIndex(), step);
    }

    CSketchloomDoc *document = nullptr;
    CZqLayer *layer = nullptr;
    int step = 0;
    int curves = 0;
};

// Takes the place in drawing coordinates and converts it for the view, so the tests can use the
// same numbers as their lines.
void Click(CQoTableToolView *view, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view, button, Qt::NoModifier, DeviceOf(view, x, y));
}

} // namespace

TEST(LineToolsInFrame, TheLinePaneStartsTheSewingMarksWithThePickedStyle)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    auto *bar = qobject_cast<CLineBaseBar *>(shown.frame->framePanes().pane(FramePanes::LineLibraryPane));
    ASSERT_NE(bar, nullptr);
    // The pane is shown first, so that the clicks go to a visible panel as they would from a user.
    bar->show();
    CLineBaseDlg &panel = bar->panel();
    {
        // No drawing: the values stay in the panel, nothing switches, no box.
        MessageBoxRecorder boxes;
        QTest::mouseClick(FindControl(&panel, CLineBaseDlg::FirstSampleButtonId + 1), Qt::LeftButton);
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
    // The drawing is made only now, so the same click as above meets a different state and this
    // time has to switch the view.
    LineDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    QTest::mouseClick(FindControl(&panel, CLineBaseDlg::FirstSampleButtonId + 1), Qt::LeftButton);
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqSewMarkView"));
    ASSERT_NE(view, nullptr);
    // The view hands out its engine under the member name "E" as the base type, and the cast then
    // proves which tool it is.
    auto *engine = dynamic_cast<CZqSewMarkTool *>(view->MemberAs<CZqToolObject>(QStringLiteral("E")));
    ASSERT_NE(engine, nullptr);
    // The values 5 and 8 belong to the second sample button, so they show that the picked style
    // reached the engine.
    EXPECT_EQ(engine->StitchSpacing(), 5);
    EXPECT_EQ(engine->MarkSpacing(), 8);
    // A short wait lets the switched view and the pane paint before the frame is grabbed.
    QTest::qWait(100);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    shown.frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-line-pane-in-frame.png"));
    EXPECT_EQ(shown.frame->treeToolBar()->palette()->currentEntry(), CLineBaseDlg::SewMarkPaletteEntry);

    auto *stitch = qobject_cast<QLineEdit *>(FindControl(&panel, CLineBaseDlg::StitchLengthId));
    // Deleting the selected text leaves the field empty, which is no whole number. That brings
    // exactly one message box, and the engine keeps the 5 it had.
    MessageBoxRecorder boxes;
    stitch->setFocus();
    stitch->selectAll();
    QTest::keyClick(stitch, Qt::Key_Delete);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("请输入整数。"));
    EXPECT_EQ(engine->StitchSpacing(), 5);
}

TEST(LineToolsInFrame, LineModifyPutsTheDialogsDefinitionOnTheSelectedLine)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    LineDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    // The line runs level at y = 100. The id is kept to select it later without a mouse pick.
    const int id = AddPlainLine(*drawing.layer, {{100, 100}, {400, 100}});
    drawing.Settle();
    CToolTreeDlg &palette = *shown.frame->treeToolBar()->palette();
    // The click goes to the middle of the entry's cell in the palette, so the way from the palette
    // to the dialog is tested as well.
    const PaletteEntry &lineModify = *PaletteEntries::Find(4);
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, palette.CellRect(lineModify).center());
    CLineStylesDlg *dialog = palette.actions().lineStyles();
    ASSERT_NE(dialog, nullptr);
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqLinePropertyView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<CZqLinePropertyTool *>(view->MemberAs<CZqToolObject>(QStringLiteral("E"))),
              nullptr);
    EXPECT_EQ(theApp.m_toolSettings.Get<LinePropertySettings>().kind, LinePropertySettings::Solid);

    // The colour chooser is replaced by a function that answers at once, as a real dialog would
    // wait for a user. In a COLORREF the red part is the low byte, so 0x0000FF is red.
    dialog->m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0x0000FF); };
    QTest::mouseClick(FindControl(dialog, CLineStylesDlg::ColourButtonId), Qt::LeftButton);
    auto *width = qobject_cast<QLineEdit *>(FindControl(dialog, CLineStylesDlg::WidthEditId));
    // With the old text selected, the typed "2.5" replaces it instead of being added to it.
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("2.5"));

    // The line is put into the drag selection list directly. The right click at y = 300, far from
    // the line, then applies the definition to what is selected.
    drawing.layer->GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    Click(view, 250, 300, Qt::RightButton);
    const CZqCurve &line = drawing.layer->GetCurveApt()[0];
    EXPECT_EQ(line.GetColor(), 0x0000FFu);
    EXPECT_EQ(line.GetPenWidth(), 2.5);
    EXPECT_EQ(line.GetLineSetInfo(), 1);
    EXPECT_TRUE(drawing.document->IsModified());
    drawing.ExpectOneStep(*shown.frame);
    // The curve is read from the layer again after the undo, and its pen width is back at 1.0.
    EXPECT_EQ(drawing.layer->GetCurveApt()[0].GetPenWidth(), 1.0);
    // theApp outlives this test, so the settings are put back to their defaults. Otherwise a later
    // test could start with this colour and width.
    theApp.m_toolSettings.Get<LinePropertySettings>() = LinePropertySettings();
}

TEST(LineToolsInFrame, ThePatchDecorationCommandOutlinesAStripAsOneStep)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    LineDrawing drawing;
    ASSERT_TRUE(drawing.layer);
    // On a line from x = 100 to 500, the left clicks at 200 and 400 mark a stretch, and the right
    // click at y = 240 gives the strip's far side, 40 units off.
    AddPlainLine(*drawing.layer, {{100, 200}, {500, 200}});
    drawing.Settle();
    ASSERT_TRUE(shown.frame->commands().execute(32945));
    CQoTableToolView *view = ShownTableView(QStringLiteral("CZqLineCaoView"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<CZqLineCaoTool *>(view->MemberAs<CZqToolObject>(QStringLiteral("E"))), nullptr);
    Click(view, 200, 200);
    Click(view, 400, 200);
    Click(view, 300, 240, Qt::RightButton);
    // The new curves stand behind the old ones: with one line before, the count goes from 1 to 4
    // and index 1 is the first new curve.
    ASSERT_EQ(drawing.layer->GetCurveApt().GetSize(), drawing.curves + 3);
    const CZqCurve &side = drawing.layer->GetCurveApt()[drawing.curves];
    // Mouse positions are whole pixels, so the clicked height can be slightly off in drawing units
    // and gets a tolerance of 1.
    EXPECT_NEAR(side.m_ptArray[0].y, 240, 1.0);
    EXPECT_EQ(side.GetAllCutState(), 1);
    drawing.ExpectOneStep(*shown.frame);
    EXPECT_EQ(drawing.layer->GetCurveApt().GetSize(), drawing.curves);
}
