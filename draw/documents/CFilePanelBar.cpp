/*
 * Hosts the file panel inside a dock pane of the main frame and shows that pane on request.
 * ShowMainFrameBar finds the bar through the frame's pane, and ShowBar acts on the dock widget
 * around it; without a frame, pane or bar nothing is shown.
 */
#include "CFilePanelBar.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/FramePanes.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTimer>

// The panel is both a member and a child widget. Members are destroyed before the QWidget base
// deletes its children, so it is not deleted twice.
CFilePanelBar::CFilePanelBar(PaneHost &host, QWidget *parent) : QWidget(parent), m_wndFilePanel(host, this)
{
    m_wndFilePanel.Create();
    m_wndFilePanel.show();
}

CFilePanelBar *CFilePanelBar::OfMainFrame()
{
    if (!theApp.m_pMainWnd)
        return nullptr;
    QDockWidget *pane = theApp.m_pMainWnd->framePanes().pane(FramePanes::FilePanelBar);
    return pane ? qobject_cast<CFilePanelBar *>(pane->widget()) : nullptr;
}

void CFilePanelBar::ShowMainFrameBar()
{
    if (CFilePanelBar *bar = OfMainFrame())
        bar->ShowBar();
}

QDockWidget *CFilePanelBar::Pane() const
{
    // QDockWidget::setWidget makes the dock the parent; under any other parent this is null.
    return qobject_cast<QDockWidget *>(parentWidget());
}

bool CFilePanelBar::IsBarVisible() const
{
    return Pane() && Pane()->isVisible();
}

void CFilePanelBar::ShowBar()
{
    QDockWidget *pane = Pane();
    if (!pane || pane->isVisible())
        return;
    pane->show();
    pane->raise();
    if (!theApp.m_pMainWnd)
        return;
    // The dock column takes its width once the frame has laid the shown pane out.
    QTimer::singleShot(0, pane, [pane] {
        // With the pane as the timer's context, this does not run if the pane is destroyed first.
        if (auto *frame = qobject_cast<QMainWindow *>(pane->parentWidget()))
            frame->resizeDocks({pane}, {FramePanes::FilePanelWidth}, Qt::Horizontal);
    });
}

QSize CFilePanelBar::sizeHint() const
{
    return {FramePanes::FilePanelWidth, m_wndFilePanel.sizeHint().height()};
}

void CFilePanelBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_wndFilePanel.setGeometry(rect());
    update();
}

void CFilePanelBar::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    update();
    m_wndFilePanel.update();
}
