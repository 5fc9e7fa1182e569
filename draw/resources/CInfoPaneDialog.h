// The base of the information panes docked beside the drawing: a resizable dialog whose
// background changes the width of its bar (a left release 50 pixels wider, a right release
// 50 narrower while the bar is wider than 70), after which the active tool view fits the
// drawing again. Its cancel (Esc) is the panel's cancel that the frame handles. The frame
// hands each pane the program around it.
#pragma once

#include "InformationPanel.h"

#include "draw/dialogs/CResizableDialog.h"

class CZqLayer;
class InformationPaneContext;
class QLabel;

class CInfoPaneDialog : public CResizableDialog, public InformationPanel
{
    Q_OBJECT

public:
    static constexpr int WidthStep = 50;
    static constexpr int NarrowestToNarrow = 70;

    CInfoPaneDialog(int templateId, QWidget *parent);

    void SetContext(InformationPaneContext *context) { m_context = context; }

    // The docking bar that holds the pane; the parent window outside a bar.
    QWidget *HostBar() const;
    // Gives the bar that width and then lets the active tool view fit the drawing.
    void SetBarWidth(int width);

protected:
    // The program around the pane; none until the frame set it.
    InformationPaneContext *Context() const { return m_context; }
    // The active drawing's layer, when there is a context and an active drawing.
    CZqLayer *ActiveLayer() const;
    // The centred hint (1341) that a click on the pane's background changes its width.
    QLabel *MakeWidthHint();
    void mouseReleaseEvent(QMouseEvent *event) override;
    void reject() override { OnCancel(); }

private:
    void ChangeBarWidth(int change);

    InformationPaneContext *m_context = nullptr;
};
