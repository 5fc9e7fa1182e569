/*
 * Checks how DbCommandLine turns arguments, environment variables and standard input into options,
 * without opening a database. Each case splits a line into words and parses it with "/opt/bin" as
 * the program folder, then looks at the options or the reason for refusal. The environment is
 * shared by the whole process, so a test removes the variables it sets.
 */
#include "DbCommandLine.h"

#include <gtest/gtest.h>

using namespace qelvo::db;

namespace {

QStringList words(const char *line)
{
    // The program name comes first, as in app.arguments(), so an empty line gives a list of one
    // word. Quotes mean nothing here: a value with a space would become two words.
    return QStringLiteral("qelvo-db ").append(QString::fromUtf8(line)).split(u' ', Qt::SkipEmptyParts);
}

TEST(DbCommandLineTest, ReadsBothProviders)
{
    qputenv("QELVO_DB_PASSWORD", "from-env");
    DbCommandLine sqlite;
    QString error;
    ASSERT_TRUE(sqlite.parse(words("create --provider sqlite --dir /tmp/d --demo"),
                             QStringLiteral("/opt/bin"), &error))
        << error.toStdString();
    EXPECT_EQ(sqlite.command(), DbCommandLine::Command::Create);
    EXPECT_EQ(sqlite.options().server.provider(), qelvo::ado::Provider::SQLite);
    EXPECT_EQ(sqlite.options().server.dataSource(), QStringLiteral("/tmp/d"));
    EXPECT_EQ(sqlite.options().accountSet, QStringLiteral("Brisk"));
    // Without --schema the folder is derived from the program folder: "/opt/bin" gives
    // "/opt/bin/schema". The PostgreSQL case below overrides it with "/s".
    EXPECT_EQ(sqlite.options().schemaFolder, QStringLiteral("/opt/bin/schema"));
    // The single word --demo sets the seed file, the account name and both demo flags.
    EXPECT_EQ(sqlite.options().seedFile, QStringLiteral("/opt/bin/seed/demo.sql"));
    EXPECT_EQ(sqlite.options().accountName, QString::fromUtf8("标准数据库"));
    EXPECT_TRUE(sqlite.options().demoDrawings);
    EXPECT_TRUE(sqlite.options().demoReports);

    DbCommandLine postgres;
    ASSERT_TRUE(
        postgres.parse(words("upgrade --provider PostgreSQL --server db:5433 --database office --user qelvo "
                             "--account-set Sales --schema /s"),
                       QStringLiteral("/opt/bin"), &error))
        << error.toStdString();
    // The provider is accepted in mixed case, and "db:5433" is split into the host "db" and the
    // port 5433.
    EXPECT_EQ(postgres.command(), DbCommandLine::Command::Upgrade);
    EXPECT_EQ(postgres.options().server.host(), QStringLiteral("db"));
    EXPECT_EQ(postgres.options().server.port(), 5433);
    EXPECT_EQ(postgres.options().server.database(), QStringLiteral("office"));
    EXPECT_EQ(postgres.options().server.password(), QStringLiteral("from-env"));
    EXPECT_EQ(postgres.options().accountSet, QStringLiteral("Sales"));
    EXPECT_EQ(postgres.options().schemaFolder, QStringLiteral("/s"));
    EXPECT_TRUE(postgres.options().seedFile.isEmpty());
    EXPECT_FALSE(postgres.options().demoDrawings);
    EXPECT_FALSE(postgres.options().demoReports);
    qunsetenv("QELVO_DB_PASSWORD");
}

TEST(DbCommandLineTest, RefusesIncompleteCommandLines)
{
    // Only part of the reason is compared, so messages may be reworded around it. In the mssql
    // case --dir is present, which leaves the provider as the thing to refuse.
    const struct
    {
        const char *line;
        const char *reasonPart;
    } cases[] = {
        {"", "create or upgrade"},
        {"drop --provider sqlite --dir d", "create or upgrade"},
        {"create --provider sqlite", "--dir"},
        {"create --provider postgresql --server h --user u", "--database"},
        {"create --provider mssql --dir d", "sqlite or postgresql"},
        {"create --dir d", "sqlite or postgresql"},
        {"upgrade --provider sqlite --dir d --demo", "belong to create"},
        {"create --provider sqlite --dir d --bogus", "bogus"},
        {"create --provider sqlite --dir d --admin-password pw", "admin-password"},
        {"upgrade --provider sqlite --dir d --admin-password-stdin", "belong to create"},
    };
    for (const auto &c : cases) {
        DbCommandLine commandLine;
        QString error;
        EXPECT_FALSE(commandLine.parse(words(c.line), QStringLiteral("/opt/bin"), &error)) << c.line;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reasonPart)))
            << c.line << " gave " << error.toStdString();
    }
}

TEST(DbCommandLineTest, AdministratorPasswordComesFromTheEnvironmentOrTheInput)
{
    qputenv("QELVO_ADMIN_PASSWORD", "env pass");
    DbCommandLine fromEnvironment;
    QString error;
    ASSERT_TRUE(fromEnvironment.parse(words("create --provider sqlite --dir /tmp/d"),
                                      QStringLiteral("/opt/bin"), &error))
        << error.toStdString();
    EXPECT_EQ(fromEnvironment.options().adminPassword, QStringLiteral("env pass"));
    EXPECT_FALSE(fromEnvironment.passwordFromInput());
    // Must happen before the input cases: the blank and empty inputs expect an empty
    // adminPassword, which a value from the environment would fill.
    qunsetenv("QELVO_ADMIN_PASSWORD");

    // Only the first line counts, without its line end: "windows line\r\n" gives "windows line",
    // and a missing line end does no harm. A blank line and no input at all both return false,
    // which main turns into exit code 1.
    const struct
    {
        const char *input;
        bool read;
        const char *password;
    } cases[] = {
        {"typed pass\nsecond line\n", true, "typed pass"},
        {"windows line\r\n", true, "windows line"},
        {"no line end", true, "no line end"},
        {"\n", false, ""},
        {"", false, ""},
    };
    for (const auto &c : cases) {
        DbCommandLine fromInput;
        ASSERT_TRUE(fromInput.parse(words("create --provider sqlite --dir /tmp/d --admin-password-stdin"),
                                    QStringLiteral("/opt/bin"), &error));
        EXPECT_TRUE(fromInput.passwordFromInput());
        QByteArray bytes(c.input);
        QTextStream input(&bytes);
        EXPECT_EQ(fromInput.readAdminPassword(input), c.read) << c.input;
        EXPECT_EQ(fromInput.options().adminPassword, QString::fromLatin1(c.password)) << c.input;
    }
}

} // namespace
