#include "FileTypeRows.h"
#include "FilePathExtCount.h"
#include "FilePathExtRows.h"
#include "ShellSchema.h"
#include "TSysMgr.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class FileTypeRowsTest : public BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(ShellSchemaText());
        connection().execute(u"INSERT INTO FilePathExt (MID, iType, cName, cFileType, bSys) VALUES "
                             u"('{P}', 0, '.prj', 'Pattern', 0), ('{S}', 0, '.sys', 'Layout', 1)"_s);
        connection().execute(
            u"INSERT INTO FilePathExt (MID, iType, LID, cLogUser) VALUES ('{E}', 4, '{P}', 'ann')"_s);
    }
    int count(const QString &where) { return FilePathExtCount(connection(), where); }
};

TEST(FileTypeRowsNames, KeyIsLowerCaseAndStoredNameKeepsCase)
{
    const std::tuple<QString, QString, QString> cases[] = {
        {u"PRJ"_s, u".prj"_s, u".PRJ"_s},
        {u" .Mrk "_s, u".mrk"_s, u".Mrk"_s},
        {u"  "_s, u""_s, u""_s},
    };
    for (const auto &[typed, key, stored] : cases) {
        EXPECT_EQ(FileTypeRows::ExtensionKey(typed), key);
        EXPECT_EQ(FileTypeRows::StoredName(typed), stored);
    }
}

TEST_P(FileTypeRowsTest, SaveRefusals)
{
    FileTypeRows rows(connection());
    EXPECT_EQ(rows.SaveRefusal(u"{N}"_s, u" "_s, u"Pattern"_s), 28);
    EXPECT_EQ(rows.SaveRefusal(u"{N}"_s, u"PRJ"_s, u"Pattern"_s), 29);
    EXPECT_EQ(rows.SaveRefusal(u"{P}"_s, u"PRJ"_s, u"Pattern"_s), 0);
    EXPECT_EQ(rows.SaveRefusal(u"{N}"_s, u"dxf"_s, u""_s), 30);
    EXPECT_EQ(rows.SaveRefusal(u"{N}"_s, u"x' OR '1'='1"_s, u"Pattern"_s), 0);
}

TEST_P(FileTypeRowsTest, EnabledTypesOfTheUserRoundTrip)
{
    FileTypeRows rows(connection());
    ASSERT_TRUE(rows.OpenForUser(u"ann"_s));
    EXPECT_EQ(count(u"iType = 0 AND bCheck = 1"_s), 1);
    EXPECT_EQ(count(u"MID = '{P}' AND bCheck = 1"_s), 1);

    ASSERT_TRUE(rows.StoreEnabled(u"ann"_s, {u"{S}"_s}));
    ASSERT_TRUE(rows.OpenForUser(u"ann"_s));
    EXPECT_EQ(count(u"MID = '{S}' AND bCheck = 1"_s), 1);
    EXPECT_EQ(count(u"MID = '{P}' AND bCheck = 0"_s), 1);

    ASSERT_TRUE(rows.StoreEnabled(u"ann"_s, {}));
    QTemporaryDir program;
    TSysMgr sysMgr(program.path());
    QStringList enabled;
    FilePathExtRows(connection(), sysMgr).GetEnabledExtensions(enabled, u"ann"_s);
    EXPECT_TRUE(enabled.isEmpty());
}

TEST_P(FileTypeRowsTest, EnabledTypesWhoseCommitFailsAreNotCountedAsStored)
{
    refuseCommitAfter(connection(), u"types_commit"_s, u"INSERT"_s, u"FilePathExt"_s);
    FileTypeRows rows(connection());
    EXPECT_FALSE(rows.StoreEnabled(u"ann"_s, {u"{S}"_s}));
    EXPECT_FALSE(connection().inTransaction());
    EXPECT_EQ(count(u"iType = 4 AND cLogUser = 'ann' AND LID = '{P}'"_s), 1) << "the enabled types stay";
    EXPECT_EQ(count(u"iType = 4 AND LID = '{S}'"_s), 0);
}

TEST_P(FileTypeRowsTest, DroppedFilesAddOneRowPerNewExtension)
{
    FileTypeRows rows(connection());
    const QStringList added =
        rows.AddDroppedFiles({u"/a/one.dxf"_s, u"/b/two.dxf"_s, u"/c/x.PRJ"_s, u"/d/noext"_s,
                              u"/e/"_s + QString(260, u'a') + u".long"_s},
                             u"ann"_s);
    EXPECT_EQ(added, QStringList{u".dxf"_s});
    EXPECT_EQ(
        count(u"iType = 0 AND cName = '.dxf' AND cFileType IS NULL AND bCheck = 1 AND cMaker = 'ann'"_s), 1);
}

TEST_P(FileTypeRowsTest, DeletingATypeTakesItsRowsButNotASystemType)
{
    FileTypeRows rows(connection());
    connection().execute(u"INSERT INTO FilePathExt (MID, iType, cPreMID) VALUES ('{K}', 3, '{P}')"_s);
    EXPECT_EQ(rows.DeleteType(u"{S}"_s), 60);
    EXPECT_EQ(count(u"MID = '{S}'"_s), 1);
    EXPECT_EQ(rows.DeleteType(u"{P}"_s), 0);
    EXPECT_EQ(count(u"MID IN ('{P}', '{K}', '{E}')"_s), 0);
}

QELVO_BACKEND_TESTS(FileTypeRowsTest);

} // namespace
