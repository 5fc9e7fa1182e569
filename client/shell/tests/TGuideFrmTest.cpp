#include "GuideTest.h"

#include "GuideGlobalPage.h"
#include "GuideHabitsPage.h"
#include "NeighbourWindows.h"
#include "UserHabits.h"
#include "WatchSettings.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

class TGuideFrmTest : public GuideTest
{
};

TEST_P(TGuideFrmTest, OpensOnTheEnablingFileTypesOfTheAdvancedItem)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    TGuideFrm &centre = settingsCentre();
    EXPECT_EQ(centre.currentPage(), TGuideFrm::FileTypes);
    EXPECT_EQ(centre.fileTypePage->presentation(), GuideFileTypePage::Presentation::Enabling);
    EXPECT_TRUE(centre.group(TGuideFrm::GettingStartedGroup)->isHidden());
    EXPECT_EQ(centre.navigationBar->currentItem(), centre.group(TGuideFrm::HabitsGroup)->child(1));
    EXPECT_TRUE(centre.windowTitle().endsWith(u"设置"_s));

    centre.clickItem(centre.group(TGuideFrm::SystemGroup)->child(1));
    EXPECT_EQ(centre.fileTypePage->presentation(), GuideFileTypePage::Presentation::Editing);
    centre.clickItem(centre.group(TGuideFrm::SystemGroup));
    EXPECT_EQ(centre.currentPage(), TGuideFrm::Habits);
    EXPECT_EQ(centre.navigationBar->currentItem(), centre.group(TGuideFrm::SystemGroup)->child(0));
}

TEST_P(TGuideFrmTest, GlobalSettingsAreStoredOnLeavingAndReadBack)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::GlobalSettings));
    GuideGlobalPage &page = *centre.globalPage;
    EXPECT_EQ(page.pictureLimit->text(), u"2"_s);
    // Both limits show their unit.
    QStringList units;
    for (const QLabel *label : page.findChildren<QLabel *>())
        units << label->text();
    EXPECT_TRUE(units.contains(u"KB"_s));
    EXPECT_EQ(page.attachmentLimit->suffix(), u" KB"_s);
    EXPECT_FALSE(page.width->isEnabled());
    EXPECT_FALSE(page.switches[0]->isEnabled());
    EXPECT_FALSE(page.switches[5]->isVisibleTo(&page));
    EXPECT_EQ(page.switches[4], nullptr);

    page.taskInterval->setValue(5);
    page.attachmentLimit->setValue(500);
    page.pictureLimit->setText(u"200"_s);
    page.compress->setChecked(true);
    page.modes[1]->setChecked(true);
    EXPECT_TRUE(page.width->isEnabled());
    EXPECT_FALSE(page.percentage->isEnabled());
    page.width->setText(u"800"_s);
    page.height->setText(u"600"_s);
    page.switches[1]->setChecked(true);
    page.switches[12]->setChecked(true);
    page.subTables[2]->setChecked(false);
    ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();

    EXPECT_EQ(value(u"SELECT cSize FROM FilePathExt WHERE iType = 9"_s).toString(), u"5"_s);
    EXPECT_EQ(value(u"SELECT cSize FROM FilePathExt WHERE iType = 6"_s).toString(), u"500"_s);
    EXPECT_EQ(value(u"SELECT i1 FROM FilePathExt WHERE iType = 5"_s).toInt(), 800);
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 7 AND b2 = 1 AND b13 = 1 AND b1 = 1 AND b3 = 0"_s), 1);
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 10 AND b3 = 0 AND b4 = 1"_s), 1);

    TGuideFrm reopened(data(), *sysMgr, dialogs);
    ASSERT_TRUE(reopened.showPage(TGuideFrm::GlobalSettings));
    GuideGlobalPage &again = *reopened.globalPage;
    EXPECT_EQ(again.taskInterval->value(), 5);
    EXPECT_EQ(again.pictureLimit->text(), u"200"_s);
    EXPECT_TRUE(again.compress->isChecked());
    EXPECT_TRUE(again.modes[1]->isChecked());
    EXPECT_EQ(again.height->text(), u"600"_s);
    EXPECT_TRUE(again.switches[12]->isChecked());
    EXPECT_FALSE(again.switches[2]->isChecked());
    EXPECT_FALSE(again.subTables[2]->isChecked());
}

TEST_P(TGuideFrmTest, RefusedGlobalSettingsKeepThePageAndStoreNothing)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::GlobalSettings));
    GuideGlobalPage &page = *centre.globalPage;
    const struct
    {
        QString limit;
        int mode;
        QString width, height, percentage;
        QString text;
    } cases[] = {
        {u""_s, 0, {}, {}, {}, u"请输入限制上传图片的大小"_s},
        {u"0"_s, 0, {}, {}, {}, u"请输入限制上传图片的大小"_s},
        {u"10"_s, 1, {}, u"5"_s, {}, u"请设置图片压缩宽度"_s},
        {u"10"_s, 1, u"5"_s, {}, {}, u"请设置图片压缩高度"_s},
        {u"10"_s, 2, {}, {}, {}, u"请设置图片压缩百分比"_s},
    };
    for (const auto &refused : cases) {
        boxes.boxes.clear();
        page.compress->setChecked(true);
        page.pictureLimit->setText(refused.limit);
        page.modes[refused.mode]->setChecked(true);
        page.width->setText(refused.width);
        page.height->setText(refused.height);
        page.percentage->setText(refused.percentage);
        EXPECT_FALSE(centre.showPage(TGuideFrm::Habits));
        EXPECT_EQ(centre.currentPage(), TGuideFrm::GlobalSettings);
        EXPECT_EQ(boxTexts(), QStringList{refused.text});
    }
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 5"_s), 0);

    // Mode 0 stores without width, height or percentage.
    page.pictureLimit->setText(u"10"_s);
    page.modes[0]->setChecked(true);
    page.width->clear();
    EXPECT_TRUE(centre.showPage(TGuideFrm::Habits));
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 5 AND bCheck = 1 AND i4 = 0"_s), 1);
}

TEST_P(TGuideFrmTest, ClosingIsRefusedWithoutTypesAndWhileATypeIsEdited)
{
    TGuideFrm &centre = settingsCentre();
    centre.reject();
    EXPECT_TRUE(centre.isVisible());
    EXPECT_EQ(boxTexts(), QStringList{u"尚未进行文件类型设置,将影响软件正常使用,请及时设置！"_s});
    EXPECT_EQ(centre.currentPage(), TGuideFrm::FileTypes);
    EXPECT_EQ(centre.fileTypePage->presentation(), GuideFileTypePage::Presentation::Editing);
    EXPECT_EQ(centre.navigationBar->currentItem(), centre.group(TGuideFrm::SystemGroup)->child(1));

    centre.fileTypePage->AddType();
    boxes.boxes.clear();
    centre.close();
    EXPECT_FALSE(centre.showPage(TGuideFrm::Habits));
    EXPECT_TRUE(centre.isVisible());
    EXPECT_EQ(boxTexts(), QStringList(2, u"文件类型处于编辑状态，请先保存数据"_s));

    centre.fileTypePage->extensionEdit->setText(u"dxf"_s);
    centre.fileTypePage->typeBox->setCurrentIndex(1);
    centre.fileTypePage->SaveType();
    boxes.boxes.clear();
    centre.reject();
    EXPECT_FALSE(centre.isVisible());
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
}

TEST_P(TGuideFrmTest, UserHabitsAndExcludedFoldersAreWrittenAndReadBack)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    QTemporaryDir work;
    QTemporaryDir output;
    IniFile(ClientSettingsFile::path(programFolder()))
        .writeString(u"AutoInfo"_s, u"FileLoadDir"_s, work.path());
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
    GuideHabitsPage &page = *centre.habitsPage;
    QString offered = work.path();
    Neighbours().browseForFolder = [&offered](const QString &, const QString &, QString &folder) {
        folder = offered;
        return true;
    };
    page.ChooseOutputFolder();
    EXPECT_EQ(boxTexts(), QStringList{u"系统不监测打印输出下载文件,打印输出目录不能与工作目录重复"_s});
    EXPECT_TRUE(page.outputPath->text().isEmpty());
    offered = output.path();
    page.ChooseOutputFolder();
    EXPECT_EQ(page.outputPath->text(), output.path());
    page.OpenOutputFolder();
    EXPECT_EQ(openedFolders, QStringList{output.path()});

    chosenProgram = u"/opt/print/printer"_s;
    page.ChooseOutputProgram();
    page.syncShowTemplateInfo->setChecked(true);

    boxes.boxes.clear();
    offered = u"/data/cad"_s;
    page.AddExcludedFolder();
    page.AddExcludedFolder();
    EXPECT_EQ(boxTexts(), QStringList{u"所选路径已包含在排除路径中"_s});
    EXPECT_TRUE(sysMgr->IsExcludedPath(u"/data/cad/"_s));
    centre.reject();
    ASSERT_FALSE(centre.isVisible());

    const UserHabits habits = UserHabits::Read(programFolder());
    EXPECT_EQ(habits.outputPath, output.path());
    EXPECT_EQ(habits.outputExe, u"/opt/print/printer"_s);
    EXPECT_TRUE(habits.syncShowTemplateInfo);
    EXPECT_FALSE(habits.delPrjAfterSavePla);
    EXPECT_TRUE(habits.delSrcfileAfterUpdate);

    TGuideFrm reopened(data(), *sysMgr, dialogs);
    ASSERT_TRUE(reopened.showPage(TGuideFrm::Habits));
    GuideHabitsPage &again = *reopened.habitsPage;
    EXPECT_EQ(again.outputExe->text(), u"/opt/print/printer"_s);
    EXPECT_TRUE(again.syncShowTemplateInfo->isChecked());
    ASSERT_EQ(again.excludedFolders->count(), 2);
    boxes.boxes.clear();
    again.excludedFolders->setCurrentRow(1);
    again.RemoveExcludedFolder();
    EXPECT_FALSE(sysMgr->IsExcludedPath(u"/data/cad/"_s));
    again.RemoveExcludedFolder();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
}

TEST_P(TGuideFrmTest, WatchedFoldersAreAddedAndRemovedAndTheWatchersTakeThem)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
    GuideHabitsPage &page = *centre.habitsPage;
    EXPECT_EQ(page.watchedFolders->count(), 0) << "none set: the home folder is watched";
    QString offered;
    Neighbours().browseForFolder = [&offered](const QString &, const QString &, QString &folder) {
        folder = offered;
        return true;
    };
    boxes.boxes.clear();
    for (const QString &folder : {u"/data/cad"_s, u"/data/marker/"_s, u"/data/cad/"_s}) {
        offered = folder;
        page.addWatched->trigger();
    }
    EXPECT_EQ(boxTexts(), QStringList{u"所选目录已在监测的目录中"_s});
    EXPECT_EQ(ReadWatchedRoots(programFolder()), (QStringList{u"/data/cad/"_s, u"/data/marker/"_s}));
    page.watchedFolders->setCurrentRow(0);
    page.removeWatched->trigger();
    EXPECT_EQ(ReadWatchedRoots(programFolder()), QStringList{u"/data/marker/"_s});
    ASSERT_EQ(page.watchedFolders->count(), 1);
    // The editing folder is watched besides the roots unless one of them holds it.
    EXPECT_EQ(WithFolderWatched({u"/data/marker/"_s}, u"/opt/client/TempFolder/EditingFiles/"_s),
              (QStringList{u"/data/marker/"_s, u"/opt/client/TempFolder/EditingFiles/"_s}));
    EXPECT_EQ(WithFolderWatched({u"/opt/client"_s}, u"/opt/client/TempFolder/EditingFiles/"_s),
              QStringList{u"/opt/client"_s});
    EXPECT_EQ(WithFolderWatched({u"/opt/cli"_s}, u"/opt/client/x/"_s),
              (QStringList{u"/opt/cli"_s, u"/opt/client/x/"_s}));
}

TEST_P(TGuideFrmTest, EmptyExcludedListAndMissingOutputFolderAreReported)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
    boxes.boxes.clear();
    centre.habitsPage->RemoveExcludedFolder();
    centre.habitsPage->OpenOutputFolder();
    EXPECT_EQ(boxTexts(), (QStringList{u"无可移除的目录"_s, sysMgr->Text(167)}));
    EXPECT_TRUE(openedFolders.isEmpty());
}

TEST_P(TGuideFrmTest, LanguageExportRunsWithTheCentreOpenAndIsDisabledWithoutOne)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    {
        TGuideFrm &centre = settingsCentre();
        ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
        EXPECT_FALSE(centre.findChild<QPushButton *>(u"btn_WriteLanguage"_s)->isEnabled());
    }
    int exports = 0;
    dialogs.writeLanguageFiles = [&] { ++exports; };
    TGuideFrm &centre = settingsCentre();
    ASSERT_TRUE(centre.showPage(TGuideFrm::Habits));
    auto *button = centre.findChild<QPushButton *>(u"btn_WriteLanguage"_s);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    EXPECT_EQ(exports, 1);
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_TRUE(centre.isVisible());
}

TEST_P(TGuideFrmTest, ExportModeWritesTheTextsAndStops)
{
    QTemporaryDir language;
    data().LanguageFolder = language.path();
    data().bWriteLanguage = true;
    TGuideFrm centre(data(), *sysMgr, dialogs);
    EXPECT_TRUE(centre.exportOnly());
    EXPECT_EQ(centre.currentPage(), -1);
    EXPECT_EQ(count(u"FilePathExt"_s), 0);
    const IniFile file(data().formLanguage().filePath(u"TGuideFrm"_s));
    EXPECT_EQ(file.readString(u"Confirmation"_s, u"Ary_Txt61"_s),
              u"尚未进行文件类型设置,将影响软件正常使用,请及时设置！"_s);
    EXPECT_EQ(file.readString(u"Confirmation"_s, u"Ary_Txt17"_s), u"添加用户"_s);
}

TEST_P(TGuideFrmTest, OpenSettingsCentreAsksToLogInAgain)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    for (const bool yes : {true, false}) {
        answerYes = yes;
        int reLogins = 0;
        AnswerNextDialog([](QWidget *window) { static_cast<QDialog *>(window)->reject(); }, "TGuideFrm");
        OpenSettingsCentre(
            0, [&reLogins] { ++reLogins; }, nullptr, dialogs);
        EXPECT_EQ(reLogins, yes ? 1 : 0);
    }
    EXPECT_EQ(questions, QStringList(2, u"\r\n所有设置仅在重新登录时生效！是否重新登录？"_s));
}

TEST_P(TGuideFrmTest, HelpShowsOnlyTheGettingStartedPages)
{
    window = std::make_unique<TGuideFrm>(data(), *sysMgr, dialogs);
    window->PrepareHelp();
    EXPECT_EQ(window->currentPage(), TGuideFrm::Home);
    EXPECT_TRUE(window->group(TGuideFrm::HabitsGroup)->isHidden());
    EXPECT_TRUE(window->group(TGuideFrm::SystemGroup)->isHidden());
    window->clickItem(window->group(TGuideFrm::GettingStartedGroup)->child(2));
    EXPECT_EQ(window->currentPage(), TGuideFrm::SheetInformation);
    auto *link = window->pages->currentWidget()->findChild<QLabel *>(u"lnk_Page7"_s);
    ASSERT_NE(link, nullptr);
    emit link->linkActivated(u"#"_s);
    EXPECT_EQ(window->currentPage(), 7);
    window->reject();
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

QELVO_BACKEND_TESTS(TGuideFrmTest);

} // namespace
