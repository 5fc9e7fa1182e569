/*
 * Runs the qelvo-db program as a child process and judges it by its exit code, its two output
 * streams and the password it leaves in the database. The helper run joins start and finish, which
 * a test calls separately when it has to act while the program is still running. Connection
 * details go on the command line, but passwords travel through the environment or standard input.
 * The tests cover creating, upgrading, refusals and keeping the administrator's password off the
 * command line.
 */
#include "BackendTest.h"

#include "StoredPassword.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace qelvo::ado;

namespace {

// Runs the built qelvo-db as make run and an administrator would.
class QelvoDbProgramTest : public qelvo::dbtest::BackendTest
{
protected:
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // The command line of a command on the test's database.
    QStringList commandLine(const QStringList &command)
    {
        const ConnectionString target = database().connectionString();
        QStringList arguments = command;
        // SQLite needs only a folder, while PostgreSQL takes server, database and user. The
        // password is left out in both cases; start hands it over in the environment.
        if (provider() == Provider::SQLite)
            arguments << QStringLiteral("--provider") << QStringLiteral("sqlite") << QStringLiteral("--dir")
                      << target.dataSource();
        else
            arguments << QStringLiteral("--provider") << QStringLiteral("postgresql")
                      << QStringLiteral("--server") << target.dataSource() << QStringLiteral("--database")
                      << target.database() << QStringLiteral("--user") << target.userId();
        return arguments;
    }

    void start(QProcess &process, const QStringList &command, const QString &adminPassword = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QELVO_DB_PASSWORD"), database().connectionString().password());
        // A value set in the shell that runs the tests would otherwise reach the child and change
        // what a create without a password does.
        environment.remove(QStringLiteral("QELVO_ADMIN_PASSWORD"));
        // With an empty argument the variable is absent, not set to an empty text.
        if (!adminPassword.isEmpty())
            environment.insert(QStringLiteral("QELVO_ADMIN_PASSWORD"), adminPassword);
        // The environment has to be set before start, as the child gets its copy when it is
        // launched.
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QELVO_PROGRAM_DIR "/qelvo-db"), commandLine(command));
    }

    static Result finish(QProcess &process)
    {
        // EXPECT and not ASSERT, because this function returns a value, and a fatal assertion can
        // only be used where nothing is returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    Result run(const QStringList &command, const QString &adminPassword = {})
    {
        QProcess process;
        start(process, command, adminPassword);
        return finish(process);
    }

    // Whether the stored password of admin in the account set is the given one.
    bool adminPasswordIs(const QString &accountSet, const QString &password)
    {
        // Uses a connection of its own to the named account set. If it cannot be opened the answer
        // is false, the same as for a wrong password.
        Connection main;
        if (!main.open(database().connectionString(accountSet)))
            return false;
        const QString stored =
            main.scalar(QStringLiteral("SELECT cPassWord FROM SysUserDef WHERE cUserCode = ?"),
                        QVariantList{QStringLiteral("admin")})
                .toString();
        // The stored text is not compared directly: check gets the user code, the password and the
        // stored form together.
        return StoredPassword().check(QStringLiteral("admin"), password, stored);
    }
};

// The steps build on one another: the upgrade and the refused second create both need the account
// set that the first create made. Exit code 1 stands for a command that failed and 2 for a command
// line that was not understood.
TEST_P(QelvoDbProgramTest, CreateUpgradeAndRefusedSecondCreate)
{
    const Result created = run({QStringLiteral("create"), QStringLiteral("--demo"),
                                QStringLiteral("--account-set"), QStringLiteral("Demo")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains(QStringLiteral("Password of the user admin")))
        << created.out.toStdString();

    const Result upgraded =
        run({QStringLiteral("upgrade"), QStringLiteral("--account-set"), QStringLiteral("Demo")});
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    EXPECT_TRUE(upgraded.out.contains(QStringLiteral("already up to date"))) << upgraded.out.toStdString();

    const Result again =
        run({QStringLiteral("create"), QStringLiteral("--account-set"), QStringLiteral("Demo")},
            QStringLiteral("pw"));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists already"))) << again.err.toStdString();
    // A refused create must not announce a password, since the existing account set keeps its own.
    EXPECT_FALSE(again.out.contains(QStringLiteral("Password")));

    const Result wrong =
        run({QStringLiteral("upgrade"), QStringLiteral("--account-set"), QStringLiteral("Missing")});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("Missing"))) << wrong.err.toStdString();

    const Result usage = run({QStringLiteral("create"), QStringLiteral("--bogus")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("Usage"))) << usage.err.toStdString();
}

TEST_P(QelvoDbProgramTest, AdministratorPasswordNeverShowsInTheProcessList)
{
    const QString fromEnvironment = QStringLiteral("env-Secret-1");
    const Result created =
        run({QStringLiteral("create"), QStringLiteral("--account-set"), QStringLiteral("Sales")},
            fromEnvironment);
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    // The program only prints a password when none was handed to it, so here the output has to
    // stay silent about it.
    EXPECT_FALSE(created.out.contains(QStringLiteral("Password")));
    EXPECT_TRUE(adminPasswordIs(QStringLiteral("Sales"), fromEnvironment));

    // Standard input: the running create waits for the line, and its command line, which
    // every local user can read, holds no password.
    const QString typed = QStringLiteral("typed-Secret-2");
    QProcess process;
    // Uses start and not run, since the command line has to be read while the child is still
    // waiting for input.
    start(process, {QStringLiteral("create"), QStringLiteral("--account-set"), QStringLiteral("Stock"),
                    QStringLiteral("--admin-password-stdin")});
    ASSERT_TRUE(process.waitForStarted(30000));
    // Under load the child may not have replaced its image yet: wait until it shows its own
    // command line.
    const QString cmdlinePath = QStringLiteral("/proc/%1/cmdline").arg(process.processId());
    QByteArray shown;
    // Bounds the wait to ten seconds, so a child that never shows its arguments fails the check
    // after the loop and does not hang the test.
    QDeadlineTimer deadline(10000);
    do {
        // Opened anew on each round, so that every read starts at the beginning and sees the
        // current command line.
        QFile cmdline(cmdlinePath);
        ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
        shown = cmdline.readAll();
        if (!shown.contains("admin-password-stdin"))
            QThread::msleep(10);
    } while (!shown.contains("admin-password-stdin") && !deadline.hasExpired());
    EXPECT_TRUE(shown.contains("admin-password-stdin")) << shown.toStdString();
    EXPECT_FALSE(shown.contains(typed.toUtf8()));
    // Sent only after the command line has been read, as the program may finish and its /proc
    // entry vanish once it has the line.
    process.write(typed.toUtf8() + "\n");
    // Closing the channel sends the buffered line and then the end of input.
    process.closeWriteChannel();
    const Result fromInput = finish(process);
    ASSERT_EQ(fromInput.exitCode, 0) << fromInput.err.toStdString();
    EXPECT_TRUE(adminPasswordIs(QStringLiteral("Stock"), typed));

    QProcess empty;
    start(empty, {QStringLiteral("create"), QStringLiteral("--account-set"), QStringLiteral("Empty"),
                  QStringLiteral("--admin-password-stdin")});
    // Closed without writing, so the child meets the end of input where it expects a password.
    empty.closeWriteChannel();
    const Result refused = finish(empty);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("no password"))) << refused.err.toStdString();
}

QELVO_BACKEND_TESTS(QelvoDbProgramTest);

} // namespace
