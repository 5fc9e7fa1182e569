#pragma once
// The entry of the frame's pane menu that shows the pane of that caption; null when it has none.
#include <QAction>
#include <QMenu>

inline QAction *PaneMenuAction(QMenu &menu, const QString &caption)
{
    for (QAction *action : menu.actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}
