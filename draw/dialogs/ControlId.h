// Control and command numbers carried by widgets and actions, so the language file and the
// command router find them by the numbers the dialogs and menus were designed with.
#pragma once

#include <optional>

class QAction;
class QWidget;

void SetControlId(QWidget *widget, int id);
// The widget's control number; nothing for a widget that has none.
std::optional<int> ControlId(const QWidget *widget);
// The widget, given its control number.
template <typename Widget> Widget *Numbered(Widget *widget, int id)
{
    SetControlId(widget, id);
    return widget;
}
// The widget of that number among the dialog's descendants, in creation order.
QWidget *FindControl(const QWidget *dialog, int id);

void SetCommandId(QAction *action, int id);
// The action's command number; 0 for none.
int CommandId(const QAction *action);
