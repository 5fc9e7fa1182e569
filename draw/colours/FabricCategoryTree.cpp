/*
 * Turns a flat category list into a tree and reads an item's name path back from it. The fill
 * sorts by key, places the roots, then adds two levels, each looking up its parents among the
 * items placed just before. Paths follow the parent links upwards.
 */
#include "FabricCategoryTree.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

void FillFabricCategoryTree(QTreeWidget &tree, const QList<WorkRoomCategory> &categories)
{
    // Holds back the tree's own signals, such as selection changes, while it is cleared and
    // refilled.
    const QSignalBlocker quiet(&tree);
    tree.clear();
    QList<WorkRoomCategory> byKey = categories;
    std::sort(byKey.begin(), byKey.end(),
              [](const WorkRoomCategory &a, const WorkRoomCategory &b) { return a.mid < b.mid; });
    QHash<QString, QTreeWidgetItem *> placed;
    QList<QTreeWidgetItem *> level;
    for (const WorkRoomCategory &category : std::as_const(byKey)) {
        // An empty parent marks a root; a repeated key is placed once.
        if (!category.parent.isEmpty() || placed.contains(category.mid))
            continue;
        auto *item = new QTreeWidgetItem(QStringList{category.name});
        item->setData(0, Qt::UserRole, category.mid);
        tree.addTopLevelItem(item);
        placed.insert(category.mid, item);
        level << item;
    }
    // One sorted pass per depth keeps siblings in key order, even when a child's key sorts before
    // its parent's.
    for (int depth = 1; depth < 3; ++depth) {
        QHash<QString, QTreeWidgetItem *> parents;
        for (QTreeWidgetItem *item : std::as_const(level))
            parents.insert(item->data(0, Qt::UserRole).toString(), item);
        level.clear();
        for (const WorkRoomCategory &category : std::as_const(byKey)) {
            QTreeWidgetItem *parent = parents.value(category.parent);
            if (!parent || placed.contains(category.mid))
                continue;
            auto *item = new QTreeWidgetItem(parent, QStringList{category.name});
            item->setData(0, Qt::UserRole, category.mid);
            placed.insert(category.mid, item);
            level << item;
        }
    }
}

QStringList CategoryPath(const QTreeWidgetItem *item)
{
    QStringList path;
    for (const QTreeWidgetItem *level = item; level; level = level->parent())
        path.prepend(level->text(0));
    return path;
}
