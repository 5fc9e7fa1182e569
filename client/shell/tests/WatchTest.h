#pragma once

#include "ChangedFileStore.h"
#include "DiskWatchers.h"
#include "FileRegistration.h"
#include "RecordsTest.h"
#include "SourceDeletion.h"

#include <QTemporaryDir>

#include <memory>

// A database test of the disk watching: a watched folder (the only fixed drive), the
// change handler of the main window over it, and the new-file dialog answered by a table.
class WatchTest : public RecordsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A record of the file in the watched folder on this computer; values override the defaults.
    QString addRecord(const QString &name, const QVariantMap &values = {});
    // Runs a shell script in the watched folder as another process.
    void runOtherProcess(const QString &script);
    void watch();
    QString path(const QString &name) const { return disk.filePath(name); }
    int serialOf(const QString &mid);
    QByteArray fileOf(const QString &mid);
    int logsOf(const QString &mid);

    QTemporaryDir disk;
    SourceDeletion deletion;
    std::unique_ptr<FileRegistration> registration;
    std::unique_ptr<ChangedFileStore> store;
    std::unique_ptr<DiskWatchers> watchers;
    // Files the new-file dialog was opened for, and its answer.
    QStringList dialogFiles;
    bool dialogAnswer = false;
    NewFileValues dialogValues;
    QStringList stored;

private:
    QString m_drives;
    QString m_tempDir;
};
