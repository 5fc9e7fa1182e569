#include "CMainFrame.h"

#include "draw/views/CZhiNengInPutDlg.h"

#include <QMdiArea>

CMainFrame::CMainFrame() : m_mdiArea(new QMdiArea(this)), m_inputBar(new CZhiNengInPutDlg(this))
{
    setCentralWidget(m_mdiArea);
    m_inputBar->Create();
    m_inputBar->hide();
    m_port.setHandler([this](const WindowMessage &message) { return handleMessage(message); });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::LoadFrame()
{
    return m_port.open();
}

qint64 CMainFrame::handleMessage(const WindowMessage &)
{
    return 0;
}
