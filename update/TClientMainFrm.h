#pragma once

#include "TCliConfig.h"
#include "TLanguage.h"
#include "UpdateExchange.h"
#include "UpdateProgress.h"
#include "platform/CodePage.h"
#include "platform/WindowMessages.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;

// The update client's window: the log, the progress of a download, the hidden settings
// panel, the tray icon, and the automatic mode that answers the calling program.
class TClientMainFrm : public QWidget, public UpdateProgress
{
    Q_OBJECT

public:
    static constexpr int NarrowWidth = 695;
    static constexpr int WideWidth = 844;
    static constexpr int ClientHeight = 468;

    struct Arguments
    {
        bool autoUpdate = false;
        QString callerWindow; // decimal window handle, may be empty
        QString callerPath;
        static Arguments fromCommandLine(const QStringList &arguments);
    };

    // Shows error and information boxes; headless tests record them instead.
    using BoxPresenter = std::function<void(QWidget *parent, bool error, const QString &text)>;

    TClientMainFrm(const Arguments &arguments, const QString &defaultHost, QWidget *parent = nullptr);
    ~TClientMainFrm() override;

    void setBoxPresenter(BoxPresenter presenter) { m_boxes = std::move(presenter); }

    // Reads the settings and texts, and in the automatic mode checks, answers the caller
    // and waits for it. False when the program is to end without showing the window.
    bool FormCreate();
    // Starts the replacement of the program file by a downloaded copy.
    void FormDestroy();

    QString message(int number) const override;
    void logLine(int number, const QString &tail = QString()) override;
    void balloon(int number, const QString &tail = QString()) override;
    void currentProgress(int percent) override;
    void totalProgress(int percent) override;
    void startTime(const QString &timeText) override;
    void transferRate(const QString &speedText) override;
    void elapsedTime(const QString &text) override;

    const TCliConfig &config() const { return FClinetConfig; }

public slots:
    void WMStartUpdate();
    void btnUpdateClick();
    void btnCheckUpdateClick();
    void BtnSettingClick();
    void BtnServerApplyClick();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    std::optional<bool> CheckForUpdate();
    bool waitForCaller();
    void postToCaller(quint32 message) const;
    void RestartCaller();
    void ShowBalloon(const QString &text);
    void balloonDone();
    void closeWindow();
    void showBox(bool error, const QString &text);

    Arguments m_arguments;
    QString m_defaultHost;
    CodePage m_codePage;
    TCliConfig FClinetConfig;
    QString FBalloonHint;
    bool bIsUpdateFinish = false;
    bool m_showWindow = true;
    WindowHandle m_caller = 0;
    TLanguage m_language;
    UpdateExchange m_exchange;
    BoxPresenter m_boxes;
    QTimer m_balloonTimer;

    QPushButton *btnUpdate = nullptr;
    QPushButton *btnCheckUpdate = nullptr;
    QGroupBox *cxGroupBox1 = nullptr;
    QPlainTextEdit *moUpdateLog = nullptr;
    QGroupBox *cxGroupBox2 = nullptr;
    QLabel *lblCurrent = nullptr;
    QProgressBar *pbCurrent = nullptr;
    QLabel *lblTotal = nullptr;
    QProgressBar *pbTotal = nullptr;
    QLabel *lblStartTime = nullptr;
    QLabel *lblStartTimeValue = nullptr;
    QLabel *lblTransRate = nullptr;
    QLabel *lblTransRateValue = nullptr;
    QLabel *lblOverTime = nullptr;
    QLabel *lblOverTimeValue = nullptr;
    QPushButton *BtnSetting = nullptr;
    QGroupBox *gbSetting = nullptr;
    QLabel *LblServerIP = nullptr;
    QLineEdit *EdtIP = nullptr;
    QLabel *LblServerPort = nullptr;
    QLineEdit *EdtPort = nullptr;
    QPushButton *BtnServerApply = nullptr;
    QSystemTrayIcon *CoolTrayIcon1 = nullptr;
};
