/*
 * Waits for the message that an update is available, then announces it and calls back after a
 * delay. One class plays both parts: the instance built with a callback listens on its port once
 * listen() has opened it, and on the message creates a second, plain instance as the visible
 * notice. The callback belongs to the listening instance, so that one must live until the delay
 * has passed.
 */
#include "CNewVersionDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

CNewVersionDlg::CNewVersionDlg(std::function<void()> timeUp, Delay delay)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_timeUp(std::move(timeUp)),
      m_delay(delay ? std::move(delay) : Delay([this](int ms, std::function<void()> callback) {
          QTimer::singleShot(ms, this, std::move(callback));
      }))
{
    buildText();
    m_port.setHandler([this](const WindowMessage &message) -> qint64 {
        if (message.message == WM_UPDATE_AVAILABLE)
            OnNewVersion();
        return 0;
    });
}

// Builds the notice itself: it has no callback and no message handler.
CNewVersionDlg::CNewVersionDlg() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    buildText();
}

CNewVersionDlg::~CNewVersionDlg() = default;

void CNewVersionDlg::buildText()
{
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral("发现新版本，准备升级中……"), this);
    text->setAlignment(Qt::AlignCenter);
    SetControlId(text, 1030);
    layout->addWidget(text);
    setFixedSize(240, 48);
}

bool CNewVersionDlg::listen()
{
    return m_port.open();
}

void CNewVersionDlg::OnNewVersion()
{
    // A repeated message must not start a second delay or notice.
    if (m_notice)
        return;
    m_delay(CloseDelayMs, [this] {
        if (m_timeUp)
            m_timeUp();
    });
    m_notice = std::make_unique<CNewVersionDlg>();
    m_notice->setModal(true);
    m_notice->show();
}
