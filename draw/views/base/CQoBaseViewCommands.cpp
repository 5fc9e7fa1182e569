// The base view's command map: the frame's commands that reach the active tool view.
#include "CQoBaseView.h"

#include "EditScope.h"

namespace {

enum Command : int
{
    UndoCommand = 32881,
    RedoCommand = 32882,
    ZoomOutCommand = 32872,
    ZoomInCommand = 32878,
    ZoomBoxCommand = 32875,
    ZoomSliderCommand = 32771,
    ZoomPaneCommand = 32772,
};

} // namespace

bool CQoBaseView::OnViewCommand(int command)
{
    EditScope scope(*this, "command");
    switch (command) {
    case UndoCommand:
        OnEditUndo();
        return true;
    case RedoCommand:
        OnEditRedo();
        return true;
    case ZoomOutCommand:
        OnZoomOutStep();
        return true;
    case ZoomInCommand:
        OnZoomInStep();
        return true;
    case ZoomBoxCommand:
        OnZoomCombo();
        return true;
    case ZoomSliderCommand:
        OnZoomSlider();
        return true;
    case ZoomPaneCommand:
        OnZoomPane();
        return true;
    default:
        return false;
    }
}

bool CQoBaseView::OnUpdateViewCommand(int command, bool &enabled)
{
    if (command == UndoCommand)
        OnUpdateEditUndo(enabled);
    else if (command == RedoCommand)
        OnUpdateEditRedo(enabled);
    else
        return false;
    return true;
}

void CQoBaseView::ZoomToFit()
{
    m_ViewRectTool.ZoomToFit();
    RefreshView();
}

void CQoBaseView::KeepFit()
{
    // Only the drawing being worked in: a view behind it keeps its mapping (and its tip
    // windows) until it comes to the front.
    CQoBaseView *active = Host().ActiveToolView();
    if (active && active != this)
        return;
    if (m_ViewRectTool.KeepFit())
        RefreshView();
}
