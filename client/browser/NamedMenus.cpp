/*
 * Creates menus and items that findChild can look up by object name; an item lives as long as its
 * menu, unless deleted earlier.
 */
#include "NamedMenus.h"

#include <QAction>
#include <QMenu>

QMenu *NewNamedMenu(QWidget *owner, const QString &name)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(name);
    return menu;
}

QAction *AddNamedItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setToolTip(hint.isEmpty() ? caption : hint);
    return item;
}
