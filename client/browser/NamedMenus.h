#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

// A menu of that object name, owned by the owner.
QMenu *NewNamedMenu(QWidget *owner, const QString &name);
// A menu item of that object name; its tooltip is the hint, else the caption.
QAction *AddNamedItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint = {});
