#include "FormLanguage.h"
#include "TUserSettingFrm.h"
#include "UserAccountStore.h"
#include "UserTablesTest.h"
#include "platform/StoredPassword.h"
#include "platform/ado/Recordset.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class UserSettingFormTest : public UserTablesTest
{
protected:
    void fill(TUserSettingFrm &dialog, const QString &code, const QString &name, const QString &password,
              const QString &confirmation, const QString &remark = {})
    {
        if (dialog.ed_UserCode->isEnabled())
            dialog.ed_UserCode->setText(code);
        dialog.ed_UserName->setText(name);
        dialog.ed_UserPassWord->setText(password);
        dialog.LabeledEdit1->setText(confirmation);
        dialog.cxMemo2->setPlainText(remark);
    }

    void save(TUserSettingFrm &dialog)
    {
        boxes.boxes.clear();
        QTest::mouseClick(dialog.cxButton16, Qt::LeftButton);
    }

    QVariant value(const QString &sql, const QString &code)
    {
        return connection().scalar(sql, QVariantList{code});
    }
};

TEST_P(UserSettingFormTest, NewUserGetsBothRows)
{
    TUserSettingFrm dialog(connection(), QStringLiteral("admin"), FormLanguage());
    dialog.show();
    fill(dialog, QStringLiteral("zhang8ch"), QStringLiteral("张三"), QStringLiteral("pw 1"),
         QStringLiteral("pw 1"));
    save(dialog);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    qelvo::ado::Recordset user(connection());
    ASSERT_TRUE(user.open(QStringLiteral("SELECT * FROM SysUserDef WHERE cUserCode = ?"),
                          QVariantList{QStringLiteral("zhang8ch")}));
    ASSERT_EQ(user.recordCount(), 1);
    user.moveFirst();
    EXPECT_EQ(user.field(QStringLiteral("cUserName")).toText(), QStringLiteral("张三"));
    EXPECT_EQ(user.field(QStringLiteral("cEmpName")).toText(), QStringLiteral("张三"));
    EXPECT_EQ(user.field(QStringLiteral("cBranchCode")).toText(),
              QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"));
    EXPECT_TRUE(StoredPassword().check(QStringLiteral("zhang8ch"), QStringLiteral("pw 1"),
                                       user.field(QStringLiteral("cPassWord")).toText()));
    EXPECT_FALSE(user.field(QStringLiteral("cDesc")).isNull());
    EXPECT_EQ(user.field(QStringLiteral("cDesc")).toText(), QString());
    EXPECT_TRUE(user.field(QStringLiteral("iHelpUserRight")).isNull());

    const QString employeeKey = user.field(QStringLiteral("cEmpCode")).toText();
    EXPECT_EQ(employeeKey.size(), 38);
    qelvo::ado::Recordset employee(connection());
    ASSERT_TRUE(
        employee.open(QStringLiteral("SELECT * FROM JqEmployee WHERE MID = ?"), QVariantList{employeeKey}));
    ASSERT_EQ(employee.recordCount(), 1);
    employee.moveFirst();
    EXPECT_EQ(employee.field(QStringLiteral("cEmployeeCode")).toText(), QStringLiteral("zhang8ch"));
    EXPECT_EQ(employee.field(QStringLiteral("cName")).toText(), QStringLiteral("张三"));
    EXPECT_EQ(employee.field(QStringLiteral("cMaker")).toText(), QStringLiteral("admin"));
    EXPECT_EQ(employee.field(QStringLiteral("tMakeDate")).toDateTime().date(), QDate::currentDate());
}

TEST_P(UserSettingFormTest, ChecksInTheirOrder)
{
    addUser(QStringLiteral("admin"), QStringLiteral("x"));
    struct UserSettingFormCase
    {
        const char *code, *name, *password, *confirmation;
        int message;
        const char *focus;
    };
    const UserSettingFormCase cases[] = {
        {"", "n", "p", "p", 0, "ed_UserCode"},          {"   ", "n", "p", "p", 0, "ed_UserCode"},
        {"abcdefghi", "n", "p", "p", 1, "ed_UserCode"}, {"ADMIN", "n", "p", "p", 2, "ed_UserCode"},
        {"admin", "", "", "", 2, "ed_UserCode"},        {"new1", "", "p", "p", 3, "ed_UserName"},
        {"new1", "n", "", "p", 4, "ed_UserPassWord"},   {"new1", "n", "p", "", 5, "LabeledEdit1"},
        {"new1", "n", "p", "P", 6, "LabeledEdit1"},
    };
    TUserSettingFrm dialog(connection(), QStringLiteral("admin"), FormLanguage());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    for (const UserSettingFormCase &c : cases) {
        fill(dialog, QString::fromUtf8(c.code), QString::fromUtf8(c.name), QString::fromUtf8(c.password),
             QString::fromUtf8(c.confirmation));
        save(dialog);
        ASSERT_EQ(boxes.boxes.size(), 1) << c.code;
        EXPECT_EQ(boxes.boxes.first().second, QStringLiteral("\n") + dialog.Ary_Txt.at(c.message)) << c.code;
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                  QLatin1String(c.focus))
            << c.code;
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(
        value(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cUserCode <> ?"), QStringLiteral("admin"))
            .toInt(),
        0);
}

TEST_P(UserSettingFormTest, EightCharacterCodeIsAccepted)
{
    TUserSettingFrm dialog(connection(), QStringLiteral("admin"), FormLanguage());
    fill(dialog, QStringLiteral("abcdefgh"), QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("p"));
    save(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(UserSettingFormTest, EditingKeepsOrChangesThePassword)
{
    TUserSettingFrm create(connection(), QStringLiteral("admin"), FormLanguage());
    fill(create, QStringLiteral("lisi"), QStringLiteral("李四"), QStringLiteral("old"),
         QStringLiteral("old"));
    save(create);
    ASSERT_EQ(create.result(), QDialog::Accepted);
    const QString sql = QStringLiteral("SELECT cPassWord FROM SysUserDef WHERE cUserCode = ?");
    const QString before = value(sql, QStringLiteral("lisi")).toString();

    TUserSettingFrm edit(connection(), QStringLiteral("boss"), FormLanguage());
    edit.editUser(QStringLiteral("lisi"), QStringLiteral("李四"), QStringLiteral("memo"));
    EXPECT_FALSE(edit.ed_UserCode->isEnabled());
    EXPECT_TRUE(edit.ed_UserPassWord->text().isEmpty());
    fill(edit, {}, QStringLiteral("李四四"), {}, {}, QStringLiteral("memo 2"));
    save(edit);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    ASSERT_EQ(edit.result(), QDialog::Accepted);
    EXPECT_EQ(value(sql, QStringLiteral("lisi")).toString(), before);
    EXPECT_EQ(
        value(QStringLiteral("SELECT cUserName FROM SysUserDef WHERE cUserCode = ?"), QStringLiteral("lisi"))
            .toString(),
        QStringLiteral("李四四"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT cName FROM JqEmployee WHERE cEmployeeCode = ?"), QStringLiteral("lisi"))
            .toString(),
        QStringLiteral("李四四"));
    EXPECT_EQ(value(QStringLiteral("SELECT cModifyMan FROM JqEmployee WHERE cEmployeeCode = ?"),
                    QStringLiteral("lisi"))
                  .toString(),
              QStringLiteral("boss"));

    TUserSettingFrm change(connection(), QStringLiteral("boss"), FormLanguage());
    change.editUser(QStringLiteral("lisi"), QStringLiteral("李四"), {});
    fill(change, {}, QStringLiteral("李四"), QStringLiteral("new"), QStringLiteral("new"));
    save(change);
    ASSERT_EQ(change.result(), QDialog::Accepted);
    EXPECT_TRUE(StoredPassword().check(QStringLiteral("lisi"), QStringLiteral("new"),
                                       value(sql, QStringLiteral("lisi")).toString()));

    TUserSettingFrm mismatch(connection(), QStringLiteral("boss"), FormLanguage());
    mismatch.editUser(QStringLiteral("lisi"), QStringLiteral("李四"), {});
    fill(mismatch, {}, QStringLiteral("李四"), QStringLiteral("a"), QString());
    save(mismatch);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().second, QStringLiteral("\n") + mismatch.Ary_Txt.at(5));
}

TEST_P(UserSettingFormTest, HostileTextsAreStoredAsData)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE SysUserDef; --");
    TUserSettingFrm dialog(connection(), QStringLiteral("admin"), FormLanguage());
    fill(dialog, QStringLiteral("o'neil"), hostile, QStringLiteral("p"), QStringLiteral("p"), hostile);
    save(dialog);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(
        value(QStringLiteral("SELECT cDesc FROM SysUserDef WHERE cUserCode = ?"), QStringLiteral("o'neil"))
            .toString(),
        hostile);
}

TEST_P(UserSettingFormTest, StoreFindsCodesWithoutRegardToCase)
{
    addUser(QStringLiteral("Wang"), QStringLiteral("p"), 2, 4);
    UserAccountStore store(connection());
    UserAccount account;
    EXPECT_EQ(store.find(QStringLiteral("wANG"), account), UserAccountStore::Lookup::Found);
    EXPECT_EQ(account.userCode, QStringLiteral("Wang"));
    EXPECT_EQ(account.rights, 2u);
    EXPECT_EQ(account.areas, 4u);
    EXPECT_EQ(store.countWithCode(QStringLiteral("WANG")), 1);
    EXPECT_EQ(store.find(QStringLiteral("Wan"), account), UserAccountStore::Lookup::Missing);
}

QELVO_BACKEND_TESTS(UserSettingFormTest);

} // namespace
