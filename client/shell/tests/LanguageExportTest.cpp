/*
 * Runs the language export against a real data module and reads back the ini files it leaves in
 * the language folder. A form with a maker is created during the run and writes its captions,
 * control texts and messages, while TSysMgr and TMainFrm get their files without appearing in the
 * maker list. Makers of other parts of the client have to be added before run(), and they take
 * their turn at a fixed place in the sequence. The tests share the process-wide data module
 * pointer and SysMgr, which the fixture sets up and puts back.
 */
#include "LanguageExport.h"
#include "BrowserLanguageForms.h"
#include "LoginHistory.h"
#include "SheetLanguageForms.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "UserTablesTest.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace {

// A built-in text of a form: the index of its Ary_Txt entry and the text.
struct FormText
{
    // Class name of the form, which is also the base name of its language file.
    const char *form;
    int index;
    const char *text;
};

// The export run as the settings centre starts it, with somebody logged in.
class LanguageExportTest : public UserTablesTest
{
protected:
    void SetUp() override
    {
        UserTablesTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the module is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        TDataModule2 &data = module();
        // The callback stands in for the login window: it fills in the database and user and
        // returns true for a successful login.
        data.DataModuleCreate([](TDataModule2 &m) {
            m.DBName = u"Brisk"_s;
            m.cUserCode = m.cUser = u"anna"_s;
            return true;
        });
        data.closeSplash();
        SetDataModule2(&data);
        // Starts without language files, so a file found after the run was written by that run.
        QDir(data.LanguageFolder).removeRecursively();
    }
    void TearDown() override
    {
        // The global pointer is cleared and SysMgr gets a default FormLanguage before the base
        // class tears down, so neither refers to this test's module afterwards.
        SetDataModule2(nullptr);
        SysMgr().SetLanguageArr(FormLanguage());
        UserTablesTest::TearDown();
    }
    IniFile languageFile(const QString &className)
    {
        return IniFile(module().formLanguage().filePath(className));
    }
    // Runs the export: each text is in its form's file, and every form with a maker wrote one.
    void expectTextsWritten(LanguageExport &exporter, std::span<const FormText> texts)
    {
        exporter.run();
        for (const FormText &c : texts) {
            const IniFile file = languageFile(QString::fromLatin1(c.form));
            // Without the file the text comparison below would say nothing useful. The ASSERT ends
            // this helper, not the calling test.
            ASSERT_TRUE(file.exists()) << c.form;
            EXPECT_EQ(file.readString(u"Confirmation"_s, u"Ary_Txt"_s + QString::number(c.index)),
                      QString::fromUtf8(c.text))
                << c.form;
        }
        // Covers the forms that have no entry in texts as well: for them the existence of the file
        // is the whole check.
        for (const QString &form : exporter.formsWithMaker())
            EXPECT_TRUE(languageFile(form).exists()) << form.toStdString();
    }
};

TEST_P(LanguageExportTest, EveryFormOfTheShellWritesItsFile)
{
    // A login name that cannot occur among the built-in texts. It is stored before the export
    // creates the login window, so a leak of the name list into a file would show up at the end of
    // the test.
    const QString remembered = u"zoe-remembered"_s;
    ASSERT_TRUE(LoginHistory(QDir(programFolder()).filePath(QLatin1String(LoginHistory::FileName)))
                    .remember(remembered));
    LanguageExport exporter(module());
    // The list is compared in order, since the place of a form in it matters to makers added
    // later.
    EXPECT_EQ(exporter.formsWithMaker(), QStringList({u"TUserSettingFrm"_s, u"TGuideFrm"_s, u"TLoginFrm"_s,
                                                      u"TMsnForm"_s, u"TAboutBox"_s, u"TPictrue"_s}));
    exporter.run();

    const struct
    {
        const char *form;
        QStringList sections;
        const char *control; // one named control of the form and its built-in text
        const char *text;
    } cases[] = {
        {"TSysMgr", {u"Confirmation"_s}, nullptr, nullptr},
        {"TUserSettingFrm", {u"FormCaption"_s, u"ConTrol"_s, u"Confirmation"_s}, nullptr, nullptr},
        {"TGuideFrm",
         {u"FormCaption"_s, u"ConTrol"_s, u"ConTrolHint"_s, u"Confirmation"_s},
         "btn_WriteLanguage",
         "生成语言文件"},
        {"TLoginFrm", {u"FormCaption"_s, u"ConTrol"_s, u"Confirmation"_s}, "lblLogin", "登录"},
        {"TMsnForm", {u"FormCaption"_s, u"ConTrol"_s, u"Confirmation"_s}, nullptr, nullptr},
        {"TAboutBox", {u"FormCaption"_s, u"ConTrol"_s, u"Confirmation"_s}, nullptr, nullptr},
        {"TPictrue",
         {u"FormCaption"_s, u"ConTrol"_s, u"ConTrolHint"_s, u"Confirmation"_s},
         "dxBarButton19",
         "挂图"},
        {"TMainFrm", {u"FormCaption"_s, u"ConTrol"_s, u"Confirmation"_s}, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        const IniFile file = languageFile(QString::fromLatin1(c.form));
        ASSERT_TRUE(file.exists());
        QStringList sections = file.sectionNames();
        // Both lists are sorted, so the order of sections within the file does not count, but a
        // missing or additional section fails.
        sections.sort();
        QStringList expected = c.sections;
        expected.sort();
        EXPECT_EQ(sections, expected);
        // Rows with a null control compare the sections and nothing more.
        if (c.control) {
            EXPECT_EQ(file.readString(u"ConTrol"_s, QString::fromLatin1(c.control)),
                      QString::fromUtf8(c.text));
        }
    }
    // One key for each entry of Ary_Txt: a message left out of the file would make the counts
    // differ.
    EXPECT_EQ(languageFile(u"TSysMgr"_s).keys(u"Confirmation"_s).size(), SysMgr().Ary_Txt.size());
    // The client runs on: logged in as before, the export mode off again.
    EXPECT_EQ(module().DBName, u"Brisk"_s);
    EXPECT_FALSE(module().bWriteLanguage);

    // Searches the whole content of each file instead of one key, so the name is found under
    // whatever section or key it might have been written.
    const QStringList files = QDir(module().LanguageFolder).entryList({u"*.ini"_s}, QDir::Files);
    for (const QString &name : files) {
        QFile file(QDir(module().LanguageFolder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(file.readAll()).contains(remembered)) << name.toStdString();
    }
}

TEST_P(LanguageExportTest, FormsOfOtherPartsOfTheClientAreCreatedInTheirPlace)
{
    LanguageExport exporter(module());
    QStringList created;
    // Registers a maker that checks the moment of its own call: the file of writtenBefore has to
    // exist and that of notYet must not. The three names are captured by value because the maker
    // runs after this lambda has returned, whereas created is shared by reference to collect the
    // order.
    const auto recording = [&](const QString &form, const QString &writtenBefore, const QString &notYet) {
        exporter.setMaker(form, [=, this, &created](TDataModule2 &) {
            created << form;
            const QWidgetList windows = QApplication::topLevelWidgets();
            EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
                return window->objectName() == u"TWaitLoadingFrm"_s && window->isVisible() &&
                       window->windowTitle() == u"Loading"_s;
            })) << "the waiting window is up";
            EXPECT_TRUE(QFile::exists(module().formLanguage().filePath(writtenBefore))) << form.toStdString();
            EXPECT_FALSE(QFile::exists(module().formLanguage().filePath(notYet))) << form.toStdString();
            // A bare widget is enough, as this test is about when the maker is called and not
            // about texts.
            return std::make_unique<QWidget>();
        });
    };
    // TSyncStateFrm, for example, has to be made after the file of TSysMgr is written and before
    // that of TUserSettingFrm.
    recording(u"TSyncStateFrm"_s, u"TSysMgr"_s, u"TUserSettingFrm"_s);
    recording(u"TDetailFrm"_s, u"TMsnForm"_s, u"TAboutBox"_s);
    recording(u"TTempleteInput"_s, u"TAboutBox"_s, u"TMainFrm"_s);
    exporter.run();
    // Equality also shows that each of the three makers ran exactly once.
    EXPECT_EQ(created, QStringList({u"TSyncStateFrm"_s, u"TDetailFrm"_s, u"TTempleteInput"_s}));
    EXPECT_TRUE(languageFile(u"TMainFrm"_s).exists());
}

TEST_P(LanguageExportTest, TheDataBrowsersFormsWriteTheirTexts)
{
    LanguageExport exporter(module());
    // Has to come before run(), which works through the makers known by then.
    AddBrowserFormMakers(exporter);
    const FormText cases[] = {
        {"TDetailFrm", 0, "版型开发"},
        {"TDetailFrm", 218, "无可操作记录"},
        {"TNewTaskFrm", 0, "文件名不能为空，请输入"},
        {"TBindFrm", 0, "该任务已过期，是否继续绑定？"},
        {"TEditFileInfoAfterFragFileFrm", 9, "无可操作的记录"},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(exporter.formsWithMaker().contains(QString::fromLatin1(c.form))) << c.form;
    // These forms have no text in the table above. Their makers are checked here, and their files
    // in the closing loop of expectTextsWritten.
    for (const char *form :
         {"TSyncStateFrm", "TOutputPrintRecordFrm", "TTemplateExceptionFrm", "TAccessoryFrm",
          "TFileBackupFrm", "TFileHistoryVersionFrm", "TDownloadPatternFilesFrm"})
        EXPECT_TRUE(exporter.formsWithMaker().contains(QString::fromLatin1(form))) << form;
    expectTextsWritten(exporter, cases);
}

TEST_P(LanguageExportTest, TheSheetWindowsWriteTheirTexts)
{
    LanguageExport exporter(module());
    AddSheetFormMakers(exporter);
    // The index is part of the key: entry 88 of TPublicFrm is read from Ary_Txt88 in the
    // Confirmation section.
    const FormText cases[] = {
        {"TUploadAccessoryFrm", 0, "未绑定样板的附件将被删除,继续操作？"},
        {"TUploadAccessoryFrm", 1, "取消操作将删除全部上传文件,继续操作？"},
        {"TAssociatedFileFrm", 3, "文件名称为空，无法继续操作"},
        {"TPublicFrm", 88, "已选择‘覆盖所属板单对应的同名Excel附件’，继续操作?"},
    };
    expectTextsWritten(exporter, cases);
}

QELVO_BACKEND_TESTS(LanguageExportTest);

} // namespace
