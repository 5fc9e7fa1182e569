#pragma once

#include <QString>

class QTreeWidget;
namespace qelvo::ado {
class Connection;
}

// The style categories in a tree: every JqNormalType row below the root row of that name (an
// empty PreMID), found by one recursive statement, the root itself left out. Each item keeps
// its MID under keyRole; an item whose parent is not listed stands at the top. False, with the
// tree empty and the database's text in error, when the read fails.
bool LoadStyleCategoryTree(QTreeWidget &tree, qelvo::ado::Connection &connection, const QString &rootName,
                           int keyRole, QString &error);
