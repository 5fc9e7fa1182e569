/*
 * Checks how a user's rights are read from the database and how the login dialog accepts, refuses
 * and remembers a user. Two fixtures add their own rows on top of the shared database setup: one
 * the users, role and button rows that rights are worked out from, the other users with stored
 * passwords. The tests then load the rights or drive CLoginDlg and compare what is left in app,
 * the settings file and the recorded message boxes. Since the cases of a test share app and boxes,
 * the login loop clears the boxes and the user code before each case.
 */
#include "CLoginDlg.h"
#include "DrawDatabase.h"
#include "DrawStrings.h"
#include "FrameScope.h"
#include "SqlLogSettings.h"
#include "UserRights.h"

#include "libs/sqldb/AfxTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "draw/dialogs/ControlId.h"

namespace {

// Keeps the order of recording, so one comparison with an expected list checks both the texts and
// how many boxes came up; joined, the list explains a failure.
QStringList boxTexts(const MessageBoxRecorder &boxes)
{
    QStringList texts;
    for (const MessageBoxRequest &box : boxes.boxes())
        texts << box.text;
    return texts;
}

// Each added user stands for one source of rights: editor has the edit flag and no role, designer
// gets its add right through the role Designer, plain has neither.
class UserRightsTest : public DrawDatabase
{
protected:
    void setUpDatabase() override
    {
        DrawDatabase::setUpDatabase();
        RegisterDrawStrings();
        addUser(QStringLiteral("editor"), QString(), 1, QStringLiteral("bN_EditMaterial"));
        addUser(QStringLiteral("designer"), QString(), 1, QStringLiteral("bN_Audit, bN_Delete"));
        addUser(QStringLiteral("plain"), QString());
        run(QStringLiteral(
            "INSERT INTO SysUserRoleDef (cUserCode, cSysRoleName) VALUES ('designer', 'Designer')"));
        const QString role =
            QStringLiteral("INSERT INTO jqerpsys.SystemRole (sRoleName, sModuleMark, sModuleClassName, "
                           "cBranchCode, iType) VALUES (?, ?, 'TMaterialForm', ?, ?)");
        const QString branch = QLatin1String(RoleBranchCode);
        // One role holds two marks, told apart by iType: 6 goes with type 5 and 1 with type 1. A
        // kind is allowed when either mark meets its resource bit.
        run(role, {QStringLiteral("Designer"), QStringLiteral("6"), branch, 5});
        run(role, {QStringLiteral("Designer"), QStringLiteral("1"), branch, 1});
        // Rows that must not count: a zero mark, another branch.
        run(role, {QStringLiteral("Designer"), QStringLiteral("0"), branch, 5});
        // If this row counted, 255 & 4 = 4 would give designer kind "1" as well, and the expected
        // {1, 0, 0} would fail.
        run(role, {QStringLiteral("Designer"), QStringLiteral("255"), QStringLiteral("{OTHER}"), 1});
        const QString button = QStringLiteral(
            "INSERT INTO jqerpsys.SysPeriod (cShowName, cClassName, bIsButton, iType) VALUES (?, ?, 1, ?)");
        const QString resource =
            QStringLiteral("INSERT INTO jqerpsys.ModuleRes (iModuleResMark, sModuleClassName, "
                           "sModuleResName, iType) VALUES (?, 'TMaterialForm', ?, ?)");
        // Kind "0": (6 & 2) | (1 & 1) = 3; kind "1": (6 & 8) | (1 & 4) = 0; kind "2": no buttons.
        for (const auto &[name, kind, type, mark] :
             {std::tuple{"新增", "0", 5, 2}, std::tuple{"新增", "0", 1, 1}, std::tuple{"修改", "1", 5, 8},
              std::tuple{"修改", "1", 1, 4}}) {
            // Kind and bit meet only through the name and type these two rows share. A match by
            // name alone would also test mark 6 against the type 1 bit of kind "1", and 6 & 4 = 4
            // would allow it.
            run(button, {QString::fromUtf8(name), QString::fromLatin1(kind), type});
            run(resource, {mark, QString::fromUtf8(name), type});
        }
        ASSERT_TRUE(connectApp());
    }
};

// Editor differs from plain only by its edit flag, yet expects all three add rights: that flag
// grants them without a role.
TEST_P(UserRightsTest, FlagsOfTheUsersRowAndTheAddRightsOfItsRole)
{
    // The administrator reads its row like any user: take one right away from it.
    run(QStringLiteral("UPDATE SysUserDef SET bN_Search = 0 WHERE cUserCode = 'admin'"));
    // The initialisers follow the member order of UserRights, so {1, 0, 0, 0, 0, 1, {1, 0, 0}}
    // reads as audit, delete and the add right of kind "0".
    struct DatabaseStartCase
    {
        const char *user;
        UserRights expected;
    };
    const DatabaseStartCase cases[] = {
        {"admin", {1, 1, 1, 1, 0, 1, {1, 1, 1}}},  {"ADMIN", {1, 1, 1, 1, 0, 1, {1, 1, 1}}},
        {"editor", {0, 1, 0, 0, 0, 0, {1, 1, 1}}}, {"designer", {1, 0, 0, 0, 0, 1, {1, 0, 0}}},
        {"plain", {0, 0, 0, 0, 0, 0, {0, 0, 0}}},
    };
    for (const DatabaseStartCase &c : cases) {
        // A fresh object for each user, so that no flag carries over from the case before.
        UserRights rights;
        // The code goes in as written, so "ADMIN" has to find the row of admin. The next call
        // takes it in lower case, together with the rights filled here.
        LoadUserRights(app.m_dataSet, QLatin1String(c.user), rights);
        LoadAddMaterialRights(app.m_dataSet, QString::fromLatin1(c.user).toLower(), rights);
        const UserRights &e = c.expected;
        EXPECT_EQ(
            (std::vector<int>{rights.m_bAudit, rights.m_bEditMaterial, rights.m_bGovernor,
                              rights.m_bDestroyed, rights.m_bSearch, rights.m_bDelete,
                              rights.m_bAddMaterial[0], rights.m_bAddMaterial[1], rights.m_bAddMaterial[2]}),
            (std::vector<int>{e.m_bAudit, e.m_bEditMaterial, e.m_bGovernor, e.m_bDestroyed, e.m_bSearch,
                              e.m_bDelete, e.m_bAddMaterial[0], e.m_bAddMaterial[1], e.m_bAddMaterial[2]}))
            << c.user;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxTexts(boxes).join(u'\n').toStdString();
}

QELVO_BACKEND_TESTS(UserRightsTest);

class LoginTest : public DrawDatabase
{
protected:
    void setUpDatabase() override
    {
        DrawDatabase::setUpDatabase();
        RegisterDrawStrings();
        const StoredPassword passwords;
        // As the client stores it: the password as typed.
        addUser(QStringLiteral("zhang"),
                passwords.storedText(QStringLiteral("zhang"), QStringLiteral("Secret1")));
        // As older stores hold it: the lower-case form.
        addUser(QStringLiteral("li"), passwords.storedText(QStringLiteral("li"), QStringLiteral("secret2")));
        // The password of guest is right; the 0 is what sets it apart from the other users and
        // gets it refused.
        addUser(QStringLiteral("guest"), passwords.storedText(QStringLiteral("guest"), QStringLiteral("g")),
                0);
    }
};

// A typed password passes as it stands or in lower case. "SECRET2" matches the stored "secret2"
// that way, and the stored form is what app keeps; "secret1" fails because neither form equals
// "Secret1".
TEST_P(LoginTest, ChecksTheUserAndThePassword)
{
    struct DatabaseStartCase
    {
        const char *name;
        QString database;
        QString user;
        QString password;
        bool accepted;
        int box; // the text shown, 0 for none
        QString userCode;
        QString userPassword;
    };
    const QString sales = QLatin1String(AccountSet);
    const DatabaseStartCase cases[] = {
        {"as typed", sales, QStringLiteral("zhang"), QStringLiteral("Secret1"), true, 0,
         QStringLiteral("zhang"), QStringLiteral("Secret1")},
        {"user code in capitals", sales, QStringLiteral("ZHANG"), QStringLiteral("Secret1"), true, 0,
         QStringLiteral("zhang"), QStringLiteral("Secret1")},
        {"lower-case store, capitals typed", sales, QStringLiteral("li"), QStringLiteral("SECRET2"), true, 0,
         QStringLiteral("li"), QStringLiteral("secret2")},
        {"wrong password",
         sales,
         QStringLiteral("zhang"),
         QStringLiteral("secret1"),
         false,
         IDS_LOGIN_REFUSED_LOAD,
         {},
         {}},
        {"administrator", sales, QStringLiteral("admin"), QLatin1String(AdminPassword), true, 0,
         QStringLiteral("admin"), QLatin1String(AdminPassword)},
        {"not a user of the system",
         sales,
         QStringLiteral("guest"),
         QStringLiteral("g"),
         false,
         IDS_NOT_TBX_USER,
         {},
         {}},
        {"unknown user",
         sales,
         QStringLiteral("nobody"),
         QStringLiteral("x"),
         false,
         IDS_NOT_TBX_USER,
         {},
         {}},
        {"no such account set",
         QStringLiteral("Missing"),
         QStringLiteral("zhang"),
         QStringLiteral("Secret1"),
         false,
         IDS_DATABASE_LOGIN_FAILED,
         {},
         {}},
    };
    for (const DatabaseStartCase &c : cases) {
        boxes.clear();
        // Two cases in a row expect "zhang"; without this the second could pass on the code left
        // by the first.
        app.m_strUserCode.clear();
        CLoginDlg dialog(app);
        EXPECT_EQ(dialog.TryLogin(server(), c.database, login(), loginPassword(), c.user, c.password, 0),
                  c.accepted)
            << c.name;
        // With box 0 the list must be empty, so an accepted login has to be silent and a refused
        // one shows exactly one text.
        EXPECT_EQ(boxTexts(boxes), c.box ? QStringList{AfxStrToUniCodeStr(c.box)} : QStringList()) << c.name;
        if (c.accepted) {
            EXPECT_EQ(app.m_strUserCode, c.userCode) << c.name;
            EXPECT_EQ(app.m_strUserPassword, c.userPassword) << c.name;
            EXPECT_EQ(app.m_strDBName, sales) << c.name;
        }
    }
}

TEST_P(LoginTest, TheDialogKeepsThePasswordOnlyWhenAskedTo)
{
    // The user's configuration folder, with the login secret, is the scope's own.
    const FrameScope scope;
    // The round without remembering goes first, so the check that no secret file exists cannot
    // trip over one written by the other round.
    for (const bool remember : {false, true}) {
        // Without the old file, the values read back below can only come from this round's login.
        QFile::remove(SqlLogSettings(app.m_strConfigFolder).path());
        CLoginDlg dialog(app);
        dialog.Create();
        // setProperty reaches the text without a cast, but on a widget that has no such property
        // Qt merely adds a dynamic one, so a wrong id shows up only as a failed login.
        FindControl(&dialog, 1190)->setProperty("text", QStringLiteral("zhang"));
        FindControl(&dialog, 1191)->setProperty("text", QStringLiteral("Secret1"));
        static_cast<QComboBox *>(FindControl(&dialog, 1192))->setEditText(server());
        static_cast<QComboBox *>(FindControl(&dialog, 1189))->setEditText(QLatin1String(AccountSet));
        FindControl(&dialog, 1002)->setProperty("text", login());
        FindControl(&dialog, 1003)->setProperty("text", loginPassword());
        static_cast<QCheckBox *>(FindControl(&dialog, 1285))->setChecked(remember);
        dialog.OnLoginClicked();
        EXPECT_EQ(dialog.result(), int(IDOK)) << boxTexts(boxes).join(u'\n').toStdString();
        // A new settings object reads the file again, so the checks see what was stored and not
        // what the dialog still holds.
        const LoginValues stored = SqlLogSettings(app.m_strConfigFolder).ReadLoginSettings(QString());
        EXPECT_EQ(stored.userCode, QStringLiteral("zhang"));
        EXPECT_EQ(stored.server, server());
        EXPECT_EQ(stored.databasePassword, loginPassword());
        // Only the user's password depends on the check box; the database password is expected
        // back in both rounds.
        EXPECT_EQ(stored.userPassword, remember ? QStringLiteral("Secret1") : QString()) << remember;
        EXPECT_EQ(QFileInfo::exists(LoginSecret::DefaultPath()), remember);
        if (remember) {
            // 0x0077 covers the group and other bits of Qt's permissions: a group read bit,
            // 0x0040, would remain after the mask and fail the check.
            EXPECT_EQ(QFile::permissions(LoginSecret::DefaultPath()) & 0x0077, QFileDevice::Permissions());
            // The remembered password logs in.
            CLoginDlg again(app);
            // All the values come from the store, and the last argument is 1 here where the typed
            // logins pass 0.
            EXPECT_TRUE(again.TryLogin(stored.server, stored.database, stored.databaseUser,
                                       stored.databasePassword, stored.userCode, stored.userPassword, 1));
        }
        EXPECT_EQ(QFile::permissions(SqlLogSettings(app.m_strConfigFolder).path()) & 0x0077,
                  QFileDevice::Permissions());
        EXPECT_EQ(app.m_settings.RecordPass, remember ? 1 : 0);
        EXPECT_EQ(app.m_strLoginUser, QStringLiteral("zhang"));
    }
}

TEST_P(LoginTest, AccountSetsOfTheSystemCatalog)
{
    CLoginDlg dialog(app);
    dialog.Create();
    static_cast<QComboBox *>(FindControl(&dialog, 1192))->setEditText(server());
    FindControl(&dialog, 1002)->setProperty("text", login());
    FindControl(&dialog, 1003)->setProperty("text", loginPassword());
    // The list is filled from the server and database login typed above; no user or account set is
    // needed yet.
    dialog.OnAccountSetDropDown();
    auto *accountSets = static_cast<QComboBox *>(FindControl(&dialog, 1189));
    EXPECT_EQ(accountSets->count(), 1);
    // Should the list be empty, itemText returns an empty string, so this fails without a crash.
    EXPECT_EQ(accountSets->itemText(0), QLatin1String(AccountSet));
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxTexts(boxes).join(u'\n').toStdString();
}

QELVO_BACKEND_TESTS(LoginTest);

} // namespace
