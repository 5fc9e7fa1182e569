#pragma once

#include "HandOverBlock.h"
#include "MainFrmSettings.h"
#include "platform/WindowMessages.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class ClockTimer;
class MainFrmToolBar;
class MainFrmTopBand;
class MainFrmWatchers;
class MessagePort;
class OpenTaskCounter;
class QuickFileOperations;
class SheetView;
class TDataModule2;
class TimerClock;

// The client's main window: a small frameless tool bar above all other windows (but the
// drawing program's while it runs, MainFrmTopBand), with its icon in the notification area.
// It opens the client's windows, owns the disk watching (installWatchers), counts the open
// tasks, takes the sheet hand-over of a second start, and holds the state the other windows
// of the client share. Addressable by the other programs through its handle, which it writes
// under MainFrmHandle into the drive root's SoftConfig.ini when shown.
class TMainFrm final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientHeight = 45;

    // clock: the source of the window's timers (the Qt event loop's in the program).
    explicit TMainFrm(TDataModule2 &module, QWidget *parent = nullptr);
    TMainFrm(TDataModule2 &module, TimerClock &clock, QWidget *parent = nullptr);
    ~TMainFrm() override;

    WindowHandle handle() const;
    qint64 handleMessage(const WindowMessage &message);
    // The drive root's settings file with MainFrmHandle.
    static QString driveSettingsPath();

    // The disk watching; started at once when the creation has run, stopped at close.
    void installWatchers(std::unique_ptr<MainFrmWatchers> watchers);
    MainFrmWatchers *watchers() const { return m_watchers.get(); }

    // The tool bar's commands.
    void showDataBrowser();        // dxBarButton1
    void showTaskList();           // dxBarButton4
    void showSupportChat();        // dxBarButton2
    void showPatternDownload();    // dxBarButton3
    void dxBarLargeButton1Click(); // sheet view
    void showCaptureEditor();      // Bar_Capture
    void showSettingsHelp();       // dxBarButton18
    void showAboutBox();           // dxBarButton15, N11
    void reLogin();                // dxBarButton19, dxBarButton20
    void toggleTrayVisibility();   // ERPServer1

    int CountOpenTasks();
    OpenTaskCounter &openTasks() { return *m_tasks; }
    QuickFileOperations &quickFileOperations() { return *m_quickOps; }
    const SheetView &sheetView() const { return *m_sheetView; }
    // The data browser TDetailFrm once created; null before.
    QWidget *dataBrowser() const { return m_browser; }
    // The data browser keeps the Tag of "电子文件" in step when it is minimised, closed,
    // maximised or restored: 0 shows it on the next press, 1 closes it.
    void setDataBrowserTag(int tag) { m_browserTag = tag; }
    int dataBrowserTag() const { return m_browserTag; }
    // Tells the data browser (when it exists) to run its current filter again.
    void refreshDataBrowser();
    // Shows the handed-over sheet and tells the drawing program when its window closed.
    void showHandedOverSheet(const HandOverBlock::Request &request);
    // Whether the creation ran past the language export and empty-catalog stop.
    bool started() const { return m_started; }
    const MainFrmToolBar &controls() const { return *m_bar; }

    QStringList Ary_Txt;
    bool FirstRun = false;
    QString EditingDir;
    QString OutputDir;
    QString ComputerName;
    bool AutoDeleteSource = false;
    QString FileLoadDir;
    bool DelPrjAfterSavePla = false;
    bool SyncShowTemplateInfo = false;
    QString CurrentSheetMID;
    QString CurrentSheetNo;
    QString CurrentStyleNo;
    QString CurrentStyleType;
    QString CurrentStyleSeries;
    QString CurrentSheetType;
    QString CurrentSheetKey;
    bool SheetContextSet = false;
    QString LastEditedFileMID;
    QStringList DownloadedPatternMIDs;
    QStringList LastDownloadedPatternMIDs;
    bool CuttingCaptureMode = false;
    QString CuttingCapturePath;

signals:
    // A second start handed over a record key and its kind word.
    void sheetRequested(const QString &first, const QString &second);
    // The window has closed; the run ends.
    void closed();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void connectCommands();
    void loadSettings();
    bool FormCloseQuery();
    void FormClose();
    void offerLocalFileDeletion();
    // TempFolder and TempLoadedAccessory emptied, but for edited copies not stored that the
    // user keeps.
    void emptyTemporaryFolders();
    void hideToTray();
    void showFromTray();
    void stripPressed(const QPoint &globalPosition, Qt::MouseButton button);
    void stripReleased();
    void closeDataBrowser();

    TDataModule2 &m_module;
    TimerClock &m_clock;
    MessagePort *m_port;
    std::unique_ptr<MainFrmToolBar> m_bar;
    std::unique_ptr<OpenTaskCounter> m_tasks;
    std::unique_ptr<QuickFileOperations> m_quickOps;
    std::unique_ptr<SheetView> m_sheetView;
    std::unique_ptr<ClockTimer> m_refreshUi;
    std::unique_ptr<MainFrmTopBand> m_topBand;
    std::unique_ptr<MainFrmWatchers> m_watchers;
    QPointer<QWidget> m_browser;
    // The main window that MainFrm() named before this one (a language export makes one
    // while the client runs); MainFrm() names it again when this one goes.
    QPointer<TMainFrm> m_outer;
    int m_browserTag = 0;
    MainFrmSettings m_settings;
    bool m_started = false;
    bool m_askOnClose = true;
    bool m_closed = false;
    bool m_downloadBusy = false;
    bool m_taskListBusy = false;
    bool m_captureBusy = false;
    QPoint m_pressPointer;
    QPoint m_pressWindow;
};

// The run's main window; null before its creation and after it closed.
TMainFrm *MainFrm();
