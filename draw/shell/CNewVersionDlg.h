// The new-version notice (dialog 1049): one hidden instance is the address of the update
// client's replies; on WM_UPDATE_AVAILABLE it shows a notice and, two seconds later, runs
// the program's normal end (the frame's close, which asks about changed drawings).
#pragma once

#include "platform/MessagePort.h"

#include <QDialog>

#include <functional>
#include <memory>

class CNewVersionDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1049;
    static constexpr int TimerId = 1110;
    static constexpr int CloseDelayMs = 2000;

    // Runs the callback after the delay; tests replace the clock.
    using Delay = std::function<void(int ms, std::function<void()> callback)>;

    // The hidden instance (listening) runs timeUp when the delay has passed.
    CNewVersionDlg(std::function<void()> timeUp, Delay delay = {});
    // A notice that only shows the text.
    CNewVersionDlg();
    ~CNewVersionDlg() override;

    // False when the port cannot be opened.
    bool listen();
    WindowHandle handle() const { return m_port.handle(); }
    // The notice shown after the announcement, null before it.
    CNewVersionDlg *notice() const { return m_notice.get(); }

private:
    void buildText();
    void OnNewVersion();

    MessagePort m_port;
    std::function<void()> m_timeUp;
    Delay m_delay;
    std::unique_ptr<CNewVersionDlg> m_notice;
};
