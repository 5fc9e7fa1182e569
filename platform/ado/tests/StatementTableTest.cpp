/*
 * Checks the text analysis of SQL, without a database. StatementTable finds the single base table
 * of a SELECT, analyse describes its column list, and withColumns uses that description to add
 * columns to the same text; SqlScript cuts a script into statements. The tables of cases pin down
 * which words count as SQL and which are part of a quoted text, a comment or an inner expression.
 */
#include "StatementTable.h"
#include "SqlScript.h"

#include <gtest/gtest.h>

using namespace qelvo::ado;

// An empty table means that the rows do not stand for rows of one table: joins, comma lists,
// DISTINCT, GROUP BY, UNION, a derived table, no FROM at all, or no SELECT. A subquery in the
// WHERE does not count against the outer table, nor do JOIN and FROM inside quotes.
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
        // An empty result has to come with a reason, so a caller can tell the user why.
        if (table.isEmpty()) {
            EXPECT_FALSE(error.isEmpty()) << c.sql;
        }
    }
}

// Plain columns are listed without their alias, so f.cName gives cName, while an expression such
// as iNum * 2 AS n gives none. HAVING makes a selection count as aggregated even without an
// aggregate function.
TEST(StatementTableTest, ReadsTheColumnListOfASingleTableSelection)
{
    const struct
    {
        const char *sql;
        bool selectsAll;
        bool aggregates;
        const char *columns;
        // A null pointer skips the check of withColumns for that case.
        const char *widened; // with MID added
    } cases[] = {
        {"SELECT cMoveType, cMoveDescribe FROM QoLogManager WHERE cFileMID = ?", false, false,
         "cMoveType cMoveDescribe",
         "SELECT cMoveType, cMoveDescribe , MID FROM QoLogManager WHERE cFileMID = ?"},
        {"SELECT * FROM TBX_File", true, false, "", nullptr},
        {"SELECT f.* FROM TBX_File f", true, false, "", nullptr},
        {"SELECT iNum * 2 AS n, f.cName, MID FROM TBX_File f", false, false, "cName MID", nullptr},
        {"SELECT COUNT(*) AS num FROM TBX_File", false, true, "", nullptr},
        {"SELECT COALESCE(MAX(iSerialNo), 0) FROM TBX_KeyWords", false, true, "", nullptr},
        {"SELECT cName FROM TBX_File HAVING 1 = 1", false, true, "cName", nullptr},
        {"SELECT EXTRACT(YEAR FROM tMakeDate) AS y, cName FROM TBX_File", false, false, "cName",
         "SELECT EXTRACT(YEAR FROM tMakeDate) AS y, cName , MID FROM TBX_File"},
        {"SELECT 'FROM x', cName\nFROM TBX_File", false, false, "cName",
         "SELECT 'FROM x', cName\n, MID FROM TBX_File"},
    };
    for (const auto &c : cases) {
        const QString sql = QString::fromLatin1(c.sql);
        const StatementTable::Selection selection = StatementTable::analyse(sql);
        ASSERT_FALSE(selection.table.isEmpty()) << c.sql;
        EXPECT_EQ(selection.selectsAll, c.selectsAll) << c.sql;
        EXPECT_EQ(selection.aggregates, c.aggregates) << c.sql;
        EXPECT_EQ(selection.columns.join(u' ').toStdString(), std::string(c.columns)) << c.sql;
        if (c.widened) {
            EXPECT_EQ(StatementTable::withColumns(sql, selection, {QStringLiteral("MID")}).toStdString(),
                      std::string(c.widened));
        }
    }
    // A join has no single table to take the column from, so the text has to come back unchanged.
    const QString join = QStringLiteral("SELECT a.x FROM A a JOIN B b ON a.x = b.x");
    EXPECT_EQ(StatementTable::withColumns(join, StatementTable::analyse(join), {QStringLiteral("MID")}),
              join);
}

// Six lines give three statements. Comments go, semicolons inside either kind of quotes stay, the
// doubled quote in 'it''s; fine' does not end the text, the empty statements of ";;" are dropped,
// and the last statement needs no semicolon.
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
