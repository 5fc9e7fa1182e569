#include "LoopbackUpdateServer.h"
#include "SelfReplacement.h"
#include "UpdateTestFiles.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Received
{
    quint32 message;
    qint64 atMs;
};

// A program folder with its settings, a caller window that records the messages, and a
// loopback update server; QElvoUp runs as a process of its own.
class QElvoUpProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        ASSERT_TRUE(server.listen());
        ASSERT_TRUE(caller.open());
        caller.setHandler([this](const WindowMessage &message) {
            received.append({message.message, clock.elapsed()});
            return qint64(0);
        });
        clock.start();
        writeSettings(server.port(), 1000);
    }

    void writeSettings(quint16 port, int timeoutMs)
    {
        IniFile settings(program.filePath(QStringLiteral("Config/cliConfig.ini")));
        QDir().mkpath(program.filePath(QStringLiteral("Config")));
        settings.writeString(QStringLiteral("cliConfig"), QStringLiteral("serverPort"),
                             QString::number(port));
        settings.writeString(QStringLiteral("cliConfig"), QStringLiteral("connectTimeout"),
                             QString::number(timeoutMs));
        settings.writeString(QStringLiteral("cliConfig"), QStringLiteral("transfersInterval"),
                             QStringLiteral("0"));
    }

    QString callerPath() const { return program.filePath(QStringLiteral("Stylewise")); }

    void installCaller() { ASSERT_TRUE(QFile::copy(QStringLiteral(UPDATE_TEST_CALLER), callerPath())); }

    void start(QProcess &process, const QString &executable = QStringLiteral(QELVO_BIN_DIR "/QElvoUp"),
               bool inProgramFolder = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!inProgramFolder)
            environment.insert(QStringLiteral("QELVO_HOME"), program.path());
        else
            environment.remove(QStringLiteral("QELVO_HOME"));
        environment.insert(QStringLiteral("QELVO_BOXES_TO_STDERR"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(executable,
                      {QStringLiteral("/Autoupdate"), QString::number(caller.handle()), callerPath()});
        ASSERT_TRUE(process.waitForStarted());
    }

    // Serves the server, the caller window and the process until it ends.
    bool finish(QProcess &process, int timeoutMs = 10000)
    {
        QElapsedTimer waited;
        waited.start();
        while (process.state() != QProcess::NotRunning && waited.elapsed() < timeoutMs)
            QTest::qWait(20);
        QTest::qWait(50);
        return process.state() == QProcess::NotRunning;
    }

    // The stand-in caller's log once it holds something, waiting up to five seconds.
    QByteArray callerLog() const
    {
        const QString path = program.filePath(QStringLiteral("caller.log"));
        QElapsedTimer waited;
        waited.start();
        while (fileBytes(path).isEmpty() && waited.elapsed() < 5000)
            QTest::qWait(20);
        return fileBytes(path);
    }

    QList<quint32> messages() const
    {
        QList<quint32> numbers;
        for (const Received &r : received)
            numbers.append(r.message);
        return numbers;
    }

    QTemporaryDir runtime;
    QTemporaryDir program;
    LoopbackUpdateServer server;
    MessagePort caller;
    QList<Received> received;
    QElapsedTimer clock;
};

TEST_F(QElvoUpProcessTest, UnreachableServerAnswers2028Then2027)
{
    server.setFault(LoopbackUpdateServer::Fault::Silent);
    for (bool silent : {false, true}) {
        received.clear();
        if (!silent) {
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
            writeSettings(closed.serverPort(), 1000);
        } else {
            writeSettings(server.port(), 1000);
        }
        qint64 started = -1;
        const QMetaObject::Connection watch = QObject::connect(
            &server, &LoopbackUpdateServer::clientConnected, [&] { started = clock.elapsed(); });
        QProcess process;
        start(process);
        ASSERT_TRUE(finish(process));
        EXPECT_EQ(messages(), (QList<quint32>{WM_UPDATE_UNREACHABLE, WM_UPDATE_NONE})) << silent;
        ASSERT_EQ(received.size(), 2);
        if (silent) {
            ASSERT_GE(started, 0);
            EXPECT_LT(received.last().atMs - started, 1000 + 1000) << "within the time-out and a second";
        }
        QObject::disconnect(watch);
    }
}

TEST_F(QElvoUpProcessTest, NoUpdateAnswers2027)
{
    server.setAnswer("1");
    QProcess process;
    start(process);
    ASSERT_TRUE(finish(process));
    EXPECT_EQ(messages(), QList<quint32>{WM_UPDATE_NONE});
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(QElvoUpProcessTest, UpdateWaitsForTheCallerThenRestartsIt)
{
    installCaller();
    const QString hold = program.filePath(QStringLiteral("hold"));
    ASSERT_TRUE(writeFileBytes(hold, "x"));
    QProcess runningCaller;
    runningCaller.start(callerPath(), {QStringLiteral("hold")});
    ASSERT_TRUE(runningCaller.waitForStarted());
    server.setFiles({{"readme.txt", "Docs\\", "new text", "2024-03-05 14:07:09"}});

    QProcess update;
    start(update);
    QElapsedTimer waited;
    waited.start();
    while (received.isEmpty() && waited.elapsed() < 10000)
        QTest::qWait(20);
    QTest::qWait(1000);
    EXPECT_EQ(messages(), QList<quint32>{WM_UPDATE_AVAILABLE});
    EXPECT_EQ(update.state(), QProcess::Running) << "waits while the caller runs";
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Docs/readme.txt"))));
    EXPECT_EQ(server.commands(), QList<QByteArray>{"getIsUpdate"});

    QFile::remove(hold);
    ASSERT_TRUE(runningCaller.waitForFinished(5000));
    ASSERT_TRUE(finish(update));
    EXPECT_EQ(fileBytes(program.filePath(QStringLiteral("Docs/readme.txt"))), QByteArray("new text"));
    EXPECT_EQ(callerLog(), QByteArray("\\None\n"));
    EXPECT_EQ(messages(), QList<quint32>{WM_UPDATE_AVAILABLE});
}

TEST_F(QElvoUpProcessTest, RefusedDownloadStillRestartsTheCaller)
{
    installCaller();
    server.setFault(LoopbackUpdateServer::Fault::BadChecksum);
    server.setFiles({{"readme.txt", "", "new text", "2024-03-05 14:07:09"}});
    QProcess update;
    start(update);
    ASSERT_TRUE(finish(update));
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("readme.txt"))));
    EXPECT_TRUE(update.readAllStandardError().contains("box error:"));
    EXPECT_EQ(callerLog(), QByteArray("\\None\n"));
}

TEST_F(QElvoUpProcessTest, ASecondCopyOfTheVersionEndsAtOnce)
{
    installCaller();
    ASSERT_TRUE(writeFileBytes(program.filePath(QStringLiteral("hold")), "x"));
    QProcess runningCaller;
    runningCaller.start(callerPath(), {QStringLiteral("hold")});
    ASSERT_TRUE(runningCaller.waitForStarted());
    QProcess first;
    start(first);
    QElapsedTimer waited;
    waited.start();
    while (received.isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(20);
    ASSERT_EQ(messages(), QList<quint32>{WM_UPDATE_AVAILABLE});

    QProcess second;
    start(second);
    ASSERT_TRUE(finish(second, 3000));
    EXPECT_EQ(messages(), QList<quint32>{WM_UPDATE_AVAILABLE});
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
    QFile::remove(program.filePath(QStringLiteral("hold")));
    runningCaller.waitForFinished();
}

TEST_F(QElvoUpProcessTest, AVerifiedOwnCopyReplacesTheProgramFile)
{
    const QString ownFile = program.filePath(QStringLiteral("QElvoUp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QELVO_BIN_DIR "/QElvoUp"), ownFile));
    const QByteArray newCopy = "\x7f"
                               "ELF new update client";
    server.setFiles({{"QElvoUp", "", newCopy, "2024-03-05 14:07:09"}});
    QProcess update;
    start(update, ownFile, true);
    ASSERT_TRUE(finish(update));

    const QString folder = QFileInfo(program.path()).canonicalFilePath();
    const QString script = folder + QStringLiteral("/Update/Temp/UpdateQElvoUp.sh");
    EXPECT_EQ(
        QString::fromUtf8(fileBytes(script)),
        QStringLiteral(
            "if [ -e '%1/Update/Temp/QElvoUp' ]; then mv -f '%1/Update/Temp/QElvoUp' '%1/QElvoUp'; fi\n")
            .arg(folder));
    QElapsedTimer waited;
    waited.start();
    while (fileBytes(ownFile) != newCopy && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_EQ(fileBytes(ownFile), newCopy);
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Update/Temp/QElvoUp")));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(ownFile).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST(SelfReplacement, ScriptQuotesBothPaths)
{
    EXPECT_EQ(SelfReplacement::scriptText(QStringLiteral("/a b/Update/Temp/QElvoUp"),
                                          QStringLiteral("/a b/it's/QElvoUp")),
              QStringLiteral("if [ -e '/a b/Update/Temp/QElvoUp' ]; then mv -f '/a b/Update/Temp/QElvoUp' "
                             "'/a b/it'\\''s/QElvoUp'; fi\n"));
    QTemporaryDir folder;
    EXPECT_FALSE(
        SelfReplacement::start(folder.filePath(QStringLiteral("QElvoUp")), QStringLiteral("/x/QElvoUp")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("UpdateQElvoUp.sh")))) << "no copy, no script";
}

} // namespace
