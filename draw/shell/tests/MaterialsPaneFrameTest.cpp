// The materials pane reaches the drawing as a user works it: in the shown frame with a drawing
// open, a part of a fastener group clicked in graphic mode, or a material picture bound to a
// part clicked in image mode, puts a copy of the part into the drawing's part-load tool; the
// picture's material comes with it.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"
#include "ShownFrame.h"

#include "PartFolderFrameTest.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPictureButton.h"
#include "draw/materials/panes/CPeiJianBar.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/resources/tools/CZqPartLoadTool.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "draw/views/family/CQoTableToolView.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class MaterialsPaneFrameTest : public PartFolderFrameTest
{
protected:
    void setUpDatabase() override
    {
        PartFolderFrameTest::setUpDatabase();
        // The group "Snaps" with the part "P0", bound to the material M1 that has a picture.
        CQoPartFile file;
        file.OpenContainer(QStringLiteral("Snaps"), 1);
        auto *part = new CZqPartDatas;
        part->SetPartName(QStringLiteral("P0"));
        part->SetContainerName(QStringLiteral("Snaps"));
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
        curve.Add(CZqPoint(0, 0, 0), 1);
        curve.Add(CZqPoint(30, 20, 0), 1);
        part->AddData(curve.Clone());
        file.AddPart(part);
        ASSERT_TRUE(file.SaveContainer());
        run(QStringLiteral(
            "INSERT INTO TBX_Fittings (MID, cName, cType, cKind) VALUES ('G1', 'Snaps', 'Fitting', "
            "'Draw')"));
        run(QStringLiteral(
            "INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, bIsActive) VALUES "
            "('M1', 'C1', 'Brass snap', 'Buttons', 1)"));
        run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES ('G1', 'M1', 'P0')"));
        run(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES ('PM1', 'M1', ?)"),
            {QByteArray("not a picture")});
    }
};

TEST_P(MaterialsPaneFrameTest, APickedFastenerGoesToThePartLoadToolDressedInItsMaterial)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    ASSERT_TRUE(theApp.NewDrawing());
    CZokPeiJianDlg &panel = shown.frame->materialsBar()->materialsPanel();
    shown.frame->materialsBar()->show();
    QApplication::processEvents();

    QTest::mouseClick(FindControl(&panel, CZokPeiJianDlg::GraphicModeRadio), Qt::LeftButton);
    QTest::mouseClick(panel.PartView(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    CZqPartLoadTool *tool = HeldTool();
    ASSERT_TRUE(tool && tool->HeldPart());
    EXPECT_EQ(tool->HeldPart()->GetPartName(), QStringLiteral("P0"));
    EXPECT_EQ(tool->m_pZoomSteps, &panel.m_nZoomSteps);
    EXPECT_TRUE(const_cast<CZqPartDatas *>(tool->HeldPart())->GetPartMatInfo().isEmpty());
    // The part's bound material shows among its fitting pictures.
    EXPECT_TRUE(panel.FittingButton(0)->isVisible());

    // The same part again keeps the zoom steps the tool collected.
    panel.m_nZoomSteps = 2;
    QTest::mouseClick(FindControl(&panel, CZokPeiJianDlg::ImageModeRadio), Qt::LeftButton);
    QTest::mouseClick(FindControl(&panel, CZokPeiJianDlg::BasicSourceRadio), Qt::LeftButton);
    // The first picture of the page is acted on at once: the bound part with the material.
    tool = HeldTool();
    ASSERT_TRUE(tool && tool->HeldPart());
    EXPECT_EQ(panel.MaterialButton(0)->m_strMaterialKey, QStringLiteral("M1"));
    auto &materials = const_cast<CZqPartDatas *>(tool->HeldPart())->GetPartMatInfo();
    ASSERT_EQ(materials.size(), 1);
    EXPECT_EQ(materials[0].GetText(4), QStringLiteral("Brass snap"));
    EXPECT_EQ(panel.m_nZoomSteps, 2);
    EXPECT_EQ(panel.BigPreview()->m_strPartName, QStringLiteral("P0"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace

QELVO_BACKEND_TESTS(MaterialsPaneFrameTest);
