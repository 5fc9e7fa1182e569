#pragma once

#include "DatabaseCreator.h"

#include <QStringList>

namespace qelvo::db {

// The command line of qelvo-db:
//   qelvo-db create|upgrade --provider sqlite --dir DIR [options]
//   qelvo-db create|upgrade --provider postgresql --server HOST[:PORT] --database DB --user U [options]
// options: --account-set NAME, --admin-password PW (create), --demo (create), --schema DIR.
// The PostgreSQL password comes from the environment variable QELVO_DB_PASSWORD.
class DbCommandLine
{
public:
    enum class Command
    {
        Create,
        Upgrade,
    };

    // false with the reason in error (the usage text follows it).
    bool parse(const QStringList &arguments, const QString &programFolder, QString *error);
    static QString usage();

    Command command() const { return m_command; }
    const DatabaseOptions &options() const { return m_options; }

private:
    Command m_command = Command::Create;
    DatabaseOptions m_options;
};

} // namespace qelvo::db
