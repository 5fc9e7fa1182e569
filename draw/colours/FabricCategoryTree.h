// The fabric ("MainMat") categories as a tree of three levels: the top categories, their
// children and their grandchildren, each level in key order under its parent, found by key
// (exact text). Deeper categories and those whose parent is missing are left out. Every item
// keeps its category key in Qt::UserRole.
#pragma once

#include "WorkRoomStore.h"

#include <QList>

class QTreeWidget;
class QTreeWidgetItem;

// Empties the tree and fills it from the categories (any order).
void FillFabricCategoryTree(QTreeWidget &tree, const QList<WorkRoomCategory> &categories);
// The names from the top category down to item; empty for none.
QStringList CategoryPath(const QTreeWidgetItem *item);
