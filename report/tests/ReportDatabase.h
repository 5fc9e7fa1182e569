/*
 * Sets up a report test in stages: setUpDatabase opens the connection sales and writes the
 * settings file, and a test that needs the program's data module then calls connectedData, which
 * builds it on the same folder and connects it. Tests seed and check the database through sales,
 * apart from the module's own connection. Questions and message boxes end in members that a test
 * can read afterwards. TearDown lets go of the module and sales before the base class cleans up.
 * ScriptedPrompts needs no database and also serves tests without the fixture.
 */
#pragma once
// A database of each back end made as qelvo-db makes one (the account set "Sales" with its
// administrator), a program folder whose settings name it, and the report program's data
// module and windows over it with recorded boxes and scripted questions.
#include "BackendTest.h"
#include "RecordingBoxPresenter.h"
#include "ReportDataModule2.h"
#include "ReportPrompts.h"
#include "ReportSysMgr.h"
#include "ToastRegistry.h"
#include "db/testing/AccountSetTest.h"
#include "platform/IniFile.h"
#include "platform/ado/DatabaseSettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Answers the windows' questions and file choices from the test's script.
class ScriptedPrompts final : public ReportPrompts
{
public:
    // Gives the same answer until the test changes it, whatever buttons are offered. The text goes
    // into the list that choose() also uses, so its size counts both kinds of question in the
    // order asked.
    bool ask(QWidget *, const QString &text, Buttons) override
    {
        questions << text;
        return answer;
    }
    Choice choose(QWidget *, const QString &text) override
    {
        questions << text;
        return choice;
    }
    // Leaves no trace in the lists, unlike saveFile(), which keeps the proposed name.
    QString openFile(QWidget *, const QString &, const QString &) override { return fileToOpen; }
    QString saveFile(QWidget *, const QString &proposed, const QString &) override
    {
        proposedSaves << proposed;
        return fileToSave;
    }

    bool answer = true;
    // A test that wants Yes or No has to set it before the question comes up.
    Choice choice = Choice::Cancel;
    // Null until the test sets it, so an unscripted file choice returns an empty path.
    QString fileToOpen;
    QString fileToSave;
    QStringList questions;
    QStringList proposedSaves;
};

class ReportDatabase : public qelvo::dbtest::AccountSetTest
{
protected:
    static constexpr const char *AccountSet = "Sales";
    static constexpr const char *AdminPassword = "Adm1n-pass";

    // Reads demoAccount at the moment of the call, so a fixture that wants the demo data must set
    // it before the account set is made.
    qelvo::db::DatabaseOptions accountSetOptions() const override
    {
        qelvo::db::DatabaseOptions options;
        options.accountSet = QLatin1String(AccountSet);
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QLatin1String(AdminPassword);
        if (demoAccount) {
            options.seedFile = QStringLiteral(QELVO_SEED_FILE);
            options.demoReports = true;
        }
        return options;
    }
    // A fixture that overrides this calls it first, since run() needs the open connection. If
    // opening fails, the assertion leaves this function and no settings are written.
    void setUpDatabase() override
    {
        ASSERT_TRUE(sales.open(salesConnection())) << sales.errorText().toStdString();
        writeInstallation();
    }

    // Takes things down in the reverse order of their making: the module, then sales, and the base
    // class last.
    void TearDown() override
    {
        ToastRegistry::instance().closeAll();
        data.reset();
        sales.close();
        AccountSetTest::TearDown();
    }

    qelvo::ado::ConnectionString salesConnection() const
    {
        // The cast lets this const method call database() on the base class.
        return const_cast<ReportDatabase *>(this)->database().connectionString(QLatin1String(AccountSet));
    }

    // The section MainDBConfig of the program folder's settings naming the test's database.
    void writeInstallation()
    {
        const qelvo::ado::ConnectionString server = salesConnection();
        IniFile settings(program.filePath(QStringLiteral("softconfig.ini")));
        const QString section = QLatin1String(DatabaseSettings::Section);
        settings.writeString(section, QStringLiteral("Provider"),
                             qelvo::ado::ConnectionString::providerName(server.provider()));
        // Address, user and password are stored enciphered; the provider and the database name are
        // written as they are.
        settings.writeString(section, QStringLiteral("IPAddress"),
                             DatabaseSettings::encipherValue(server.dataSource()));
        settings.writeString(section, QStringLiteral("DBUser"),
                             DatabaseSettings::encipherValue(server.userId()));
        settings.writeString(section, QStringLiteral("DBPassWord"),
                             DatabaseSettings::encipherValue(server.password()));
        // With SQLite the key Database is left out altogether.
        if (server.provider() == qelvo::ado::Provider::PostgreSQL)
            settings.writeString(section, QStringLiteral("Database"), server.database());
    }

    // The data module connected to the account set as a start with arguments connects it.
    TDataModule2 &connectedData()
    {
        // Replaces and destroys the module of an earlier call, so a reference returned before is
        // dead unless the test has moved data elsewhere first.
        data = std::make_unique<TDataModule2>(program.path(), sysMgr, prompts);
        data->protectionFolder = keys.path();
        data->DataModuleCreate();
        const qelvo::ado::ConnectionString server = salesConnection();
        // Set after DataModuleCreate() and before connecting, so the connection uses these values
        // whatever the creation put there.
        data->DBIpAddress = server.dataSource();
        data->DBName = QLatin1String(AccountSet);
        data->DBUser = server.userId();
        data->DBPassWord = server.password();
        QString error;
        // An expectation rather than an assertion, because GoogleTest's fatal assertions need a
        // function that returns void. After a failure the test carries on with an unconnected
        // module.
        EXPECT_TRUE(data->ConnectToDataBase(&error)) << error.toStdString();
        return *data;
    }

    void run(const QString &sql, const QVariantList &values = {})
    {
        // A statement that changes no row returns 0 and passes; only a negative result fails. The
        // assertion leaves run() alone, so the calling test goes on.
        ASSERT_GE(sales.execute(sql, QVariantList(values)), 0) << sales.errorText().toStdString();
    }

    // A trigger that makes each statement of the event on the table fail.
    void refuseAlways(const QString &name, const QString &event, const QString &schema, const QString &table)
    {
        QSqlQuery ddl(sales.database());
        if (provider() == qelvo::ado::Provider::SQLite) {
            // SQLite takes the schema on the trigger's name and not on the table: name t, event
            // INSERT, schema main and table X give "CREATE TRIGGER main.t BEFORE INSERT ON X".
            ASSERT_TRUE(ddl.exec(QStringLiteral("CREATE TRIGGER %1.%2 BEFORE %3 ON %4 BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")
                                     .arg(schema, name, event, table)))
                << ddl.lastError().text().toStdString();
            return;
        }
        // PostgreSQL needs a function for the trigger to call, so it is created first, and both
        // bear the same name.
        ASSERT_TRUE(
            ddl.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                    "'refused'; END $$ LANGUAGE plpgsql")
                         .arg(name)))
            << ddl.lastError().text().toStdString();
        // Here the schema stands before the table instead. As in SQLite the trigger fires per row,
        // so a statement that touches no row still succeeds.
        ASSERT_TRUE(
            ddl.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3.%4 FOR EACH ROW EXECUTE FUNCTION %1()")
                         .arg(name, event, schema, table)))
            << ddl.lastError().text().toStdString();
    }

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &box : boxes.boxes)
            texts << box.second;
        return texts;
    }

    // The account set gets the demo's seed and report catalogue.
    bool demoAccount = false;
    QTemporaryDir program;
    QTemporaryDir keys;
    RecordingBoxPresenter boxes;
    ScriptedPrompts prompts;
    // Built from boxes, so it must stay declared after it; members are constructed in the order of
    // their declaration.
    TSysMgr sysMgr{boxes};
    // Refers to sysMgr and prompts, and being declared after them it is also destroyed before
    // them.
    std::unique_ptr<TDataModule2> data;
    qelvo::ado::Connection sales;
};
