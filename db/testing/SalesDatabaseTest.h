#pragma once
// A database test of each back end over a database made as qelvo-db makes one (account set
// "Sales" with its administrator), with the drawing program's data set connected to it.
#include "db/testing/AccountSetTest.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxRecorder.h"

class SalesDatabaseTest : public qelvo::dbtest::AccountSetTest
{
protected:
    void setUpDatabase() override
    {
        m_sales = std::make_shared<qelvo::ado::Connection>();
        ASSERT_TRUE(m_sales->open(database().connectionString(QStringLiteral("Sales"))));
        data.m_pConnection = m_sales;
    }
    // What the account set holds besides its schema and administrator; nothing more here.
    virtual void chooseContent(qelvo::db::DatabaseOptions &) const {}
    qelvo::db::DatabaseOptions accountSetOptions() const override
    {
        qelvo::db::DatabaseOptions options;
        options.accountSet = QStringLiteral("Sales");
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QStringLiteral("Adm1n-pass");
        chooseContent(options);
        return options;
    }
    void TearDown() override
    {
        // The connection goes before the test's database is dropped.
        data = CSQLDataSetBase();
        m_sales.reset();
        AccountSetTest::TearDown();
    }
    void run(const QString &sql, const QVariantList &values = {})
    {
        ASSERT_GE(m_sales->execute(sql, values), 0)
            << m_sales->errorText().toStdString() << " " << sql.toStdString();
    }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return m_sales->scalar(sql, values);
    }
    int count(const QString &table, const QString &where = QStringLiteral("1 = 1"),
              const QVariantList &values = {})
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values).toInt();
    }
    // A trigger of that name that makes each statement of the event ("INSERT", "UPDATE" or
    // "DELETE") on the table fail for the rows that the condition (on OLD or NEW) holds for.
    void refuseWhen(const QString &name, const QString &event, const QString &table, const QString &condition)
    {
        BackendTest::refuseWhen(*m_sales, name, event, table, condition);
    }

    MessageBoxRecorder boxes;
    CSQLDataSetBase data;
    std::shared_ptr<qelvo::ado::Connection> m_sales;
};
