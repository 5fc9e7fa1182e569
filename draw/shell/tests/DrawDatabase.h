#pragma once
// A database of each back end made as qelvo-db makes one: the account set "Sales" with its
// administrator, and an application object connected to it.
#include "CSketchloomApp.h"

#include "db/testing/AccountSetTest.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "platform/StoredPassword.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

class DrawDatabase : public qelvo::dbtest::AccountSetTest
{
protected:
    static constexpr const char *AccountSet = "Sales";
    static constexpr const char *AdminPassword = "Adm1n-pass";

    qelvo::db::DatabaseOptions accountSetOptions() const override
    {
        qelvo::db::DatabaseOptions options;
        options.accountSet = QLatin1String(AccountSet);
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QLatin1String(AdminPassword);
        return options;
    }
    void setUpDatabase() override
    {
        ASSERT_TRUE(m_sales.open(salesConnection()));
        app.m_installation = database().connectionString();
        app.m_strConfigFolder = config.path() + QLatin1Char('/');
        app.m_strLanguageFolder = config.path() + QLatin1Char('/');
    }

    qelvo::ado::ConnectionString salesConnection() const
    {
        return const_cast<DrawDatabase *>(this)->database().connectionString(QLatin1String(AccountSet));
    }
    QString server() const { return salesConnection().dataSource(); }
    QString login() const { return salesConnection().userId(); }
    QString loginPassword() const { return salesConnection().password(); }

    bool connectApp()
    {
        return app.Connect(server(), QLatin1String(AccountSet), login(), loginPassword(), "SQLOLEDB");
    }

    // A user of the shared table with the password stored as the client stores it.
    void addUser(const QString &code, const QString &storedPassword, int isUser = 1,
                 const QString &rights = {})
    {
        const QString columns = rights.isEmpty() ? QString() : QStringLiteral(", ") + rights;
        QString values;
        for (int i = 0; i < rights.count(QLatin1Char(',')) + (rights.isEmpty() ? 0 : 1); ++i)
            values += QStringLiteral(", 1");
        ASSERT_GE(m_sales.execute(QStringLiteral("INSERT INTO SysUserDef (cUserCode, cUserName, cBranchCode, "
                                                 "cPassWord, bN_User%1) VALUES (?, ?, ?, ?, ?%2)")
                                      .arg(columns, values),
                                  QVariantList{code, code + QStringLiteral(" name"),
                                               QStringLiteral("{BRANCH}"), storedPassword, isUser}),
                  1)
            << m_sales.errorText().toStdString();
    }

    void run(const QString &sql, const QVariantList &values = {})
    {
        ASSERT_GE(m_sales.execute(sql, QVariantList(values)), 0) << m_sales.errorText().toStdString();
    }

    // A trigger of that name that makes each statement of the event ("INSERT", "UPDATE" or
    // "DELETE") on the table fail for the rows that the condition (on OLD or NEW) holds for.
    void refuseWhen(const QString &name, const QString &event, const QString &table, const QString &condition)
    {
        BackendTest::refuseWhen(m_sales, name, event, table, condition);
    }

    void dropRefusal(const QString &name, const QString &table)
    {
        QSqlQuery ddl(m_sales.database());
        ASSERT_TRUE(ddl.exec(provider() == qelvo::ado::Provider::SQLite
                                 ? QStringLiteral("DROP TRIGGER %1").arg(name)
                                 : QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table)))
            << ddl.lastError().text().toStdString();
    }

    MessageBoxRecorder boxes;
    QTemporaryDir config;
    CSketchloomApp app;
    qelvo::ado::Connection m_sales;
};
