#include "GuideTest.h"

#include "GuideRightsPage.h"
#include "NeighbourWindows.h"
#include "TUserSettingFrm.h"
#include "UserRightsWords.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using UserRightsWords::Module;

namespace {

class GuideRightsPageTest : public GuideTest
{
protected:
    void SetUp() override
    {
        GuideTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addType(u"{P}"_s, u".prj"_s, u"Pattern"_s);
        addUser(u"u1"_s, u"pw"_s, UserRightsWords::ValueOfBit(1),
                UserRightsWords::ModuleValue(Module::SheetManagement));
        addUser(u"u2"_s, u"secret"_s, UserRightsWords::AllRights, 6);
        addUser(u"u3"_s, u"pw3"_s, 0, 0);
    }
    GuideRightsPage &page()
    {
        data().UserRights = UserRightsWords::ValueOfBit(1);
        TGuideFrm &centre = settingsCentre();
        EXPECT_TRUE(centre.showPage(TGuideFrm::Rights));
        boxes.boxes.clear();
        return *centre.rightsPage;
    }
    int word(const QString &column, const QString &user)
    {
        return value(u"SELECT "_s + column + u" FROM SysUserDef WHERE cUserCode = ?"_s, {user}).toInt();
    }
    static void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4)); }
};

TEST_P(GuideRightsPageTest, TheItemIsNeverShownAndThePageNeedsTheRight)
{
    for (const int rights : {0, UserRightsWords::ValueOfBit(2) | UserRightsWords::ValueOfBit(4)}) {
        data().UserRights = rights;
        TGuideFrm &centre = settingsCentre();
        QTreeWidgetItem *item = centre.group(TGuideFrm::SystemGroup)->child(0);
        EXPECT_TRUE(item->isHidden());
        boxes.boxes.clear();
        centre.clickItem(item);
        EXPECT_FALSE(centre.showPage(TGuideFrm::Rights));
        EXPECT_EQ(centre.currentPage(), TGuideFrm::FileTypes);
        EXPECT_EQ(boxTexts(), QStringList(2, u"您不具备该操作的权限,请联系管理员！"_s));
    }
    data().UserRights = UserRightsWords::ValueOfBit(3);
    TGuideFrm &centre = settingsCentre();
    EXPECT_TRUE(centre.group(TGuideFrm::SystemGroup)->child(0)->isHidden());
    EXPECT_TRUE(centre.showPage(TGuideFrm::Rights));
}

TEST_P(GuideRightsPageTest, BoxesShowTheWordsOfTheCurrentUser)
{
    GuideRightsPage &rights = page();
    EXPECT_EQ(rights.userGrid->model()->rowCount(), 3);
    rights.selectUser(u"u2"_s);
    for (const UserRightsWords::Right &right : UserRightsWords::Rights())
        EXPECT_TRUE(rights.rightBox(right.bit)->isChecked()) << right.bit;
    rights.selectUser(u"u3"_s);
    for (const UserRightsWords::Right &right : UserRightsWords::Rights()) {
        EXPECT_FALSE(rights.rightBox(right.bit)->isChecked()) << right.bit;
        EXPECT_FALSE(rights.rightBox(right.bit)->isEnabled()) << right.bit;
    }
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u3"_s), 0);
}

TEST_P(GuideRightsPageTest, ModuleAndRightBoxesStoreTheWords)
{
    GuideRightsPage &rights = page();
    rights.selectUser(u"u3"_s);
    click(rights.moduleBox(Module::SheetManagement));
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u3"_s), 61190);
    EXPECT_EQ(word(u"iHelpUserTabRight"_s, u"u3"_s), 4);
    EXPECT_TRUE(rights.rightBox(8)->isEnabled());
    EXPECT_FALSE(rights.rightBox(5)->isEnabled());

    click(rights.moduleBox(Module::PatternDevelopment));
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u3"_s), UserRightsWords::AllRights);
    click(rights.rightBox(5));
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u3"_s), UserRightsWords::AllRights - 32);
    click(rights.moduleBox(Module::PatternDevelopment));
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u3"_s), 61190);
    EXPECT_EQ(word(u"iHelpUserTabRight"_s, u"u3"_s), 4);
    EXPECT_FALSE(rights.rightBox(3)->isChecked());
    EXPECT_EQ(word(u"iHelpUserRight"_s, u"u2"_s), UserRightsWords::AllRights);
}

TEST_P(GuideRightsPageTest, LeavingReloadsTheOwnRightsWord)
{
    GuideRightsPage &rights = page();
    rights.selectUser(u"u1"_s);
    click(rights.rightBox(2));
    ASSERT_TRUE(window->showPage(TGuideFrm::Habits));
    EXPECT_EQ(data().UserRights, quint32(UserRightsWords::ValueOfBit(1) | UserRightsWords::ValueOfBit(2)));
}

TEST_P(GuideRightsPageTest, EditingAUserNeverShowsTheStoredPassword)
{
    GuideRightsPage &rights = page();
    rights.selectUser(u"u2"_s);
    QString shownPassword = u"not checked"_s;
    bool codeFixed = false;
    QString caption;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *user = static_cast<TUserSettingFrm *>(dialog);
            shownPassword = user->ed_UserPassWord->text() + user->LabeledEdit1->text();
            codeFixed = !user->ed_UserCode->isEnabled();
            caption = user->windowTitle();
            user->ed_UserName->setText(u"李四"_s);
            user->cxMemo2->setPlainText(u"改名"_s);
            user->cxButton16->click();
        },
        "TUserSettingFrm");
    rights.EditUser();
    EXPECT_TRUE(shownPassword.isEmpty());
    EXPECT_TRUE(codeFixed);
    EXPECT_EQ(caption, u"添加用户"_s);
    EXPECT_EQ(value(u"SELECT cUserName FROM SysUserDef WHERE cUserCode = 'u2'"_s).toString(), u"李四"_s);
    EXPECT_EQ(rights.userGrid->model()->index(1, 1).data().toString(), u"李四"_s);
}

TEST_P(GuideRightsPageTest, AddingAndDeletingUsers)
{
    GuideRightsPage &rights = page();
    AnswerNextDialog(
        [](QWidget *dialog) {
            auto *user = static_cast<TUserSettingFrm *>(dialog);
            user->ed_UserCode->setText(u"u4"_s);
            user->ed_UserName->setText(u"王五"_s);
            user->ed_UserPassWord->setText(u"pw4"_s);
            user->LabeledEdit1->setText(u"pw4"_s);
            user->cxButton16->click();
        },
        "TUserSettingFrm");
    rights.AddUser();
    EXPECT_EQ(rights.userGrid->model()->rowCount(), 4);
    EXPECT_EQ(rights.currentUser(), u"u4"_s);

    Neighbours().askYesCancel = [](const QString &) { return false; };
    rights.DeleteUser();
    EXPECT_EQ(count(u"SysUserDef"_s, u"cUserCode = 'u4'"_s), 1);
    Neighbours().askYesCancel = [](const QString &) { return true; };
    rights.DeleteUser();
    EXPECT_EQ(count(u"SysUserDef"_s, u"cUserCode = 'u4'"_s), 0);
    EXPECT_EQ(count(u"JqEmployee"_s, u"cEmployeeCode = 'u4'"_s), 0);
    EXPECT_EQ(rights.userGrid->model()->rowCount(), 3);
}

QELVO_BACKEND_TESTS(GuideRightsPageTest);

} // namespace
