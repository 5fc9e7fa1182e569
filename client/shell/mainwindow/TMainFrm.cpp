#include "TMainFrm.h"

#include "BusyScope.h"
#include "ClientMessages.h"
#include "FilePathExtRows.h"
#include "FileRoutines.h"
#include "MainFrmPlacement.h"
#include "MainFrmTexts.h"
#include "MainFrmToolBar.h"
#include "MainFrmTopBand.h"
#include "MainFrmWatchers.h"
#include "NeighbourWindows.h"
#include "OpenTaskCounter.h"
#include "PictureFromField.h"
#include "QtTimerClock.h"
#include "QuickFileOperations.h"
#include "SheetHandOver.h"
#include "SheetView.h"
#include "SilentStop.h"
#include "TAboutBox.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TimerClock.h"
#include "platform/AppPaths.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/Shell.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DatabaseSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
TMainFrm *g_mainFrm = nullptr;

constexpr int RefreshUiMs = 100;
const QColor FrameColour(0x56, 0x9C, 0xFF);
} // namespace

TMainFrm *MainFrm()
{
    return g_mainFrm;
}

TMainFrm::TMainFrm(TDataModule2 &module, QWidget *parent) : TMainFrm(module, QtTimerClock::instance(), parent)
{
}

TMainFrm::TMainFrm(TDataModule2 &module, TimerClock &clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_module(module),
      m_clock(clock), m_port(new MessagePort(this)), m_bar(std::make_unique<MainFrmToolBar>(*this)),
      m_sheetView(std::make_unique<SheetView>()), m_refreshUi(clock.newTimer()),
      m_topBand(std::make_unique<MainFrmTopBand>(*this, clock, &MainFrmTopBand::DrawingProgramRuns))
{
    setObjectName(u"TMainFrm"_s);
    m_outer = g_mainFrm;
    g_mainFrm = this;
    m_tasks = std::make_unique<OpenTaskCounter>(module, clock, *m_bar->dxBarButton4, *this);
    m_tasks->onCounted = [this] { SendClientMessage(m_browser, WM_TASK_COUNT_SHOWN); };
    m_quickOps = std::make_unique<QuickFileOperations>(*this, *m_bar->dxBarSubItem4, *m_bar->Btn_BackUp,
                                                       *m_bar->Btn_Issue, *m_bar->Btn_Audit);
    setFixedSize(185, ClientHeight);
    m_refreshUi->setInterval(RefreshUiMs);
    m_refreshUi->setHandler([this] { update(); });
    m_bar->Panel1->installEventFilter(this);
    connectCommands();
    m_port->setHandler([this](const WindowMessage &message) { return handleMessage(message); });
    m_port->open();
    FormCreate();
}

TMainFrm::~TMainFrm()
{
    if (g_mainFrm == this)
        g_mainFrm = m_outer;
}

void TMainFrm::FormCreate()
{
    FirstRun = true;
    const FormLanguage language = m_module.formLanguage();
    Ary_Txt = MainFrmTexts::builtIn();
    language.SetLanguagestr(Ary_Txt, MainFrmTexts::Count, objectName());
    language.CreateFormEvent(this);
    if (m_module.bWriteLanguage || m_module.DBName.isEmpty())
        return;
    setWindowFlag(Qt::Tool);
    m_refreshUi->start();
    m_topBand->start();
    EditingDir = m_module.options().programFolder + u"/TempFolder/EditingFiles/"_s;
    m_downloadBusy = m_taskListBusy = m_captureBusy = false;
    m_tasks->startPolling();
    CuttingCaptureMode = false;
    CuttingCapturePath.clear();
    m_tasks->setTaskCount(0);
    if (!GetComputerNameText(ComputerName))
        SysMgr().WarningMSNPop(Ary_Txt.value(10));
    RunUserOperation(
        [this] { Neighbours().offerRefusedChangesRollback(this, m_module.LocalIP, ComputerName); });
    RunUserOperation([this] { loadSettings(); });
    RunUserOperation([this] { CountOpenTasks(); });
    LastDownloadedPatternMIDs.clear();
    DownloadedPatternMIDs.clear();
    LastEditedFileMID.clear();
    m_bar->Btn_Audit->setVisible(true);
    m_started = true;
}

void TMainFrm::loadSettings()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    m_settings = MainFrmSettings::Read(m_module.options().programFolder, workArea, size());
    OutputDir = m_settings.outputDir;
    FileLoadDir = m_settings.fileLoadDir;
    DelPrjAfterSavePla = m_settings.delPrjAfterSavePla;
    SyncShowTemplateInfo = m_settings.syncShowTemplateInfo;
    FilePathExtRows rows(m_module.ADOConnection1(), SysMgr());
    bool isNumber = false;
    const int minutes = rows.ReadSizeSettingRow(u"9"_s, &isNumber);
    if (!rows.errorText().isEmpty())
        SysMgr().ReportDatabaseError(rows.errorText());
    m_tasks->setPollMinutes(isNumber && minutes > 0 ? minutes : 1);
    m_tasks->resetTicks();
    AutoDeleteSource = rows.ReadSystemFlag(u"b15"_s, true);
    if (m_watchers)
        m_watchers->startWatching(*this);
}

void TMainFrm::installWatchers(std::unique_ptr<MainFrmWatchers> watchers)
{
    if (m_watchers)
        m_watchers->stopWatching();
    m_watchers = std::move(watchers);
    if (m_watchers && m_started)
        m_watchers->startWatching(*this);
}

void TMainFrm::connectCommands()
{
    const MainFrmToolBar &bar = *m_bar;
    for (QAction *action : {bar.dxBarButton3, bar.Bar_Capture})
        addAction(action);
    const auto command = [this](auto member) {
        return [this, member] { RunUserOperation([this, member] { (this->*member)(); }); };
    };
    connect(bar.dxBarButton1, &QToolButton::clicked, this, command(&TMainFrm::showDataBrowser));
    connect(bar.dxBarButton4, &QToolButton::clicked, this, command(&TMainFrm::showTaskList));
    connect(bar.dxBarButton2, &QToolButton::clicked, this, command(&TMainFrm::showSupportChat));
    connect(bar.dxBarButton3, &QAction::triggered, this, command(&TMainFrm::showPatternDownload));
    connect(bar.dxBarLargeButton1, &QAction::triggered, this, command(&TMainFrm::dxBarLargeButton1Click));
    connect(bar.Bar_Capture, &QAction::triggered, this, command(&TMainFrm::showCaptureEditor));
    connect(bar.dxBarButton18, &QAction::triggered, this, command(&TMainFrm::showSettingsHelp));
    connect(bar.dxBarButton17, &QAction::triggered, this, [] { Neighbours().openSettingsCentre(); });
    connect(bar.dxBarButton15, &QAction::triggered, this, command(&TMainFrm::showAboutBox));
    connect(bar.N11, &QAction::triggered, this, command(&TMainFrm::showAboutBox));
    connect(bar.dxBarButton19, &QAction::triggered, this, command(&TMainFrm::reLogin));
    connect(bar.dxBarButton20, &QAction::triggered, this, command(&TMainFrm::reLogin));
    connect(bar.dxBarButton14, &QAction::triggered, this, &QWidget::close);
    connect(bar.X1, &QAction::triggered, this, &QWidget::close);
    connect(bar.ERPServer1, &QAction::triggered, this, &TMainFrm::toggleTrayVisibility);
    connect(bar.Btn_BackUp, &QAction::triggered, this,
            [this] { RunUserOperation([this] { m_quickOps->BackUp(); }); });
    connect(bar.Btn_Audit, &QAction::triggered, this,
            [this] { RunUserOperation([this] { m_quickOps->AuditLock(); }); });
}

WindowHandle TMainFrm::handle() const
{
    return m_port->handle();
}

QString TMainFrm::driveSettingsPath()
{
    return AppPaths::inDriveRoot(u"SoftConfig.ini"_s);
}

int TMainFrm::CountOpenTasks()
{
    return m_tasks->CountOpenTasks();
}

void TMainFrm::refreshDataBrowser()
{
    SendClientMessage(m_browser, WM_BROWSER_REFRESH);
}

bool TMainFrm::event(QEvent *event)
{
    switch (ClientMessageOf(event)) {
    case WM_TASKS_CHANGED:
        RunUserOperation([this] { m_tasks->TasksChanged(); });
        return true;
    case WM_SUPPORT_BUTTON_UP:
        m_bar->dxBarButton2->setChecked(false);
        return true;
    case WM_ACCESSORY_WATCH_ON:
    case WM_ACCESSORY_WATCH_OFF:
        if (m_watchers)
            m_watchers->setAccessoryWatchActive(event->type() ==
                                                static_cast<QEvent::Type>(WM_ACCESSORY_WATCH_ON));
        return true;
    case WM_DRIVE_WATCH_ON:
    case WM_DRIVE_WATCH_OFF:
        if (m_watchers)
            m_watchers->setDriveWatchActive(event->type() == static_cast<QEvent::Type>(WM_DRIVE_WATCH_ON));
        return true;
    default:
        return QWidget::event(event);
    }
}

void TMainFrm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    IniFile settings(driveSettingsPath());
    settings.writeString(u"AutoInfo"_s, u"MainFrmHandle"_s, QString::number(handle()));
    settings.writeString(u"AutoInfo"_s, u"ExePath"_s, m_module.options().programPath);
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    m_bar->CoolTrayIcon1->setIcon(icon);
    m_bar->dxBarButton2->setEnabled(bool(Neighbours().openSupportChat));
    if (m_started) {
        m_bar->CoolTrayIcon1->show();
        if (!m_bar->dxBarButton4->text().isEmpty())
            m_tasks->startBlink();
        // A bar grown to fit its buttons stays on the screen.
        const int right = screen() ? screen()->availableGeometry().right() + 1 : m_settings.left + width();
        move(std::min(m_settings.left, right - width()), m_settings.top);
    }
    m_module.closeSplash();
}

void TMainFrm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(FrameColour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 2.5, 2.5);
}

void TMainFrm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        hideToTray();
    }
}

bool TMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar->Panel1)
        return QWidget::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        stripPressed(mouse->globalPosition().toPoint(), mouse->button());
        return true;
    case QEvent::MouseMove:
        if (mouse->buttons() & Qt::LeftButton)
            move(m_pressWindow + mouse->globalPosition().toPoint() - m_pressPointer);
        return true;
    case QEvent::MouseButtonRelease:
        stripReleased();
        return true;
    case QEvent::MouseButtonDblClick:
        RunUserOperation([this] { showDataBrowser(); });
        return true;
    default:
        return false;
    }
}

void TMainFrm::stripPressed(const QPoint &globalPosition, Qt::MouseButton button)
{
    m_tasks->stopBlink(true);
    m_pressPointer = globalPosition;
    m_pressWindow = pos();
    if (button == Qt::RightButton) {
        QCursor::setPos(x() + 5, y() + 5);
        m_bar->dxBarSubItem2->showMenu();
    }
}

void TMainFrm::stripReleased()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    move(MainFrmPlacement::keptOnScreen(pos(), size(), screen->size(), screen->availableGeometry().height()));
}

void TMainFrm::hideToTray()
{
    hide();
    m_bar->ERPServer1->setText(Ary_Txt.value(6));
}

void TMainFrm::showFromTray()
{
    setWindowState(Qt::WindowNoState);
    show();
    raise();
    activateWindow();
    m_bar->ERPServer1->setText(Ary_Txt.value(7));
}

void TMainFrm::toggleTrayVisibility()
{
    if (m_bar->ERPServer1->text() != Ary_Txt.value(6))
        hideToTray();
    else
        showFromTray();
}

void TMainFrm::showDataBrowser()
{
    m_tasks->stopBlink(true);
    if (!m_browser)
        m_browser = Neighbours().createDataBrowser(this);
    if (!m_browser)
        return;
    if (m_browserTag == 0) {
        if (m_browser->isMinimized() || !m_browser->isVisible())
            m_browser->showMaximized();
        m_browser->show();
        m_browser->raise();
        m_browser->activateWindow();
        m_browserTag = 1;
    } else {
        m_browser->close();
        m_browserTag = 0;
    }
}

void TMainFrm::closeDataBrowser()
{
    if (m_browser)
        m_browser->close();
}

void TMainFrm::showTaskList()
{
    m_tasks->stopBlink(true);
    if (m_taskListBusy)
        return;
    BusyScope busy(m_taskListBusy);
    int count = Neighbours().countFollowUpWorkItems();
    if (count < 0)
        count = OpenTaskCounter::CountOpenTaskRows(m_module.ADOConnection1(), m_module.cUserCode);
    m_tasks->setTaskCount(count);
    m_tasks->ShowTaskCount(count);
    m_bar->dxBarButton4->setChecked(false);
    if (count > 0)
        Neighbours().openWorkItems(true);
    else
        SysMgr().WarningMSNPop(Ary_Txt.value(8));
}

void TMainFrm::showSupportChat()
{
    m_tasks->stopBlink(true);
    if (Neighbours().openSupportChat)
        Neighbours().openSupportChat();
}

void TMainFrm::showPatternDownload()
{
    if (m_downloadBusy)
        return;
    BusyScope busy(m_downloadBusy);
    Neighbours().downloadPatternFiles(SysMgr().Text(5));
}

void TMainFrm::dxBarLargeButton1Click()
{
    m_sheetView->Show(CurrentSheetMID, Ary_Txt);
}

void TMainFrm::showCaptureEditor()
{
    m_tasks->stopBlink(false);
    m_bar->Bar_Capture->setChecked(false);
    if (m_captureBusy)
        return;
    BusyScope busy(m_captureBusy);
    Neighbours().openCaptureEditor();
}

void TMainFrm::showSettingsHelp()
{
    Neighbours().openSettingsHelp();
}

void TMainFrm::showAboutBox()
{
    TAboutBox box(m_module.options().programFolder, GetFileVersionText(m_module.options().programPath),
                  m_module.formLanguage(), this);
    box.exec();
}

void TMainFrm::reLogin()
{
    m_askOnClose = false;
    close();
    IniFile settings(ClientSettingsFile::path(m_module.options().programFolder));
    const QString section = QLatin1String(DatabaseSettings::Section);
    settings.writeString(section, u"AutoLogin"_s, u"0"_s);
    settings.writeString(section, u"ReLog"_s, u"1"_s);
    QString error;
    if (!Shell::startProgram(m_module.options().programPath, {}, Shell::ShowMode::Normal, &error))
        SysMgr().ErrorMSNPop(error);
}

qint64 TMainFrm::handleMessage(const WindowMessage &message)
{
    if (message.message != WM_SHEET_REQUEST)
        return 0;
    HandOverBlock::Request request;
    if (!SheetHandOver::ReadRequest(request))
        return 0;
    emit sheetRequested(request.first, request.second);
    if (m_started)
        RunUserOperation([this, &request] { showHandedOverSheet(request); });
    return 1;
}

void TMainFrm::showHandedOverSheet(const HandOverBlock::Request &request)
{
    SheetHandOver::Handle(this, request, Ary_Txt, [this] { closeDataBrowser(); });
}

void TMainFrm::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (m_started && m_askOnClose) {
        bool allowed = false;
        RunUserOperation([this, &allowed] { allowed = FormCloseQuery(); });
        if (!allowed) {
            event->ignore();
            return;
        }
    }
    FormClose();
    event->accept();
}

bool TMainFrm::FormCloseQuery()
{
    if (!Neighbours().askOkCancel(u"\n"_s + Ary_Txt.value(9)))
        return false;
    if (AutoDeleteSource) {
        RunUserOperation([this] { offerLocalFileDeletion(); });
        if (m_watchers)
            m_watchers->retryPendingDeletes();
    }
    return true;
}

void TMainFrm::emptyTemporaryFolders()
{
    // An edited copy whose change did not reach its record is the user's work: it goes only
    // when the user says so.
    QStringList kept = m_watchers ? m_watchers->unstoredEditingCopies() : QStringList();
    if (!kept.isEmpty()) {
        QStringList names;
        for (const QString &file : std::as_const(kept))
            names << QDir::toNativeSeparators(file);
        if (Neighbours().askYesCancel(u"\n以下编辑中的文件的修改尚未存入数据库，仍要删除这些文件吗？\n"_s +
                                      names.join(u'\n')))
            kept.clear();
    }
    const QString programFolder = m_module.options().programFolder;
    for (const QString &folder : {u"/TempFolder"_s, u"/TempLoadedAccessory"_s}) {
        DeleteFolderFiles(programFolder + folder, kept);
        QDir().rmdir(programFolder + folder);
    }
}

void TMainFrm::offerLocalFileDeletion()
{
    QStringList extensions;
    FilePathExtRows(m_module.ADOConnection1(), SysMgr()).GetEnabledExtensions(extensions, m_module.cUser);
    const QDate today = m_module.ADOConnection1().serverTime().date();
    if (!today.isValid())
        SysMgr().ReportDatabaseError(m_module.ADOConnection1().errorText());
    QStringList marks;
    QVariantList values;
    for (const QString &extension : std::as_const(extensions)) {
        marks << u"?"_s;
        values << extension;
    }
    if (marks.isEmpty())
        return;
    const QString day = u"SUBSTR(CAST(%1 AS TEXT), 1, 10) = ?"_s;
    const QString statement =
        u"SELECT 0 AS IsSelect, * FROM TBX_File WHERE cType IS NOT NULL AND cType <> '' AND cType <> 'Draw' "
        "AND cFileExt IN ("_s +
        marks.join(u", "_s) + u") AND (("_s + day.arg(u"tMakeDate"_s) + u" AND cMaker = ?) OR ("_s +
        day.arg(u"tModifyDate"_s) + u" AND cModifyMan = ?) OR "_s + day.arg(u"tLastAccessTime"_s) + u")"_s;
    const QString todayText = today.toString(u"yyyy-MM-dd"_s);
    values << todayText << m_module.cUserCode << todayText << m_module.cUserCode << todayText;
    Neighbours().offerLocalFileDeletion(statement, values);
}

void TMainFrm::FormClose()
{
    m_closed = true;
    PostClientMessage(this, WM_ACCESSORY_WATCH_OFF);
    PostClientMessage(this, WM_DRIVE_WATCH_OFF);
    if (m_started) {
        if (m_watchers)
            m_watchers->stopWatching();
        LastDownloadedPatternMIDs.clear();
        DownloadedPatternMIDs.clear();
        m_settings.fileLoadDir = FileLoadDir;
        m_settings.top = y();
        m_settings.left = x();
        m_settings.WriteAtClose(m_module.options().programFolder, m_module.LoginMode);
        m_tasks->stopPolling();
        m_tasks->stopBlink(true);
        m_refreshUi->stop();
        m_topBand->stop();
        emptyTemporaryFolders();
        m_bar->CoolTrayIcon1->hide();
    }
    delete m_browser;
    FreeSharedPictureViewer();
    if (g_mainFrm == this)
        g_mainFrm = m_outer;
    emit closed();
}
