/*
 * Looks up texts by number, first in a language file chosen by folder and name and then in the
 * string resources, and shows one of them in a recorded message box. The language setting and the
 * resource table outlive a single test, so whatever a test sets is cleared again at its end.
 */
#include "AfxTexts.h"
#include "MessageBoxRecorder.h"
#include "StringResources.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

class AfxTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AfxSetLanguageInfo(testDataFolder() + QStringLiteral("Language/"), QStringLiteral("LanguageCN"));
    }
    void TearDown() override { AfxSetLanguageInfo(QString(), QString()); }
};

TEST_F(AfxTexts, LanguageFileFirstThenResources)
{
    const struct
    {
        int id;
        QString text;
    } cases[] = {{100, QStringLiteral("打开文件")},        {101, QString()}, // empty value, no resource
                 {50004, QStringLiteral("删除警告")},                        // the language file wins
                 {50003, QStringLiteral("ERROR DISPLAY")}, // no entry: the library's resource
                 {50006, QStringLiteral("其他配件")},      {999, QString()}};
    for (const auto &c : cases)
        EXPECT_EQ(AfxStrToUniCodeStr(c.id), c.text) << c.id;
}

TEST_F(AfxTexts, LongTextsAreCut)
{
    // The expected text is exactly 259 copies of one character, so both a missing cut and a cut
    // that is off by one are noticed.
    EXPECT_EQ(AfxStrToUniCodeStr(102), QString(259, QChar(0x957F)));
}

TEST_F(AfxTexts, AnsiLanguageFile)
{
    AfxSetLanguageInfo(testDataFolder() + QStringLiteral("Language/"), QStringLiteral("LanguageGBK"));
    EXPECT_EQ(AfxStrToUniCodeStr(100), QStringLiteral("保存图形"));
    EXPECT_EQ(AfxStrToUniCodeStr(200), QStringLiteral("裁片"));
}

TEST_F(AfxTexts, FolderWithoutSeparatorFallsBack)
{
    // The folder has to end in a slash, or no language file is found. Then 100 has no text at all,
    // and 50004 gives the resource text instead of the file's.
    AfxSetLanguageInfo(testDataFolder() + QStringLiteral("Language"), QStringLiteral("LanguageCN"));
    EXPECT_EQ(AfxStrToUniCodeStr(100), QString());
    EXPECT_EQ(AfxStrToUniCodeStr(50004), QStringLiteral("DELETE WARNING"));
}

TEST_F(AfxTexts, ProgramResourcesComeBeforeTheLibrarys)
{
    StringResources::instance().setProgramTable(
        {{101, QStringLiteral("program 101")}, {50003, QStringLiteral("mine")}});
    EXPECT_EQ(AfxStrToUniCodeStr(101), QStringLiteral("program 101"));
    EXPECT_EQ(AfxStrToUniCodeStr(50003), QStringLiteral("mine"));
    // The table is reached through a shared instance. Left filled, it would change what 101 and
    // 50003 give in later tests.
    StringResources::instance().setProgramTable({});
}

TEST_F(AfxTexts, SourcerMessageBoxShowsTheTextAndAnswers)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Sketchloom"));
    // The recorder answers IDYES in place of a user, and that answer must come back as the
    // function's result.
    MessageBoxRecorder boxes(IDYES);
    EXPECT_EQ(AfxSourcerMessageBox(100, MB_YESNO | MB_ICONQUESTION, 7), IDYES);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Sketchloom"));
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("打开文件"));
    EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(boxes.boxes()[0].helpId, 7u);
}

} // namespace
