#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The setup launcher's window: starts the installers of the database engine and of the
// programs, and shows the distributor's contact data and pictures from Distribute.dat.
class TMainFrm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 344;
    // Heights of the whole window, its frame included.
    static constexpr int StartHeight = 255;
    static constexpr int CardHeight = 455;
    static constexpr int GroupHeight = 388;
    static constexpr int ServiceHeight = 280;

    // Boxes and the messenger link go through these; headless tests record them.
    using WarningBox = std::function<void(QWidget *parent, const QString &text)>;
    using Confirmation = std::function<bool(QWidget *parent, const QString &question)>;
    using LinkOpener = std::function<void(const QUrl &link)>;

    explicit TMainFrm(QWidget *parent = nullptr);

    void setWarningBox(WarningBox box) { m_warning = std::move(box); }
    void setConfirmation(Confirmation confirmation) { m_confirm = std::move(confirmation); }
    void setLinkOpener(LinkOpener opener) { m_openLink = std::move(opener); }

    void FormCreate();
    void ReadDistributeFile();

    QString QQ() const { return FQQ; }
    QString QQGroup() const { return FQQGroup; }
    void setQQGroup(const QString &group);
    QString QQGroupDesc() const { return FQQGroupDesc; }
    void setQQGroupDesc(const QString &description);

    // The messenger's chat link for the number, or an empty link unless the number is 5 to
    // 15 digits.
    static QUrl chatLink(const QString &number);

public slots:
    void cxButton1Click();
    void cxButton2Click();
    void btnQQClick();
    void btnQQGroupClick();
    void btnCardClick();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildControls();
    void startInstaller(const QString &relative);
    // The whole window becomes that high: the inside is the height less the frame (known
    // once the window is shown, fitted again when the frame arrives).
    void setWindowHeight(int height);
    void fitToWindowHeight();

    int m_windowHeight = StartHeight;
    QString FQQ;
    QString FQQGroup;
    QString FQQGroupDesc;
    WarningBox m_warning;
    Confirmation m_confirm;
    LinkOpener m_openLink;

    QLabel *Image1 = nullptr;
    QPushButton *cxButton1 = nullptr;
    QPushButton *cxButton2 = nullptr;
    QPushButton *btnQQ = nullptr;
    QPushButton *btnQQGroup = nullptr;
    QPushButton *btnCard = nullptr;
    QPushButton *btnExit = nullptr;
    QGroupBox *cxGroupBox2 = nullptr;
    QLabel *cxLabel3 = nullptr;
    QLineEdit *cxTextEdit2 = nullptr;
    QGroupBox *cxGroupBox1 = nullptr;
    QLabel *cxLabel1 = nullptr;
    QLineEdit *cxTextEdit1 = nullptr;
    QLabel *cxLabel2 = nullptr;
    QPlainTextEdit *cxMemo1 = nullptr;
    QLabel *Image2 = nullptr;
};
