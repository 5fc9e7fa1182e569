// A button (a tool button or a check box) that runs a command's action while keeping its own text, picture
// and tip: a click triggers the action, and the button follows the action's enabled and checked state.
// A disabled action's status tip says why it is not available; the button's tip then adds it.
#pragma once

class QAction;
class QAbstractButton;
class QString;

void BindCommandButton(QAbstractButton *button, QAction *action);

// The tip of an element that shows the action: its own tip, and while the action is disabled
// the reason its status tip gives, on a line of its own (the reason alone without an own tip).
QString CommandTip(const QString &ownTip, const QAction &action);
