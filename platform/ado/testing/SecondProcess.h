#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <vector>

namespace qelvo::dbtest {

// A second user's process for tests of two users on one database: this test program again,
// running only the disabled test of that name (Suite.DISABLED_Name), with the values given
// as environment variables. The test reads them back with SecondProcessValue.
struct SecondProcessRun
{
    int exitCode = -1;   // -1: did not start or end in time, -2: crashed
    bool killed = false; // ended by the kill, not on its own before it
    QString output;
};
SecondProcessRun RunSecondProcess(const QString &disabledTest, const QProcessEnvironment &values);
// The same process killed (SIGKILL) that many milliseconds after it wrote the marker (a line
// that says its work has begun); the output it wrote until then.
SecondProcessRun KillSecondProcess(const QString &disabledTest, const QProcessEnvironment &values,
                                   const QString &marker, int afterMs);
// Such processes side by side, one a lane, each killed that many milliseconds after its own
// marker; a lane reads its number (0, 1, ...) with SecondProcessLane. The runs by lane.
std::vector<SecondProcessRun> KillSecondProcesses(const QString &disabledTest,
                                                  const QProcessEnvironment &values, const QString &marker,
                                                  const std::vector<int> &afterMs);
// Rounds of kills at random moments: `kills` processes in all, `lanes` at a time, each killed
// within `withinMs` of its marker; after each round `check(round)` looks at what they left.
// The output of the first run that did not write its marker or ended before its kill, or
// nothing.
// When `storedMarker` is given (a line a process writes each time its work stored something),
// the last round counts each kill from that marker instead, so that on a machine of any speed
// the rounds end with work stored and the check sees it.
struct KillRounds
{
    int kills = 100;
    int lanes = 8;
    int withinMs = 150;
    QString storedMarker;
};
QString KillAtRandomMoments(const QString &disabledTest, const QProcessEnvironment &values,
                            const QString &marker, const KillRounds &rounds,
                            const std::function<void(int round)> &check);
// Writes a marker line for the first process at once (what it counts a kill from).
void WriteMarker(const char *marker);
// The lane of this process among KillSecondProcesses' runs; 0 in any other run.
int SecondProcessLane();
// A value handed to the second process; empty in the test program's own run.
QString SecondProcessValue(const char *name);

} // namespace qelvo::dbtest
