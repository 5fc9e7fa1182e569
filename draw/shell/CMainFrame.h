// The drawing program's main frame: drawings in an MDI area, the tool input bar, and a
// message port through which the suite's programs address the frame. The ribbon, panes and
// commands come with the frame's own pieces.
#pragma once

#include "platform/MessagePort.h"

#include <QMainWindow>

class CZhiNengInPutDlg;
class QMdiArea;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    // False when the frame's message port cannot be opened.
    bool LoadFrame();

    WindowHandle handle() const { return m_port.handle(); }
    MessagePort &port() { return m_port; }
    QMdiArea *mdiArea() const { return m_mdiArea; }
    CZhiNengInPutDlg *inputBar() const { return m_inputBar; }

private:
    // Every message is answered 0 until its handler exists.
    qint64 handleMessage(const WindowMessage &message);

    MessagePort m_port;
    QMdiArea *m_mdiArea;
    CZhiNengInPutDlg *m_inputBar;
};
