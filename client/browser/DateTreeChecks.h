#pragma once

#include "SqlFragment.h"

#include <QPoint>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The check marks of the data browser's date trees (years with their months below) and
// the month condition they give.
namespace DateTreeChecks {

// A new month node under its year, shown with an empty check box.
QTreeWidgetItem *addMonth(QTreeWidgetItem *year, const QString &month);
// Toggles the node and gives its children the new state; a parent is checked when all its
// children are, partly checked when some are.
void toggle(QTreeWidgetItem *node);
// Whether the viewport position lies on the check box of a node.
bool onCheckBox(const QTreeWidget *tree, const QPoint &at);
// The checked months as "yyyy-mm" (the year node's text, "-", the month node's text).
QStringList checkedMonths(const QTreeWidget *tree);
// Rows whose column, as its seven-character date text, is one of the months: one more
// condition with the months bound; empty without months.
SqlFragment monthsCondition(const QStringList &months, const QString &column);

} // namespace DateTreeChecks
