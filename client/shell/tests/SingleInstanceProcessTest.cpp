#include "ClientStart.h"
#include "RecordingBoxPresenter.h"
#include "TDataModule2.h"
#include "TMainFrm.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/NamedMutex.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test process plays the running client: it holds the single-instance mutex, and a
// real Stylewise process is the second start.
class SingleInstanceProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid() && m_driveRoot.isValid() && m_home.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        m_savedDriveRoot = qgetenv("QELVO_DRIVE_ROOT");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("QELVO_DRIVE_ROOT", m_driveRoot.path().toLocal8Bit());
        m_mutex = std::make_unique<NamedMutex>(QString::fromLatin1(ClientStart::MutexName));
        ASSERT_EQ(m_mutex->create(), NamedMutex::Result::Created);
    }

    void TearDown() override
    {
        m_mutex.reset();
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        qputenv("QELVO_DRIVE_ROOT", m_savedDriveRoot);
    }

    struct Run
    {
        int exitCode = -1;
        QString errors;
    };

    Run secondStart(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QELVO_BOXES_TO_STDERR"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QELVO_HOME"), m_home.path());
        process.setProcessEnvironment(environment);
        process.start(QDir(QStringLiteral(QELVO_BIN_DIR)).filePath(QStringLiteral("Stylewise")), arguments);
        Run run;
        if (!process.waitForStarted(5000))
            return run;
        // The running instance must keep answering messages while the second one runs.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    void setMainWindowHandle(const QString &value)
    {
        IniFile(QDir(m_driveRoot.path()).filePath(QStringLiteral("SoftConfig.ini")))
            .writeString(QStringLiteral("AutoInfo"), QStringLiteral("MainFrmHandle"), value);
    }

    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_driveRoot;
    QTemporaryDir m_home;
    QByteArray m_savedRuntime;
    QByteArray m_savedDriveRoot;
    std::unique_ptr<NamedMutex> m_mutex;
};

TEST_F(SingleInstanceProcessTest, OtherArgumentCountsWarnAndEnd)
{
    const QStringList cases[] = {
        {},
        {QStringLiteral("one")},
        {QStringLiteral("\\None")},
        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
    };
    RecordingBoxPresenter boxes;
    TDataModule2::StartOptions options;
    options.programFolder = home();
    TDataModule2 module(options, boxes);
    TMainFrm mainWindow(module);
    mainWindow.show();
    int requests = 0;
    QObject::connect(&mainWindow, &TMainFrm::sheetRequested, [&] { ++requests; });
    for (const QStringList &arguments : cases) {
        const Run run = secondStart(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.errors.count(QStringLiteral("box ")), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QStringLiteral("box warning: \nKT development system 已运行!")))
            << run.errors.toStdString();
    }
    EXPECT_EQ(requests, 0);
}

TEST_F(SingleInstanceProcessTest, TwoArgumentsWithoutTargetEndSilently)
{
    for (const QString &handle : {QString(), QStringLiteral("0"), QStringLiteral("987654")}) {
        if (!handle.isNull())
            setMainWindowHandle(handle);
        const Run run = secondStart({QStringLiteral("{KEY}"), QStringLiteral("Template")});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_FALSE(run.errors.contains(QStringLiteral("box "))) << run.errors.toStdString();
    }
}

TEST_F(SingleInstanceProcessTest, TwoArgumentsReachTheRunningMainWindow)
{
    RecordingBoxPresenter boxes;
    TDataModule2::StartOptions options;
    options.programFolder = home();
    options.programPath = QDir(home()).filePath(QStringLiteral("Stylewise"));
    TDataModule2 module(options, boxes);
    TMainFrm mainWindow(module);
    mainWindow.show();
    EXPECT_EQ(ClientStart::mainWindowHandle(), mainWindow.handle());

    QStringList received;
    QObject::connect(&mainWindow, &TMainFrm::sheetRequested,
                     [&](const QString &first, const QString &second) {
                         received = {first, second};
                     });
    const QString key = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    const Run run = secondStart({key, QStringLiteral("Material")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.errors.contains(QStringLiteral("box "))) << run.errors.toStdString();
    EXPECT_EQ(received, (QStringList{key, QStringLiteral("Material")}));
}

TEST_F(SingleInstanceProcessTest, ReLogRunsASecondFullInstance)
{
    EXPECT_FALSE(ClientStart::reLogSet(home()));
    // The provider makes the full instance stop at its database setting with an error.
    IniFile settings(ClientSettingsFile::path(home()));
    settings.writeString(QStringLiteral("MainDBConfig"), QStringLiteral("Provider"), QStringLiteral("Bogus"));
    settings.writeString(QStringLiteral("MainDBConfig"), QStringLiteral("ReLog"), QStringLiteral("1"));
    EXPECT_TRUE(ClientStart::reLogSet(home()));
    const Run run = secondStart({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.errors.contains(QStringLiteral("已运行"))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("box error: The provider \"Bogus\"")))
        << run.errors.toStdString();
}

} // namespace
