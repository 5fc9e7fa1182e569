// The effect-fill dialog that the tool palette opens beside the effect fill, on a drawing with
// the square (20,30)-(120,130): its brush reaches the region the engine edits as one undo step,
// and the engine takes the open dialog's brush at its next press.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CommandFrame.h"
#include "GlobalHelpers.h"
#include "PaletteEffectFill.h"
#include "PaletteEntries.h"
#include "ToolViewChecks.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "draw/imaging/CEffectFillDlg.h"
#include "draw/tools/lines/CZqLinearFillTool.h"
#include "kernel/CZqLayer.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(EffectFillDialogInFrame, ThePalettesDialogWritesTheBrushOfTheEditedRegion)
{
    CommandFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    CZqLayer &layer = AfxGetActiveDoc()->Layer();
    const PaletteEffectFill started = StartEffectFillFromPalette(*shown.frame);
    CQoTableToolView *view = started.view;
    ASSERT_TRUE(view);
    CEffectFillDlg *dialog = started.dialog;
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->isVisible());
    dialog->m_chooseColour = [](COLORREF, QWidget *) { return std::optional<COLORREF>(0x00FF00); };
    const auto click = [dialog](int id) {
        QTest::mouseClick(static_cast<QAbstractButton *>(FindControl(dialog, id)), Qt::LeftButton);
        QApplication::processEvents();
    };

    // Nothing is edited yet: the radio changes nothing in the drawing.
    click(CEffectFillDlg::KindRadios[1]);
    EXPECT_TRUE(layer.GetFillRegionApt().isEmpty());

    AddSelectedRectangle(layer, {20, 30}, {120, 130});
    QTest::mouseClick(view, Qt::RightButton, {}, DeviceOf(view, 70, 80));
    QApplication::processEvents();
    ASSERT_EQ(layer.GetFillRegionApt().size(), 1);
    FillColorRegion &region = layer.GetFillRegionApt()[0];
    const int kind = region.brushMode;
    const COLORREF edge = COLORREF(region.edgeColor);
    AfxGetActiveDoc()->SetModifiedFlag(false);
    const int step = layer.GetCurFileIndex();
    click(CEffectFillDlg::KindRadios[3]);
    EXPECT_EQ(region.brushMode, 3);
    click(CEffectFillDlg::CentreSwatch);
    EXPECT_EQ(region.fillColor, 0x00FF00u);
    EXPECT_EQ(COLORREF(region.edgeColor), edge);
    EXPECT_EQ(layer.GetCurFileIndex(), step + 2);
    EXPECT_TRUE(AfxGetActiveDoc()->IsModified());
    EXPECT_NE(kind, 3);

    // The engine takes the open dialog's brush at its next press.
    click(CEffectFillDlg::KindRadios[2]);
    QTest::mouseClick(view, Qt::LeftButton, {}, DeviceOf(view, 300, 300));
    QApplication::processEvents();
    auto *tool = view->MemberAs<CZqLinearFillTool>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->Brush().mode, 2);
    EXPECT_EQ(tool->Brush().centre, 0x00FF00u);

    // Another tool view: the dialog's changes reach no region.
    shown.frame->StartTextureFill();
    ASSERT_TRUE(ShownTableView(QStringLiteral("CZqTextureFillView")));
    EXPECT_EQ(shown.frame->EffectFills().SelectedEffectRegion(), nullptr);
}
