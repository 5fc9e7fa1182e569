#pragma once

#include <Qt>

class QStandardItem;
class QStandardItemModel;

// Three-state check marks of the client's trees, kept on the items of a
// QStandardItemModel: 1 unticked, 2 ticked, 3 option off, 4 option on, 5 partly ticked.
namespace TreeCheckStates {
constexpr int StateRole = Qt::UserRole + 101;
// Items that carry a record of their own (a valid value here) are never recomputed.
constexpr int NodeObjectRole = Qt::UserRole + 102;

enum State
{
    None = 0,
    Unticked = 1,
    Ticked = 2,
    OptionOff = 3,
    OptionOn = 4,
    PartlyTicked = 5
};

int stateOf(const QStandardItem *node);
void setState(QStandardItem *node, int state);
} // namespace TreeCheckStates

// Sets the node's state and every descendant's to it.
void SetNodeStateRecursive(QStandardItem *node, int state);
// The combined state of the node's children (children with children first get theirs
// recomputed); 0 for a node without children.
int ComputeParentState(QStandardItem *node);
// Recomputes every node that has children and no record, from the last to the first.
void RecomputeParentStates(QStandardItemModel *tree);
// A click on a node's state icon; the callers pass 1, 4, 3, 2.
void TreeNodeCheckToggle(QStandardItemModel *tree, QStandardItem *node, int unticked, int optionOn,
                         int optionOff, int ticked);
