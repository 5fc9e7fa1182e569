/*
 * Drives the data module's start, from the layout check through the login to the two open
 * connections, and checks what remains when it stops early. DataModuleCreate takes the login as a
 * callback, which fills fields such as DBName on the module it receives and returns whether the
 * login was accepted. The parameterised cases take module() and the recorded boxes from their base
 * fixture. The plain ones build their own StartOptions, presenter and module, with the presenter
 * declared first because the module reports into it.
 */
#include "ClientDataSet.h"
#include "GridHooks.h"
#include "RequestedExitReset.h"
#include "TSysMgr.h"
#include "UserTablesTest.h"
#include "platform/ClientSettingsFile.h"
#include "platform/ado/Connection.h"

#include "TLoginFrm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds nothing to the base; TEST_P needs a class under the suite's own name.
class DataModuleTest : public UserTablesTest
{
};

TEST_P(DataModuleTest, AcceptedLoginOpensBothCatalogs)
{
    TDataModule2 &data = module();
    bool loginShown = false;
    // The name set here comes back below as the first connection's catalog, so the login decides
    // which database opens. The second catalog, JQERPPICTUR, is not set by the callback.
    data.DataModuleCreate([&](TDataModule2 &m) {
        loginShown = true;
        m.DBName = QStringLiteral("Brisk");
        return true;
    });
    EXPECT_TRUE(loginShown);
    EXPECT_TRUE(boxes.boxes.isEmpty())
        << (boxes.boxes.isEmpty() ? "" : boxes.boxes.first().second.toStdString());
    EXPECT_TRUE(data.ADOConnection1().isOpen());
    EXPECT_TRUE(data.ADOConnection2().isOpen());
    EXPECT_EQ(data.ADOConnection1().connectionString().catalog(), QStringLiteral("Brisk"));
    EXPECT_EQ(data.ADOConnection2().connectionString().catalog(), QStringLiteral("JQERPPICTUR"));
    EXPECT_FALSE(data.MainConnectionString.isEmpty());
    EXPECT_TRUE(QDir(data.LanguageFolder).exists());
    EXPECT_TRUE(data.LanguageFolder.endsWith(QStringLiteral("language_Helper/CH_CN/")));
    EXPECT_TRUE(QFile::exists(QDir(data.LanguageFolder).filePath(QStringLiteral("cxResourceString.ini"))));
    EXPECT_FALSE(data.LocalIP.isEmpty());

    addUser(QStringLiteral("exec"), QStringLiteral("p"));
    // ExecSQL returns the number of changed rows, 1 for the user just added. A failing statement
    // gives -1 instead of an exception, with the reason in lastError().
    EXPECT_EQ(data.ExecSQL(QStringLiteral("UPDATE SysUserDef SET cDesc = ? WHERE cUserCode = ?"),
                           QVariantList{QStringLiteral("d"), QStringLiteral("exec")}),
              1);
    EXPECT_EQ(data.ExecSQL(QStringLiteral("UPDATE NoSuchTable SET x = 1")), -1);
    EXPECT_FALSE(data.lastError().isEmpty());
    data.closeSplash();
}

TEST_P(DataModuleTest, FormsBindTheirQueriesAndHookTheirGridsAfterTheLogin)
{
    TDataModule2 &data = module();
    // The hooks do not exist until a login has been accepted, so code that runs earlier must
    // expect null.
    EXPECT_EQ(data.gridHooks(), nullptr);
    data.DataModuleCreate([](TDataModule2 &m) {
        m.DBName = QStringLiteral("Brisk");
        m.cUserCode = QStringLiteral("anna");
        return true;
    });
    data.closeSplash();
    ASSERT_NE(data.gridHooks(), nullptr);
    QWidget form;
    form.setObjectName(QStringLiteral("DetailFrm"));
    auto *pictures = new ClientDataSet(&form);
    // The query starts without a connection. With this name and tag 1, CreateFormEvent is expected
    // to bind it to the second connection.
    pictures->setObjectName(QStringLiteral("ADOQueryPic"));
    pictures->setTag(1);
    auto *grid = new QTableView(&form);
    grid->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    // The children need their names and tag before this call, as the binding and the header menu
    // checked below come from it.
    data.formLanguage().CreateFormEvent(&form);
    EXPECT_EQ(pictures->connection(), &data.ADOConnection2());
    EXPECT_EQ(grid->horizontalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(
        data.gridHooks()->headerMenuFor(grid)->actions().contains(data.gridHooks()->saveLayoutAction()));
}

TEST_P(DataModuleTest, CancelledLoginOpensNothing)
{
    const RequestedExitReset exitReset;
    TDataModule2 &data = module();
    // A refused login is the user's own choice, so it leaves both connections closed and shows no
    // box.
    data.DataModuleCreate([](TDataModule2 &) { return false; });
    EXPECT_TRUE(data.DBName.isEmpty());
    EXPECT_FALSE(data.ADOConnection1().isOpen());
    EXPECT_FALSE(data.ADOConnection2().isOpen());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Gives the TEST_P cases above their parameters; without an instantiation they would not run.
QELVO_BACKEND_TESTS(DataModuleTest);

TEST(DataModuleLayout, FailedLayoutCheckEndsBeforeTheLogin)
{
    // Declared first, so it is destroyed last, after the module and the presenter.
    const RequestedExitReset exitReset;
    RecordingBoxPresenter boxes;
    QTemporaryDir root;
    struct DataModuleCase
    {
        const char *program;
        int message;
    };
    // The first three paths each differ from the last in one part: the .bin suffix, bin instead of
    // KT, Other instead of QELVO. The last has the expected names but still fails with 188, since
    // nothing was created under the root. The others lack their files too, yet report their own
    // number, so the name checks come before that one.
    const DataModuleCase cases[] = {
        {"QELVO/KT/Stylewise.bin", 185},
        {"QELVO/bin/Stylewise", 186},
        {"Other/KT/Stylewise", 189},
        {"QELVO/KT/Stylewise", 188},
    };
    for (const DataModuleCase &c : cases) {
        TDataModule2::StartOptions options;
        options.layout = InstallLayout::Kind::Installed;
        options.programPath = root.filePath(QLatin1String(c.program));
        // Works on the text alone, so the file need not exist: the first row gives QELVO/KT under
        // the root.
        options.programFolder = QFileInfo(options.programPath).path();
        TDataModule2 data(options, boxes);
        // All rows share one presenter; without this the count of 1 below would fail from the
        // second row on.
        boxes.boxes.clear();
        bool loginShown = false;
        // Assigns and returns true at once, so a callback reached by mistake would count as an
        // accepted login and show in loginShown.
        data.DataModuleCreate([&](TDataModule2 &) { return loginShown = true; });
        EXPECT_FALSE(loginShown) << c.program;
        EXPECT_TRUE(data.DBName.isEmpty());
        // Must stop the test on failure, because first() below needs a filled list.
        ASSERT_EQ(boxes.boxes.size(), 1) << c.program;
        EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Information);
        EXPECT_EQ(boxes.boxes.first().second, QStringLiteral("\n") + SysMgr().Text(c.message));
    }
}

TEST(DataModuleLayout, BrokenDatabaseSettingIsReported)
{
    const RequestedExitReset exitReset;
    RecordingBoxPresenter boxes;
    QTemporaryDir folder;
    QFile ini(ClientSettingsFile::path(folder.path()));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[MainDBConfig]\r\nProvider=SQLOLEDB.1\r\n");
    // Flushes the buffered text to disk before the module reads the file.
    ini.close();
    TDataModule2::StartOptions options;
    options.programFolder = folder.path();
    options.programPath = folder.filePath(QStringLiteral("Stylewise"));
    TDataModule2 data(options, boxes);
    bool loginShown = false;
    data.DataModuleCreate([&](TDataModule2 &) { return loginShown = true; });
    EXPECT_FALSE(loginShown);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_TRUE(boxes.boxes.first().second.contains(QStringLiteral("SQLOLEDB.1")));
}

// The road of make run: qelvo-db creates the embedded demo database beside the program
// folder, and the client finds it there without any setting and logs admin in.
TEST(DataModuleDemo, LoginIntoTheDemoDatabase)
{
    QTemporaryDir root;
    const QString programFolder = root.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(programFolder));
    QProcess tool;
    // The tool finds its schema files in its own program folder, not in the test's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QELVO_HOME"));
    // The password given to the tool here must match the one typed into the login form below.
    environment.insert(QStringLiteral("QELVO_ADMIN_PASSWORD"), QStringLiteral("demo pass"));
    tool.setProcessEnvironment(environment);
    tool.start(QDir(QStringLiteral(QELVO_BIN_DIR)).filePath(QStringLiteral("qelvo-db")),
               {QStringLiteral("create"), QStringLiteral("--provider"), QStringLiteral("sqlite"),
                QStringLiteral("--dir"), root.filePath(QStringLiteral("data")), QStringLiteral("--demo")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    RecordingBoxPresenter boxes;
    // Boxes raised through SysMgr land in the same list as the module's own, so the one emptiness
    // check below covers both.
    SysMgr().messageDisplay().setBoxPresenter(boxes);
    TDataModule2::StartOptions options;
    options.programFolder = programFolder;
    options.programPath = QDir(programFolder).filePath(QStringLiteral("Stylewise"));
    TDataModule2 data(options, boxes);
    data.DataModuleCreate([](TDataModule2 &module) {
        TLoginFrm login(module);
        // Shown without exec(), so no event loop runs: the simulated keys and click are handled
        // directly, and result() is already set when read.
        login.show();
        QTest::keyClicks(login.cxComboBox1->lineEdit(), QStringLiteral("Admin"));
        QTest::keyClicks(login.cxTextEdit2, QStringLiteral("demo pass"));
        QTest::mouseClick(login.lblLogin, Qt::LeftButton);
        return login.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(boxes.boxes.isEmpty())
        << (boxes.boxes.isEmpty() ? "" : boxes.boxes.first().second.toStdString());
    EXPECT_EQ(data.DBName, QStringLiteral("Brisk"));
    // The form was given "Admin", so the module does not keep the typed spelling.
    EXPECT_EQ(data.cUserCode, QStringLiteral("admin"));
    EXPECT_TRUE(data.ADOConnection1().isOpen());
    EXPECT_TRUE(data.ADOConnection2().isOpen());
    // The seed's two materials, read on the logged-in connection.
    EXPECT_EQ(data.ADOConnection1()
                  .scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM JqMaterial WHERE cMaterialNo IN ('M-0001', 'A-0001')"))
                  .toInt(),
              2);
    data.closeSplash();
}

} // namespace
