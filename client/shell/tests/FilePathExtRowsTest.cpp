/*
 * Checks FilePathExtRows against a database table that the fixture fills anew for each test. SetUp
 * stores nine file types as rows with iType 0, and the tests add rows of other iType values: 4
 * enables a type for a user, 5 to 8 carry switches and sizes. Readers are built on the same
 * connection and on a TSysMgr over a temporary folder, so a row inserted during a test is visible
 * to the next read.
 */
#include "FilePathExtRows.h"
#include "ShellSchema.h"
#include "TSysMgr.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;
using qelvo::dbtest::BackendTest;

namespace {
class FilePathExtRowsTest : public BackendTest
{
protected:
    // sysMgr takes its path from program, so program has to stay declared before it: members are
    // initialised in declaration order, not in the order written here.
    FilePathExtRowsTest() : sysMgr(program.path()) { sysMgr.SetLanguageArr(); }
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this check the
        // schema would still be created for a skipped test.
        if (IsSkipped())
            return;
        createSchema(ShellSchemaText());
        const QList<QVariantList> types = {
            {u"{P}"_s, u".prj"_s, u"Pattern"_s},  {u"{L}"_s, u".mrk"_s, u"Layout"_s},
            {u"{T}"_s, u".plt"_s, u"PLT"_s},      {u"{T2}"_s, u".hp"_s, u"plt"_s},
            {u"{P2}"_s, u".pat"_s, u"pattern"_s}, {u"{G}"_s, u".grd"_s, u"Grading"_s},
            {u"{D}"_s, u".dgt"_s, u"Graph"_s},    {u"{E}"_s, u".none"_s, u""_s},
            {u"{O}"_s, u".odd"_s, u"Other"_s},
        };
        for (const QVariantList &row : types)
            ASSERT_EQ(
                connection().execute(
                    u"INSERT INTO FilePathExt (MID, iType, cName, cFileType) VALUES (?, 0, ?, ?)"_s, row),
                1);
    }
    // The row points to its type through LID. Its own key joins type and user, such as "{P}anna",
    // so one user can enable several types and several users the same one.
    void enable(const QString &user, const QString &typeMid)
    {
        connection().execute(u"INSERT INTO FilePathExt (MID, iType, LID, cLogUser) VALUES (?, 4, ?, ?)"_s,
                             QVariantList{typeMid + user, typeMid, user});
    }

    QTemporaryDir program;
    TSysMgr sysMgr;
};

TEST_P(FilePathExtRowsTest, TypesOfExtensions)
{
    FilePathExtRows rows(connection(), sysMgr);
    struct FilePathExtRowsCase
    {
        QString ext;
        QString word;
        bool pattern;
        bool layout;
        QString kind;
    };
    // The lookups differ in case handling: ".pat" with type "pattern" still counts as a pattern,
    // but it gets no word, and ".hp" with "plt" gets neither the word nor the kind of "PLT". The
    // last two extensions have no row at all and still expect their own kind.
    const FilePathExtRowsCase cases[] = {
        {u".prj"_s, u"打版文件"_s, true, false, u"Outer"_s},
        {u".mrk"_s, u"排料文件"_s, false, true, u"Outer"_s},
        {u".plt"_s, u"PLT文件"_s, false, false, u"Mark"_s},
        {u".hp"_s, u""_s, false, false, u"Outer"_s},
        {u".pat"_s, u""_s, true, false, u"Outer"_s},
        {u".grd"_s, u"放码文件"_s, false, false, u"Outer"_s},
        {u".dgt"_s, u"读图文件"_s, false, false, u"Outer"_s},
        {u".none"_s, u""_s, false, false, u"Outer"_s},
        {u".odd"_s, u""_s, false, false, u"Outer"_s},
        {u".missing"_s, u""_s, false, false, u"Outer"_s},
        {u".QOM"_s, u""_s, false, false, u"Totecraft"_s},
        {u".qof"_s, u""_s, false, false, u"Totecraft"_s},
    };
    for (const FilePathExtRowsCase &c : cases) {
        EXPECT_EQ(rows.GetFileTypeOfExt(c.ext), c.word) << c.ext.toStdString();
        EXPECT_EQ(rows.IsPatternExt(c.ext), c.pattern) << c.ext.toStdString();
        EXPECT_EQ(rows.IsLayoutExt(c.ext), c.layout) << c.ext.toStdString();
        EXPECT_EQ(rows.FileKindOfExt(c.ext), c.kind) << c.ext.toStdString();
    }
    EXPECT_EQ(rows.GetFileTypeValue(u".hp"_s), u"plt"_s);
}

TEST_P(FilePathExtRowsTest, EnabledExtensionsOfOneUserWithAType)
{
    // Anna's second type has an empty cFileType and must be left out, as must Ben's. The entry
    // already in the list stays, because results are appended.
    enable(u"anna"_s, u"{P}"_s);
    enable(u"anna"_s, u"{E}"_s);
    enable(u"ben"_s, u"{L}"_s);
    FilePathExtRows rows(connection(), sysMgr);
    QStringList list{u".kept"_s};
    rows.GetEnabledExtensions(list, u"anna"_s);
    EXPECT_EQ(list, (QStringList{u".kept"_s, u".prj"_s}));
    QStringList none;
    // Spliced into the statement, this name would make the condition true for every row; it has to
    // be compared as plain text.
    rows.GetEnabledExtensions(none, u"nobody' OR '1'='1"_s);
    EXPECT_TRUE(none.isEmpty());
}

TEST_P(FilePathExtRowsTest, SwitchesAndSizes)
{
    FilePathExtRows rows(connection(), sysMgr);
    EXPECT_FALSE(rows.ReadSystemFlag(u"b13"_s, true));
    // Without setting rows, indexes 0 to 2 have built-in sizes and ignore the 99; an index outside
    // them returns the caller's value, here 55.
    EXPECT_EQ(rows.GetSizeSetting(0, 99), 20);
    EXPECT_EQ(rows.GetSizeSetting(1, 99), 10);
    EXPECT_EQ(rows.GetSizeSetting(2, 99), 3);
    EXPECT_EQ(rows.GetSizeSetting(7, 55), 55);

    connection().execute(u"INSERT INTO FilePathExt (MID, iType, b13, b2) VALUES ('{S7}', 7, 1, 0)"_s);
    connection().execute(
        u"INSERT INTO FilePathExt (MID, iType, bCheck, cSize) VALUES ('{S5}', 5, 1, '250')"_s);
    connection().execute(u"INSERT INTO FilePathExt (MID, iType, cSize) VALUES ('{S6}', 6, '0')"_s);
    connection().execute(u"INSERT INTO FilePathExt (MID, iType, cSize) VALUES ('{S8}', 8, 'x12')"_s);
    EXPECT_TRUE(rows.ReadSystemFlag(u"b13"_s, true));
    EXPECT_FALSE(rows.ReadSystemFlag(u"b2"_s, true));
    EXPECT_FALSE(rows.ReadSystemFlag(u"b3"_s, true));
    // The second argument selects the row: bCheck is set only in the iType 5 row, so false finds
    // it and true, which reads the iType 7 row, does not.
    EXPECT_TRUE(rows.ReadSystemFlag(u"bCheck"_s, false));
    EXPECT_FALSE(rows.ReadSystemFlag(u"bCheck"_s, true));
    // A name that is not a plain column gives false instead of reaching the statement as SQL.
    EXPECT_FALSE(rows.ReadSystemFlag(u"b1 FROM SysUserDef --"_s, true));
    EXPECT_EQ(rows.GetSizeSetting(2, 99), 250);
    EXPECT_EQ(rows.GetSizeSetting(0, 99), 20);
    bool ok = true;
    // A result of 0 is ambiguous, so ok tells the cases apart: 'x12' is not a number and clears
    // it, while a missing row sets it again.
    EXPECT_EQ(rows.ReadSizeSettingRow(u"8"_s, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rows.ReadSizeSettingRow(u"9"_s, &ok), 0);
    EXPECT_TRUE(ok);
}

QELVO_BACKEND_TESTS(FilePathExtRowsTest);

} // namespace
