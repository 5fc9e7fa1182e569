#pragma once

#include "ManualTimerClock.h"
#include "RecordsTest.h"

#include <QTemporaryDir>

#include <memory>

class TMainFrm;

// The main window on a logged-in data module (both back ends), its timers on a manual
// clock, the drive root in a folder of the test and the exit confirmation answered.
class MainWindowTest : public RecordsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TMainFrm> makeWindow();
    void addSheet(const QString &mid, const QString &man, const QVariant &type,
                  const QString &sheetNo = QString(), const QString &styleNo = QString());
    // A file type of iType 0 and, when a user is given, its enabling row for that user.
    void addFileType(const QString &mid, const QString &ext, const QString &type,
                     const QString &user = QString());
    void addFile(const QString &mid, const QString &sheet, const QString &ext, const QString &kind);
    QString driveRoot() const { return m_driveRoot.path(); }

    ManualTimerClock clock;
    bool answerOk = true;
    QStringList asked;

private:
    QTemporaryDir m_driveRoot;
    QByteArray m_savedDriveRoot;
};
