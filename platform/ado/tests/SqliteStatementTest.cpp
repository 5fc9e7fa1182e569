/*
 * Reads the same queries once through SqliteStatement and once through QSqlQuery and expects equal
 * columns, types and values. The fixture fills one table with a row of values and a row of nulls;
 * throughStatement and throughDriver each gather what they read into a Read, and the first test
 * compares the two. The second test holds the statements and parameters for which selectOnSqlite
 * gives no statement, so that the caller falls back on the driver.
 */
#include "SqliteStatement.h"
#include "BackendTest.h"

#include <QSqlField>
#include <QSqlRecord>

using namespace qelvo::ado;

namespace {

// Every declared type the schema uses and a few it does not, with a null in each column.
const char *mixedTable = "CREATE TABLE Mixed (MID TEXT COLLATE NOCASE PRIMARY KEY, cName TEXT COLLATE NOCASE,"
                         " iNum INTEGER, iSmall INT, dRate REAL, dFloat FLOAT, dPrice NUMERIC(10,2),"
                         " tTime DATETIME, bFlag SMALLINT, bBool BOOLEAN, iFile BLOB, cShort VARCHAR(20),"
                         " xAny)";

class SqliteStatementTest : public qelvo::dbtest::BackendTest
{
protected:
    // The insert names no columns, so the 13 values go by position and must follow the order of
    // the table's declaration. The byte array is given its length because it starts with a zero
    // byte, and the last value, 1 shifted left by 40, does not fit in 32 bits.
    void setUpDatabase() override
    {
        ASSERT_TRUE(connection().executeScript(QString::fromLatin1(mixedTable)));
        const QString insert =
            QStringLiteral("INSERT INTO Mixed VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        ASSERT_EQ(connection().execute(insert,
                                       QVariantList{QStringLiteral("a"), QStringLiteral("名字 ü"), 42, -7,
                                                    2.5, 0.125, 19.99, QStringLiteral("2026-03-07 09:05:03"),
                                                    1, 0, QByteArray("\x00\x01\xff", 3),
                                                    QStringLiteral("x \U0001F9F5"), qlonglong(1) << 40}),
                  1);
        // The key stays set, as it tells the rows apart and orders them; the loop fills the other
        // 12 columns with nulls.
        QVariantList nulls{QStringLiteral("b")};
        while (nulls.size() < 13)
            nulls << QVariant();
        ASSERT_EQ(connection().execute(insert, nulls), 1);
    }

    // What the driver reads: the field of each column and each row's values.
    struct Read
    {
        QList<QSqlField> fields;
        QList<QVariantList> rows;
        QString error;
    };

    // A query that cannot be run gives a Read with the error alone, so its empty lists must not be
    // taken for an empty result.
    Read throughDriver(const QString &sql, const Parameters &parameters)
    {
        Read read;
        const std::unique_ptr<QSqlQuery> query = connection().select(sql, parameters);
        if (!query) {
            read.error = connection().errorText();
            return read;
        }
        while (query->next()) {
            QVariantList row;
            for (int i = 0; i < query->record().count(); ++i)
                row << query->value(i);
            read.rows << row;
        }
        // Taken from the query and not from a row, so a result without rows still gives its
        // fields.
        const QSqlRecord record = query->record();
        for (int i = 0; i < record.count(); ++i)
            read.fields << record.field(i);
        return read;
    }

    // Reads a statement to its end, which uses it up: a second call would not start from the first
    // row by itself.
    Read throughStatement(SqliteStatement &statement)
    {
        Read read;
        // The first step comes before the fields are read, and its result is kept for the loop
        // below. With no rows the fields are still gathered; with rows the first one is not
        // skipped.
        bool more = statement.next();
        for (int i = 0; i < statement.columnCount(); ++i)
            read.fields << statement.field(i);
        for (; more; more = statement.next()) {
            QVariantList row;
            for (int i = 0; i < statement.columnCount(); ++i)
                row << statement.value(i);
            read.rows << row;
        }
        // Read after the last step, so an error that ends the walk early is seen and not mistaken
        // for the end of the rows.
        read.error = statement.errorText();
        return read;
    }
};

// Puts the type, the null state and the text into one string: QVariant(42) gives "int 42".
// Comparing it catches an int against a qlonglong of the same value, which QVariant's own
// comparison takes as equal. An invalid type may have no name, and a std::string must not be built
// from a null pointer.
std::string describe(const QVariant &value)
{
    return std::string(value.metaType().name() ? value.metaType().name() : "invalid") +
           (value.isNull() ? " null " : " ") + value.toString().toStdString();
}

TEST_P(SqliteStatementTest, GivesTheCellsAndColumnsTheDriverGives)
{
    // The parameters come by position and by name, and a name may be written with or without its
    // colon. With n = 41 the repeated :n has to be bound in both places: iNum = 41 finds nothing,
    // and iNum = 41 + 1 finds the row with 42. The query for 'nobody' compares the columns of an
    // empty result.
    const QList<std::pair<QString, Parameters>> cases{
        {QStringLiteral("SELECT * FROM Mixed ORDER BY MID"), {}},
        {QStringLiteral("SELECT MID, iNum + 1, dRate * 2, 'text', NULL, x'00ff', length(cName) FROM Mixed "
                        "ORDER BY MID"),
         {}},
        {QStringLiteral("SELECT iNum, cName FROM Mixed WHERE MID = ?"),
         Parameters(QVariantList{QStringLiteral("a")})},
        {QStringLiteral("SELECT MID FROM Mixed WHERE iNum = :n OR cName = :name"),
         Parameters(
             QVariantMap{{QStringLiteral("n"), 42}, {QStringLiteral(":name"), QStringLiteral("none")}})},
        // The same name twice, and a value that no placeholder names.
        {QStringLiteral("SELECT MID FROM Mixed WHERE iNum = :n OR iNum = :n + 1 OR cName = :name"),
         Parameters(QVariantMap{{QStringLiteral("n"), 41},
                                {QStringLiteral("name"), QStringLiteral("none")},
                                {QStringLiteral("unused"), QStringLiteral("x")}})},
        {QStringLiteral("SELECT COUNT(*), MAX(dRate), MIN(tTime) FROM Mixed"), {}},
        {QStringLiteral("SELECT * FROM Mixed WHERE MID = 'nobody'"), {}},
        {QStringLiteral("SELECT iNum * 1.5 AS scaled FROM Mixed ORDER BY MID DESC"), {}},
        {QStringLiteral("SELECT MID FROM Mixed WHERE tTime > ? AND bFlag = ?"),
         Parameters(QVariantList{QDateTime(QDate(2026, 1, 1), QTime(0, 0)), true})},
    };
    for (const auto &[sql, parameters] : cases) {
        SCOPED_TRACE(sql.toStdString());
        const std::unique_ptr<SqliteStatement> statement = connection().selectOnSqlite(sql, parameters);
        // A null pointer would mean the query was left to the driver, and there would be nothing
        // to compare.
        ASSERT_TRUE(statement);
        const Read direct = throughStatement(*statement);
        const Read driver = throughDriver(sql, parameters);
        ASSERT_TRUE(direct.error.isEmpty()) << direct.error.toStdString();
        // The sizes are asserted before the loops, because at() must not be given an index past
        // the end of the other list.
        ASSERT_EQ(direct.fields.size(), driver.fields.size());
        for (qsizetype i = 0; i < driver.fields.size(); ++i) {
            EXPECT_EQ(direct.fields.at(i).name(), driver.fields.at(i).name());
            EXPECT_EQ(direct.fields.at(i).tableName(), driver.fields.at(i).tableName());
            EXPECT_EQ(direct.fields.at(i).metaType(), driver.fields.at(i).metaType())
                << driver.fields.at(i).name().toStdString() << " " << driver.fields.at(i).metaType().name();
        }
        ASSERT_EQ(direct.rows.size(), driver.rows.size());
        for (qsizetype r = 0; r < driver.rows.size(); ++r) {
            for (qsizetype i = 0; i < driver.rows.at(r).size(); ++i) {
                const QVariant &expected = driver.rows.at(r).at(i);
                const QVariant &actual = direct.rows.at(r).at(i);
                EXPECT_EQ(describe(actual), describe(expected)) << "row " << r << " column " << i;
                // The text of a blob can lose bytes that are not valid UTF-8, so the values
                // themselves are compared as well.
                EXPECT_EQ(actual, expected) << "row " << r << " column " << i;
            }
        }
    }
}

// Covers a table that does not exist, too few and too many positional values, a name without a
// value, a list given to a named placeholder, and two statements in one text. A surplus name in a
// map is different: the test above expects that to be accepted.
TEST_P(SqliteStatementTest, LeavesToTheDriverWhatDoesNotBindOneToOne)
{
    const QList<std::pair<QString, Parameters>> cases{
        {QStringLiteral("SELECT * FROM Missing"), {}},
        {QStringLiteral("SELECT * FROM Mixed WHERE MID = ?"), {}},
        {QStringLiteral("SELECT * FROM Mixed WHERE MID = ?"), Parameters(QVariantList{1, 2})},
        {QStringLiteral("SELECT * FROM Mixed WHERE MID = :id"),
         Parameters(QVariantMap{{QStringLiteral("other"), 1}})},
        {QStringLiteral("SELECT * FROM Mixed WHERE MID = :id"),
         Parameters(QVariantList{QStringLiteral("a")})},
        {QStringLiteral("SELECT 1; SELECT 2"), {}},
    };
    for (const auto &[sql, parameters] : cases) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_FALSE(connection().selectOnSqlite(sql, parameters));
    }
}

} // namespace

// SqliteStatement belongs to one backend, so the suite is instantiated for SQLite alone.
INSTANTIATE_TEST_SUITE_P(Backends, SqliteStatementTest, ::testing::Values(qelvo::ado::Provider::SQLite),
                         qelvo::dbtest::BackendTest::providerName);
