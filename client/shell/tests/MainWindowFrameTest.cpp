/*
 * Tests the main window as a frame: creation, floating above other windows, tray item, dragging,
 * exit and renewed login, and the views it opens. Creation loads the texts first and then starts
 * the window, unless an export is running or no database is selected. Other parts of the client
 * are replaced by hooks in Neighbours() and by watchers that record their calls, so the tests can
 * compare what is called and in which order. Time passes through the fixture's clock, and settings
 * are read back from the ini files the window writes.
 */
#include "ClientMessages.h"
#include "MainFrmToolBar.h"
#include "MainFrmTopBand.h"
#include "MainFrmWatchers.h"
#include "MainWindowTest.h"
#include "NeighbourWindows.h"
#include "OpenTaskCounter.h"
#include "PictureFromField.h"
#include "SheetView.h"
#include "SilentStop.h"
#include "TMainFrm.h"
#include "TPictrue.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// Notes each call as a word in the test's list. The list is held by reference and must outlive the
// window that owns this object, so tests declare it before the window.
struct FakeWatchers final : MainFrmWatchers
{
    explicit FakeWatchers(QStringList &calls) : calls(calls) {}
    // Notes "early" if the window has not finished starting, so a start at the wrong moment shows
    // up in the comparison.
    void startWatching(TMainFrm &window) override { calls << (window.started() ? u"start"_s : u"early"_s); }
    void setDriveWatchActive(bool active) override { calls << (active ? u"drive on"_s : u"drive off"_s); }
    void setAccessoryWatchActive(bool active) override
    {
        calls << (active ? u"accessory on"_s : u"accessory off"_s);
    }
    void stopWatching() override { calls << u"stop"_s; }
    void retryPendingDeletes() override { calls << u"retry"_s; }
    QStringList &calls;
};

using MainWindowFrameTest = MainWindowTest;

TEST_P(MainWindowFrameTest, CreationStartsTheWindowAtItsStoredPlace)
{
    IniFile settings(ClientSettingsFile::path(programFolder()));
    // The key ending in X holds the distance from the top and the one ending in Y the distance
    // from the left: 120 and -500 put the window at (-500, 120). A negative left edge is accepted
    // as stored.
    settings.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, u"120"_s);
    settings.writeString(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, u"-500"_s);
    settings.writeString(u"AutoInfo"_s, u"FileLoadDir"_s, u"/work/patterns"_s);
    setSystemFlag(u"b15"_s, true);
    const auto window = makeWindow();
    ASSERT_TRUE(window->started());
    EXPECT_EQ(MainFrm(), window.get());
    EXPECT_EQ(window->Ary_Txt.size(), 27);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Window types share bits, as Qt::Tool includes those of Qt::Dialog, so the type has to be
    // masked out and compared as a whole.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(window->height(), TMainFrm::ClientHeight);
    EXPECT_TRUE(window->AutoDeleteSource);
    EXPECT_EQ(window->FileLoadDir, u"/work/patterns"_s);
    EXPECT_TRUE(window->EditingDir.endsWith(u"/TempFolder/EditingFiles/"_s));
    EXPECT_FALSE(window->ComputerName.isEmpty());
    EXPECT_TRUE(window->controls().Btn_Audit->isVisible());
    EXPECT_FALSE(window->controls().Btn_Issue->isVisible());
    window->show();
    EXPECT_EQ(window->pos(), QPoint(-500, 120));
    // The window publishes its handle and program path in the SoftConfig.ini of the drive root,
    // the file in which the drawing program's handle is looked up too.
    const IniFile drive(QDir(driveRoot()).filePath(u"SoftConfig.ini"_s));
    EXPECT_EQ(drive.readInt(u"AutoInfo"_s, u"MainFrmHandle"_s, 0), window->handle());
    EXPECT_EQ(drive.readString(u"AutoInfo"_s, u"ExePath"_s), data().options().programPath);
}

TEST_P(MainWindowFrameTest, TheBarFloatsAboveTheClientsWindowsOnlyWhileTheDrawingProgramRuns)
{
    const auto window = makeWindow();
    window->show();
    ASSERT_TRUE(window->windowHandle());
    // The widget and its shown window agree, and the window stays shown and a tool window.
    const auto aboveAll = [&window] {
        // Changing the flags of a shown QWidget hides it, and the native window has flags of its
        // own. Both are therefore compared after each change, together with visibility.
        const bool widget = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        EXPECT_EQ(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), widget);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        return widget;
    };
    IniFile drive(QDir(driveRoot()).filePath(u"SoftConfig.ini"_s));
    // Writes the handle a drawing program would leave and moves the clock one interval on, so that
    // the next check sees it.
    const auto drawingWindowIs = [this, &drive](qint64 handle) {
        drive.writeString(u"AutoInfo"_s, u"h_Penrod"_s, QString::number(handle));
        clock.advance(MainFrmTopBand::CheckIntervalMs);
    };
    EXPECT_TRUE(aboveAll());
    // An open message port plays the drawing program's window, since it has a live handle.
    MessagePort drawing;
    ASSERT_TRUE(drawing.open());
    // The handle a drawing program left behind when it ended names no live window.
    drawingWindowIs(drawing.handle() + 1);
    EXPECT_TRUE(aboveAll());
    drawingWindowIs(drawing.handle());
    EXPECT_FALSE(aboveAll());
    // The ini file still names the handle, but nothing live answers to it any more. The bar
    // returns to the top at the next check, so the stored value alone does not decide.
    drawing.close();
    clock.advance(MainFrmTopBand::CheckIntervalMs);
    EXPECT_TRUE(aboveAll());
}

TEST_P(MainWindowFrameTest, ExportRunAndEmptyCatalogStopAfterTheTexts)
{
    // In export mode the window is created for its texts and must not start.
    data().bWriteLanguage = true;
    EXPECT_FALSE(makeWindow()->started());
    data().bWriteLanguage = false;
    // Without a database name the window stops at the same point: the 27 texts are loaded, but it
    // has not become a tool window.
    data().DBName.clear();
    const auto window = makeWindow();
    EXPECT_FALSE(window->started());
    EXPECT_EQ(window->Ary_Txt.size(), 27);
    EXPECT_NE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
}

TEST_P(MainWindowFrameTest, CancelledExitKeepsEverythingAndConfirmedExitCleansUp)
{
    QStringList calls;
    const auto window = makeWindow();
    // Installing the watchers in a started window starts them at once, which gives the first
    // "start".
    window->installWatchers(std::make_unique<FakeWatchers>(calls));
    window->show();
    const QString temp = programFolder() + u"/TempFolder/EditingFiles"_s;
    ASSERT_TRUE(QDir().mkpath(temp));
    QFile file(temp + u"/a.qpt"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QSignalSpy closed(window.get(), &TMainFrm::closed);

    // The fixture answers the exit question with this value, and a refusal has to leave polling,
    // watchers and window as they were.
    answerOk = false;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, QStringList{u"\n退出后将无法进行实时监控及文件上传,确定退出？"_s});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->openTasks().polling());
    EXPECT_EQ(calls, QStringList{u"start"_s});
    EXPECT_EQ(closed.count(), 0);

    // Creates the shared viewer, although there are no picture bytes to show.
    ShowPictureBytes(QByteArray(), u"viewer"_s);
    // A QPointer becomes null when its widget is deleted, so it can tell a freed viewer from a
    // hidden one.
    const QPointer<QWidget> viewer = SharedPictureViewer();
    ASSERT_FALSE(viewer.isNull());
    answerOk = true;
    data().LoginMode = 2;
    // Left 300 and top 200 are stored crosswise, as they are read at creation: 200 under the X key
    // and 300 under the Y key.
    window->move(300, 200);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(viewer.isNull()) << "the main window frees the shared picture viewer";
    EXPECT_EQ(SharedPictureViewer(), nullptr);
    EXPECT_EQ(calls, (QStringList{u"start"_s, u"stop"_s}));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->openTasks().polling());
    EXPECT_EQ(MainFrm(), nullptr);
    // The editing folder is emptied on exit, including this file.
    EXPECT_FALSE(QFile::exists(temp + u"/a.qpt"_s));
    const IniFile settings(ClientSettingsFile::path(programFolder()));
    EXPECT_EQ(settings.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_X"_s, 0), 200);
    EXPECT_EQ(settings.readInt(u"AutoInfo"_s, u"FloatingFrmPrePos_Y"_s, 0), 300);
    EXPECT_EQ(settings.readString(u"MainDBConfig"_s, u"LogType"_s), u"0"_s);
}

TEST_P(MainWindowFrameTest, WatchersFollowTheMessagesAndTheExitOffersTheDayFiles)
{
    setSystemFlag(u"b15"_s, true);
    // ".qpt" is enabled for the user, while ".plx" is given no user. This alone keeps F3 out of
    // the offer.
    addFileType(u"T-PAT"_s, u".qpt"_s, u"Pattern"_s, u"User One"_s);
    addFileType(u"T-LAY"_s, u".plx"_s, u"Layout"_s);
    // Taken from the database server, so that "today" in the rows means the day of the server's
    // clock.
    const QDateTime now = connection().serverTime();
    const QDateTime old = now.addDays(-3);
    // One file record. An empty QDateTime stands for a date that was not set.
    struct Row
    {
        const char16_t *mid;
        const char16_t *ext;
        const char16_t *kind;
        const char16_t *maker;
        QDateTime made;
        const char16_t *modifier;
        QDateTime modified;
        QDateTime accessed;
    } rows[] = {
        {u"F1", u".qpt", u"Upload", u"u1", now, u"", {}, {}},     // made today by the user
        {u"F2", u".qpt", u"Upload", u"u2", now, u"", {}, {}},     // made by another user
        {u"F3", u".plx", u"Upload", u"u1", now, u"", {}, {}},     // a type the user did not enable
        {u"F4", u".qpt", u"Draw", u"u1", now, u"", {}, {}},       // a drawing
        {u"F5", u".qpt", u"Upload", u"u1", old, u"", {}, {}},     // made days ago
        {u"F6", u".qpt", u"Upload", u"u2", old, u"u1", now, {}},  // modified today by the user
        {u"F7", u".qpt", u"Upload", u"u2", old, u"u2", now, {}},  // modified by another user
        {u"F8", u".qpt", u"Upload", u"u2", old, u"u2", old, now}, // accessed today
    };
    for (const Row &row : rows)
        insertRow(u"TBX_File"_s, {{u"MID"_s, QString::fromUtf16(row.mid)},
                                  {u"cFileExt"_s, QString::fromUtf16(row.ext)},
                                  {u"cType"_s, QString::fromUtf16(row.kind)},
                                  {u"cMaker"_s, QString::fromUtf16(row.maker)},
                                  {u"tMakeDate"_s, row.made},
                                  {u"cModifyMan"_s, QString::fromUtf16(row.modifier)},
                                  {u"tModifyDate"_s, row.modified},
                                  {u"tLastAccessTime"_s, row.accessed}});
    QStringList offered;
    // Receives a statement with its values instead of a list of files, so the test runs the query
    // itself and collects the keys.
    Neighbours().offerLocalFileDeletion = [&](const QString &statement, const QVariantList &values) {
        qelvo::ado::Recordset rows(data().ADOConnection1());
        ASSERT_TRUE(rows.open(statement, values)) << rows.errorText().toStdString();
        for (; !rows.isEof(); rows.moveNext())
            offered << rows.field(u"MID"_s).toText();
    };
    QStringList calls;
    const auto window = makeWindow();
    window->installWatchers(std::make_unique<FakeWatchers>(calls));
    // Each message must reach exactly one watcher call, in the order sent.
    for (const ClientMessage message :
         {WM_DRIVE_WATCH_OFF, WM_DRIVE_WATCH_ON, WM_ACCESSORY_WATCH_OFF, WM_ACCESSORY_WATCH_ON})
        SendClientMessage(window.get(), message);
    EXPECT_EQ(calls, (QStringList{u"start"_s, u"drive off"_s, u"drive on"_s, u"accessory off"_s,
                                  u"accessory on"_s}));
    // Drops the calls made so far, so the list below holds those of the exit.
    calls.clear();
    EXPECT_TRUE(window->close());
    // The order of the query's rows is not part of the check.
    offered.sort();
    // F1 was made today by the user, F6 modified today by the user and F8 accessed today. The
    // other rows each miss one condition.
    EXPECT_EQ(offered, (QStringList{u"F1"_s, u"F6"_s, u"F8"_s}));
    // Pending deletions are tried once more before the watchers stop. The exit test above, which
    // does not set b15, sees "stop" alone.
    EXPECT_EQ(calls, (QStringList{u"retry"_s, u"stop"_s}));
}

TEST_P(MainWindowFrameTest, ReLoginClosesWithoutAskingAndStartsTheProgramAgain)
{
    const QString marker = programFolder() + u"/restarted"_s;
    // The program file is replaced by a small script that creates the marker, so a restart can be
    // seen without running a second client.
    QFile program(data().options().programPath);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    program.close();
    // Without the execute permission the script could not be started.
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto window = makeWindow();
    window->show();
    QSignalSpy closed(window.get(), &TMainFrm::closed);
    window->reLogin();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    const IniFile settings(ClientSettingsFile::path(programFolder()));
    // The defaults are the opposite of the expected values, so a key that was not written fails
    // the check.
    EXPECT_EQ(settings.readInt(u"MainDBConfig"_s, u"ReLog"_s, 0), 1);
    EXPECT_EQ(settings.readInt(u"MainDBConfig"_s, u"AutoLogin"_s, 1), 0);
    // The new process runs on its own, so its marker may appear some time after reLogin() has
    // returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
}

TEST_P(MainWindowFrameTest, TrayItemHidesAndShowsTheWindow)
{
    const auto window = makeWindow();
    window->show();
    QAction *item = window->controls().ERPServer1;
    // The text names what the next click will do, so it changes with the visibility of the window.
    EXPECT_EQ(item->text(), u"隐藏KT(&H)"_s);
    item->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(item->text(), u"显示KT(&S)"_s);
    item->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(item->text(), u"隐藏KT(&H)"_s);
    // Minimizing hides the window as well, and the tray item has to follow even though it was not
    // clicked.
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(item->text(), u"显示KT(&S)"_s);
}

TEST_P(MainWindowFrameTest, DragStripKeepsTheWindowOnTheScreen)
{
    const auto window = makeWindow();
    window->show();
    window->move(5, 300);
    QTest::mousePress(window->controls().Panel1, Qt::LeftButton);
    // Releasing the mouse corrects the position: at x = 5 the window is too near the edge and is
    // moved to the margin of 20, while y stays.
    QTest::mouseRelease(window->controls().Panel1, Qt::LeftButton);
    EXPECT_EQ(window->pos(), QPoint(20, 300));
    const int screenWidth = window->screen()->size().width();
    window->move(screenWidth, 300);
    QTest::mouseRelease(window->controls().Panel1, Qt::LeftButton);
    // The same margin on the right: on a screen 1920 wide, a window 400 wide would end at x =
    // 1500.
    EXPECT_EQ(window->x(), screenWidth - window->width() - 20);
}

TEST_P(MainWindowFrameTest, DataBrowserButtonOpensAndClosesTheBrowser)
{
    const auto window = makeWindow();
    EXPECT_EQ(window->dataBrowser(), nullptr);
    window->showDataBrowser();
    QWidget *browser = window->dataBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->objectName(), u"TDetailFrm"_s);
    EXPECT_TRUE(browser->isVisible());
    // A second call hides the open browser. The third shows the same object again instead of
    // creating another.
    window->showDataBrowser();
    EXPECT_FALSE(browser->isVisible());
    window->showDataBrowser();
    EXPECT_EQ(window->dataBrowser(), browser);
    EXPECT_TRUE(browser->isVisible());
}

TEST_P(MainWindowFrameTest, SheetViewShowsPictureAndSizeChartOfTheCurrentSheet)
{
    addSheet(u"S1"_s, u"u1"_s, u"0"_s, u"B-1"_s, u"ST-1"_s);
    addSheet(u"S2"_s, u"u1"_s, u"0"_s, u"B-2"_s, u"ST-2"_s);
    // The place reported for the picture viewer. While it is empty, the size chart falls back to
    // its own default place.
    QRect viewer;
    QStringList styles;
    struct Chart
    {
        QString key;
        bool refresh;
        int left;
        // Without a value when the caller leaves the vertical position open.
        std::optional<int> top;
        int width;
    };
    QList<Chart> charts;
    Neighbours().showStylePicture = [&](const QString &style) {
        styles << style;
        return viewer;
    };
    Neighbours().showSizeChart = [&](const QString &key, bool refresh, int left, std::optional<int> top,
                                     int width) {
        charts.append({key, refresh, left, top, width});
    };
    const auto window = makeWindow();

    // With no current sheet the operation stops after its message, which RunUserOperation reports
    // as false.
    EXPECT_FALSE(RunUserOperation([&] { window->dxBarLargeButton1Click(); }));
    EXPECT_EQ(boxTexts().value(0), u"暂无可查看的板单信息"_s);

    // A key whose sheet no longer exists also gives a message, but the operation ends normally and
    // clears the key. No chart is requested.
    window->CurrentSheetMID = u"GONE"_s;
    EXPECT_TRUE(RunUserOperation([&] { window->dxBarLargeButton1Click(); }));
    EXPECT_EQ(boxTexts().value(1), u"最近一次操作的板单已被删除或不存在,无法查看图片及尺码等信息"_s);
    EXPECT_TRUE(window->CurrentSheetMID.isEmpty());
    EXPECT_TRUE(charts.isEmpty());

    window->CurrentSheetMID = u"S1"_s;
    window->dxBarLargeButton1Click();
    // The same sheet again: the picture is requested once more, but the chart is told not to
    // refresh.
    window->dxBarLargeButton1Click();
    // From here on the picture has a place, and the chart is put under it: left 100 as the
    // picture, top 50 + 200 + 5 = 255.
    viewer = QRect(100, 50, 300, 200);
    window->CurrentSheetMID = u"S2"_s;
    window->dxBarLargeButton1Click();
    EXPECT_EQ(styles, (QStringList{u"ST-1"_s, u"ST-1"_s, u"ST-2"_s}));
    ASSERT_EQ(charts.size(), 3);
    EXPECT_EQ(charts[0].key, u"S1"_s);
    EXPECT_TRUE(charts[0].refresh);
    EXPECT_EQ(charts[0].left, 10);
    EXPECT_FALSE(charts[0].top.has_value());
    EXPECT_EQ(charts[0].width, 250);
    EXPECT_FALSE(charts[1].refresh);
    EXPECT_EQ(charts[2].key, u"S2"_s);
    // A change of sheet asks for a refresh again, and S2 becomes the remembered chart key.
    EXPECT_TRUE(charts[2].refresh);
    EXPECT_EQ(charts[2].left, 100);
    EXPECT_EQ(charts[2].top, 255);
    EXPECT_EQ(window->sheetView().sizeChartSheetKey(), u"S2"_s);
}

QELVO_BACKEND_TESTS(MainWindowFrameTest);

} // namespace
