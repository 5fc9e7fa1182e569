#pragma once
// A database test over an account set made as qelvo-db makes one: the tests of a process
// whose fixtures make it with the same options start from copies of one made once
// (BackendTest::prefill).
#include "db/DatabaseCreator.h"
#include "platform/ado/Connection.h"
#include "platform/ado/testing/BackendTest.h"

#include <QDate>
#include <QStringList>

namespace qelvo::dbtest {

class AccountSetTest : public BackendTest
{
protected:
    // The account set's options but the server, which is the test's database.
    virtual db::DatabaseOptions accountSetOptions() const = 0;

    // The options and the day: demo rows are dated from it.
    QString prefillKey() const override
    {
        const db::DatabaseOptions options = accountSetOptions();
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        return QStringList{QStringLiteral("account set"), options.accountSet,
                           options.accountName,           options.adminPassword,
                           options.schemaFolder,          options.seedFile,
                           flag(options.browserDemo),     flag(options.demoDrawings),
                           flag(options.demoReports),     QDate::currentDate().toString(Qt::ISODate)}
            .join(u'|');
    }
    bool prefill(ado::Connection &main, QString *error) override
    {
        db::DatabaseOptions options = accountSetOptions();
        options.server = main.connectionString();
        db::DatabaseCreator creator(options);
        if (creator.create(nullptr))
            return true;
        *error = creator.errorText();
        return false;
    }
};

} // namespace qelvo::dbtest
