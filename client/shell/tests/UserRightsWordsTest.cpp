#include "UserRightsWords.h"
#include "ShellSchema.h"
#include "UserRightsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace UserRightsWords;
using qelvo::dbtest::BackendTest;

TEST(UserRightsWordsTest, EveryBitOnceWithItsModule)
{
    int pattern = 0;
    int sheets = 0;
    int bit = 1;
    for (const Right &right : Rights()) {
        EXPECT_EQ(right.bit, bit++);
        (right.module == Module::PatternDevelopment ? pattern : sheets) += ValueOfBit(right.bit);
    }
    EXPECT_EQ(bit, 16);
    EXPECT_EQ(pattern + sheets, AllRights);
    EXPECT_EQ(sheets, 0xEF06);
    EXPECT_EQ(RightsOfModule(Module::SheetManagement), 61190);
    EXPECT_EQ(RightsOfModule(Module::PatternDevelopment), 8 + 16 + 32 + 64 + 128 + 4096);
    EXPECT_EQ(ModuleValue(Module::PatternDevelopment), 2);
    EXPECT_EQ(ModuleValue(Module::SheetManagement), 4);
}

// Every combination of the fifteen rights: the ticked boxes give back the word.
TEST(UserRightsWordsTest, RightsWordsRoundTripThroughTheBoxes)
{
    for (int word = 0; word <= AllRights; word += 2) {
        int sum = 0;
        for (const Right &right : Rights())
            if (HasBit(word, right.bit))
                sum += ValueOfBit(right.bit);
        ASSERT_EQ(sum, word);
    }
    for (int modules = 0; modules <= 6; modules += 2) {
        int sum = 0;
        for (Module module : {Module::PatternDevelopment, Module::SheetManagement})
            if (HasBit(modules, static_cast<int>(module)))
                sum += ModuleValue(module);
        EXPECT_EQ(sum, modules);
    }
}

TEST(UserRightsWordsTest, ModuleBoxesSetAndClearTheirRights)
{
    const int pattern = RightsOfModule(Module::PatternDevelopment);
    struct Case
    {
        int rights;
        Module module;
        bool ticked;
        int expected;
    };
    const Case cases[] = {
        {8 + 32, Module::SheetManagement, true, 61190 + 8 + 32},
        {0, Module::SheetManagement, true, 61190},
        {AllRights, Module::PatternDevelopment, false, 61190},
        {pattern + 2 + 256, Module::PatternDevelopment, false, 2 + 256},
        {0, Module::PatternDevelopment, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RightsAfterModuleBox(c.rights, c.module, c.ticked), c.expected) << c.rights;
    EXPECT_EQ(ModulesAfterModuleBox(6, Module::PatternDevelopment, false), 4);
    EXPECT_EQ(ModulesAfterModuleBox(0, Module::SheetManagement, true), 4);
    EXPECT_EQ(WithBit(0, 5, true), 32);
    EXPECT_EQ(WithBit(AllRights, 1, false), AllRights - 2);
}

TEST(UserRightsWordsTest, OnlyUsersAllowedToSetBasicDataReachTheRightsPage)
{
    EXPECT_FALSE(MayEditRights(0));
    EXPECT_FALSE(MayEditRights(AllRights - 2 - 8));
    EXPECT_TRUE(MayEditRights(2));
    EXPECT_TRUE(MayEditRights(8));
    EXPECT_TRUE(MayEditRights(AllRights));
}

namespace {
class UserRightsStoreTest : public BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(ShellSchemaText());
        connection().execute(u"INSERT INTO SysUserDef (cUserCode, cUserName) VALUES ('ann', 'Ann')"_s);
        connection().execute(
            u"INSERT INTO SysUserDef (cUserCode, iHelpUserRight, iHelpUserTabRight) VALUES ('bob', 65534, 6)"_s);
        connection().execute(u"INSERT INTO JqEmployee (cEmployeeCode, cName) VALUES ('bob', 'Bob')"_s);
        connection().execute(u"INSERT INTO JqEmployee (cEmployeeCode, cName) VALUES ('ann', 'Ann')"_s);
    }
};

TEST_P(UserRightsStoreTest, WordsStoredAndReadBack)
{
    UserRightsStore store(connection());
    EXPECT_EQ(store.ReadWords(u"ann"_s).rights, 0);
    EXPECT_EQ(store.ReadWords(u"ann"_s).modules, 0);
    EXPECT_EQ(store.ReadWords(u"bob"_s).rights, AllRights);
    EXPECT_EQ(store.ReadWords(u"nobody"_s).rights, 0);

    const int rights = RightsAfterModuleBox(0, Module::SheetManagement, true);
    ASSERT_TRUE(store.StoreRights(u"ann"_s, rights));
    ASSERT_TRUE(store.StoreModules(u"ann"_s, ModuleValue(Module::SheetManagement)));
    EXPECT_EQ(store.ReadWords(u"ann"_s).rights, 61190);
    EXPECT_EQ(store.ReadWords(u"ann"_s).modules, 4);
    EXPECT_EQ(store.ReadWords(u"bob"_s).rights, AllRights);
    EXPECT_TRUE(store.StoreRights(u"O'Neil"_s, 2));
}

TEST_P(UserRightsStoreTest, DeletingAUserTakesItsEmployeeRows)
{
    UserRightsStore store(connection());
    ASSERT_TRUE(store.DeleteUser(u"bob"_s));
    EXPECT_EQ(connection().scalar(u"SELECT COUNT(*) FROM SysUserDef"_s).toInt(), 1);
    EXPECT_EQ(connection().scalar(u"SELECT cEmployeeCode FROM JqEmployee"_s).toString(), u"ann"_s);
}

QELVO_BACKEND_TESTS(UserRightsStoreTest);

} // namespace
