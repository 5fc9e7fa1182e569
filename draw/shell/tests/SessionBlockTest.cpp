#include "SessionBlock.h"
#include "DrawStrings.h"
#include "InstanceHandOver.h"
#include "ProgramRun.h"
#include "RecordingProgram.h"
#include "RunningInstance.h"
#include "RuntimeScope.h"
#include "TestFiles.h"

#include "libs/sqldb/MessageBoxRecorder.h"
#include "platform/MessagePort.h"
#include "platform/NamedMemory.h"
#include "platform/NamedMutex.h"
#include "platform/Registry.h"
#include "platform/tests/DrawingLaunchChecks.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace {

DrawingLogin loginOf(const SessionValues &values)
{
    return {values.userCode,     values.userPassword,     values.server,
            values.databaseUser, values.databasePassword, values.catalog};
}

SessionValues fixedValues(const QString &user)
{
    SessionValues values;
    values.userCode = user;
    values.server = QStringLiteral("dbhost:5432");
    values.databaseUser = QStringLiteral("qelvo");
    values.databasePassword = QStringLiteral("pw;1");
    values.catalog = QStringLiteral("Brisk");
    return values;
}

TEST(SessionBlockWriter, WritesTheLayoutWithTheEmptyPasswordText)
{
    RuntimeScope scope;
    SessionValues values = fixedValues(QStringLiteral("Zhang"));
    values.userPassword = QStringLiteral("   ");
    const std::unique_ptr<NamedMemory> block = SessionBlock::write(values, QStringLiteral("pemvortaq"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->name(), QStringLiteral("QELVOZHANG"));
    EXPECT_EQ(block->toByteArray(), testBytes("SessionBlockWritten.bin"));
    // A second write of the same user replaces the values; the block outlives the writer's
    // first handle only while it is held.
    values.userPassword = QStringLiteral(" plain ");
    const std::unique_ptr<NamedMemory> again = SessionBlock::write(values, QStringLiteral("pemvortaq"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->readText(SessionBlock::PasswordOffset, SessionBlock::PasswordUnits),
              QStringLiteral("plain"));
}

class SessionBlockReader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_registry = std::make_unique<Registry>(Registry::Root::CurrentUser, m_scope.registryFile());
    }

    void setSignOn(quint32 value)
    {
        m_registry->writeDword(QLatin1String(SessionBlock::RegistryKey), QStringLiteral("isQoso"), value);
    }

    std::unique_ptr<NamedMemory> block(const QString &user, const QByteArray &bytes)
    {
        auto memory = std::make_unique<NamedMemory>();
        if (!memory->create(SessionBlock::blockName(user), SessionBlock::Size))
            return nullptr;
        std::memcpy(memory->data(), bytes.constData(), size_t(bytes.size()));
        return memory;
    }

    QString signOnProgram() const { return QDir(m_scope.driveRoot()).filePath(QStringLiteral("QOSO/qoso")); }

    SessionBlock::Reading read(const QStringList &arguments, SessionValues &values)
    {
        return SessionBlock::read(arguments, *m_registry, values);
    }

    RuntimeScope m_scope;
    std::unique_ptr<Registry> m_registry;
};

QStringList signOnWords(const QString &skip, const QString &user)
{
    return {QStringLiteral("/OPEN"), QStringLiteral("0"), skip, user};
}

// Each test names its block after a user of its own (the block's contents name "zhang"), so
// tests that run at the same time never share a block.
TEST_F(SessionBlockReader, ReadsASignOnBlockWithItsEncipheredPassword)
{
    const auto held = block(QStringLiteral("reader1"), testBytes("SessionBlockSignOn.bin"));
    ASSERT_TRUE(held);
    SessionValues values;
    ASSERT_EQ(read(signOnWords(QStringLiteral("/SKIP"), QStringLiteral(" READER1 ")), values),
              SessionBlock::Reading::Session);
    EXPECT_EQ(loginOf(values),
              (DrawingLogin{QStringLiteral("zhang"), QStringLiteral("Secret1"), QStringLiteral("dbhost:5432"),
                            QStringLiteral("qelvo"), QStringLiteral("pw;1"), QStringLiteral("Brisk")}));
}

TEST_F(SessionBlockReader, SkipWordSignOnFlagAndMissingWords)
{
    const auto held = block(QStringLiteral("reader2"), testBytes("SessionBlockSignOn.bin"));
    struct SessionBlockCase
    {
        const char *name;
        int signOn; // -1: no registry value
        QStringList arguments;
        SessionBlock::Reading expected;
    };
    const SessionBlockCase cases[] = {
        {"skip word, sign-on off", 0, signOnWords(QStringLiteral("/SKIP"), QStringLiteral("reader2")),
         SessionBlock::Reading::Session},
        {"no skip word, sign-on off", 0, signOnWords(QStringLiteral("/NOSKIP"), QStringLiteral("reader2")),
         SessionBlock::Reading::NoSession},
        {"no skip word, no registry value", -1, signOnWords(QStringLiteral("x"), QStringLiteral("reader2")),
         SessionBlock::Reading::Session},
        {"no user word",
         1,
         {QStringLiteral("/OPEN"), QStringLiteral("0"), QStringLiteral("/SKIP")},
         SessionBlock::Reading::NoSession},
        {"a file path", 1, {QStringLiteral("/tmp/drawing.qod")}, SessionBlock::Reading::NoSession},
    };
    for (const SessionBlockCase &c : cases) {
        if (c.signOn < 0)
            m_registry->deleteValue(QLatin1String(SessionBlock::RegistryKey), QStringLiteral("isQoso"));
        else
            setSignOn(quint32(c.signOn));
        SessionValues values;
        bool enabled = false;
        EXPECT_EQ(SessionBlock::read(c.arguments, *m_registry, values, &enabled), c.expected) << c.name;
        EXPECT_EQ(enabled, c.signOn != 0) << c.name;
    }
}

TEST_F(SessionBlockReader, IncompleteBlockGivesItsValuesAndNoSession)
{
    QByteArray bytes = testBytes("SessionBlockSignOn.bin");
    std::memset(bytes.data() + SessionBlock::DatabasePasswordOffset, 0, SessionBlock::TextUnits * 2);
    const auto held = block(QStringLiteral("reader3"), bytes);
    SessionValues values;
    EXPECT_EQ(read(signOnWords(QStringLiteral("/SKIP"), QStringLiteral("reader3")), values),
              SessionBlock::Reading::NoSession);
    EXPECT_EQ(values.userCode, QStringLiteral("zhang"));
    EXPECT_EQ(values.server, QStringLiteral("dbhost:5432"));
    EXPECT_TRUE(values.databasePassword.isEmpty());
}

TEST_F(SessionBlockReader, EmptyOrMissingBlockStartsTheSignOnProgramWhenThere)
{
    struct SessionBlockCase
    {
        const char *name;
        bool blockExists;
        bool programExists;
        SessionBlock::Reading expected;
    };
    const SessionBlockCase cases[] = {
        {"empty block, no sign-on program", true, false, SessionBlock::Reading::NoSession},
        {"empty block, sign-on program", true, true, SessionBlock::Reading::SignOnStarted},
        {"missing block, sign-on program", false, true, SessionBlock::Reading::SignOnStarted},
    };
    for (const SessionBlockCase &c : cases) {
        QFile::remove(signOnProgram());
        QFile::remove(signOnProgram() + QStringLiteral(".args"));
        if (c.programExists) {
            ASSERT_TRUE(WriteRecordingProgram(signOnProgram()));
        }
        std::unique_ptr<NamedMemory> held;
        if (c.blockExists) {
            held = block(QStringLiteral("li"), QByteArray(SessionBlock::Size, '\0'));
        }
        SessionValues values;
        EXPECT_EQ(read(signOnWords(QStringLiteral("/SKIP"), QStringLiteral("li")), values), c.expected)
            << c.name;
        if (c.programExists) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QFile::exists(signOnProgram() + QStringLiteral(".args")); }, 5000));
            EXPECT_EQ(fileBytes(signOnProgram() + QStringLiteral(".args")), QByteArray("/OPEN\nTotecraft\n"))
                << c.name;
        }
        // Reading never makes a block.
        NamedMemory probe;
        EXPECT_EQ(probe.open(QStringLiteral("QELVOLI")), c.blockExists) << c.name;
    }
}

TEST_F(SessionBlockReader, QuitSwitchPostsTheQuitMessage)
{
    MessagePort port;
    ASSERT_TRUE(port.open());
    QList<quint32> received;
    port.setHandler([&](const WindowMessage &message) {
        received << message.message;
        return qint64(0);
    });
    SessionValues values;
    read({QStringLiteral("/QUIT"), QString::number(port.handle()), QStringLiteral("/SKIP"),
          QStringLiteral("nobody")},
         values);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000));
    EXPECT_EQ(received, QList<quint32>{SessionBlock::QuitMessage});
}

// Every test that uses the single hand-over block name runs here, one after the other.
TEST(InstanceHandOverBlock, SlotsAsTheRunningFrameReadsThem)
{
    RuntimeScope scope;
    MessageBoxRecorder boxes;
    MessagePort frame;
    ASSERT_TRUE(frame.open());
    QByteArray seen;
    quint32 message = 0;
    frame.setHandler([&](const WindowMessage &sent) {
        // The sender still holds the block while the frame handles the message.
        NamedMemory block;
        if (block.open(QLatin1String(InstanceHandOver::BlockName)))
            seen = block.toByteArray();
        message = sent.message;
        return qint64(0);
    });

    EXPECT_EQ(RunningInstance::find(), 0);
    auto published = RunningInstance::publish(frame.handle());
    ASSERT_TRUE(published);
    EXPECT_EQ(RunningInstance::find(), frame.handle());

    InstanceHandOver::LaunchValues launch;
    launch.databaseUser = QStringLiteral("qelvo");
    launch.userCode = QStringLiteral("zhang");
    launch.server = QStringLiteral("dbhost:5432");
    launch.catalog = QStringLiteral("Brisk");
    launch.hasRecordValues = true;
    launch.tableName = QStringLiteral("TBX_File");
    launch.columnName = QStringLiteral("iImage");
    launch.fileKind = QStringLiteral("Draw");
    launch.templateKey = QStringLiteral("{SHEET-MID}");
    QStringList arguments{QStringLiteral("{FILE-MID}")};
    for (int i = 0; i < 9; ++i)
        arguments << QStringLiteral("AES%1").arg(i);
    arguments << QStringLiteral("{SHEET-MID}") << QStringLiteral("brisk");
    ASSERT_EQ(InstanceHandOver::messageFor(arguments), quint32(WM_OPEN_LAUNCH_ARGS));
    EXPECT_EQ(InstanceHandOver::handOver(frame.handle(), WM_OPEN_LAUNCH_ARGS, arguments, launch),
              InstanceHandOver::Outcome::HandedOver);
    EXPECT_EQ(message, quint32(WM_OPEN_LAUNCH_ARGS));
    EXPECT_EQ(seen, testBytes("HandOverLaunch.bin"));

    QTemporaryDir files;
    const QString drawing = files.filePath(QStringLiteral("drawing.qod"));
    QFile(drawing).open(QIODevice::WriteOnly);
    QByteArray expected = testBytes("HandOverFile.bin");
    std::memset(expected.data() + 6 * 512, 0, 512);
    std::memset(expected.data() + 8 * 512, 0, 512);
    const QByteArray path = QByteArray(reinterpret_cast<const char *>(drawing.utf16()), drawing.size() * 2);
    std::memcpy(expected.data() + 6 * 512, path.constData(), size_t(path.size()));
    std::memcpy(expected.data() + 8 * 512, path.constData(), size_t(path.size()));
    seen.clear();
    ASSERT_EQ(InstanceHandOver::messageFor({drawing}), quint32(WM_OPEN_FILE_ARG));
    EXPECT_EQ(InstanceHandOver::handOver(frame.handle(), WM_OPEN_FILE_ARG, {drawing}, std::nullopt),
              InstanceHandOver::Outcome::HandedOver);
    EXPECT_EQ(seen, expected);

    // A folder goes over in the file's slot like a file.
    const auto slotText = [&seen](int slot) {
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(seen.constData() + slot * 512));
    };
    seen.clear();
    EXPECT_EQ(InstanceHandOver::handOver(frame.handle(), WM_OPEN_FILE_ARG, {files.path()}, std::nullopt),
              InstanceHandOver::Outcome::HandedOver);
    ASSERT_EQ(seen.size(), testBytes("HandOverFile.bin").size());
    EXPECT_EQ(slotText(6), files.path());
    EXPECT_EQ(slotText(8), files.path());

    // Nothing to hand over: no frame, too few launch arguments, a launch that could not be read.
    EXPECT_EQ(InstanceHandOver::handOver(0, WM_OPEN_FILE_ARG, {drawing}, std::nullopt),
              InstanceHandOver::Outcome::NotHandedOver);
    EXPECT_EQ(InstanceHandOver::handOver(frame.handle(), WM_OPEN_LAUNCH_ARGS, arguments.mid(0, 5), launch),
              InstanceHandOver::Outcome::NotHandedOver);
    EXPECT_EQ(InstanceHandOver::handOver(frame.handle(), WM_OPEN_LAUNCH_ARGS, arguments, std::nullopt),
              InstanceHandOver::Outcome::NotHandedOver);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A real second start: this process holds the single-instance mutex and the published
    // frame; the start hands its file over and ends once the frame has handled it.
    NamedMutex mutex{QLatin1String(RunningInstance::MutexName)};
    ASSERT_EQ(mutex.create(), NamedMutex::Result::Created);
    QTemporaryDir home;
    addClientProgram(home.path());
    seen.clear();
    message = 0;
    ProgramRun run = runDrawingProgram(scope, home.path(), {drawing});
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    EXPECT_EQ(message, quint32(WM_OPEN_FILE_ARG));
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(run.errors.contains(QStringLiteral("box "))) << run.errors.toStdString();

    // Without a published frame the second start goes on alone: here to the launch's
    // connection, which these arguments do not give.
    published.reset();
    message = 0;
    run = runDrawingProgram(scope, home.path(), arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(message, 0u);
    EXPECT_TRUE(run.errors.contains(DrawStringTable().value(IDS_LOGIN_REFUSED))) << run.errors.toStdString();
}

} // namespace
