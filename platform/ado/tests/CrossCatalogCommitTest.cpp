// One transaction that writes a row in the main catalog and its picture in the picture catalog
// is whole after a kill at any moment, on both back ends: no row without its picture and no
// picture without its row. A catalog file left in WAL mode by an earlier build is changed
// to the rollback journal when a connection opens it while no other program is in a
// transaction on it.
#include "BackendTest.h"
#include "Catalogs.h"
#include "SecondProcess.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

using namespace qelvo::ado;

namespace {

const char *const MainVariable = "QELVO_KILLED_WRITER_MAIN";

class CrossCatalogCommitTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(QStringLiteral("CREATE TABLE Sheet (MID TEXT NOT NULL PRIMARY KEY)"));
        createSchemaIn(QString::fromLatin1(Catalogs::picture),
                       QStringLiteral("CREATE TABLE JqPicture (MID TEXT NOT NULL PRIMARY KEY, LID TEXT, "
                                      "iPicture BLOB)"));
    }

    int count(const QString &sql) { return connection().scalar(sql).toInt(); }

    QString journalMode(const QString &schema)
    {
        return connection().scalar(QStringLiteral("PRAGMA %1.journal_mode").arg(schema)).toString();
    }
};

TEST_P(CrossCatalogCommitTest, AWriterKilledAnywhereLeavesEachRowWithItsPicture)
{
    QProcessEnvironment values;
    values.insert(QLatin1String(MainVariable), database().connectionString().toString());
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        QStringLiteral("KilledCrossCatalogWriter.DISABLED_WritesRowsWithPicturesUntilKilled"), values,
        QStringLiteral("writing"), {.storedMarker = QStringLiteral("written")}, [this](int round) {
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Sheet WHERE MID NOT IN "
                                           "(SELECT LID FROM jqerppictur.JqPicture)")),
                      0)
                << "a row without its picture after round " << round;
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture WHERE LID NOT IN "
                                           "(SELECT MID FROM Sheet)")),
                      0)
                << "a picture without its row after round " << round;
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) FROM Sheet")), 0) << "the writers got to write";
}

TEST_P(CrossCatalogCommitTest, ACatalogLeftInWalModeTakesTheRollbackJournal)
{
    if (provider() != Provider::SQLite)
        GTEST_SKIP() << "a journal mode is a property of the embedded back end's files";
    connection().close();
    const QString earlier = QStringLiteral("earlier build");
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), earlier);
        old.setDatabaseName(database().folder() + QStringLiteral("/JQERPPICTUR.db"));
        ASSERT_TRUE(old.open());
        QSqlQuery wal(old);
        ASSERT_TRUE(wal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && wal.next());
        ASSERT_EQ(wal.value(0).toString(), QStringLiteral("wal"));
        wal.finish();
        // While the earlier program reads the file in a transaction of its own the connection
        // opens and works in WAL.
        ASSERT_TRUE(wal.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(wal.exec(QStringLiteral("SELECT COUNT(*) FROM JqPicture")) && wal.next());
        ASSERT_TRUE(connection().open(database().connectionString()))
            << connection().errorText().toStdString();
        EXPECT_EQ(journalMode(QStringLiteral("jqerppictur")), QStringLiteral("wal"));
        EXPECT_EQ(
            connection().execute(QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID) VALUES ('p')")), 1)
            << connection().errorText().toStdString();
        connection().close();
        wal.finish();
        ASSERT_TRUE(wal.exec(QStringLiteral("COMMIT")));
        old.close();
    }
    QSqlDatabase::removeDatabase(earlier);
    ASSERT_TRUE(connection().open(database().connectionString())) << connection().errorText().toStdString();
    for (const char *schema : {"main", "jqerppictur", "jqerpsys"})
        EXPECT_EQ(journalMode(QLatin1String(schema)), QStringLiteral("delete")) << schema;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM jqerppictur.JqPicture")), 1);
}

QELVO_BACKEND_TESTS(CrossCatalogCommitTest);

// The writer: a row and its picture (large enough that a commit writes many pages of both
// files) in one transaction, again and again until it is killed.
TEST(KilledCrossCatalogWriter, DISABLED_WritesRowsWithPicturesUntilKilled)
{
    Connection connection;
    ASSERT_TRUE(connection.open(qelvo::dbtest::SecondProcessValue(MainVariable)))
        << connection.errorText().toStdString();
    const QByteArray picture(64 * 1024, 'p');
    qelvo::dbtest::WriteMarker("writing");
    for (;;) {
        const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ASSERT_TRUE(connection.beginWriteTransaction()) << connection.errorText().toStdString();
        ASSERT_EQ(connection.execute(QStringLiteral("INSERT INTO Sheet (MID) VALUES (?)"), QVariantList{key}),
                  1)
            << connection.errorText().toStdString();
        ASSERT_EQ(
            connection.execute(
                QStringLiteral("INSERT INTO jqerppictur.JqPicture (MID, LID, iPicture) VALUES (?, ?, ?)"),
                QVariantList{key, key, picture}),
            1)
            << connection.errorText().toStdString();
        ASSERT_TRUE(connection.commit()) << connection.errorText().toStdString();
        qelvo::dbtest::WriteMarker("written");
    }
}

} // namespace
