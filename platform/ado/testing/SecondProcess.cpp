#include "SecondProcess.h"

#include <QCoreApplication>
#include <QProcess>

namespace qelvo::dbtest {

namespace {

void startSecond(QProcess &process, const QString &disabledTest, const QProcessEnvironment &values)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The shard of this run would skip the one test the second process runs.
    for (const char *name : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(values);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=") + disabledTest});
}

} // namespace

SecondProcessRun KillSecondProcess(const QString &disabledTest, const QProcessEnvironment &values,
                                   const QString &marker, int afterMs)
{
    QProcess process;
    startSecond(process, disabledTest, values);
    SecondProcessRun run;
    if (!process.waitForStarted(10000))
        return run;
    while (!run.output.contains(marker) && process.waitForReadyRead(30000))
        run.output += QString::fromLocal8Bit(process.readAll());
    process.waitForFinished(afterMs);
    process.kill();
    process.waitForFinished();
    run.output += QString::fromLocal8Bit(process.readAll());
    run.exitCode = -2;
    return run;
}

SecondProcessRun RunSecondProcess(const QString &disabledTest, const QProcessEnvironment &values)
{
    QProcess process;
    startSecond(process, disabledTest, values);
    SecondProcessRun run;
    if (!process.waitForStarted(10000))
        return run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.output = QString::fromLocal8Bit(process.readAll());
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return run;
}

QString SecondProcessValue(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace qelvo::dbtest
