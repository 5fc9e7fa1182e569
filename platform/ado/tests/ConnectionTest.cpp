/*
 * Runs Connection, Recordset and Dialect against real databases, with the same expectations for
 * each back end. The fixture creates Sheet in the main catalog and JqPicture in the picture
 * catalog, and its tests reach the second table as jqerppictur.JqPicture over the one connection.
 * execute() is judged by its return value, the number of affected rows or -1 with the reason in
 * errorText(), and stored data is read back through SQL. The two tests at the end use no fixture
 * and cover opening alone.
 */
#include "BackendTest.h"
#include "Catalogs.h"
#include "Recordset.h"

#include <QDir>
#include <QSqlQuery>

#include <memory>

using namespace qelvo::ado;

namespace {

class ConnectionTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(QStringLiteral(
            "CREATE TABLE Sheet (MID TEXT NOT NULL PRIMARY KEY, cTempleteNo TEXT, fNum REAL)"));
        createSchemaIn(QString::fromLatin1(Catalogs::picture),
                       QStringLiteral("CREATE TABLE JqPicture (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, "
                                      "iPicture BLOB, cFileType TEXT)"));
    }

    int count(const QString &table)
    {
        return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
};

TEST_P(ConnectionTest, JoinsTheMainCatalogWithThePictureCatalog)
{
    connection().execute(
        QStringLiteral("INSERT INTO Sheet (MID, cTempleteNo) VALUES ('s1', 'T-1'), ('s2', 'T-2')"));
    // The picture's LID names s2, so the join below can return only that row, with T-2 in
    // cTempleteNo.
    ASSERT_EQ(connection().execute(
                  QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture, cFileType) "
                                 "VALUES (?, ?, ?, ?)"),
                  QVariantList{QStringLiteral("p1"), QStringLiteral("s2"), QByteArray("JPEG"),
                               QStringLiteral("Plate")}),
              1)
        << connection().errorText().toStdString();
    Recordset rows(connection());
    // The stored type is Plate and the bound value plate; a row comes back only if text compares
    // without regard to letter case.
    ASSERT_TRUE(
        rows.open(QStringLiteral("SELECT s.cTempleteNo, p.iPicture FROM Sheet s "
                                 "JOIN jqerppictur.JqPicture p ON p.LID = s.MID WHERE p.cFileType = ?"),
                  QVariantList{QStringLiteral("plate")}))
        << rows.errorText().toStdString();
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.field(QStringLiteral("cTempleteNo")).toText(), QStringLiteral("T-2"));
    EXPECT_EQ(rows.field(QStringLiteral("iPicture")).toBytes(), QByteArray("JPEG"));

    Recordset pictures(connection());
    ASSERT_TRUE(pictures.open(QStringLiteral("SELECT * FROM jqerppictur.JqPicture")));
    // The recordset stands on its first row after open(), so the field can be set without moving.
    // update() has to write to the picture catalog's table, which the separate query then
    // confirms.
    pictures.setField(QStringLiteral("iPicture"), QByteArray("PNG"));
    ASSERT_TRUE(pictures.update()) << pictures.errorText().toStdString();
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture")).toByteArray(),
              QByteArray("PNG"));
}

TEST_P(ConnectionTest, TransactionsCommitAndRollBack)
{
    ASSERT_TRUE(connection().beginTransaction());
    // Transactions do not nest: a second begin is refused and leaves the first one usable, as the
    // rollback shows.
    EXPECT_FALSE(connection().beginTransaction());
    connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('gone')"));
    ASSERT_TRUE(connection().rollback());
    EXPECT_EQ(count(QStringLiteral("Sheet")), 0);

    ASSERT_TRUE(connection().beginTransaction());
    connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('kept')"));
    connection().execute(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID) VALUES ('kept')"));
    ASSERT_TRUE(connection().commit());
    EXPECT_EQ(count(QStringLiteral("Sheet")), 1);
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 1);
    EXPECT_FALSE(connection().commit());
}

TEST_P(ConnectionTest, ExecuteCountsRowsAndReportsTheProvidersError)
{
    connection().execute(QStringLiteral("INSERT INTO Sheet (MID, fNum) VALUES ('a', 1), ('b', 2), ('c', 3)"));
    // Of the values 1, 2 and 3 the last two are above 1, so two rows are counted.
    EXPECT_EQ(connection().execute(QStringLiteral("UPDATE Sheet SET fNum = fNum + 1 WHERE fNum > ?"),
                                   QVariantList{1}),
              2);
    // The key a exists already; the broken constraint gives -1, which keeps it apart from a
    // statement that touched 0 rows.
    EXPECT_EQ(connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('a')")), -1);
    EXPECT_FALSE(connection().errorText().isEmpty());
    EXPECT_EQ(connection().execute(QStringLiteral("SELECT MID FROM nowhere")), -1);
    EXPECT_TRUE(connection().errorText().contains(QStringLiteral("nowhere"), Qt::CaseInsensitive))
        << connection().errorText().toStdString();
}

TEST_P(ConnectionTest, ServerTimeIsNow)
{
    const QDateTime server = connection().serverTime();
    ASSERT_TRUE(server.isValid());
    // Five seconds leave room for a slow run, yet a UTC time returned as if it were local still
    // fails wherever the two differ by more.
    EXPECT_LT(qAbs(server.secsTo(QDateTime::currentDateTime())), 5);
    // A date, a separator and a time to the second take 10 + 1 + 8 = 19 characters.
    EXPECT_EQ(connection().serverTimeText().size(), 19);
    // dialect().serverTime() is an SQL expression, not a value, so it goes into the statement text
    // instead of being bound.
    const QString stamped = QStringLiteral("INSERT INTO Sheet (MID, cTempleteNo) VALUES ('t', %1)")
                                .arg(connection().dialect().serverTime());
    ASSERT_EQ(connection().execute(stamped), 1) << connection().errorText().toStdString();
}

TEST_P(ConnectionTest, DialectSpellingsRunOnTheBackEnd)
{
    const Dialect &dialect = connection().dialect();
    const QString upsert =
        dialect.upsert(QStringLiteral("Sheet"), {QStringLiteral("MID"), QStringLiteral("cTempleteNo")},
                       {QStringLiteral("MID")});
    ASSERT_EQ(connection().execute(upsert, QVariantList{QStringLiteral("u"), QStringLiteral("first")}), 1)
        << connection().errorText().toStdString();
    // U is the same key as u, so this updates the row instead of adding one: the count must stay 1
    // and the text become second. Only -1 is ruled out here, whatever number of rows is reported.
    ASSERT_GE(connection().execute(upsert, QVariantList{QStringLiteral("U"), QStringLiteral("second")}), 0);
    EXPECT_EQ(count(QStringLiteral("Sheet")), 1);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT cTempleteNo FROM Sheet")).toString(),
              QStringLiteral("second"));

    connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('v'), ('w')"));
    Recordset rows(connection());
    // The table holds u, v and w by now, so the limit of 2 really cuts a row off.
    ASSERT_TRUE(rows.open(dialect.limited(QStringLiteral("SELECT * FROM Sheet ORDER BY MID"), 2)));
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(
        connection()
            .scalar(QStringLiteral("SELECT ") + dialect.concat({QStringLiteral("'a'"), QStringLiteral("?")}),
                    QVariantList{QStringLiteral("b")})
            .toString(),
        QStringLiteral("ab"));
}

TEST_P(ConnectionTest, ColumnOrderKeySortsTheRowsAsTheColumnDoes)
{
    // Capitals and small letters around the signs between them, and letters outside A to Z.
    for (const char *key : {"b", "A", "_", "a1", "C", "-", "{B}", "é1", "É2", "Z"})
        ASSERT_EQ(connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES (?)"),
                                       QVariantList{QString::fromUtf8(key)}),
                  1)
            << connection().errorText().toStdString();
    const auto keys = [this](const QString &order) {
        QStringList read;
        const std::unique_ptr<QSqlQuery> rows =
            connection().select(QStringLiteral("SELECT MID FROM Sheet ORDER BY ") + order);
        while (rows && rows->next())
            read << rows->value(0).toString();
        return read;
    };
    const QStringList byColumn = keys(QStringLiteral("MID"));
    // Without this check two failed queries would give two empty lists and compare as equal.
    ASSERT_EQ(byColumn.size(), 10);
    // No fixed order is written down; the column's own sorting on the back end under test is the
    // reference.
    EXPECT_EQ(keys(connection().dialect().columnOrderKey(QStringLiteral("MID"))), byColumn);
}

TEST_P(ConnectionTest, MissingCatalogIsAClearErrorWithoutThePassword)
{
    ConnectionString text = database().connectionString(QStringLiteral("NoSuchSet"));
    text.setPassword(QStringLiteral("Secret-Pass-1"));
    Connection other;
    EXPECT_FALSE(other.open(text));
    EXPECT_TRUE(other.errorText().contains(QStringLiteral("NoSuchSet"))) << other.errorText().toStdString();
    EXPECT_FALSE(other.errorText().contains(QStringLiteral("Secret-Pass-1")));
    EXPECT_FALSE(other.isOpen());

    // A name with a blank and a semicolon is to be refused for its form, not reported as missing.
    text.setCatalog(QStringLiteral("bad name;"));
    EXPECT_FALSE(other.open(text));
    EXPECT_TRUE(other.errorText().contains(QStringLiteral("not valid")));
}

TEST_P(ConnectionTest, StatementsSurviveSchemaChangesOfOtherPrograms)
{
    connection().execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('a')"));
    Recordset rows(connection());
    ASSERT_TRUE(rows.open(QStringLiteral("SELECT * FROM Sheet")));
    EXPECT_EQ(rows.fieldCount(), 3);
    Connection upgrader;
    ASSERT_TRUE(upgrader.open(database().connectionString()));
    ASSERT_TRUE(upgrader.executeScript(QStringLiteral("ALTER TABLE Sheet ADD COLUMN cExtra TEXT")))
        << upgrader.errorText().toStdString();
    // The text is the same as before, so a statement kept from the first open() would still
    // describe three columns; the fresh result must have four.
    ASSERT_TRUE(rows.open(QStringLiteral("SELECT * FROM Sheet"))) << rows.errorText().toStdString();
    EXPECT_EQ(rows.fieldCount(), 4);
    const QString insert = QStringLiteral("INSERT INTO Sheet (MID, cTempleteNo) VALUES (?, ?)");
    ASSERT_EQ(connection().execute(insert, QVariantList{QStringLiteral("b"), QStringLiteral("x")}), 1);
    ASSERT_TRUE(upgrader.executeScript(QStringLiteral("ALTER TABLE Sheet ADD COLUMN cMore TEXT")));
    // The same insert text runs before and after the second change, which must not disturb a
    // statement that was prepared earlier.
    ASSERT_EQ(connection().execute(insert, QVariantList{QStringLiteral("c"), QStringLiteral("y")}), 1)
        << connection().errorText().toStdString();
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT COUNT(*) FROM Sheet")).toInt(), 3);
}

TEST_P(ConnectionTest, ScriptsRunStatementByStatement)
{
    // Semicolons inside a comment or a string literal do not end a statement: this text holds two
    // inserts, and the first stores a;b whole.
    ASSERT_TRUE(connection().executeScript(
        QStringLiteral("-- two rows; one table\n"
                       "INSERT INTO Sheet (MID, cTempleteNo) VALUES ('x', 'a;b');\n"
                       "INSERT INTO Sheet (MID) VALUES ('y');")))
        << connection().errorText().toStdString();
    EXPECT_EQ(count(QStringLiteral("Sheet")), 2);
    EXPECT_FALSE(connection().executeScript(QStringLiteral("INSERT INTO Sheet (MID) VALUES ('z'); BROKEN")));
}

QELVO_BACKEND_TESTS(ConnectionTest);

TEST(ConnectionOpenTest, UnknownProviderNamesTheAvailableOnes)
{
    Connection connection;
    EXPECT_FALSE(connection.open(
        QStringLiteral("Provider=SQLOLEDB.1;Data Source=.;Initial Catalog=Brisk;Password=pw7;")));
    EXPECT_TRUE(connection.errorText().contains(QStringLiteral("SQLite and PostgreSQL")));
    EXPECT_FALSE(connection.errorText().contains(QStringLiteral("pw7")));
}

TEST(ConnectionOpenTest, SqliteFolderMustExistUnlessCreating)
{
    QTemporaryDir dir;
    // This folder lies inside the temporary one and does not exist yet; the plain open must fail
    // without creating it.
    const QString folder = dir.filePath(QStringLiteral("data"));
    const QString text = QStringLiteral("Provider=SQLite;Data Source=%1;Initial Catalog=Brisk;").arg(folder);
    Connection connection;
    EXPECT_FALSE(connection.open(text));
    EXPECT_FALSE(QDir(folder).exists());
    ASSERT_TRUE(connection.open(text, Connection::OpenMode::CreateCatalogs))
        << connection.errorText().toStdString();
    // Only Brisk is named in the text; creating also makes the files of the other two catalogs.
    for (const char *file : {"Brisk.db", "JQERPPICTUR.db", "jqerpsys.db"})
        EXPECT_TRUE(QFileInfo::exists(folder + u'/' + QLatin1String(file))) << file;
    connection.close();
    EXPECT_TRUE(connection.open(text)) << connection.errorText().toStdString();
}

} // namespace
