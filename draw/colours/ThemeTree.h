// The colour themes as a tree: each group a top item, its themes under it in the order given,
// every theme item keeping the theme's key in Qt::UserRole.
#pragma once

#include "PlateStore.h"

#include <QList>

class QTreeWidget;

// Adds the themes (in group order, as the plate store reads them) to the tree.
void AddThemeTree(QTreeWidget &tree, const QList<ThemeRow> &themes);
