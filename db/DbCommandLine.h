#pragma once

#include "DatabaseCreator.h"

#include <QStringList>
#include <QTextStream>

namespace qelvo::db {

// The command line of qelvo-db:
//   qelvo-db create|upgrade --provider sqlite --dir DIR [options]
//   qelvo-db create|upgrade --provider postgresql --server HOST[:PORT] --database DB --user U [options]
// options: --account-set NAME, --admin-password-stdin (create), --demo (create), --schema DIR.
// Passwords never come from the command line, where every local user sees them: the
// PostgreSQL password comes from QELVO_DB_PASSWORD, the administrator's from
// QELVO_ADMIN_PASSWORD or, with --admin-password-stdin, from the first line of standard input.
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
    bool passwordFromInput() const { return m_passwordFromInput; }
    // Takes the administrator's password from the first line of the input; false when the
    // line is empty.
    bool readAdminPassword(QTextStream &input);

private:
    Command m_command = Command::Create;
    DatabaseOptions m_options;
    bool m_passwordFromInput = false;
};

} // namespace qelvo::db
