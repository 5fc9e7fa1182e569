#include "FormLanguage.h"
#include "BuiltInMessages.h"
#include "ManualTimerClock.h"
#include "RecordingBoxPresenter.h"
#include "TMsnForm.h"
#include "TSysMgr.h"
#include "TTestFrm.h"
#include "ToastRegistry.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
class LanguageFixture : public ::testing::Test
{
protected:
    QString folder() const { return dir.path(); }
    IniFile file(const QString &className) const
    {
        return IniFile(QDir(dir.path()).filePath(className + u".ini"_s));
    }
    void writeUtf8(const QString &className, const QByteArray &content) const
    {
        QFile out(QDir(dir.path()).filePath(className + u".ini"_s));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    QTemporaryDir dir;
};

TEST_F(LanguageFixture, FileTextsReplaceTheBuiltInOnesAndMissingKeysKeepThem)
{
    writeUtf8(u"TTestFrm"_s, "[FormCaption]\nTTestFrm=Test window\n"
                             "[ConTrol]\nlblName=Name:\nbtnOk=OK\ncboKindItems1=Marker\ntabFirst=First\n"
                             "dockFiles=Files\ntvFilescFileName=File name\nactSave=Save\n"
                             "[ConTrolHint]\nactSave=Save the sheet\n");
    TTestFrm form;
    FormLanguage(folder(), false).CreateFormEvent(&form);
    EXPECT_EQ(form.windowTitle(), u"Test window"_s);
    EXPECT_EQ(form.lblName->text(), u"Name:"_s);
    EXPECT_EQ(form.lblName->toolTip(), u"Name"_s);
    EXPECT_EQ(form.lblEmpty->toolTip(), u""_s);
    EXPECT_EQ(form.btnOk->text(), u"OK"_s);
    EXPECT_EQ(form.chkAll->text(), u"全部"_s);
    EXPECT_EQ(form.grpBox->title(), u"分组"_s);
    EXPECT_EQ(form.cboKind->itemText(0), u"打版"_s);
    EXPECT_EQ(form.cboKind->itemText(1), u"Marker"_s);
    EXPECT_EQ(form.tabs->tabText(0), u"First"_s);
    EXPECT_EQ(form.dock->windowTitle(), u"Files"_s);
    EXPECT_EQ(form.model.headerData(0, Qt::Horizontal).toString(), u"File name"_s);
    EXPECT_EQ(form.model.headerData(1, Qt::Horizontal).toString(), u"无名列"_s);
    EXPECT_EQ(form.actSave->text(), u"Save"_s);
    EXPECT_EQ(form.actSave->toolTip(), u"Save the sheet"_s);
}

TEST_F(LanguageFixture, MissingFileOrFolderKeepsEveryBuiltInText)
{
    for (const FormLanguage &language :
         {FormLanguage(folder(), false), FormLanguage(folder() + u"/none"_s, false), FormLanguage()}) {
        TTestFrm form;
        language.CreateFormEvent(&form);
        EXPECT_EQ(form.windowTitle(), u"测试窗口"_s);
        EXPECT_EQ(form.lblName->text(), u"名称："_s);
        QStringList texts{u"一"_s, u"二"_s};
        language.SetLanguagestr(texts, 2, u"TTestFrm"_s);
        EXPECT_EQ(texts, (QStringList{u"一"_s, u"二"_s}));
    }
}

TEST_F(LanguageFixture, ExportWritesEveryTextAndReadsBackTheSame)
{
    const FormLanguage exporter(folder(), true);
    TTestFrm form;
    exporter.CreateFormEvent(&form);
    QStringList messages{u" 前导空格"_s, u"\"引号\""_s, u"普通"_s};
    exporter.SetLanguagestr(messages, 3, u"TTestFrm"_s);

    const IniFile written = file(u"TTestFrm"_s);
    EXPECT_EQ(written.readString(u"FormCaption"_s, u"TTestFrm"_s), u"测试窗口"_s);
    EXPECT_EQ(written.keys(u"ConTrol"_s),
              (QStringList{u"lblName"_s, u"lblEmpty"_s, u"btnOk"_s, u"chkAll"_s, u"grpBox"_s,
                           u"cboKindItems0"_s, u"cboKindItems1"_s, u"actSave"_s, u"tabFirst"_s,
                           u"dockFiles"_s, u"tvFilescFileName"_s}));
    EXPECT_EQ(written.keys(u"ConTrolHint"_s), QStringList{u"actSave"_s});
    EXPECT_EQ(written.keys(u"Confirmation"_s), (QStringList{u"Ary_Txt0"_s, u"Ary_Txt1"_s, u"Ary_Txt2"_s}));

    TTestFrm reread;
    const FormLanguage reader(folder(), false);
    reader.CreateFormEvent(&reread);
    EXPECT_EQ(reread.lblName->text(), u"名称："_s);
    EXPECT_EQ(reread.cboKind->itemText(1), u"排料"_s);
    QStringList back{u"x"_s, u"y"_s, u"z"_s};
    reader.SetLanguagestr(back, 3, u"TTestFrm"_s);
    EXPECT_EQ(back, (QStringList{u" 前导空格"_s, u"\"引号\""_s, u"普通"_s}));
}

TEST_F(LanguageFixture, CatalogueOverlayChangesOnlyTheDefinedNumbers)
{
    writeUtf8(u"TSysMgr"_s, "[Confirmation]\nAry_Txt5=Pattern file download\n");
    TSysMgr sysMgr(dir.path());
    sysMgr.SetLanguageArr(FormLanguage(folder(), false));
    const QStringList builtIn = BuiltInMessages::texts();
    for (int i = 0; i < BuiltInMessages::Count; ++i) {
        if (i == 5)
            EXPECT_EQ(sysMgr.Text(i), u"Pattern file download"_s);
        else
            EXPECT_EQ(sysMgr.Text(i), builtIn[i]) << i;
    }
}

TEST_F(LanguageFixture, CatalogueExportReadsBackToTheBuiltInTexts)
{
    QTemporaryDir program;
    {
        TSysMgr exporting(program.path());
        exporting.SetLanguageArr(FormLanguage(folder(), true));
    }
    EXPECT_EQ(file(u"TSysMgr"_s).keys(u"Confirmation"_s).size(), BuiltInMessages::Count);
    TSysMgr reading(program.path());
    reading.SetLanguageArr(FormLanguage(folder(), false));
    EXPECT_EQ(reading.Ary_Txt, BuiltInMessages::texts());
}

TEST_F(LanguageFixture, ToastCaptionsComeFromTheToastsFile)
{
    writeUtf8(u"TMsnForm"_s, "[Confirmation]\nAry_Txt2=System message\nAry_Txt3=Hint\n");
    TSysMgr sysMgr(dir.path());
    RecordingBoxPresenter boxes;
    ManualTimerClock clock;
    sysMgr.messageDisplay().setBoxPresenter(boxes);
    sysMgr.messageDisplay().setClock(clock);
    sysMgr.SetLanguageArr(FormLanguage(folder(), false));
    EXPECT_EQ(sysMgr.ShowMSNPop(0, 2, u"x"_s, 1)->windowTitle(), u"Hint"_s);
    EXPECT_EQ(sysMgr.ShowMSNPop(3, 2, u"x"_s, 1)->windowTitle(), u"System message"_s);
    ToastRegistry::instance().closeAll();
}

TEST(ClientSettings, PageSizesAndExcludedFoldersRoundTrip)
{
    QTemporaryDir program;
    {
        TSysMgr fresh(program.path());
        EXPECT_EQ(fresh.PageSizeFiles, 20);
        EXPECT_EQ(fresh.PageSizeFourGrid, 20);
        EXPECT_TRUE(fresh.ExclusionList.isEmpty());
    }
    IniFile settings(ClientSettingsFile::path(program.path()));
    settings.deleteSection(u"ExcludePathLst"_s);
    settings.writeString(u"ExcludePathLst"_s, u"a"_s, u"/work/first/"_s);
    settings.writeString(u"ExcludePathLst"_s, u"7"_s, u"/work/second/"_s);
    settings.writeString(u"PagingQuery"_s, u"SelectNumForPagingQuery_Plate"_s, u"35"_s);
    {
        TSysMgr sysMgr(program.path());
        EXPECT_EQ(sysMgr.ExclusionList, (QStringList{u"/work/first/"_s, u"/work/second/"_s}));
        EXPECT_EQ(sysMgr.PageSizeFiles, 35);
        EXPECT_EQ(sysMgr.PageSizeSheets, 20);
        sysMgr.PageSizeSheets = 50;
    }
    EXPECT_EQ(settings.keys(u"ExcludePathLst"_s), (QStringList{u"0"_s, u"1"_s}));
    EXPECT_EQ(settings.readString(u"ExcludePathLst"_s, u"1"_s), u"/work/second/"_s);
    EXPECT_EQ(settings.readInt(u"PagingQuery"_s, u"SelectNumForPagingQuery_Template"_s, 0), 50);

    settings.writeString(u"ExePath"_s, u".prj"_s, u"/opt/et/et.exe"_s);
    EXPECT_EQ(ReadExePath(program.path(), u".PRJ"_s), u"/opt/et/et.exe"_s);
    EXPECT_EQ(ReadExePath(program.path(), u".dxf"_s), QString());
}

} // namespace
