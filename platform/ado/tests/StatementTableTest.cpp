#include "StatementTable.h"
#include "SqlScript.h"

#include <gtest/gtest.h>

using namespace qelvo::ado;

TEST(StatementTableTest, FindsTheOneBaseTable)
{
    const struct
    {
        const char *sql;
        const char *table;
    } cases[] = {
        {"SELECT * FROM TBX_File", "TBX_File"},
        {"select MID, cName from TBX_KeyWords where GroupName = ? order by iSerialNo", "TBX_KeyWords"},
        {"SELECT * FROM jqerppictur.JqPicture p WHERE p.LID = :lid", "jqerppictur.JqPicture"},
        {"SELECT a.* FROM SysUserDef AS a WHERE a.cUserCode IN (SELECT cUserCode FROM JqEmployee)",
         "SysUserDef"},
        {"SELECT * FROM Sheet WHERE cName = 'x JOIN y, FROM z'", "Sheet"},
        {"SELECT * FROM KeyWord k LIMIT 3", "KeyWord"},
        {"SELECT * FROM A JOIN B ON A.x = B.x", ""},
        {"SELECT * FROM A, B", ""},
        {"SELECT * FROM A a, B b", ""},
        {"SELECT DISTINCT GroupName FROM TBX_KeyWords", ""},
        {"SELECT cType, COUNT(*) AS num FROM TBX_File GROUP BY cType", ""},
        {"SELECT MID FROM A UNION SELECT MID FROM B", ""},
        {"UPDATE A SET x = 1", ""},
        {"SELECT 1", ""},
        {"SELECT * FROM (SELECT * FROM A) q", ""},
    };
    for (const auto &c : cases) {
        QString error;
        const QString table = StatementTable::find(QString::fromLatin1(c.sql), &error);
        EXPECT_EQ(table.toStdString(), std::string(c.table)) << c.sql;
        if (table.isEmpty())
            EXPECT_FALSE(error.isEmpty()) << c.sql;
    }
}

TEST(SqlScriptTest, SplitsOutsideQuotesAndComments)
{
    const QString script = QStringLiteral("-- header; with a semicolon\n"
                                          "CREATE TABLE A (x TEXT DEFAULT 'a;b');\n"
                                          "\n"
                                          "INSERT INTO A VALUES ('it''s; fine'); -- trailing; comment\n"
                                          ";;\n"
                                          "SELECT \"odd;name\" FROM A");
    const QStringList statements = SqlScript::split(script);
    ASSERT_EQ(statements.size(), 3);
    EXPECT_EQ(statements[0], QStringLiteral("CREATE TABLE A (x TEXT DEFAULT 'a;b')"));
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO A VALUES ('it''s; fine')"));
    EXPECT_EQ(statements[2], QStringLiteral("SELECT \"odd;name\" FROM A"));
}
