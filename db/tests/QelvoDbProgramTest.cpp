#include "BackendTest.h"

#include <QProcess>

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

    Result run(const QStringList &command)
    {
        const ConnectionString target = database().connectionString();
        QStringList arguments = command;
        if (provider() == Provider::SQLite)
            arguments << QStringLiteral("--provider") << QStringLiteral("sqlite") << QStringLiteral("--dir")
                      << target.dataSource();
        else
            arguments << QStringLiteral("--provider") << QStringLiteral("postgresql")
                      << QStringLiteral("--server") << target.dataSource() << QStringLiteral("--database")
                      << target.database() << QStringLiteral("--user") << target.userId();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QELVO_DB_PASSWORD"), target.password());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QELVO_PROGRAM_DIR "/qelvo-db"), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
};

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
        run({QStringLiteral("create"), QStringLiteral("--account-set"), QStringLiteral("Demo"),
             QStringLiteral("--admin-password"), QStringLiteral("pw")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("exists already"))) << again.err.toStdString();
    EXPECT_FALSE(again.out.contains(QStringLiteral("Password")));

    const Result wrong =
        run({QStringLiteral("upgrade"), QStringLiteral("--account-set"), QStringLiteral("Missing")});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("Missing"))) << wrong.err.toStdString();

    const Result usage = run({QStringLiteral("create"), QStringLiteral("--bogus")});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.contains(QStringLiteral("Usage"))) << usage.err.toStdString();
}

QELVO_BACKEND_TESTS(QelvoDbProgramTest);

} // namespace
