// The docked bar of the file panel: the content of the main frame's file-panel pane. It makes
// the panel as its child at once and keeps it covering its whole area. It also holds the label
// information panel, whose window it never makes.
#pragma once

#include "CFilePanelDlg.h"

#include "draw/resources/CLabelInfoDlg.h"

#include <QWidget>

class PaneHost;
class QDockWidget;

class CFilePanelBar : public QWidget
{
    Q_OBJECT

public:
    explicit CFilePanelBar(PaneHost &host, QWidget *parent = nullptr);

    // The bar of the main frame's file-panel pane; none without a main frame or before the
    // frame made its panes.
    static CFilePanelBar *OfMainFrame();
    // Shows the main frame's bar, when it has one.
    static void ShowMainFrameBar();

    CFilePanelDlg &Panel() { return m_wndFilePanel; }
    CLabelInfoDlg &LabelInfo() { return m_labelInfo; }
    bool IsBarVisible() const;
    // Shows the pane (at once, brought to the front) when it is hidden, at its designed width.
    void ShowBar();

    // The pane's designed width, so a dock column beside it does not squeeze it on showing.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QDockWidget *Pane() const;

    CFilePanelDlg m_wndFilePanel;
    CLabelInfoDlg m_labelInfo;
};
