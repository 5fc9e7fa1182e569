#include "TClientMainFrm.h"

#include "SelfReplacement.h"
#include "TimeText.h"
#include "platform/AppPaths.h"
#include "platform/MessagePort.h"
#include "platform/ProgramInUse.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

const char *const BuiltInMessages[] = {
    "[%s] - 正在检查是否需要更新",
    "正在检查是否需要更新",
    "[%s] - 当前是最新版本,不需要更新",
    "[%s] - 正在下载文件",
    "正在下载文件",
    " 秒",
    "[%s] - (下载完毕)",
    "(下载完毕)",
    "[%s] - 文件下载完毕",
    "文件下载完毕",
    "需要更新",
    "不需要更新",
    "设置(&S)>>",
    "设置(&S)<<",
    "提示",
};
constexpr int MessageCount = int(std::size(BuiltInMessages));
constexpr int CallerTests = 600;
constexpr int CallerPauseMs = 500;
constexpr int BalloonTimeoutMs = 10000;

QString ownFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void pauseWithEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

template <typename W> W *named(W *widget, const char *name, const QString &text = QString())
{
    widget->setObjectName(QLatin1String(name));
    if constexpr (std::is_same_v<W, QGroupBox>)
        widget->setTitle(text);
    else if constexpr (requires { widget->setText(text); })
        widget->setText(text);
    return widget;
}

} // namespace

TClientMainFrm::Arguments TClientMainFrm::Arguments::fromCommandLine(const QStringList &arguments)
{
    Arguments parsed;
    parsed.autoUpdate = arguments.value(1).toUpper() == QLatin1String("/AUTOUPDATE");
    parsed.callerWindow = arguments.value(2);
    parsed.callerPath = arguments.value(3);
    return parsed;
}

TClientMainFrm::TClientMainFrm(const Arguments &arguments, const QString &defaultHost, QWidget *parent)
    : QWidget(parent), m_arguments(arguments), m_defaultHost(defaultHost), m_codePage(CodePage::system()),
      m_exchange(AppPaths::programFolder(), ownFileName(), m_codePage, *this)
{
    setObjectName(QStringLiteral("ClientMainFrm"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_boxes = [](QWidget *parent, bool error, const QString &text) {
        if (error)
            QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
        else
            QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
    };
    buildControls();
    m_balloonTimer.setSingleShot(true);
    m_balloonTimer.setInterval(BalloonTimeoutMs);
    connect(&m_balloonTimer, &QTimer::timeout, this, &TClientMainFrm::balloonDone);
}

TClientMainFrm::~TClientMainFrm() = default;

void TClientMainFrm::buildControls()
{
    cxGroupBox1 = named(new QGroupBox(this), "cxGroupBox1", QStringLiteral("更新记录"));
    cxGroupBox1->setGeometry(8, 8, NarrowWidth - 16, 262);
    moUpdateLog = named(new QPlainTextEdit(cxGroupBox1), "moUpdateLog");
    moUpdateLog->setReadOnly(true);
    moUpdateLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette tip = moUpdateLog->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    moUpdateLog->setPalette(tip);
    (new QVBoxLayout(cxGroupBox1))->addWidget(moUpdateLog);

    cxGroupBox2 = named(new QGroupBox(this), "cxGroupBox2", QStringLiteral("更新情况"));
    cxGroupBox2->setGeometry(8, 278, NarrowWidth - 16, 138);
    auto *progress = new QGridLayout(cxGroupBox2);
    lblCurrent = named(new QLabel(cxGroupBox2), "lblCurrent", QStringLiteral("当前进度："));
    pbCurrent = named(new QProgressBar(cxGroupBox2), "pbCurrent");
    lblTotal = named(new QLabel(cxGroupBox2), "lblTotal", QStringLiteral("总体进度："));
    pbTotal = named(new QProgressBar(cxGroupBox2), "pbTotal");
    for (QProgressBar *bar : {pbCurrent, pbTotal}) {
        bar->setRange(0, 100);
        bar->setValue(0);
    }
    lblStartTime = named(new QLabel(cxGroupBox2), "lblStartTime", QStringLiteral("开始时间："));
    lblStartTimeValue = named(new QLabel(cxGroupBox2), "lblStartTimeValue");
    lblTransRate = named(new QLabel(cxGroupBox2), "lblTransRate", QStringLiteral("传输速率："));
    lblTransRateValue = named(new QLabel(cxGroupBox2), "lblTransRateValue", QStringLiteral("0.000 B/S"));
    lblOverTime = named(new QLabel(cxGroupBox2), "lblOverTime", QStringLiteral("消耗时间："));
    lblOverTimeValue = named(new QLabel(cxGroupBox2), "lblOverTimeValue", QStringLiteral("0 秒"));
    progress->addWidget(lblCurrent, 0, 0);
    progress->addWidget(pbCurrent, 0, 1, 1, 5);
    progress->addWidget(lblTotal, 1, 0);
    progress->addWidget(pbTotal, 1, 1, 1, 5);
    progress->addWidget(lblStartTime, 2, 0);
    progress->addWidget(lblStartTimeValue, 2, 1);
    progress->addWidget(lblTransRate, 2, 2);
    progress->addWidget(lblTransRateValue, 2, 3);
    progress->addWidget(lblOverTime, 2, 4);
    progress->addWidget(lblOverTimeValue, 2, 5);
    progress->setColumnStretch(1, 1);
    progress->setColumnStretch(3, 1);
    progress->setColumnStretch(5, 1);

    BtnSetting = named(new QPushButton(this), "BtnSetting", QStringLiteral("设置(&S)>>"));
    BtnSetting->setGeometry(8, 428, 100, 30);
    BtnSetting->hide();
    btnCheckUpdate = named(new QPushButton(this), "btnCheckUpdate", QStringLiteral("检查更新(&C)"));
    btnCheckUpdate->setGeometry(NarrowWidth - 216, 428, 100, 30);
    btnCheckUpdate->hide();
    btnUpdate = named(new QPushButton(this), "btnUpdate", QStringLiteral("更新(&U)"));
    btnUpdate->setGeometry(NarrowWidth - 108, 428, 100, 30);

    gbSetting = named(new QGroupBox(this), "gbSetting", QStringLiteral("参数配置"));
    gbSetting->setGeometry(NarrowWidth + 4, 8, WideWidth - NarrowWidth - 12, ClientHeight - 16);
    auto *settings = new QVBoxLayout(gbSetting);
    LblServerIP = named(new QLabel(gbSetting), "LblServerIP", QStringLiteral("服务器地址："));
    EdtIP = named(new QLineEdit(gbSetting), "EdtIP");
    LblServerPort = named(new QLabel(gbSetting), "LblServerPort", QStringLiteral("服务器端口号："));
    EdtPort = named(new QLineEdit(gbSetting), "EdtPort");
    BtnServerApply = named(new QPushButton(gbSetting), "BtnServerApply", QStringLiteral("应用(&A)"));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{LblServerIP, EdtIP, LblServerPort, EdtPort, BtnServerApply})
        settings->addWidget(widget);
    settings->addStretch();

    connect(btnUpdate, &QPushButton::clicked, this, &TClientMainFrm::btnUpdateClick);
    connect(btnCheckUpdate, &QPushButton::clicked, this, &TClientMainFrm::btnCheckUpdateClick);
    connect(BtnSetting, &QPushButton::clicked, this, &TClientMainFrm::BtnSettingClick);
    connect(BtnServerApply, &QPushButton::clicked, this, &TClientMainFrm::BtnServerApplyClick);

    CoolTrayIcon1 = new QSystemTrayIcon(this);
    CoolTrayIcon1->setObjectName(QStringLiteral("CoolTrayIcon1"));
    connect(CoolTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    setVisible(!isVisible());
            });
    connect(CoolTrayIcon1, &QSystemTrayIcon::messageClicked, this, &TClientMainFrm::balloonDone);
    setFixedSize(WideWidth - 1, ClientHeight);
}

bool TClientMainFrm::FormCreate()
{
    setWindowTitle(QApplication::applicationDisplayName());
    CoolTrayIcon1->setIcon(QApplication::windowIcon());
    CliConfigFile settings(AppPaths::inConfigFolder(QStringLiteral("cliConfig.ini")), m_defaultHost,
                           m_codePage);
    FClinetConfig = settings.read();
    m_exchange.setSettings({FClinetConfig.ccServerHostName, quint16(FClinetConfig.ccServerPort),
                            FClinetConfig.ccConnectTimeout, FClinetConfig.ccTransfersInterval,
                            FClinetConfig.ccRequireChecksums});
    const QString folder =
        AppPaths::inProgramFolder(QStringLiteral("Language/") + settings.readWriteLanguage());
    QDir().mkpath(folder);
    m_language.setFilePath(folder);
    m_language.ReadWriteFormCaption(this);
    m_language.SetAryTxtLength(MessageCount);
    for (int i = 0; i < MessageCount; ++i)
        m_language.AryTxt()[i] = QString::fromUtf8(BuiltInMessages[i]);
    m_language.ReadWriteVariable(QString::fromLatin1(metaObject()->className()));
    lblStartTimeValue->clear();
    setFixedSize(NarrowWidth, ClientHeight);

    if (m_arguments.autoUpdate) {
        bool handle = true;
        m_caller = m_arguments.callerWindow.isEmpty() ? 0 : m_arguments.callerWindow.toInt(&handle);
        if (!handle)
            return false;
        m_showWindow = false;
        if (!CheckForUpdate().value_or(false)) {
            postToCaller(WM_UPDATE_NONE);
            return false;
        }
        m_showWindow = true;
        postToCaller(WM_UPDATE_AVAILABLE);
        if (!waitForCaller())
            return false;
        QMetaObject::invokeMethod(this, &TClientMainFrm::WMStartUpdate, Qt::QueuedConnection);
    }
    CoolTrayIcon1->setVisible(QSystemTrayIcon::isSystemTrayAvailable());
    if (m_showWindow)
        show();
    return true;
}

bool TClientMainFrm::waitForCaller()
{
    for (int test = 0; test < CallerTests; ++test) {
        pauseWithEvents(CallerPauseMs);
        if (!ProgramInUse(m_arguments.callerPath))
            return true;
    }
    return false;
}

void TClientMainFrm::FormDestroy()
{
    SelfReplacement::start(AppPaths::inProgramFolder(QStringLiteral("Update/Temp/")) + ownFileName(),
                           QCoreApplication::applicationFilePath());
}

std::optional<bool> TClientMainFrm::CheckForUpdate()
{
    QString error;
    const std::optional<bool> update = m_exchange.checkForUpdate(&error);
    if (!update)
        postToCaller(WM_UPDATE_UNREACHABLE);
    return update;
}

void TClientMainFrm::postToCaller(quint32 message) const
{
    if (m_caller != 0)
        MessagePort::PostMessage(m_caller, message);
}

void TClientMainFrm::WMStartUpdate()
{
    bIsUpdateFinish = false;
    btnUpdateClick();
    RestartCaller();
    closeWindow();
}

void TClientMainFrm::btnUpdateClick()
{
    if (m_exchange.isBusy())
        return;
    moUpdateLog->clear();
    btnUpdate->setEnabled(false);
    QString error;
    const UpdateExchange::Outcome outcome = m_exchange.downloadUpdate(&error);
    btnUpdate->setEnabled(true);
    if (outcome == UpdateExchange::Outcome::Installed)
        bIsUpdateFinish = true;
    else if (outcome == UpdateExchange::Outcome::Failed || outcome == UpdateExchange::Outcome::ListRefused)
        showBox(true, error);
    if (outcome == UpdateExchange::Outcome::ListRefused)
        postToCaller(WM_UPDATE_UNREACHABLE);
}

void TClientMainFrm::RestartCaller()
{
    if (!m_arguments.callerPath.isEmpty() && QFileInfo::exists(m_arguments.callerPath))
        Shell::startProgram(m_arguments.callerPath, {QStringLiteral("\\None")});
}

void TClientMainFrm::btnCheckUpdateClick()
{
    showBox(false, message(CheckForUpdate().value_or(false) ? 10 : 11));
}

void TClientMainFrm::BtnSettingClick()
{
    if (BtnSetting->text() == message(12)) {
        setFixedSize(WideWidth, ClientHeight);
        BtnSetting->setText(message(13));
        EdtIP->setText(FClinetConfig.ccServerHostName);
        EdtPort->setText(QString::number(FClinetConfig.ccServerPort));
    } else {
        setFixedSize(NarrowWidth, ClientHeight);
        BtnSetting->setText(message(12));
    }
}

void TClientMainFrm::BtnServerApplyClick()
{
    CliConfigFile settings(AppPaths::inConfigFolder(QStringLiteral("cliConfig.ini")), m_defaultHost,
                           m_codePage);
    QString error;
    if (!settings.apply(EdtIP->text(), EdtPort->text(), FClinetConfig, &error))
        showBox(true, error);
}

QString TClientMainFrm::message(int number) const
{
    return m_language.AryTxt().value(number, number >= 0 && number < MessageCount
                                                 ? QString::fromUtf8(BuiltInMessages[number])
                                                 : QString());
}

void TClientMainFrm::logLine(int number, const QString &tail)
{
    moUpdateLog->appendPlainText(
        message(number).replace(QLatin1String("%s"), TimeText(QDateTime::currentDateTime())) + tail);
}

void TClientMainFrm::balloon(int number, const QString &tail)
{
    ShowBalloon(message(number) + tail);
}

void TClientMainFrm::currentProgress(int percent)
{
    pbCurrent->setValue(percent);
}

void TClientMainFrm::totalProgress(int percent)
{
    pbTotal->setValue(percent);
}

void TClientMainFrm::startTime(const QString &timeText)
{
    lblStartTimeValue->setText(timeText);
}

void TClientMainFrm::transferRate(const QString &speedText)
{
    lblTransRateValue->setText(speedText);
}

void TClientMainFrm::elapsedTime(const QString &text)
{
    lblOverTimeValue->setText(text);
}

void TClientMainFrm::ShowBalloon(const QString &text)
{
    FBalloonHint = text;
    if (isVisible())
        return;
    if (CoolTrayIcon1->isVisible())
        CoolTrayIcon1->showMessage(message(14), text, QSystemTrayIcon::Information, BalloonTimeoutMs);
    m_balloonTimer.start();
}

void TClientMainFrm::balloonDone()
{
    if (FBalloonHint == message(9))
        closeWindow();
}

void TClientMainFrm::closeWindow()
{
    close();
    QCoreApplication::quit();
}

void TClientMainFrm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && CoolTrayIcon1->isVisible())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TClientMainFrm::showBox(bool error, const QString &text)
{
    m_boxes(this, error, text);
}
