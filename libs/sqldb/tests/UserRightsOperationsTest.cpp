#include "SqlDbFixture.h"

namespace {

const QString defaultBranch = QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}");

class UserRightsOperations : public SqlDbFixture
{
protected:
    QStringList schemaFiles() const override { return {QStringLiteral("main-002-client-shell.sql")}; }
    void fill() override
    {
        db.AddRightManageInfo(QStringLiteral("u1"), QStringLiteral("Ann"), QStringLiteral("AB12CD"),
                              QStringLiteral("E7"), QStringLiteral("1"), QStringLiteral("0"),
                              QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                              QStringLiteral("0"), QStringLiteral("1"));
    }
    QVariant user(const char *column, const char *code = "u1")
    {
        return scalar(
            QStringLiteral("SELECT %1 FROM SysUserDef WHERE cUserCode = ?").arg(QLatin1String(column)),
            {QString::fromLatin1(code)});
    }
};

TEST_P(UserRightsOperations, AddedUserCarriesRightsAndFixedValues)
{
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const QList<std::pair<const char *, QVariant>> expected = {
        {"cUserName", QStringLiteral("Ann")},
        {"cPassWord", QStringLiteral("AB12CD")},
        {"cEmpCode", QStringLiteral("E7")},
        {"bN_Search", 1},
        {"bN_Delete", 0},
        {"bN_Destroyed", 1},
        {"bN_Audit", 0},
        {"bN_Output", 1},
        {"bN_EditMaterial", 0},
        {"IsGovernor", 1},
        {"bN_User", 1},
        {"cBranchCode", defaultBranch},
        {"bActive", 1},
    };
    for (const auto &[column, value] : expected)
        EXPECT_EQ(user(column).toString(), value.toString()) << column;
    EXPECT_EQ(user("MID").toString().size(), 38); // the table's key
}

TEST_P(UserRightsOperations, CodeAndPasswordTests)
{
    struct UserRightsOperationsCase
    {
        const char *code;
        const char *password;
        int matches;
    };
    for (const UserRightsOperationsCase &c :
         {UserRightsOperationsCase{"u1", "AB12CD", 1}, UserRightsOperationsCase{"U1", "AB12CD", 1},
          UserRightsOperationsCase{"u1", "ab12cd", 0}, UserRightsOperationsCase{"u1", "secret", 0},
          UserRightsOperationsCase{"u2", "AB12CD", 0}})
        EXPECT_EQ(db.CheckUserCodeAndOldPass(QString::fromLatin1(c.code), QString::fromLatin1(c.password)),
                  c.matches)
            << c.code << " " << c.password;
    EXPECT_TRUE(db.CheckUserCode(QStringLiteral("u1")));
    EXPECT_FALSE(db.CheckUserCode(QStringLiteral("u2")));
    EXPECT_FALSE(db.CheckUserCode(QStringLiteral("u1' OR '1' = '1")));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(UserRightsOperations, UserFlagAndNameReads)
{
    run(QStringLiteral("INSERT INTO SysUserDef (cUserCode, cUserName, bN_User) VALUES ('u2', 'Bob', 0)"));
    run(QStringLiteral("INSERT INTO SysUserDef (cUserCode) VALUES ('u3')"));
    EXPECT_EQ(db.IsTBXUser(QStringLiteral("u1")), 1);
    EXPECT_EQ(db.IsTBXUser(QStringLiteral("u2")), 0);
    EXPECT_EQ(db.IsTBXUser(QStringLiteral("u3")), 0); // NULL flag
    EXPECT_EQ(db.IsTBXUser(QStringLiteral("none")), 0);

    const ST_USERNAME_AND_BRANCHCODE ann = db.GetUserNameAndBranchCode(QStringLiteral("u1"));
    EXPECT_EQ(ann.cUserName, QStringLiteral("Ann"));
    EXPECT_EQ(ann.cBranchCode, defaultBranch);
    const ST_USERNAME_AND_BRANCHCODE bob = db.GetUserNameAndBranchCode(QStringLiteral("u2"));
    EXPECT_EQ(bob.cUserName, QStringLiteral("Bob"));
    EXPECT_TRUE(bob.cBranchCode.isEmpty());
    const ST_USERNAME_AND_BRANCHCODE none = db.GetUserNameAndBranchCode(QStringLiteral("none"));
    EXPECT_TRUE(none.cUserName.isEmpty() && none.cBranchCode.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(UserRightsOperations, EditRightsKeepsWhatIsNotGiven)
{
    db.EditRightManage(QStringLiteral("u1"), QStringLiteral("Anne"), QString(), QStringLiteral("0"),
                       QString(), QStringLiteral("0"), QStringLiteral("1"), QString(), QString(),
                       QStringLiteral("0"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(user("cUserName").toString(), QStringLiteral("Anne"));
    EXPECT_EQ(user("cPassWord").toString(), QStringLiteral("AB12CD"));
    EXPECT_EQ(user("bN_Search").toInt(), 0);
    EXPECT_EQ(user("bN_Delete").toInt(), 0); // empty: as it was
    EXPECT_EQ(user("bN_Destroyed").toInt(), 0);
    EXPECT_EQ(user("bN_Audit").toInt(), 1);
    EXPECT_EQ(user("bN_Output").toInt(), 1);
    EXPECT_EQ(user("IsGovernor").toInt(), 0);
    EXPECT_EQ(user("cEmpCode").toString(), QStringLiteral("E7"));

    db.EditRightManage(QStringLiteral("u2"), QStringLiteral("Nobody"), QString(), QString(), QString(),
                       QString(), QString(), QString(), QString(), QString());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef")).toInt(), 1);
}

TEST_P(UserRightsOperations, PasswordChange)
{
    db.EditModifPass(QStringLiteral("u1"), QStringLiteral("EF34"));
    EXPECT_EQ(user("cPassWord").toString(), QStringLiteral("EF34"));
    db.EditModifPass(QStringLiteral("u1"), QString());
    EXPECT_EQ(user("cPassWord").toString(), QStringLiteral("EF34"));
    EXPECT_TRUE(boxes.boxes().isEmpty());

    db.EditModifPass(QStringLiteral("u2"), QStringLiteral("GH56"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("PIN ERROR"));
    EXPECT_EQ(boxes.boxes().first().type, unsigned(MB_OK));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cPassWord = 'GH56'")).toInt(), 0);
}

TEST_P(UserRightsOperations, TwiceAddedCodeActsOnTheFirstRow)
{
    fill();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cUserCode = 'u1'")).toInt(), 2);
    db.EditModifPass(QStringLiteral("u1"), QStringLiteral("EF34"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cPassWord = 'EF34'")).toInt(), 1);
}

TEST_P(UserRightsOperations, FailuresWithoutConnection)
{
    db.m_pConnection.reset();
    db.AddRightManageInfo(QStringLiteral("u9"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("SysUserDef")}));
    boxes.clear();
    db.EditModifPass(QStringLiteral("u1"), QStringLiteral("x"));
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Open"), QStringLiteral("SysUserDef")}));
    boxes.clear();
    EXPECT_FALSE(db.CheckUserCode(QStringLiteral("u1")));
    EXPECT_EQ(db.CheckUserCodeAndOldPass(QStringLiteral("u1"), QStringLiteral("AB12CD")), 0);
    EXPECT_EQ(db.IsTBXUser(QStringLiteral("u1")), 0);
    EXPECT_TRUE(db.GetUserNameAndBranchCode(QStringLiteral("u1")).cUserName.isEmpty());
    EXPECT_EQ(db.m_bError, 1);
    EXPECT_FALSE(boxes.boxes().isEmpty());
}

TEST_P(UserRightsOperations, ErrorFlagOfTheChanges)
{
    db.EditRightManage(QStringLiteral("u1"), QStringLiteral("Anne"), QString(), QStringLiteral("1"), {}, {},
                       {}, {}, {}, {});
    EXPECT_EQ(db.m_bError, 0);
    db.AddRightManageInfo(QStringLiteral("u2"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(db.m_bError, 0);
    db.m_pConnection.reset();
    struct UserRightsOperationsCase
    {
        const char *what;
        std::function<void()> change;
    };
    const UserRightsOperationsCase cases[] = {
        {"add", [&] { db.AddRightManageInfo(QStringLiteral("u9"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}); }},
        {"edit", [&] { db.EditRightManage(QStringLiteral("u1"), {}, {}, {}, {}, {}, {}, {}, {}, {}); }},
    };
    for (const UserRightsOperationsCase &c : cases) {
        db.m_bError = 0;
        c.change();
        EXPECT_EQ(db.m_bError, 1) << c.what;
    }
}

QELVO_BACKEND_TESTS(UserRightsOperations);

} // namespace
