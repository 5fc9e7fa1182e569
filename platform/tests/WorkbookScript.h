#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Runs platform/tests/scripts/workbooks.py with Debian's python3 (openpyxl, xlwt), which
// writes the test workbooks and reads marks back; a failure is a test failure.
inline bool RunWorkbookScript(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess python;
    python.start(QStringLiteral(QELVO_PYTHON3),
                 QStringList{QStringLiteral(QELVO_WORKBOOK_SCRIPT)} + arguments);
    const bool finished = python.waitForFinished(60000);
    if (output)
        *output = python.readAllStandardOutput();
    const QByteArray errors = python.readAllStandardError();
    if (!finished || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "workbooks.py " << arguments.join(u' ').toStdString() << ": "
                      << errors.toStdString();
        return false;
    }
    return true;
}
