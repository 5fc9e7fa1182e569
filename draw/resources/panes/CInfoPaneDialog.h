// The base of the information panes docked beside the drawing: a resizable dialog whose
// background changes the width of its bar (a left release 50 pixels wider, a right release
// 50 narrower while the bar is wider than 70), after which the active tool view fits the
// drawing again. Its cancel (Esc) is the panel's cancel that the frame handles.
#pragma once

#include "draw/dialogs/CResizableDialog.h"
#include "draw/resources/InformationPanel.h"

class PaneHost;
class QDockWidget;

class CInfoPaneDialog : public CResizableDialog, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int WidthStep = 50;
    static constexpr int NarrowestToNarrow = 70;

    CInfoPaneDialog(int templateId, QWidget *parent);

    // The bar that holds the pane; none while the pane stands alone.
    QDockWidget *HostBar() const;

protected:
    // The program around the pane, as installed when the pane acts.
    static PaneHost &Host();
    void mouseReleaseEvent(QMouseEvent *event) override;
    void reject() override { OnCancel(); }

private:
    void ChangeBarWidth(int change);
};
