#include "draw/documents/CStyleMatchPaneDlg.h"
#include "draw/documents/ProgramDocumentDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramDocumentDialogs, TheStyleEffectBarGetsTheCombinationPane)
{
    ProgramDocumentDialogs dialogs;
    std::unique_ptr<CBCGPBaseLanguageDlg> pane = dialogs.CreateStyleMatchPane();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(dynamic_cast<CStyleMatchPaneDlg *>(pane.get()));
    EXPECT_EQ(pane->m_strDlgId, QStringLiteral("1122"));
    EXPECT_FALSE(pane->isInitialised()) << "the bar creates it";
}

} // namespace
