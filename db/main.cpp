// qelvo-db: creates the shared database of an account set, or upgrades its schema.
#include "AppPaths.h"
#include "DbCommandLine.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace qelvo::db;

// The exit code is 2 for a command line that cannot be parsed, 1 when the password is missing or
// the database work fails, and 0 on success. Reasons go to stderr and results to stdout.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    DbCommandLine commandLine;
    QString error;
    if (!commandLine.parse(app.arguments(), AppPaths::programFolder(), &error)) {
        err << "qelvo-db: " << error << "\n\n" << DbCommandLine::usage();
        return 2;
    }
    // Must come before the creator is built, because the password read here becomes part of the
    // options it is given.
    if (commandLine.passwordFromInput()) {
        QTextStream input(stdin);
        if (!commandLine.readAdminPassword(input)) {
            err << "qelvo-db: standard input gave no password for the user " << DatabaseCreator::adminUser
                << ".\n";
            return 1;
        }
    }
    const DatabaseOptions &options = commandLine.options();
    DatabaseCreator creator(options);
    const QString where = options.server.toDisplayString();

    if (commandLine.command() == DbCommandLine::Command::Create) {
        QString generated;
        if (!creator.create(&generated)) {
            err << "qelvo-db: " << creator.errorText() << "\n";
            return 1;
        }
        out << "Created the account set " << options.accountSet << " (" << where << ").\n";
        // The text stays empty when the options already held a password, so a password the user
        // chose is not printed.
        if (!generated.isEmpty())
            out << "Password of the user " << DatabaseCreator::adminUser << " (shown only now): " << generated
                << "\n";
        return 0;
    }

    QStringList applied;
    if (!creator.upgrade(&applied)) {
        err << "qelvo-db: " << creator.errorText() << "\n";
        return 1;
    }
    // An empty list is a success too; two applied files read as "picture-900-test.sql,
    // main-900-test.sql".
    out << "Upgraded the account set " << options.accountSet << ": "
        << (applied.isEmpty() ? QStringLiteral("already up to date") : applied.join(QStringLiteral(", ")))
        << ".\n";
    return 0;
}
