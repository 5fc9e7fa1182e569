#pragma once

#include "HandOverBlock.h"
#include "platform/WindowMessages.h"

#include <QWidget>

class MessagePort;
class QLabel;
class TDataModule2;

// The client's main window as far as the start needs it: it is addressable by the other
// programs through its handle, which it writes under MainFrmHandle into the drive root's
// SoftConfig.ini when shown, takes over the hand-over of a second start, closes the
// splash window and opens the about box.
class TMainFrm final : public QWidget
{
    Q_OBJECT

public:
    explicit TMainFrm(TDataModule2 &module, QWidget *parent = nullptr);
    ~TMainFrm() override;

    WindowHandle handle() const;
    qint64 handleMessage(const WindowMessage &message);
    // The drive root's settings file with MainFrmHandle.
    static QString driveSettingsPath();
    void showAboutBox();

signals:
    // A second start handed over a record key and its kind word.
    void sheetRequested(const QString &first, const QString &second);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDataModule2 &m_module;
    MessagePort *m_port;
    QLabel *m_user;
};
