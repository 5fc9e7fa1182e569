// A button (a tool button or a check box) that runs a command's action while keeping its own text, picture
// and tip: a click triggers the action, and the button follows the action's enabled and checked state.
#pragma once

class QAction;
class QAbstractButton;

void BindCommandButton(QAbstractButton *button, QAction *action);
