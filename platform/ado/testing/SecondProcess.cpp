/*
 * Starts this test program again as child processes that run one disabled test, and either waits
 * for the end or kills them a set time after their marker. The lanes are polled in turn on one
 * thread, and the random rounds are built on that loop, stopping at the first run that was not
 * killed as planned. The child takes part through its environment, which carries its lane and
 * values, and through its standard output, which carries the marker back.
 */
#include "SecondProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace qelvo::dbtest {

namespace {

const char *const LaneVariable = "QELVO_SECOND_PROCESS_LANE";

void startSecond(QProcess &process, const QString &disabledTest, const QProcessEnvironment &values)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The shard of this run would skip the one test the second process runs.
    for (const char *name : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"})
        environment.remove(QString::fromLatin1(name));
    // Inserted after the inherited variables, so a value given by the test wins over one of the
    // same name.
    environment.insert(values);
    process.setProcessEnvironment(environment);
    // Error output arrives in the same stream, so a failed child's messages end up in the run's
    // output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=") + disabledTest});
}

} // namespace

SecondProcessRun KillSecondProcess(const QString &disabledTest, const QProcessEnvironment &values,
                                   const QString &marker, int afterMs)
{
    return KillSecondProcesses(disabledTest, values, marker, {afterMs}).front();
}

std::vector<SecondProcessRun> KillSecondProcesses(const QString &disabledTest,
                                                  const QProcessEnvironment &values, const QString &marker,
                                                  const std::vector<int> &afterMs)
{
    // QProcess can be neither copied nor moved; held by pointer, it leaves the lane movable for
    // the vector. An invalid sinceMarker means that the marker has not been seen yet.
    struct Lane
    {
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        // The lane's temporary folder: what a killed process leaves there goes with it.
        std::unique_ptr<QTemporaryDir> temporary = std::make_unique<QTemporaryDir>();
        SecondProcessRun run;
        QElapsedTimer sinceMarker;
        bool ended = false;
    };
    std::vector<Lane> lanes(afterMs.size());
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        QProcessEnvironment laneValues = values;
        // Overrides the copied values, so that each lane gets its own number and temporary folder.
        laneValues.insert(QLatin1String(LaneVariable), QString::number(lane));
        laneValues.insert(QStringLiteral("TMPDIR"), lanes[lane].temporary->path());
        startSecond(*lanes[lane].process, disabledTest, laneValues);
    }
    QElapsedTimer sinceStart;
    sinceStart.start();
    const auto end = [](Lane &lane) {
        // Read before the kill, because afterwards the process is not running either way. The exit
        // code becomes -2 in both cases, so only this flag tells a killed run from one that ended
        // by itself.
        lane.run.killed = lane.process->state() != QProcess::NotRunning;
        lane.process->kill();
        lane.process->waitForFinished();
        lane.run.output += QString::fromLocal8Bit(lane.process->readAll());
        lane.run.exitCode = -2;
        lane.ended = true;
    };
    for (std::size_t left = lanes.size(); left > 0;) {
        for (std::size_t index = 0; index < lanes.size(); ++index) {
            Lane &lane = lanes[index];
            if (lane.ended)
                continue;
            // No event loop runs here, so this wait is what moves the child's output and state
            // along. It takes up to 2 ms a lane: with 8 lanes a kill can come some 16 ms later
            // than asked.
            lane.process->waitForReadyRead(2);
            lane.run.output += QString::fromLocal8Bit(lane.process->readAll());
            // Searches all the output so far, so a marker split over two reads is still found.
            if (!lane.sinceMarker.isValid() && lane.run.output.contains(marker))
                lane.sinceMarker.start();
            const bool due = lane.sinceMarker.isValid() && lane.sinceMarker.elapsed() >= afterMs[index];
            // Only a lane without its marker can be stuck, by ending early or after 60 seconds.
            // One that ended after its marker stays until its kill is due and is then reported as
            // not killed.
            const bool stuck =
                !lane.sinceMarker.isValid() &&
                (lane.process->state() == QProcess::NotRunning || sinceStart.elapsed() > 60000);
            if (due || stuck) {
                end(lane);
                --left;
            }
        }
    }
    std::vector<SecondProcessRun> runs;
    for (Lane &lane : lanes)
        runs.push_back(lane.run);
    return runs;
}

QString KillAtRandomMoments(const QString &disabledTest, const QProcessEnvironment &values,
                            const QString &marker, const KillRounds &rounds,
                            const std::function<void(int round)> &check)
{
    // With 100 kills and 8 lanes, rounds 0 to 11 kill 96 and round 12 the last 4. The lanes must
    // be at least 1, or the count never grows and the loop does not end.
    for (int killed = 0, round = 0; killed < rounds.kills; ++round) {
        std::vector<int> afterMs(std::size_t(qMin(rounds.lanes, rounds.kills - killed)));
        // The upper bound is exclusive: 150 draws 0 to 149 ms.
        for (int &ms : afterMs)
            ms = QRandomGenerator::global()->bounded(rounds.withinMs);
        const bool lastRound = killed + int(afterMs.size()) == rounds.kills;
        const QString &countFrom = lastRound && !rounds.storedMarker.isEmpty() ? rounds.storedMarker : marker;
        // Returning here leaves out the check of this round. Empty output is replaced by a text
        // because an empty result means success.
        for (const SecondProcessRun &run : KillSecondProcesses(disabledTest, values, countFrom, afterMs)) {
            // A process that ended before its kill failed in its work (its output says how).
            if (!run.output.contains(countFrom) || !run.killed)
                return run.output.isEmpty() ? QStringLiteral("(no output)") : run.output;
        }
        killed += int(afterMs.size());
        check(round);
    }
    return {};
}

void WriteMarker(const char *marker)
{
    std::fputs(marker, stdout);
    std::fputc('\n', stdout);
    // Standard output to a pipe is buffered in blocks; without the flush the marker would wait in
    // the buffer and be lost with the kill.
    std::fflush(stdout);
}

int SecondProcessLane()
{
    return qEnvironmentVariableIntValue(LaneVariable);
}

SecondProcessRun RunSecondProcess(const QString &disabledTest, const QProcessEnvironment &values)
{
    QProcess process;
    startSecond(process, disabledTest, values);
    SecondProcessRun run;
    if (!process.waitForStarted(10000))
        return run;
    // On a timeout the output so far is kept and exitCode stays at its initial -1.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.output = QString::fromLocal8Bit(process.readAll());
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    // exitCode() has no meaning after a crash, so the exit status is asked first.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return run;
}

QString SecondProcessValue(const char *name)
{
    return qEnvironmentVariable(name);
}

} // namespace qelvo::dbtest
