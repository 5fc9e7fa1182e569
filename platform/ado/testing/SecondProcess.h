#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace qelvo::dbtest {

// A second user's process for tests of two users on one database: this test program again,
// running only the disabled test of that name (Suite.DISABLED_Name), with the values given
// as environment variables. The test reads them back with SecondProcessValue.
struct SecondProcessRun
{
    int exitCode = -1; // -1: did not start or end in time, -2: crashed
    QString output;
};
SecondProcessRun RunSecondProcess(const QString &disabledTest, const QProcessEnvironment &values);
// The same process killed (SIGKILL) that many milliseconds after it wrote the marker (a line
// that says its work has begun); the output it wrote until then.
SecondProcessRun KillSecondProcess(const QString &disabledTest, const QProcessEnvironment &values,
                                   const QString &marker, int afterMs);
// A value handed to the second process; empty in the test program's own run.
QString SecondProcessValue(const char *name);

} // namespace qelvo::dbtest
