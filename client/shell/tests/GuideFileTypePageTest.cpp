#include "GuideTest.h"

#include "NeighbourWindows.h"
#include "platform/ClientSettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using Presentation = GuideFileTypePage::Presentation;

namespace {

class GuideFileTypePageTest : public GuideTest
{
protected:
    GuideFileTypePage &page(Presentation presentation)
    {
        TGuideFrm &centre = settingsCentre();
        EXPECT_TRUE(centre.showPage(TGuideFrm::FileTypes, presentation));
        boxes.boxes.clear();
        return *centre.fileTypePage;
    }
    void edit(GuideFileTypePage &types, const QString &extension, int typeIndex)
    {
        types.extensionEdit->setText(extension);
        types.typeBox->setCurrentIndex(typeIndex);
    }
    QString pictureFile()
    {
        const QString path = pictures.filePath(u"tool.png"_s);
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir pictures;
};

TEST_P(GuideFileTypePageTest, SavingANewTypeStoresItAndProposesTheIconProgram)
{
    GuideFileTypePage &types = page(Presentation::Editing);
    types.AddType();
    EXPECT_TRUE(types.isEditing());
    EXPECT_FALSE(types.typeGrid->isEnabled());
    chosenProgram = pictureFile();
    types.ExtractIcon();
    edit(types, u"PRJ"_s, types.typeBox->findData(u"Pattern"_s));
    types.memoEdit->setText(u"打版"_s);
    types.SaveType();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_FALSE(types.isEditing());

    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 0 AND cName = '.PRJ' AND cFileType = 'Pattern' AND "
                                      u"cMemo = '打版' AND bCheck = 1 AND cMaker = 'u1'"_s),
              1);
    const QByteArray icon = value(u"SELECT iIcon FROM FilePathExt WHERE cName = '.PRJ'"_s).toByteArray();
    EXPECT_TRUE(icon.startsWith("\xFF\xD8"));
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(proposals[0].startsWith(u"提取图标时关联的程序为：\n"_s + chosenProgram));
    EXPECT_EQ(ReadExePath(programFolder(), u".prj"_s), chosenProgram);
    EXPECT_TRUE(sysMgr->IsExcludedPath(pictures.path() + u'/'));
    EXPECT_EQ(types.programLabel->text(), chosenProgram);

    // A second row with the extension in another case is refused.
    types.AddType();
    edit(types, u".prj"_s, 1);
    types.SaveType();
    EXPECT_EQ(boxTexts(), QStringList{u"列表中已存在该扩展名"_s});
    EXPECT_TRUE(types.isEditing());
    types.CancelType();
    EXPECT_EQ(types.types->rowCount(), 1);
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 0"_s), 1);
}

TEST_P(GuideFileTypePageTest, SaveRefusalsAndSystemRows)
{
    addType(u"{S}"_s, u".sys"_s, u"Layout"_s, true);
    GuideFileTypePage &types = page(Presentation::Editing);
    types.AddType();
    const struct
    {
        QString extension;
        int type;
        QString text;
    } cases[] = {
        {u""_s, 1, u"扩展名不能为空"_s},
        {u"SYS"_s, 1, u"列表中已存在该扩展名"_s},
        {u"dxf"_s, 0, u"请确定文件类型"_s},
    };
    for (const auto &refused : cases) {
        boxes.boxes.clear();
        edit(types, refused.extension, refused.type);
        types.SaveType();
        EXPECT_EQ(boxTexts(), QStringList{refused.text});
    }
    types.CancelType();
    ASSERT_TRUE(types.selectType(u"{S}"_s));
    boxes.boxes.clear();
    types.EditType();
    types.DeleteType();
    chosenProgram = u"/opt/x/tool"_s;
    types.AssignProgram();
    EXPECT_EQ(boxTexts(), (QStringList{u"您不能编辑系统默认文件类型"_s, u"您不能删除系统默认文件类型"_s,
                                       u"不能修改系统默认记录"_s}));
    EXPECT_FALSE(types.isEditing());
    EXPECT_TRUE(ReadExePath(programFolder(), u".sys"_s).isEmpty());
    EXPECT_EQ(count(u"FilePathExt"_s, u"MID = '{S}'"_s), 1);
}

TEST_P(GuideFileTypePageTest, EditingAndDeletingARow)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    addType(u"{M}"_s, u".mrk"_s, u"Layout"_s);
    insertRow(u"FilePathExt"_s,
              {{u"MID"_s, u"{E}"_s}, {u"iType"_s, 4}, {u"LID"_s, u"{M}"_s}, {u"cLogUser"_s, u"u1"_s}});
    GuideFileTypePage &types = page(Presentation::Editing);
    ASSERT_TRUE(types.selectType(u"{P}"_s));
    types.EditType();
    EXPECT_EQ(types.extensionEdit->text(), u".prj"_s);
    EXPECT_EQ(types.typeBox->currentData().toString(), u"Pattern"_s);
    types.typeBox->setCurrentIndex(types.typeBox->findData(u"Grading"_s));
    types.SaveType();
    EXPECT_EQ(count(u"FilePathExt"_s, u"MID = '{P}' AND cFileType = 'Grading'"_s), 1);

    ASSERT_TRUE(types.selectType(u"{M}"_s));
    answerYes = false;
    Neighbours().askYesCancel = [](const QString &) { return false; };
    types.DeleteType();
    EXPECT_EQ(count(u"FilePathExt"_s, u"MID = '{M}'"_s), 1);
    Neighbours().askYesCancel = [](const QString &) { return true; };
    types.DeleteType();
    EXPECT_EQ(count(u"FilePathExt"_s, u"MID IN ('{M}', '{E}')"_s), 0);
    EXPECT_EQ(types.types->rowCount(), 1);
}

TEST_P(GuideFileTypePageTest, EnabledTypesAreStoredWhenThePageIsLeft)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    addType(u"{M}"_s, u".mrk"_s, u"Layout"_s);
    insertRow(u"FilePathExt"_s,
              {{u"MID"_s, u"{E}"_s}, {u"iType"_s, 4}, {u"LID"_s, u"{M}"_s}, {u"cLogUser"_s, u"u1"_s}});
    GuideFileTypePage &types = page(Presentation::Enabling);
    EXPECT_FALSE(types.typeGrid->isColumnHidden(GuideFileTypePage::UseColumn));
    ASSERT_EQ(types.types->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QStandardItem *use = types.types->item(row, GuideFileTypePage::UseColumn);
        const bool enabled = types.types->item(row, GuideFileTypePage::NameColumn)->text() == u".mrk"_s;
        EXPECT_EQ(use->checkState() == Qt::Checked, enabled);
        use->setCheckState(enabled ? Qt::Unchecked : Qt::Checked);
    }
    window->reject();
    ASSERT_FALSE(window->isVisible());
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 4 AND cLogUser = 'u1'"_s), 1);
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 4 AND LID = '{P}'"_s), 1);

    GuideFileTypePage &again = page(Presentation::Enabling);
    for (int row = 0; row < 2; ++row)
        again.types->item(row, GuideFileTypePage::UseColumn)->setCheckState(Qt::Unchecked);
    window->reject();
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 4"_s), 0);
}

TEST_P(GuideFileTypePageTest, DroppedFilesAddOneRowPerNewExtension)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    GuideFileTypePage &enabling = page(Presentation::Enabling);
    enabling.DropFiles({u"/w/a.dxf"_s});
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 0"_s), 1);

    GuideFileTypePage &types = page(Presentation::Editing);
    types.DropFiles({u"/w/a.dxf"_s, u"/w/b.dxf"_s, u"/w/c.PRJ"_s, u"/w/noextension"_s});
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 0 AND cName = '.dxf' AND cFileType IS NULL"_s), 1);
    EXPECT_EQ(count(u"FilePathExt"_s, u"iType = 0"_s), 2);
    EXPECT_EQ(types.types->rowCount(), 2);
}

TEST_P(GuideFileTypePageTest, AssigningAndCancellingAProgram)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    GuideFileTypePage &types = page(Presentation::Editing);
    ASSERT_TRUE(types.selectType(u"{P}"_s));
    types.CancelProgram();
    EXPECT_EQ(boxTexts(), QStringList{u"尚未指定该文件类型新增时所用程序"_s});

    chosenProgram = pictureFile();
    types.AssignProgram();
    EXPECT_EQ(ReadExePath(programFolder(), u".prj"_s), chosenProgram);
    EXPECT_TRUE(
        value(u"SELECT iIcon FROM FilePathExt WHERE MID = '{P}'"_s).toByteArray().startsWith("\xFF\xD8"));
    const QString folder = pictures.path() + u'/';
    EXPECT_TRUE(sysMgr->IsExcludedPath(folder));
    EXPECT_TRUE(types.programLabel->isVisibleTo(&types));

    Neighbours().askYesCancel = [](const QString &) { return true; };
    ASSERT_TRUE(types.selectType(u"{P}"_s));
    types.CancelProgram();
    EXPECT_TRUE(ReadExePath(programFolder(), u".prj"_s).isEmpty());
    EXPECT_FALSE(sysMgr->IsExcludedPath(folder));
    EXPECT_FALSE(types.programLabel->isVisibleTo(&types));
}

TEST_P(GuideFileTypePageTest, IconsUploadedAndDeletedWhileEditing)
{
    addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
    GuideFileTypePage &types = page(Presentation::Editing);
    ASSERT_TRUE(types.selectType(u"{P}"_s));
    types.EditType();
    chosenPicture = pictureFile();
    types.UploadIcon();
    types.SaveType();
    EXPECT_TRUE(
        value(u"SELECT iIcon FROM FilePathExt WHERE MID = '{P}'"_s).toByteArray().startsWith("\xFF\xD8"));
    EXPECT_TRUE(proposals.isEmpty());

    ASSERT_TRUE(types.selectType(u"{P}"_s));
    types.EditType();
    types.DeleteIcon();
    types.SaveType();
    EXPECT_TRUE(value(u"SELECT iIcon FROM FilePathExt WHERE MID = '{P}'"_s).isNull());

    chosenProgram = u"/no/such/program"_s;
    types.ExtractIcon();
    EXPECT_EQ(boxTexts(), QStringList{u"所选文件无可提取图标，请重新选择"_s});
}

QELVO_BACKEND_TESTS(GuideFileTypePageTest);

} // namespace
