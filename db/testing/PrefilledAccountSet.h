#pragma once
// An account set made as qelvo-db makes one, as the prefilled content of a database test
// (BackendTest::prefill): the tests of a process that make it with the same options start
// from copies of one made once.
#include "db/DatabaseCreator.h"
#include "platform/ado/Connection.h"

#include <QDate>
#include <QStringList>

namespace qelvo::dbtest {

// The options (but the server) and the day: demo rows are dated from it.
inline QString accountSetKey(const db::DatabaseOptions &options)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringList{QStringLiteral("account set"), options.accountSet,
                       options.accountName,           options.adminPassword,
                       options.schemaFolder,          options.seedFile,
                       flag(options.browserDemo),     flag(options.demoDrawings),
                       flag(options.demoReports),     QDate::currentDate().toString(Qt::ISODate)}
        .join(u'|');
}

// Makes the account set in the database that main is connected to.
inline bool createAccountSet(db::DatabaseOptions options, const ado::Connection &main, QString *error)
{
    options.server = main.connectionString();
    db::DatabaseCreator creator(options);
    if (creator.create(nullptr))
        return true;
    *error = creator.errorText();
    return false;
}

} // namespace qelvo::dbtest
