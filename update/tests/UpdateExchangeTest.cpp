#include "UpdateExchange.h"
#include "LoopbackUpdateServer.h"
#include "TUpdateListItem.h"
#include "UpdateProgress.h"
#include "UpdateTestFiles.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class RecordingProgress : public UpdateProgress
{
public:
    QString message(int number) const override { return QStringLiteral("<%1>").arg(number); }
    void logLine(int number, const QString &tail) override
    {
        lines.append(QStringLiteral("log %1 %2").arg(number).arg(tail));
    }
    void balloon(int number, const QString &tail) override
    {
        lines.append(QStringLiteral("balloon %1 %2").arg(number).arg(tail));
    }
    void currentProgress(int percent) override { current = percent; }
    void totalProgress(int percent) override { total = percent; }
    void startTime(const QString &) override {}
    void transferRate(const QString &) override {}
    void elapsedTime(const QString &) override {}

    QStringList lines;
    int current = -1;
    int total = -1;
};

int fileMode(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), fileBytes(path));
    }
    return files;
}

const QByteArray ElfHead = "\x7f"
                           "ELF-new-update-client";

class UpdateExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        exchange.setSettings({QStringLiteral("127.0.0.1"), server.port(), 2000, 0});
    }

    QString inProgram(const QString &relative) const { return program.filePath(relative); }

    QTemporaryDir program;
    CodePage gbk{"CP936"};
    RecordingProgress progress;
    LoopbackUpdateServer server;
    UpdateExchange exchange{program.path(), QStringLiteral("QElvoUp"), gbk, progress};
};

TEST_F(UpdateExchangeTest, OnlyTheAnswerZeroMeansAnUpdate)
{
    const struct
    {
        QByteArray answer;
        bool update;
    } cases[] = {{"0", true}, {"0\r", true}, {"00", false}, {"", false}, {"1", false}};
    for (const auto &c : cases) {
        server.setAnswer(c.answer);
        QString error;
        const std::optional<bool> update = exchange.checkForUpdate(&error);
        ASSERT_TRUE(update) << error.toStdString();
        EXPECT_EQ(*update, c.update) << c.answer.constData();
    }
    EXPECT_EQ(server.commands().value(0), QByteArray("getIsUpdate"));
}

TEST_F(UpdateExchangeTest, TheListTravelsInPiecesOf32768Bytes)
{
    ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("f.txt")), "abc"));
    auto listOf = [](int size) {
        const QByteArray head = "1;f.txt;1KB;3;";
        auto line = [&](int length) { return head + QByteArray(length - head.size() - 3, 'x') + ";\r\n"; };
        QByteArray list;
        while (size - list.size() > 400)
            list += line(200);
        if (size > list.size())
            list += line(size - int(list.size()));
        return list;
    };
    for (int size : {0, 1000, 32768, 32769, 70000}) {
        const QByteArray list = listOf(size);
        ASSERT_EQ(list.size(), size);
        ASSERT_TRUE(writeFileMakingFolder(exchange.listPath(), list));
        QString error;
        ASSERT_TRUE(exchange.checkForUpdate(&error)) << error.toStdString();
        EXPECT_TRUE(server.receivedListFlag()) << size;
        EXPECT_TRUE(server.receivedList() == list) << size;
    }
    QFile::remove(exchange.listPath());
    QString error;
    ASSERT_TRUE(exchange.checkForUpdate(&error));
    EXPECT_FALSE(server.receivedListFlag());
}

TEST_F(UpdateExchangeTest, FilesLandWhereTheyBelongWithTheirTimes)
{
    ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("Stylewise")), "old client"));
    ::chmod(QFile::encodeName(inProgram(QStringLiteral("Stylewise"))).constData(), 0700);
    ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("QElvoUp")), "running update client"));
    server.setFiles({
        {"Stylewise", "", QByteArray(40000, 'c'), "2024-03-05 14:07:09"},
        {gbk.fromUnicode(QStringLiteral("说明.txt")), "Language\\CH_CN\\", "notes", "2023/12/31 23:59:58"},
        {"QElvoUp", "", ElfHead, "2024.01.02 03:04:05"},
        {"run.sh", "Tools\\", "#!/bin/sh\n", "2024-01-01 00:00:00"},
        {"System.ini", "Config\\", "[Cipher]\r\nSharedKeyText=office\r\n", "2024-01-01 00:00:00"},
    });
    QString error;
    ASSERT_EQ(exchange.downloadUpdate(&error), UpdateExchange::Outcome::Installed) << error.toStdString();

    const struct
    {
        const char *path;
        QByteArray content;
        QDateTime time;
        int mode;
    } expected[] = {
        {"Stylewise", QByteArray(40000, 'c'), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), 0700},
        {"Language/CH_CN/说明.txt", "notes", QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)), 0644},
        {"Update/Temp/QElvoUp", ElfHead, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)), 0755},
        {"Tools/run.sh", "#!/bin/sh\n", QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)), 0755},
        // The key texts of a settings file are its owner's alone.
        {"Config/System.ini", "[Cipher]\r\nSharedKeyText=office\r\n",
         QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)), 0600},
    };
    for (const auto &file : expected) {
        const QString path = inProgram(QString::fromUtf8(file.path));
        EXPECT_TRUE(fileBytes(path) == file.content) << file.path;
        EXPECT_EQ(QFileInfo(path).lastModified(), file.time) << file.path;
        EXPECT_EQ(fileMode(path), file.mode) << file.path;
    }
    EXPECT_EQ(fileBytes(inProgram(QStringLiteral("QElvoUp"))), QByteArray("running update client"));
    EXPECT_TRUE(fileBytes(exchange.listPath()) == server.listText());
    EXPECT_FALSE(QFileInfo::exists(inProgram(QStringLiteral("Update/Staging"))));
    EXPECT_FALSE(QFileInfo::exists(inProgram(QStringLiteral("Update/Backup"))));
    EXPECT_EQ(server.commands(), (QList<QByteArray>{"getUpdateFile", "getUpdateList"}));
    EXPECT_EQ(progress.total, 100);
    EXPECT_EQ(progress.lines.first(), QStringLiteral("log 0 "));
    EXPECT_TRUE(
        progress.lines.contains(QStringLiteral("log 6 ") + inProgram(QStringLiteral("Update/Temp/QElvoUp"))));
    EXPECT_EQ(progress.lines.last(), QStringLiteral("balloon 9 "));
}

TEST_F(UpdateExchangeTest, APlainListInstallsUnlessChecksumsAreRequired)
{
    // The protocol's list: columns 4 and 5 are the server's own text, not a size and a checksum.
    const LoopbackUpdateServer::File file{"Stylewise", "", QByteArray(3000, 'p'), "2024-03-05 14:07:09"};
    server.setFiles({file});
    const struct
    {
        LoopbackUpdateServer::Fault fault;
        bool required;
        UpdateExchange::Outcome outcome;
        const char *reason;
    } cases[] = {
        {LoopbackUpdateServer::Fault::PlainList, true, UpdateExchange::Outcome::Failed,
         "没有给出文件 Stylewise"},
        {LoopbackUpdateServer::Fault::BadChecksum, false, UpdateExchange::Outcome::Failed, "不符"},
        {LoopbackUpdateServer::Fault::PlainList, false, UpdateExchange::Outcome::Installed, ""},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("Stylewise")), "old client"));
        server.setFault(c.fault);
        exchange.setSettings({QStringLiteral("127.0.0.1"), server.port(), 2000, 0, c.required});
        QString error;
        EXPECT_EQ(exchange.downloadUpdate(&error), c.outcome) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_EQ(fileBytes(inProgram(QStringLiteral("Stylewise"))) == file.content,
                  c.outcome == UpdateExchange::Outcome::Installed);
    }
}

TEST_F(UpdateExchangeTest, NoUpdateLeavesEverything)
{
    server.setAnswer("1");
    QString error;
    EXPECT_EQ(exchange.downloadUpdate(&error), UpdateExchange::Outcome::NoUpdate);
    EXPECT_TRUE(progress.lines.contains(QStringLiteral("log 2 ")));
}

TEST_F(UpdateExchangeTest, RefusedOrBrokenDownloadsChangeNothing)
{
    ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("Stylewise")), "old client"));
    const QByteArray list = "1;Stylewise;1KB;10;sha256:00;\r\n";
    const LoopbackUpdateServer::File good{"Stylewise", "", QByteArray(50000, 'n'), "2024-03-05 14:07:09"};
    const LoopbackUpdateServer::File second{"b.txt", "Sub\\", "second", "2024-03-05 14:07:09"};
    const struct
    {
        const char *what;
        LoopbackUpdateServer::Fault fault;
        QList<LoopbackUpdateServer::File> files;
    } cases[] = {
        {"bad checksum", LoopbackUpdateServer::Fault::BadChecksum, {second, good}},
        {"../x", LoopbackUpdateServer::Fault::None, {good, {"../x", "", "evil", ""}}},
        {"/etc/x", LoopbackUpdateServer::Fault::None, {good, {"x", "/etc/", "evil", ""}}},
        {"hang-up mid-file", LoopbackUpdateServer::Fault::HangUpMidFile, {good}},
        {"silent server", LoopbackUpdateServer::Fault::Silent, {good}},
        {"file size 0", LoopbackUpdateServer::Fault::ZeroFileSize, {good}},
        {"file grows past its size", LoopbackUpdateServer::Fault::GrowsPastSize, {good}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFileMakingFolder(exchange.listPath(), list));
        const QMap<QString, QByteArray> before = snapshot(program.path());
        server.setFault(c.fault);
        server.setFiles(c.files);
        exchange.setSettings({QStringLiteral("127.0.0.1"), server.port(), 300, 0});
        QString error;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(exchange.downloadUpdate(&error), UpdateExchange::Outcome::Failed) << c.what;
        EXPECT_LT(clock.elapsed(), 2000) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(snapshot(program.path()), before) << c.what << ": " << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(inProgram(QStringLiteral("Update/Staging")))) << c.what;
    }
}

TEST_F(UpdateExchangeTest, AnOversizedListIsRefusedAndNothingIsInstalled)
{
    ASSERT_TRUE(writeFileMakingFolder(inProgram(QStringLiteral("Stylewise")), "old client"));
    const LoopbackUpdateServer::File good{"Stylewise", "", QByteArray(5000, 'n'), "2024-03-05 14:07:09"};
    const QByteArray entry = "9;x;1KB;10;sha256:00;\r\n";
    const struct
    {
        const char *what;
        QByteArray tail;
        UpdateExchange::Outcome outcome;
    } cases[] = {
        {"20 MB", QByteArray(20 << 20, 'x'), UpdateExchange::Outcome::ListRefused},
        {"200,000 entries", entry.repeated(200000), UpdateExchange::Outcome::ListRefused},
        {"100,000 entries", QByteArray("\r\n").repeated(UpdateExchange::MaxListEntries - 1),
         UpdateExchange::Outcome::Installed},
    };
    for (const auto &c : cases) {
        const QMap<QString, QByteArray> before = snapshot(program.path());
        server.setFiles({good});
        server.setListTail(c.tail);
        exchange.setSettings({QStringLiteral("127.0.0.1"), server.port(), 5000, 0});
        QString error;
        EXPECT_EQ(exchange.downloadUpdate(&error), c.outcome) << c.what << ": " << error.toStdString();
        if (c.outcome == UpdateExchange::Outcome::ListRefused) {
            EXPECT_EQ(snapshot(program.path()), before) << c.what;
            EXPECT_FALSE(QFileInfo::exists(inProgram(QStringLiteral("Update/Staging")))) << c.what;
        } else {
            EXPECT_EQ(fileBytes(inProgram(QStringLiteral("Stylewise"))), good.content);
        }
    }
}

TEST_F(UpdateExchangeTest, NoServerFailsAtOnce)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    exchange.setSettings({QStringLiteral("127.0.0.1"), port, 2000, 0});
    QString error;
    EXPECT_FALSE(exchange.checkForUpdate(&error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
