// The name of a user by code and the switches of the system settings row.
#include "DrawingTablesFixture.h"

namespace {

class SystemSwitchOperations : public DrawingTablesFixture
{
protected:
    void fill() override
    {
        run("INSERT INTO SysUserDef (cUserCode, cUserName) VALUES ('ann', 'Ann Lee')");
        run("INSERT INTO SysUserDef (cUserCode) VALUES ('nameless')");
        // The five switches start at 1, so a zero that was not written would be noticed.
        run("INSERT INTO QoSetSystem (MID, c21, c22, c23, c24, i1) VALUES ('S1', 1, 1, 1, 1, 1)");
    }
    const QString settings = QStringLiteral("SELECT * FROM QoSetSystem WHERE MID = ?");
};

TEST_P(SystemSwitchOperations, UserNameByCode)
{
    // An unknown code and a user without a name both give empty text. The code with quotes must be
    // compared as plain text; read as SQL it would match a row and could return a name.
    const struct
    {
        const char *code;
        const char *name;
    } cases[] = {{"ann", "Ann Lee"}, {"", ""}, {"nobody", ""}, {"nameless", ""}, {"' OR '1' = '1", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(db.DaoGetUserNameWCode(QString::fromUtf8(c.code)), QString::fromUtf8(c.name)) << c.code;
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(SystemSwitchOperations, SwitchesAreWrittenInOrderAlsoWhenZero)
{
    // The arguments go to c22, c21, i1, c23 and c24 in that order. Zeros are stored here, since 0
    // is a valid switch setting, not a sign to keep the old one.
    db.UpDateQoSetSystem(settings, 22, 21, 0, 23, 0, QVariantList{"S1"});
    EXPECT_FALSE(db.IsOpen());
    const struct
    {
        const char *column;
        int value;
    } columns[] = {{"c22", 22}, {"c21", 21}, {"i1", 0}, {"c23", 23}, {"c24", 0}};
    for (const auto &c : columns)
        EXPECT_EQ(cell("QoSetSystem", c.column, "S1").toInt(), c.value) << c.column;
    // No row matches, so c22 keeps 22 and nothing is shown.
    db.UpDateQoSetSystem(settings, 9, 9, 9, 9, 9, QVariantList{"none"});
    EXPECT_EQ(cell("QoSetSystem", "c22", "S1").toInt(), 22);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(SystemSwitchOperations, FailuresAreReported)
{
    db.UpDateQoSetSystem("SELECT * FROM NoSuchTable", 1, 1, 1, 1, 1);
    EXPECT_EQ(captions(), QStringList({"Open", "TBX_FITTINGS"}));
    boxes.clear();
    disconnect();
    EXPECT_EQ(db.DaoGetUserNameWCode("ann"), QString());
    // A lost connection returns the same empty name as an unknown code; only the box tells them
    // apart.
    EXPECT_FALSE(boxes.boxes().isEmpty());
}

QELVO_BACKEND_TESTS(SystemSwitchOperations);

} // namespace
