#include "WatchTest.h"

#include "TSysMgr.h"
#include "WatchedFileParts.h"

#include <QProcess>

void WatchTest::SetUp()
{
    RecordsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(disk.isValid());
    m_drives = SysMgr().FixedDrives;
    m_tempDir = SysMgr().TempDir;
    SysMgr().FixedDrives = disk.path() + QStringLiteral("/");
    SysMgr().TempDir = disk.filePath(QStringLiteral("client-temp")) + QStringLiteral("/");
    registration = std::make_unique<FileRegistration>(deletion);
    registration->setNewFileDialog([this](NewFileValues &values) {
        dialogFiles << values.filePath;
        const QString file = values.filePath;
        values = dialogValues;
        values.filePath = file;
        if (values.extension.isEmpty())
            values.extension = ExtensionOfFile(file);
        if (values.name.isEmpty())
            values.name = QFileInfo(file).completeBaseName();
        return dialogAnswer;
    });
    store = std::make_unique<ChangedFileStore>(programFolder(), *registration);
    store->WatchedExtensions = {QStringLiteral(".prj"), QStringLiteral(".docx"), QStringLiteral(".xlsx"),
                                QStringLiteral(".out")};
    QObject::connect(store.get(), &ChangedFileStore::fileStored,
                     [this](const QString &file, const QString &) { stored << file; });
}

void WatchTest::TearDown()
{
    watchers.reset();
    store.reset();
    registration.reset();
    if (!m_drives.isNull()) {
        SysMgr().FixedDrives = m_drives;
        SysMgr().TempDir = m_tempDir;
    }
    RecordsTest::TearDown();
}

QString WatchTest::addRecord(const QString &name, const QVariantMap &values)
{
    const QString mid = QStringLiteral("{REC-%1}").arg(name);
    QVariantMap row = {{QStringLiteral("MID"), mid},
                       {QStringLiteral("cFileName"), name},
                       {QStringLiteral("cFileExt"), ExtensionOfFile(name)},
                       {QStringLiteral("cFilePath"), disk.path() + QStringLiteral("/")},
                       {QStringLiteral("cComputerName"), ComputerName()},
                       {QStringLiteral("cMaker"), QStringLiteral("u1")},
                       {QStringLiteral("cModifyMan"), QStringLiteral("u1")},
                       {QStringLiteral("SerialNo"), 1},
                       {QStringLiteral("iFile"), QByteArray("old")}};
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    insertRow(QStringLiteral("TBX_File"), row);
    return mid;
}

void WatchTest::runOtherProcess(const QString &script)
{
    QProcess process;
    process.setWorkingDirectory(disk.path());
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    ASSERT_TRUE(process.waitForFinished(10000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void WatchTest::watch()
{
    watchers = std::make_unique<DiskWatchers>();
    ChangedFileStore *handler = store.get();
    watchers->StartWatchers({disk.path()}, store->WatchedExtensions, programFolder(),
                            [handler](TFileOperation operation, const QString &name1, const QString &name2) {
                                handler->FileWatcherChange(operation, name1, name2);
                            });
}

int WatchTest::serialOf(const QString &mid)
{
    return value(QStringLiteral("SELECT SerialNo FROM TBX_File WHERE MID = ?"), {mid}).toInt();
}

QByteArray WatchTest::fileOf(const QString &mid)
{
    return value(QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = ?"), {mid}).toByteArray();
}

int WatchTest::logsOf(const QString &mid)
{
    return count(QStringLiteral("QoLogManager"), QStringLiteral("cFileMID = ?"), {mid});
}
