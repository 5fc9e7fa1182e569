#pragma once

#include "platform/WindowMessages.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>

class MessagePort;
class QComboBox;
class QLabel;
class QLineEdit;
class TDataModule2;

// The login window: a borderless topmost window shaped by its picture, with the
// remembered login names, the distributor's text and picture, the password check, and the
// answers of the update client. Accepted after a successful login, which has filled the
// data module's login state.
class TLoginFrm final : public QDialog
{
    Q_OBJECT

public:
    explicit TLoginFrm(TDataModule2 &module, QWidget *parent = nullptr);
    ~TLoginFrm() override;

    // Starts the update client with this window as the receiver of its answers; true when
    // it was started.
    bool StartUpdate();
    // The handle by which the update client addresses this window.
    WindowHandle handle() const;
    // Handles a message of the update client.
    qint64 handleMessage(const WindowMessage &message);

    // Reloads the remembered names from history.dat.
    void loadRememberedNames();
    // The login of the login label and of Enter in the password field.
    void Login();

    QStringList Ary_Txt;
    QComboBox *cxComboBox1;
    QLineEdit *cxTextEdit2;
    QLabel *cxLabel1;
    QLabel *cxLabel2;
    QLabel *lblLogin;
    QLabel *lblCancel;
    QLabel *cxImage1;
    QLabel *cxLabel3;
    QLabel *i_QELVO;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void shapeWindow();
    void loadDistributor();
    void warn(int message);
    void setHovered(QLabel *label, bool hovered);
    QString historyPath() const;

    TDataModule2 &m_module;
    QPixmap m_background;
    MessagePort *m_port;
    QPoint m_dragOffset;
    bool m_dragging = false;
};
