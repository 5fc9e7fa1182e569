// The library rows of TBX_Fittings on every back end: a stored container fills its row, which
// is inserted once; names with quotes are values like any other; a refilled folder holds
// exactly the files of its kind's rows.
#include "draw/resources/records/FittingRecords.h"

#include "BackendTest.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using FittingRecords::Kind;

// Uses EXPECT because an ASSERT cannot stand in a function that returns a value. If the file does
// not open, the test is marked as failed with its name and the text is empty.
QString SchemaText(const char *name)
{
    QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(schema.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(schema.readAll());
}

class FittingRecordsTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        createSchema(SchemaText("main-005-design-resources.sql"));
        createSchema(SchemaText("main-033-style-and-size-templates.sql"));
        // The pointer is built with an empty owner: it points at the fixture's connection without
        // owning it, so the data set cannot delete the connection when it lets go. The connection
        // must therefore outlive its use through data.
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
    }
    // The file is closed when the function returns, so its bytes are on disk before the caller
    // uses the path. Writing the same name again replaces the old content.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A column of the row of that name (of the only row without a name).
    QVariant Cell(const char *column, const char *name = nullptr)
    {
        // The column name is put in as text because a name cannot be bound; the callers pass
        // literals.
        const QString sql = QStringLiteral("SELECT %1 FROM TBX_Fittings").arg(QLatin1String(column));
        if (!name)
            return connection().scalar(sql);
        return connection().scalar(sql + QStringLiteral(" WHERE cName = ?"),
                                   QVariantList{QString::fromUtf8(name)});
    }
    int Rows() { return connection().scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings")).toInt(); }
    // An empty QVariant is stored as NULL, which is how the tests make rows without a type, name
    // or file. It returns void because ASSERT needs that; a failed insert ends this helper, not
    // the test that called it.
    void Insert(const QVariant &name, const QVariant &type, const QVariant &kind, const QVariant &file)
    {
        ASSERT_GE(
            connection().execute(
                QStringLiteral("INSERT INTO TBX_Fittings (cName, cType, cKind, iFile) VALUES (?, ?, ?, ?)"),
                QVariantList{name, type, kind, file}),
            0)
            << connection().errorText().toStdString();
    }

    CSQLDataSetBase data;
    MessageBoxRecorder boxes;
    QTemporaryDir files;
};

TEST_P(FittingRecordsTest, StoringAGroupInsertsItsRowOnceAndThenReplacesTheFile)
{
    FittingRecords::StoreContainer(data, Kind::Fastener, QStringLiteral("A"),
                                   WriteFile(QStringLiteral("A.qoprt"), "first"));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Cell("cName").toString(), QStringLiteral("A"));
    EXPECT_EQ(Cell("cType").toString(), QStringLiteral("Fitting"));
    EXPECT_EQ(Cell("cKind").toString(), QStringLiteral("Draw"));
    EXPECT_EQ(Cell("iFile").toByteArray(), QByteArray("first"));
    // The key is kept to show that the second store updates the row: deleting and inserting again
    // would also leave one row, but with another key.
    const QString key = connection().scalar(QStringLiteral("SELECT MID FROM TBX_Fittings")).toString();

    // The same name and path with new content; only iFile may change.
    FittingRecords::StoreContainer(data, Kind::Fastener, QStringLiteral("A"),
                                   WriteFile(QStringLiteral("A.qoprt"), "second"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT MID FROM TBX_Fittings")).toString(), key);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT iFile FROM TBX_Fittings")).toByteArray(),
              QByteArray("second"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(FittingRecordsTest, AStoreWhoseCountFailsTriesOneInsertAndEnds)
{
    // With the table gone neither the count nor the insert can succeed, so a store that repeated
    // itself until the row was there would not end.
    ASSERT_TRUE(connection().executeScript(QStringLiteral("DROP TABLE TBX_Fittings;")))
        << connection().errorText().toStdString();
    FittingRecords::StoreContainer(data, Kind::Accessory, QStringLiteral("A"),
                                   WriteFile(QStringLiteral("A.qoprt"), "first"));
    // The database library reports each failed statement: two counts and the one insert.
    EXPECT_EQ(boxes.boxes().size(), 3);
}

TEST_P(FittingRecordsTest, KindsNamesAndTheirEmptyValues)
{
    Insert(QStringLiteral("Bob's"), QVariant(), QStringLiteral("Draw"), QVariant());
    Insert(QStringLiteral("T"), QStringLiteral("StyleTemplate"), QStringLiteral("Draw"), QVariant());
    Insert(QVariant(), QStringLiteral("Accessory"), QStringLiteral("Draw"), QVariant());
    struct Case
    {
        Kind kind;
        QString name;
        bool found;
    };
    // Bob's has a null type and is found as a Fastener but not as an Accessory, so a missing type
    // counts as Fitting. The empty name finds the Accessory whose name is null. The last name
    // would match if it became part of the SQL text; as a bound value it is just a name no row
    // has.
    const Case cases[] = {
        {Kind::Fastener, "Bob's", true},  {Kind::Accessory, "Bob's", false},
        {Kind::StyleTemplate, "T", true}, {Kind::Fastener, "T", false},
        {Kind::Accessory, "", true},      {Kind::StyleTemplate, "x' OR '1'='1", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FittingRecords::Exists(data, c.kind, c.name), c.found) << c.name.toStdString();

    // A new style template carries its category; a missing file leaves its row empty.
    FittingRecords::StoreContainer(data, Kind::StyleTemplate, QStringLiteral("New"), files.filePath("none"),
                                   QStringLiteral("Coat"));
    // The category is given to StoreContainer as its last argument, which the calls for the other
    // kinds leave out.
    EXPECT_EQ(Cell("cMoBanType", "New").toString(), QStringLiteral("Coat"));
    EXPECT_EQ(Cell("cType", "New").toString(), QStringLiteral("StyleTemplate"));
    // The path handed in was never written. The row is inserted all the same, and its file column
    // is null, not an empty byte array.
    EXPECT_TRUE(Cell("iFile", "New").isNull());
}

TEST_P(FittingRecordsTest, RefilledFolderHoldsExactlyTheRowsFiles)
{
    // One row that must give a file and three that test the limits: T2 has no file, F1 is of
    // another kind, and the last name carries a path that leads out of the folder.
    Insert(QStringLiteral("T1"), QStringLiteral("StyleTemplate"), QStringLiteral("Draw"), QByteArray("t1"));
    Insert(QStringLiteral("T2"), QStringLiteral("StyleTemplate"), QStringLiteral("Draw"), QVariant());
    Insert(QStringLiteral("F1"), QStringLiteral("Fitting"), QStringLiteral("Draw"), QByteArray("f1"));
    Insert(QStringLiteral("../up"), QStringLiteral("StyleTemplate"), QStringLiteral("Draw"),
           QByteArray("up"));
    QTemporaryDir program;
    // The folder lies one level below the temporary directory, so a file that followed ../up would
    // land in program, where the test can look for it and where it is still cleaned up.
    const QString folder = program.filePath(QStringLiteral("part_dir3/"));
    // The subfolder and the file made by hand belong to no row, and the refill must remove both.
    QDir().mkpath(folder + QStringLiteral("sub"));
    QFile handPut(folder + QStringLiteral("hand.qoprt"));
    ASSERT_TRUE(handPut.open(QIODevice::WriteOnly));
    // Closed before the refill, as some platforms refuse to delete an open file.
    handPut.close();

    FittingRecords::RefillFolder(data, Kind::StyleTemplate, folder);
    // Lists directories as well as files, otherwise a subfolder left behind would not be noticed.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(names.contains(QStringLiteral("T1.qoprt")));
    for (const char *gone : {"hand.qoprt", "sub", "T2.qoprt", "F1.qoprt"})
        EXPECT_FALSE(names.contains(QString::fromLatin1(gone))) << gone;
    // A row's name never reaches outside the folder.
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("up.qoprt"))));
    // The name alone would not show that the row's bytes were written, so the content is read
    // back.
    QFile t1(folder + QStringLiteral("T1.qoprt"));
    ASSERT_TRUE(t1.open(QIODevice::ReadOnly));
    EXPECT_EQ(t1.readAll(), QByteArray("t1"));
}

// A kept folder (the accessory groups of part_dir1) gets the groups it lacks; a group it holds
// keeps its own file, whatever its row holds; rows of other kinds and rows without a file stay
// out, and no name reaches outside the folder.
TEST_P(FittingRecordsTest, AKeptFolderGetsOnlyTheGroupsItLacks)
{
    Insert(QStringLiteral("Held"), QStringLiteral("Accessory"), QStringLiteral("Draw"), QByteArray("row"));
    Insert(QStringLiteral("Missing"), QStringLiteral("Accessory"), QStringLiteral("Draw"), QByteArray("m"));
    Insert(QStringLiteral("NoFile"), QStringLiteral("Accessory"), QStringLiteral("Draw"), QVariant());
    Insert(QStringLiteral("Template"), QStringLiteral("StyleTemplate"), QStringLiteral("Draw"),
           QByteArray("t"));
    Insert(QStringLiteral("../up"), QStringLiteral("Accessory"), QStringLiteral("Draw"), QByteArray("up"));
    QTemporaryDir program;
    const QString folder = program.filePath(QStringLiteral("part_dir1/"));
    QDir().mkpath(folder);
    // The local content differs from the row's, so the bytes read later tell which of the two was
    // kept.
    QFile held(folder + QStringLiteral("Held.qoprt"));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.write("local");
    held.close();

    // Unlike RefillFolder, this leaves in place what the folder already holds.
    FittingRecords::AddMissingFiles(data, Kind::Accessory, folder);
    const QStringList names = QDir(folder).entryList(QDir::Files);
    // The whole list is compared, which also proves that NoFile and Template are absent; entryList
    // sorts by name by default, so the order is fixed. The name ../up loses its directory part and
    // becomes up.qoprt inside the folder.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Held.qoprt"), QStringLiteral("Missing.qoprt"),
                                  QStringLiteral("up.qoprt")}));
    const auto bytes = [&](const char *name) {
        QFile file(folder + QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(bytes("Held.qoprt"), QByteArray("local"));
    EXPECT_EQ(bytes("Missing.qoprt"), QByteArray("m"));
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("up.qoprt"))));

    // A second pass finds nothing missing and changes nothing.
    QFile::remove(folder + QStringLiteral("up.qoprt"));
    // Opening with Truncate leaves a file of zero length. It exists, so the group counts as held
    // and stays empty: the file's presence decides, not its size or content.
    ASSERT_TRUE(
        QFile(folder + QStringLiteral("Missing.qoprt")).open(QIODevice::WriteOnly | QIODevice::Truncate));
    FittingRecords::AddMissingFiles(data, Kind::Accessory, folder);
    EXPECT_EQ(bytes("Missing.qoprt"), QByteArray());
    // This file was removed before the second pass, so it is written again from its row, while the
    // emptied one beside it is left alone.
    EXPECT_EQ(bytes("up.qoprt"), QByteArray("up"));
}

} // namespace

// Instantiates the TEST_P bodies above for the back ends; without an instantiation they would be
// compiled but not run.
QELVO_BACKEND_TESTS(FittingRecordsTest);
