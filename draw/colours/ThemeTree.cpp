/*
 * Starts a new top item whenever the group differs from the previous theme's, so themes of one
 * group must arrive adjacent.
 */
#include "ThemeTree.h"

#include <QTreeWidget>

void AddThemeTree(QTreeWidget &tree, const QList<ThemeRow> &themes)
{
    QTreeWidgetItem *group = nullptr;
    for (const ThemeRow &theme : themes) {
        if (!group || group->text(0) != theme.group)
            tree.addTopLevelItem(group = new QTreeWidgetItem(QStringList{theme.group}));
        (new QTreeWidgetItem(group, QStringList{theme.theme}))->setData(0, Qt::UserRole, theme.mid);
    }
}
