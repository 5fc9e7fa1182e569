/*
 * Checks DatabaseCreator by making real account sets in the test's database and reading them back
 * over separate connections. The tests cover a first create, a repeated one, an upgrade with added
 * schema files, a create that fails half-way, two sets side by side and refused names. They share
 * options() as the starting point and change single fields of it. Those that need extra or broken
 * schema files work on a temporary copy of the schema folder, so the real one stays as it is.
 */
#include "DatabaseCreator.h"
#include "BackendTest.h"
#include "Catalogs.h"
#include "Recordset.h"
#include "StoredPassword.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace qelvo::ado;
using namespace qelvo::db;

namespace {

// Every table the database library and the client shell rely on, by catalog.
const char *mainTables[] = {
    "QoLogManager",     "TBX_KeyWords",      "TBX_CuttingCost",
    "TBX_CuttingInfo",  "TBX_CuttingMat",    "TBX_CuttingType",
    "TBX_MaskMgr",      "TBX_LayoutFiles",   "TBX_LayoutFiles_Slave",
    "SysUserDef",       "JqEmployee",        "OverrideFiles",
    "TBX_MarkFileList", "FilePathExt",       "TBX_File",
    "TBX_File_Slave",   "MessageCenter",     "OperationLogFile",
    "JqTemplete",       "JqNeedMaterial",    "TBX_CuttingTable",
    "JqStyleSize",      "WorkUpGuide",       "JqMeasure",
    "QoSetSystem",      "ProductElement",    "TBX_Fittings",
    "ResBank",          "JqMaterial",        "JqSupplierMaterial",
    "JqComplexMat",     "FashionThemePlate", "SysUserRoleDef",
};
// These names carry their catalog because they are looked up over a connection opened on the
// account set, where a bare name is used for the main tables.
const char *pictureTables[] = {"jqerppictur.JqPicture", "jqerppictur.JqFileStorage"};
const char *systemTables[] = {"jqerpsys.SysAccount", "jqerpsys.SystemRole", "jqerpsys.ModuleRes",
                              "jqerpsys.SysPeriod"};

class DatabaseCreatorTest : public qelvo::dbtest::BackendTest
{
protected:
    // The password is set here, so create has none to generate; a test that wants a generated one
    // clears it. No accountName or seedFile is given either, which the checks on cAccName and on
    // the empty TBX_KeyWords rely on.
    DatabaseOptions options(const QString &accountSet = QStringLiteral("Sales"))
    {
        DatabaseOptions result;
        result.server = database().connectionString();
        result.accountSet = accountSet;
        result.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        result.adminPassword = QStringLiteral("Adm1n-pass");
        return result;
    }

    // A copy of the schema folder to which a test adds files.
    QString schemaCopy()
    {
        // The folder belongs to the fixture object, which gtest makes anew for each test, so files
        // added by one test do not reach another. QFile::copy does not overwrite, so a second call
        // in the same test would leave the files already there.
        const QString folder = m_schemaCopy.path();
        for (const QString &name :
             QDir(QStringLiteral(QELVO_SCHEMA_DIR)).entryList({QStringLiteral("*.sql")}))
            QFile::copy(QStringLiteral(QELVO_SCHEMA_DIR "/") + name, folder + u'/' + name);
        return folder;
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
    // when the function returns, so its text is on disk before a creator reads the folder.
    void writeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // The text is appended as it stands, so it may carry a condition, as in "JqTemplete WHERE
    // cTempleteNo = 'yb-0001'". Pass only fixed text from the tests.
    int count(Connection &connection, const QString &from)
    {
        return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt();
    }

    QTemporaryDir m_schemaCopy;
};

TEST_P(DatabaseCreatorTest, CreatesEveryCatalogTableAndTheAdministrator)
{
    DatabaseCreator creator(options());
    QString generated;
    ASSERT_TRUE(creator.create(&generated)) << creator.errorText().toStdString();
    // A password was given, so the output text must stay empty; main prints a password whenever it
    // is not.
    EXPECT_TRUE(generated.isEmpty());

    Connection main;
    ASSERT_TRUE(main.open(database().connectionString(QStringLiteral("Sales"))))
        << main.errorText().toStdString();
    for (const char *table : mainTables)
        EXPECT_TRUE(main.tableInfo(QLatin1String(table)).exists()) << table;
    for (const char *table : pictureTables)
        EXPECT_TRUE(main.tableInfo(QLatin1String(table)).exists()) << table;
    for (const char *table : systemTables)
        EXPECT_TRUE(main.tableInfo(QLatin1String(table)).exists()) << table;
    for (const char *column : {"iStyleImage", "cPaperState", "tdeletetime", "SerialNo"})
        EXPECT_TRUE(main.tableInfo(QStringLiteral("TBX_File")).hasColumn(QLatin1String(column))) << column;
    const std::pair<const char *, const char *> styleTaskColumns[] = {
        {"MarketAnalysis", "tAskFinishDate"}, {"MarketAnalysis", "iStartNum"},
        {"JqBasicStyle", "cStyleCHName"},     {"JqBasicSize", "cMixName"},
        {"JqBasicColor", "iColtype"},         {"TBX_Fittings", "cMoBanType"},
        {"JqSizeTemplete", "cPositionEN"},
    };
    for (const auto &[table, column] : styleTaskColumns)
        EXPECT_TRUE(main.tableInfo(QLatin1String(table)).hasColumn(QLatin1String(column)))
            << table << '.' << column;

    Recordset users(main);
    // The code is searched as ADMIN while the password below is checked for admin, so the lookup
    // must not depend on the case of the code.
    ASSERT_TRUE(users.open(QStringLiteral("SELECT * FROM SysUserDef WHERE cUserCode = ?"),
                           QVariantList{QStringLiteral("ADMIN")}));
    ASSERT_EQ(users.recordCount(), 1);
    EXPECT_TRUE(StoredPassword().check(QStringLiteral("admin"), QStringLiteral("Adm1n-pass"),
                                       users.field(QStringLiteral("cPassWord")).toText()));
    EXPECT_FALSE(users.field(QStringLiteral("cPassWord")).toText().contains(QStringLiteral("Adm1n-pass")));
    EXPECT_TRUE(users.field(QStringLiteral("IsGovernor")).toBool());
    // Passwords must compare with case, unlike names: the exact text finds one row and its
    // lower-case form none. This works only while the stored text has at least one upper-case
    // letter, since otherwise both queries would be the same and the second would also count 1.
    const QString stored = users.field(QStringLiteral("cPassWord")).toText();
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cPassWord = ?"),
                          QVariantList{stored})
                  .toInt(),
              1);
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM SysUserDef WHERE cPassWord = ?"),
                          QVariantList{stored.toLower()})
                  .toInt(),
              0);
    // The administrator's cEmpCode must be the MID of an existing employee row, so the user is not
    // left pointing at nobody.
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT COUNT(*) FROM JqEmployee WHERE MID = ?"),
                          QVariantList{users.field(QStringLiteral("cEmpCode")).toText()})
                  .toInt(),
              1);
    // The set is found as 'sales' although it was made as "Sales". With no accountName in the
    // options, cAccName takes the name of the set itself.
    EXPECT_EQ(
        main.scalar(QStringLiteral(
                        "SELECT cAccName FROM jqerpsys.SysAccount WHERE cDataName = 'sales' AND bActive = 1"))
            .toString(),
        QStringLiteral("Sales"));
    // Without a seed file the table exists but holds no rows.
    EXPECT_EQ(count(main, QStringLiteral("TBX_KeyWords")), 0);
}

TEST_P(DatabaseCreatorTest, SecondCreateRefusesWithoutTouchingTheDatabase)
{
    ASSERT_TRUE(DatabaseCreator(options()).create(nullptr));
    Connection main;
    ASSERT_TRUE(main.open(database().connectionString(QStringLiteral("Sales"))));
    // This row is the marker: if the second create rebuilt the tables, the count of 1 further down
    // would become 0.
    ASSERT_EQ(
        main.execute(QStringLiteral("INSERT INTO TBX_KeyWords (GroupName, SubName) VALUES ('g', 'kept')")),
        1);
    const QString storedBefore = main.scalar(QStringLiteral("SELECT cPassWord FROM SysUserDef")).toString();

    DatabaseOptions again = options();
    // A different password makes an overwritten administrator visible, as the stored text is
    // compared with the one read before.
    again.adminPassword = QStringLiteral("other");
    DatabaseCreator second(again);
    EXPECT_FALSE(second.create(nullptr));
    EXPECT_TRUE(second.errorText().contains(QStringLiteral("exists already")))
        << second.errorText().toStdString();
    // The counts of 1 also rule out additions: a second administrator or a second SysAccount entry
    // for the same set would give 2.
    EXPECT_EQ(count(main, QStringLiteral("TBX_KeyWords")), 1);
    EXPECT_EQ(count(main, QStringLiteral("SysUserDef")), 1);
    EXPECT_EQ(main.scalar(QStringLiteral("SELECT cPassWord FROM SysUserDef")).toString(), storedBefore);
    EXPECT_EQ(count(main, QStringLiteral("jqerpsys.SysAccount")), 1);
}

TEST_P(DatabaseCreatorTest, UpgradeAppliesNewFilesAndKeepsRows)
{
    DatabaseOptions first = options();
    first.schemaFolder = schemaCopy();
    ASSERT_TRUE(DatabaseCreator(first).create(nullptr));
    {
        // The block ends this connection's life before the upgrade alters the table it wrote to.
        Connection main;
        ASSERT_TRUE(main.open(database().connectionString(QStringLiteral("Sales"))));
        ASSERT_EQ(main.execute(
                      QStringLiteral("INSERT INTO TBX_File (MID, cFileName, iFile) VALUES ('f', 'a.prj', ?)"),
                      QVariantList{QByteArray("bytes")}),
                  1);
    }
    // Create has already applied the files in the folder, so an upgrade straight after it succeeds
    // with an empty list.
    QStringList applied;
    ASSERT_TRUE(DatabaseCreator(first).upgrade(&applied)) << applied.join(u',').toStdString();
    EXPECT_TRUE(applied.isEmpty());

    // Two statements in one file: the new column is checked through the query on cExtra, the new
    // table through tableInfo, so stopping after the first would be noticed.
    writeFile(first.schemaFolder + QStringLiteral("/main-900-test.sql"),
              QStringLiteral("ALTER TABLE TBX_File ADD COLUMN cExtra TEXT;\n"
                             "CREATE TABLE TestAdded (MID TEXT NOT NULL DEFAULT NEWID PRIMARY KEY, tMade "
                             "DATETIME DEFAULT NOW);"));
    writeFile(first.schemaFolder + QStringLiteral("/picture-900-test.sql"),
              QStringLiteral("ALTER TABLE JqPicture ADD COLUMN cExtra TEXT;"));
    DatabaseCreator upgrader(first);
    ASSERT_TRUE(upgrader.upgrade(&applied)) << upgrader.errorText().toStdString();
    // The picture file is expected first although it was written second and sorts after "main" by
    // name: picture files are applied before main files.
    EXPECT_EQ(applied,
              (QStringList{QStringLiteral("picture-900-test.sql"), QStringLiteral("main-900-test.sql")}));

    Connection main;
    ASSERT_TRUE(main.open(database().connectionString(QStringLiteral("Sales"))));
    // One query checks three things: the old row survived with its bytes, it got the new column
    // with NULL in it, and 'A.PRJ' finds the stored 'a.prj'.
    EXPECT_EQ(
        main.scalar(QStringLiteral("SELECT iFile FROM TBX_File WHERE cFileName = 'A.PRJ' AND cExtra IS NULL"))
            .toByteArray(),
        QByteArray("bytes"));
    EXPECT_TRUE(main.tableInfo(QStringLiteral("TestAdded")).exists());
    // The file names the table as plain JqPicture; its "picture-" prefix is what sends the
    // statement to the jqerppictur catalog.
    EXPECT_TRUE(main.tableInfo(QStringLiteral("jqerppictur.JqPicture")).hasColumn(QStringLiteral("cExtra")));
}

TEST_P(DatabaseCreatorTest, FailingSchemaFileLeavesNoAccountSetBehind)
{
    DatabaseOptions broken = options();
    broken.schemaFolder = schemaCopy();
    // The first statement is valid and the second is not, so the failure comes when part of the
    // schema has already been made and there is something to undo.
    writeFile(broken.schemaFolder + QStringLiteral("/main-900-broken.sql"),
              QStringLiteral("CREATE TABLE Fine (MID TEXT PRIMARY KEY);\nCREATE TABLE Broken (;"));
    DatabaseCreator creator(broken);
    EXPECT_FALSE(creator.create(nullptr));
    EXPECT_TRUE(creator.errorText().contains(QStringLiteral("main-900-broken.sql")))
        << creator.errorText().toStdString();
    // Asked over the fixture's own connection, since there should be no account set left to open.
    EXPECT_FALSE(connection().catalogExists(QStringLiteral("Sales")));

    // With the bad file gone, the same name and folder must work. Leftovers of the failed attempt
    // would make this create refuse, as it does for a set that exists already.
    ASSERT_TRUE(QFile::remove(broken.schemaFolder + QStringLiteral("/main-900-broken.sql")));
    DatabaseCreator again(broken);
    EXPECT_TRUE(again.create(nullptr)) << again.errorText().toStdString();
}

TEST_P(DatabaseCreatorTest, SeveralAccountSetsShareThePictureAndSystemCatalogs)
{
    // The first set brings the shared catalogs into being, so the second create has to accept them
    // as they are and add only its own entry.
    ASSERT_TRUE(DatabaseCreator(options()).create(nullptr));
    DatabaseOptions demo = options(QStringLiteral("DemoSet"));
    // An empty password makes create generate one. It must be at least 12 characters long and is
    // then checked against the text stored for the administrator.
    demo.adminPassword.clear();
    demo.accountName = QString::fromUtf8("标准数据库");
    demo.seedFile = QStringLiteral(QELVO_SEED_FILE);
    DatabaseCreator creator(demo);
    QString generated;
    ASSERT_TRUE(creator.create(&generated)) << creator.errorText().toStdString();
    EXPECT_GE(generated.size(), 12);

    Connection second;
    ASSERT_TRUE(second.open(database().connectionString(QStringLiteral("DemoSet"))));
    EXPECT_TRUE(
        StoredPassword().check(QStringLiteral("admin"), generated,
                               second.scalar(QStringLiteral("SELECT cPassWord FROM SysUserDef")).toString()));
    EXPECT_GT(count(second, QStringLiteral("TBX_KeyWords")), 0);
    EXPECT_EQ(count(second, QStringLiteral("JqTemplete WHERE cTempleteNo = 'yb-0001'")), 1);
    // Pictures of cameras and scanners fit the demo's upload limit (KB).
    EXPECT_EQ(second.scalar(QStringLiteral("SELECT cSize FROM FilePathExt WHERE iType = 5")).toString(),
              QStringLiteral("2048"));
    // Here accountName was given, so cAccName holds it instead of the set's name "DemoSet".
    EXPECT_EQ(
        second.scalar(QStringLiteral("SELECT cAccName FROM jqerpsys.SysAccount WHERE cDataName = 'DemoSet'"))
            .toString(),
        QString::fromUtf8("标准数据库"));
    // Read through the second set's connection, yet it counts both sets: "Sales" and "DemoSet"
    // have their entries in one shared table.
    EXPECT_EQ(count(second, QStringLiteral("jqerpsys.SysAccount")), 2);
}

TEST_P(DatabaseCreatorTest, RefusesNamesThatAreNoAccountSet)
{
    // The first two are names of the shared catalogs, one in upper case, so the comparison must
    // ignore case. The next two hold characters that a set name may not have, and the last is
    // empty. Each must be refused with a reason, though its wording is left open.
    for (const char *name : {"JQERPPICTUR", "jqerpsys", "a-b", "x; DROP", ""}) {
        DatabaseCreator creator(options(QString::fromLatin1(name)));
        EXPECT_FALSE(creator.create(nullptr)) << name;
        EXPECT_FALSE(creator.errorText().isEmpty()) << name;
    }
}

// TEST_P bodies run only when their suite is instantiated with parameters, so without this line
// none of the tests above would run.
QELVO_BACKEND_TESTS(DatabaseCreatorTest);

} // namespace
