// The fabric editing and new-material dialogs as the theme plates and the saves call them.
#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"

#include <gtest/gtest.h>

TEST(FabricEditDialog, OneDialogWhoseRunSeesTheOpeningAndSetsTwoTexts)
{
    // The dialog is one shared object, so its runner and paths outlive this test unless they are
    // reset at the end.
    CFabricEditDlg &dialog = CFabricEditDlg::GetInstance();
    EXPECT_EQ(&dialog, &CFabricEditDlg::GetInstance());
    dialog.SetPictureStream("picture bytes");
    // The runner takes the place of the modal loop, and what it returns becomes the result of
    // DoModal.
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

TEST(NewMaterialDialog, WithoutAContextItEndsAsCancelledAndARunSeesItsFields)
{
    CAddNewMatDlg dialog(nullptr);
    EXPECT_EQ(dialog.m_bHidePlateButton, 1);
    EXPECT_EQ(dialog.m_bShowFastener, 0);
    dialog.m_sMID = QStringLiteral("M1");
    dialog.m_sMaterialNo = QStringLiteral("A-1");
    QString seen;
    // With a null context this runner is not reached: its IDOK does not come back and "seen" stays
    // empty.
    CAddNewMatDlg::SetRunner([&seen](CAddNewMatDlg &run) {
        seen = run.m_sMaterialNo;
        return int(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), CAddNewMatDlg::ResultCancel);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(dialog.m_sMID, QStringLiteral("M1"));
    // The runner is static and refers to the local "seen", so it must be removed before that
    // variable goes.
    CAddNewMatDlg::SetRunner({});
}
