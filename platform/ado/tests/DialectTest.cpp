/*
 * Checks text and value conversions that need no open database. A dialect turns one schema
 * notation into SQLite or PostgreSQL DDL, puts a row limit on a statement and prepares values for
 * binding, while a stored procedure helper reduces table names to plain ones. The tests call these
 * functions directly and compare the results, so they share no state and can run in any order.
 */
#include "Dialect.h"
#include "StoredProcedures.h"

#include <gtest/gtest.h>

using namespace qelvo::ado;

TEST(DialectTest, TranslatesOnlyTheTypeWords)
{
    // The column names contain type words on purpose. A replacement inside words would turn bFLAG
    // into bSMALLINT on PostgreSQL, so the translation has to match whole words.
    const QString ddl = QStringLiteral(
        "CREATE TABLE Note (MID TEXT DEFAULT NEWID, cText TEXT, cPass CASETEXT, TextBlob BLOB, "
        "tNow DATETIME DEFAULT NOW, bFLAG FLAG, iID IDENTITY, dReal REAL)");
    const QString sqlite = Dialect::create(Provider::SQLite)->translateDdl(ddl);
    const QString postgres = Dialect::create(Provider::PostgreSQL)->translateDdl(ddl);
    for (const QString &name : {QStringLiteral("cText TEXT"), QStringLiteral("TextBlob"),
                                QStringLiteral("bFLAG"), QStringLiteral("tNow")}) {
        // Just the part before the first space is looked up, because the type after a name differs
        // between the providers: cText TEXT is searched as cText.
        EXPECT_TRUE(sqlite.contains(name.section(u' ', 0, 0))) << sqlite.toStdString();
        EXPECT_TRUE(postgres.contains(name.section(u' ', 0, 0))) << postgres.toStdString();
    }
    EXPECT_TRUE(sqlite.contains(QStringLiteral("cText TEXT COLLATE NOCASE")));
    EXPECT_TRUE(sqlite.contains(QStringLiteral("iID INTEGER PRIMARY KEY AUTOINCREMENT")));
    EXPECT_TRUE(postgres.contains(QStringLiteral("cText CITEXT")));
    // CASETEXT becomes plain TEXT, which tells upper from lower case, while TEXT gets a case-blind
    // form. The comma in the expected string proves that no collation follows the type.
    EXPECT_TRUE(postgres.contains(QStringLiteral("cPass TEXT,")));
    EXPECT_TRUE(sqlite.contains(QStringLiteral("cPass TEXT,")));
    EXPECT_TRUE(postgres.contains(QStringLiteral("TextBlob BYTEA")));
    EXPECT_TRUE(postgres.contains(QStringLiteral("bFLAG SMALLINT")));
    EXPECT_TRUE(postgres.contains(QStringLiteral("dReal DOUBLE PRECISION")));
    EXPECT_FALSE(postgres.contains(QStringLiteral("NEWID")));
}

TEST(DialectTest, LimitedKeepsTheStatementAsWritten)
{
    // Percent signs in a statement are its own text. Filling in the count with QString::arg would
    // put the 3 inside the literal '%1%2'. A negative count becomes LIMIT 0, because SQLite takes
    // a negative limit as no limit.
    const struct
    {
        const char *select;
        int rows;
        const char *limited;
    } cases[] = {
        {"SELECT * FROM A", 5, "SELECT * FROM A LIMIT 5"},
        {"SELECT * FROM A WHERE cName LIKE 'x%1'", 5, "SELECT * FROM A WHERE cName LIKE 'x%1' LIMIT 5"},
        {"SELECT '%1%2' FROM A", 3, "SELECT '%1%2' FROM A LIMIT 3"},
        {"SELECT * FROM A", -2, "SELECT * FROM A LIMIT 0"},
    };
    for (const Provider provider : {Provider::SQLite, Provider::PostgreSQL}) {
        const auto dialect = Dialect::create(provider);
        for (const auto &c : cases)
            EXPECT_EQ(dialect->limited(QString::fromLatin1(c.select), c.rows).toStdString(),
                      std::string(c.limited));
    }
}

TEST(DialectTest, BindsFlagsAndTimesAsTheColumnsStoreThem)
{
    const auto dialect = Dialect::create(Provider::SQLite);
    EXPECT_EQ(dialect->bindable(true), QVariant(1));
    EXPECT_EQ(dialect->bindable(QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9))),
              QVariant(QStringLiteral("2026-01-05 08:03:09")));
    // Milliseconds are written when there are some: 250 gives the ending .250, while the whole
    // second above has no fraction.
    EXPECT_EQ(dialect->bindable(QDateTime(QDate(2026, 1, 5), QTime(8, 3, 9, 250))),
              QVariant(QStringLiteral("2026-01-05 08:03:09.250")));
    EXPECT_TRUE(dialect->bindable(QVariant(QMetaType::fromType<QDateTime>())).isNull());
    EXPECT_TRUE(dialect->bindable(QDateTime()).isNull()) << "an invalid time binds as NULL";
    EXPECT_EQ(dialect->bindable(QStringLiteral("x")), QVariant(QStringLiteral("x")));
}

TEST(DialectTest, ProgramTableNamesBecomePlainNames)
{
    // The catalog given as the second argument is dropped, so [Brisk].dbo.jqPack becomes jqPack.
    // Another catalog stays as a lower-case prefix, and the table name keeps its case. Input of
    // another shape, such as a.b.c or a name followed by a second statement, gives an empty
    // string.
    const struct
    {
        const char *given;
        const char *plain;
    } cases[] = {
        {"JqStyleSize", "JqStyleSize"},
        {"[jqerppictur].dbo.JQPicture", "jqerppictur.JQPicture"},
        {"[Brisk].dbo.jqPack", "jqPack"},
        {"JQERPPICTUR.JqPicture", "jqerppictur.JqPicture"},
        {"JqPack; DROP TABLE SysUserDef", ""},
        {"a.b.c", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            StoredProcedures::tableName(QString::fromLatin1(c.given), QStringLiteral("Brisk")).toStdString(),
            std::string(c.plain))
            << c.given;
}
