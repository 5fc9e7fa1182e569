// The fabric editing and new-material dialogs as the theme plates and the saves call them.
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"

#include <gtest/gtest.h>

TEST(FabricEditDialog, OneDialogWhoseRunSeesTheOpeningAndSetsTwoTexts)
{
    CFabricEditDlg &dialog = CFabricEditDlg::GetInstance();
    EXPECT_EQ(&dialog, &CFabricEditDlg::GetInstance());
    dialog.SetPictureStream("picture bytes");
    dialog.SetRunner([](CFabricEditDlg &run) {
        // The stream is read once; bytes that are no picture load nothing.
        EXPECT_TRUE(run.PictureStream().isEmpty());
        EXPECT_TRUE(run.m_strPicturePath.isEmpty());
        run.m_strPicturePath = QStringLiteral("ImageSquence.jpg");
        run.m_strSecondPicturePath = QStringLiteral("second.jpg");
        return CFabricEditDlg::ResultSaved;
    });
    EXPECT_EQ(dialog.DoModal(), 1102);
    EXPECT_EQ(dialog.m_strPicturePath, QStringLiteral("ImageSquence.jpg"));
    EXPECT_EQ(dialog.m_strSecondPicturePath, QStringLiteral("second.jpg"));
    dialog.SetRunner({});
    dialog.m_strPicturePath.clear();
    dialog.m_strSecondPicturePath.clear();
}

TEST(NewMaterialDialog, KeepsItsFieldsAndCancels)
{
    CAddNewMatDlg dialog;
    EXPECT_EQ(dialog.m_bMode, 1);
    dialog.m_strMaterialMID = QStringLiteral("M1");
    dialog.m_strMaterialNo = QStringLiteral("A-1");
    EXPECT_EQ(dialog.DoModal(), 1103);
    EXPECT_EQ(dialog.m_strMaterialMID, QStringLiteral("M1"));
    EXPECT_EQ(dialog.m_strMaterialNo, QStringLiteral("A-1"));

    QString seen;
    CAddNewMatDlg::SetRunner([&seen](CAddNewMatDlg &run) {
        seen = run.m_strMaterialNo;
        return 1102;
    });
    EXPECT_EQ(dialog.DoModal(), 1102);
    EXPECT_EQ(seen, QStringLiteral("A-1"));
    CAddNewMatDlg::SetRunner({});
    EXPECT_EQ(CAddNewMatDlg().DoModal(), 1103);
}
