#include "ClientMessages.h"
#include "MainFrmPlacement.h"
#include "MainFrmSettings.h"
#include "OpenTaskCounter.h"
#include "SingleInstanceTakeOver.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/NamedMutex.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(MainFrmPlacementTest, DragReleaseKeepsTheWindowOnTheScreen)
{
    const QSize window(185, 45);
    const QSize screen(1000, 800);
    const int workHeight = 760;
    struct MainWindowPartsCase
    {
        QPoint released;
        QPoint kept;
    } cases[] = {
        {{5, 300}, {20, 300}},    // too far left
        {{900, 300}, {795, 300}}, // past the right edge: 20 pixels from it
        {{400, -30}, {400, 20}},  // above the top
        {{400, 750}, {400, 710}}, // below the work area: 5 above it
        {{400, 300}, {400, 300}}, // inside: unchanged
        {{795, 710}, {795, 710}}, // exactly at both limits
    };
    for (const MainWindowPartsCase &c : cases)
        EXPECT_EQ(MainFrmPlacement::keptOnScreen(c.released, window, screen, workHeight), c.kept)
            << c.released.x() << "," << c.released.y();
}

TEST(MainFrmPlacementTest, StartPositionIsLimitedFromAboveOnly)
{
    const QRect workArea(0, 0, 1000, 760);
    const QSize window(185, 45);
    EXPECT_EQ(MainFrmPlacement::maximumTop(workArea, window), 760 - 45 - 165);
    EXPECT_EQ(MainFrmPlacement::maximumLeft(workArea, window), 1000 - 185 - 25);
    EXPECT_EQ(MainFrmPlacement::startValue(9999, 550), 550);
    EXPECT_EQ(MainFrmPlacement::startValue(-500, 550), -500);
    EXPECT_EQ(MainFrmPlacement::startValue(550, 550), 550);
}

TEST(MainFrmSettingsTest, StoredPositionIsCappedAtItsDefaults)
{
    QTemporaryDir folder;
    const QRect work(0, 0, 1920, 1040);
    const QSize window(300, 60);
    const MainFrmSettings defaults = MainFrmSettings::Read(folder.path(), work, window);
    EXPECT_EQ(QPoint(defaults.left, defaults.top), QPoint(1920 - 300 - 25, 1040 - 60 - 165));
    IniFile ini(ClientSettingsFile::path(folder.path()));
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, u"-20"_s);
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, u"99999"_s);
    ini.writeString(u"Output"_s, u"OutputPath"_s, u"/srv/out"_s);
    const MainFrmSettings stored = MainFrmSettings::Read(folder.path(), work, window);
    EXPECT_EQ(QPoint(stored.left, stored.top), QPoint(1920 - 300 - 25, -20));
    EXPECT_EQ(stored.outputDir, u"/srv/out/"_s);
}

TEST(MainFrmSettingsTest, ReadsDefaultsStoredValuesAndWritesAtClose)
{
    QTemporaryDir folder;
    const QRect workArea(0, 0, 1000, 760);
    const QSize window(185, 45);
    MainFrmSettings defaults = MainFrmSettings::Read(folder.path(), workArea, window);
    EXPECT_EQ(defaults.top, 550);
    EXPECT_EQ(defaults.left, 790);
    EXPECT_TRUE(defaults.outputDir.isEmpty());
    EXPECT_FALSE(defaults.delPrjAfterSavePla);
    EXPECT_FALSE(defaults.syncShowTemplateInfo);

    IniFile ini(ClientSettingsFile::path(folder.path()));
    ini.writeString(u"Output"_s, u"OutputPath"_s, u"/data/out//"_s);
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, u"9000"_s);
    ini.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, u"-500"_s);
    ini.writeString(u"AutoInfo"_s, u"FileLoadDir"_s, u"/work/patterns"_s);
    ini.writeString(u"AutoInfo"_s, u"SyncShowTemplateInfo"_s, u"1"_s);
    ini.writeString(u"AutoInfo"_s, u"DelPrjAfterSavePla"_s, u"1"_s);
    MainFrmSettings stored = MainFrmSettings::Read(folder.path(), workArea, window);
    EXPECT_EQ(stored.outputDir, u"/data/out/"_s);
    EXPECT_EQ(stored.top, 550);
    EXPECT_EQ(stored.left, -500);
    EXPECT_EQ(stored.fileLoadDir, u"/work/patterns"_s);
    EXPECT_TRUE(stored.syncShowTemplateInfo);
    EXPECT_TRUE(stored.delPrjAfterSavePla);

    struct MainWindowPartsCase
    {
        int loginMode;
        QString logType;
    } cases[] = {{0, u"untouched"_s}, {1, u"1"_s}, {2, u"0"_s}, {3, u"untouched"_s}};
    for (const MainWindowPartsCase &c : cases) {
        ini.writeString(u"MainDBConfig"_s, u"LogType"_s, u"untouched"_s);
        stored.top = 120;
        stored.left = 340;
        stored.WriteAtClose(folder.path(), c.loginMode);
        const IniFile written(ClientSettingsFile::path(folder.path()));
        EXPECT_EQ(written.readString(u"MainDBConfig"_s, u"LogType"_s), c.logType) << c.loginMode;
        EXPECT_EQ(written.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, 0), 120);
        EXPECT_EQ(written.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, 0), 340);
    }
}

TEST(OpenTaskCounterTest, WindowWidthFollowsTheDigitsOfTheCount)
{
    const std::pair<int, int> cases[] = {{-1, 165}, {0, 165},  {1, 175},  {9, 175},
                                         {10, 185}, {12, 185}, {99, 185}, {100, 195}};
    for (const auto &[count, width] : cases)
        EXPECT_EQ(OpenTaskCounter::WindowWidthFor(count), width) << count;
}

class Recorder : public QObject
{
public:
    QList<int> received;
    bool event(QEvent *event) override
    {
        if (const int message = ClientMessageOf(event)) {
            received << message;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ClientMessagesTest, SentAtOncePostedLaterNoneWithoutReceiver)
{
    Recorder receiver;
    EXPECT_TRUE(SendClientMessage(&receiver, WM_TASKS_CHANGED));
    EXPECT_EQ(receiver.received, QList<int>{1135});
    PostClientMessage(&receiver, WM_DRIVE_WATCH_OFF);
    EXPECT_EQ(receiver.received.size(), 1);
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.received, (QList<int>{1135, 1148}));
    EXPECT_FALSE(SendClientMessage(nullptr, WM_BROWSER_REFRESH));
    PostClientMessage(nullptr, WM_BROWSER_REFRESH);
    QEvent other(QEvent::User);
    EXPECT_EQ(ClientMessageOf(&other), 0);
}

TEST(SingleInstanceTakeOverTest, TakesTheMutexOverWhenTheOldInstanceEndsAndClearsReLog)
{
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString settingsPath = ClientSettingsFile::path(folder.path());
    IniFile(settingsPath).writeString(u"MainDBConfig"_s, u"ReLog"_s, u"1"_s);
    {
        auto oldInstance = std::make_unique<NamedMutex>(u"onlyoneinstance"_s);
        ASSERT_EQ(oldInstance->create(), NamedMutex::Result::Created);
        NamedMutex mine(u"onlyoneinstance"_s);
        ASSERT_EQ(mine.create(), NamedMutex::Result::AlreadyExists);
        SingleInstanceTakeOver takeOver(mine, settingsPath, 10);
        takeOver.start();
        QTest::qWait(40);
        EXPECT_FALSE(takeOver.tookOver());
        EXPECT_EQ(IniFile(settingsPath).readInt(u"MainDBConfig"_s, u"ReLog"_s, 0), 1);
        oldInstance.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return takeOver.tookOver(); }, 2000));
        EXPECT_EQ(IniFile(settingsPath).readInt(u"MainDBConfig"_s, u"ReLog"_s, 1), 0);
        NamedMutex third(u"onlyoneinstance"_s);
        EXPECT_EQ(third.create(), NamedMutex::Result::AlreadyExists);
    }
    // An instance that owns the mutex from its start clears a left-over ReLog at once.
    IniFile(settingsPath).writeString(u"MainDBConfig"_s, u"ReLog"_s, u"1"_s);
    NamedMutex owner(u"onlyoneinstance"_s);
    ASSERT_EQ(owner.create(), NamedMutex::Result::Created);
    SingleInstanceTakeOver takeOver(owner, settingsPath);
    takeOver.start();
    EXPECT_EQ(IniFile(settingsPath).readInt(u"MainDBConfig"_s, u"ReLog"_s, 1), 0);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

} // namespace
