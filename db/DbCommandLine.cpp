/*
 * Turns the arguments of qelvo-db into a command and the DatabaseOptions that DatabaseCreator
 * works from. parse() checks the command first, then the provider with the options it requires,
 * and last fills in defaults, environment passwords and the demo settings. It does not read
 * standard input: it notes the wish in m_passwordFromInput, and the caller then has to call
 * readAdminPassword() before using the options.
 */
#include "DbCommandLine.h"

#include "Catalogs.h"

#include <QCommandLineParser>
#include <QDir>

namespace qelvo::db {

namespace {

// UTF-8 text, so it has to go through QString::fromUtf8; a Latin-1 conversion would garble it.
const char *demoAccountName = "标准数据库";

} // namespace

QString DbCommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  qelvo-db create|upgrade --provider sqlite --dir DIR [options]\n"
        "  qelvo-db create|upgrade --provider postgresql --server HOST[:PORT] --database DB --user USER "
        "[options]\n"
        "Options:\n"
        "  --account-set NAME     the account set (main catalog), default Brisk\n"
        "  --admin-password-stdin create: read the password of the user admin from standard input\n"
        "  --demo                 create: the demo account set with its sample rows\n"
        "  --schema DIR           the schema files, default the program folder's schema/\n"
        "The PostgreSQL password is read from the environment variable QELVO_DB_PASSWORD.\n"
        "The password of the user admin is read from QELVO_ADMIN_PASSWORD (or standard input);\n"
        "without one a random password is made and printed once.\n");
}

// error must point to a string, as each failure writes to it without a test. After false the
// members may be partly set, so command() and options() count only after true.
bool DbCommandLine::parse(const QStringList &arguments, const QString &programFolder, QString *error)
{
    QCommandLineParser parser;
    // Makes -dir mean the same as --dir; by default Qt would read it as the three short options d,
    // i and r.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The third argument names a value, which makes the option take one. passwordFromInput and
    // demo have none and are plain switches.
    const QCommandLineOption provider(QStringLiteral("provider"), QString(), QStringLiteral("name"));
    const QCommandLineOption dir(QStringLiteral("dir"), QString(), QStringLiteral("folder"));
    const QCommandLineOption server(QStringLiteral("server"), QString(), QStringLiteral("host"));
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("name"));
    const QCommandLineOption user(QStringLiteral("user"), QString(), QStringLiteral("name"));
    const QCommandLineOption accountSet(QStringLiteral("account-set"), QString(), QStringLiteral("name"));
    const QCommandLineOption passwordFromInput(QStringLiteral("admin-password-stdin"));
    const QCommandLineOption demo(QStringLiteral("demo"));
    const QCommandLineOption schema(QStringLiteral("schema"), QString(), QStringLiteral("folder"));
    parser.addOptions({provider, dir, server, database, user, accountSet, passwordFromInput, demo, schema});
    // parse() returns on an error, where process() would end the program. It skips the first
    // argument as the program's name, so the list must include it.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    // The command is compared exactly, so "Create" is refused, while the provider name below is
    // lowered first and "SQLite" passes.
    if (positional.size() != 1 || (positional[0] != u"create" && positional[0] != u"upgrade")) {
        *error = QStringLiteral("Name one command: create or upgrade.");
        return false;
    }
    m_command = positional[0] == u"create" ? Command::Create : Command::Upgrade;
    // Refused instead of ignored, so nobody believes that an upgrade changed the password or added
    // demo rows.
    if (m_command == Command::Upgrade && (parser.isSet(passwordFromInput) || parser.isSet(demo))) {
        *error = QStringLiteral("--admin-password-stdin and --demo belong to create.");
        return false;
    }

    const QString providerName = parser.value(provider).toLower();
    if (providerName == u"sqlite") {
        // An option that is missing and one given with empty text both read as empty here.
        if (parser.value(dir).isEmpty()) {
            *error = QStringLiteral("--provider sqlite needs --dir.");
            return false;
        }
        m_options.server.setProvider(ado::Provider::SQLite);
        // Fixes a relative folder to the current directory of this moment: "db", started in /srv,
        // becomes /srv/db.
        m_options.server.setDataSource(QDir(parser.value(dir)).absolutePath());
    } else if (providerName == u"postgresql") {
        if (parser.value(server).isEmpty() || parser.value(database).isEmpty() ||
            parser.value(user).isEmpty()) {
            *error = QStringLiteral("--provider postgresql needs --server, --database and --user.");
            return false;
        }
        m_options.server.setProvider(ado::Provider::PostgreSQL);
        m_options.server.setDataSource(parser.value(server));
        m_options.server.setDatabase(parser.value(database));
        m_options.server.setUserId(parser.value(user));
        // An unset variable gives an empty password, which is no error at this point.
        m_options.server.setPassword(qEnvironmentVariable("QELVO_DB_PASSWORD"));
    } else {
        *error = QStringLiteral("--provider must be sqlite or postgresql (the providers available are %1).")
                     .arg(ado::ConnectionString::availableProviders());
        return false;
    }

    // The name is not judged here; DatabaseCreator::create refuses one that cannot name an account
    // set.
    m_options.accountSet = parser.isSet(accountSet) ? parser.value(accountSet)
                                                    : QString::fromLatin1(ado::Catalogs::defaultAccountSet);
    m_options.adminPassword = qEnvironmentVariable("QELVO_ADMIN_PASSWORD");
    m_passwordFromInput = parser.isSet(passwordFromInput);
    m_options.schemaFolder =
        parser.isSet(schema) ? parser.value(schema) : QDir(programFolder).filePath(QStringLiteral("schema"));
    // Changes the listed name but not the account set itself, which still follows --account-set or
    // the default.
    if (parser.isSet(demo)) {
        m_options.accountName = QString::fromUtf8(demoAccountName);
        m_options.seedFile = QDir(programFolder).filePath(QStringLiteral("seed/demo.sql"));
        m_options.browserDemo = true;
        m_options.demoDrawings = true;
        m_options.demoReports = true;
    }
    return true;
}

// Replaces the password from the environment even when the line is empty. The caller must
// therefore stop on false, since DatabaseCreator would take the empty password as a request for a
// random one.
bool DbCommandLine::readAdminPassword(QTextStream &input)
{
    QString line = input.readLine();
    // One carriage return still at the end is cut, "abc\r" becoming "abc"; blanks stay, as they
    // may belong to the password.
    if (line.endsWith(u'\r'))
        line.chop(1);
    m_options.adminPassword = line;
    return !line.isEmpty();
}

} // namespace qelvo::db
