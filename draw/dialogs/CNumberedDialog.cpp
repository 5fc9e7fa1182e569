#include "CNumberedDialog.h"

#include "controls/OwnerDraw.h"
#include "windowkit/ScreenFit.h"

CNumberedDialog::CNumberedDialog(int templateId, QWidget *parent)
    : QDialog(parent), m_strDlgId(QString::number(templateId))
{
}

void CNumberedDialog::Create()
{
    if (m_initialised)
        return;
    m_initialised = true;
    OnInitDialog();
}

int CNumberedDialog::DoModal()
{
    Create();
    return exec();
}

void CNumberedDialog::showEvent(QShowEvent *event)
{
    Create();
    // Every framed dialog opens inside the screen, whatever its size or the place it asked for;
    // frameless strips and lists place themselves.
    if (isWindow() && !(windowFlags() & Qt::FramelessWindowHint))
        ScreenFit::KeepInsideScreen(*this);
    QDialog::showEvent(event);
}

void CNumberedDialog::reject()
{
    done(ResultCancel);
}

void CNumberedDialog::OnControlNotify(int, qint64, qint64) {}

bool CNumberedDialog::event(QEvent *event)
{
    if (event->type() == ControlNotifyEvent::eventType()) {
        const auto *notify = static_cast<ControlNotifyEvent *>(event);
        OnControlNotify(notify->message(), notify->wParam(), notify->lParam());
        return true;
    }
    return QDialog::event(event);
}
