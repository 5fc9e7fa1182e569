#include "GlobalSettingsPage.h"
#include "ShellSchema.h"

#include <FieldValue.h>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class GlobalSettingsPageTest : public BackendTest
{
protected:
    void setUpDatabase() override { createSchema(ShellSchemaText()); }
    int rows(int iType)
    {
        return connection()
            .scalar(u"SELECT COUNT(*) FROM FilePathExt WHERE iType = ?"_s, QVariantList{iType})
            .toInt();
    }
    bool flag(const QString &column, int iType)
    {
        return qelvo::ado::FieldValue(
                   connection().scalar(u"SELECT "_s + column + u" FROM FilePathExt WHERE iType = ?"_s,
                                       QVariantList{iType}))
            .toBool();
    }
};

TEST_P(GlobalSettingsPageTest, EmptyTableOpensWithDefaultsAndASwitchRow)
{
    GlobalSettingsPage page(connection());
    GlobalSettingsValues values;
    values.compress = true;
    ASSERT_TRUE(page.Open(values));
    EXPECT_EQ(values.taskInterval, u"1"_s);
    EXPECT_EQ(values.attachmentLimit, u"30"_s);
    EXPECT_EQ(values.sizesPerSheet, u"10"_s);
    EXPECT_FALSE(values.compress);
    EXPECT_EQ(values.pictureLimit, u"2"_s);
    for (bool box : values.subTables)
        EXPECT_TRUE(box);
    ASSERT_EQ(rows(7), 1);
    for (const QString &column : {u"b1"_s, u"b4"_s, u"b6"_s, u"b7"_s})
        EXPECT_TRUE(flag(column, 7)) << column.toStdString();
    EXPECT_FALSE(flag(u"b8"_s, 7));

    connection().execute(u"UPDATE FilePathExt SET b4 = 0, b2 = 1 WHERE iType = 7"_s);
    ASSERT_TRUE(page.Open(values));
    EXPECT_EQ(rows(7), 1);
    EXPECT_TRUE(flag(u"b4"_s, 7));
    EXPECT_TRUE(flag(u"b2"_s, 7));
}

TEST_P(GlobalSettingsPageTest, StoredValuesReadBack)
{
    GlobalSettingsPage page(connection());
    GlobalSettingsValues values;
    values.taskInterval = u"15"_s;
    values.attachmentLimit = u"2040"_s;
    values.sizesPerSheet = u"12"_s;
    values.compress = true;
    values.pictureLimit = u"500"_s;
    values.width = u"800"_s;
    values.height = u"600"_s;
    values.mode = 1;
    values.subTables = {true, false, true, false, true, false, true, false, false};
    ASSERT_TRUE(page.Store(values));
    ASSERT_TRUE(page.Store(values));
    EXPECT_EQ(rows(5), 1);
    EXPECT_EQ(rows(10), 1);
    EXPECT_EQ(rows(9), 1);

    GlobalSettingsValues read;
    ASSERT_TRUE(page.Open(read));
    EXPECT_EQ(read.taskInterval, u"15"_s);
    EXPECT_EQ(read.attachmentLimit, u"2040"_s);
    EXPECT_EQ(read.sizesPerSheet, u"12"_s);
    EXPECT_TRUE(read.compress);
    EXPECT_EQ(read.pictureLimit, u"500"_s);
    EXPECT_EQ(read.width, u"800"_s);
    EXPECT_EQ(read.height, u"600"_s);
    EXPECT_EQ(read.percentage, QString());
    EXPECT_EQ(read.mode, 1);
    EXPECT_EQ(read.subTables, values.subTables);
}

TEST_P(GlobalSettingsPageTest, ValuesWhoseCommitFailsAreNotCountedAsStored)
{
    refuseCommitAfter(connection(), u"settings_commit"_s, u"INSERT"_s, u"FilePathExt"_s);
    GlobalSettingsPage page(connection());
    GlobalSettingsValues values;
    values.pictureLimit = u"500"_s;
    ASSERT_EQ(GlobalSettingsPage::Refusal(values), 0);
    EXPECT_FALSE(page.Store(values));
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(rows(5), 0);
}

TEST_P(GlobalSettingsPageTest, RefusedValuesStoreNothing)
{
    struct GlobalSettingsPageCase
    {
        QString limit;
        bool compress;
        int mode;
        QString width, height, percentage;
        int refusal;
    };
    const GlobalSettingsPageCase cases[] = {
        {u""_s, false, 0, {}, {}, {}, 16},           {u"0"_s, false, 0, {}, {}, {}, 16},
        {u"-3"_s, false, 0, {}, {}, {}, 16},         {u"x"_s, false, 0, {}, {}, {}, 16},
        {u"5"_s, true, 1, {}, u"10"_s, {}, 19},      {u"5"_s, true, 1, u"10"_s, {}, {}, 20},
        {u"5"_s, true, 2, u"10"_s, u"10"_s, {}, 32}, {u"5"_s, true, 0, {}, {}, {}, 0},
        {u"5"_s, false, 2, {}, {}, {}, 0},           {u"5"_s, true, 2, {}, {}, u"50"_s, 0},
    };
    GlobalSettingsPage page(connection());
    for (const GlobalSettingsPageCase &c : cases) {
        GlobalSettingsValues values;
        values.pictureLimit = c.limit;
        values.compress = c.compress;
        values.mode = c.mode;
        values.width = c.width;
        values.height = c.height;
        values.percentage = c.percentage;
        EXPECT_EQ(GlobalSettingsPage::Refusal(values), c.refusal) << c.limit.toStdString() << c.mode;
        if (c.refusal != 0) {
            EXPECT_FALSE(page.Store(values));
            EXPECT_EQ(rows(5), 0);
        }
    }
}

QELVO_BACKEND_TESTS(GlobalSettingsPageTest);

} // namespace
