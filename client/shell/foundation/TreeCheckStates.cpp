/*
 * Keeps tick marks consistent in a tree: a click changes a node and its descendants or its option
 * group, then the parents' states are derived again from their children. The state lives in each
 * item's StateRole data, and an item without one reads as 0.
 */
#include "TreeCheckStates.h"

#include <QList>
#include <QStandardItemModel>

using namespace TreeCheckStates;

int TreeCheckStates::stateOf(const QStandardItem *node)
{
    return node->data(StateRole).toInt();
}

void TreeCheckStates::setState(QStandardItem *node, int state)
{
    node->setData(state, StateRole);
}

namespace {
void collectDepthFirst(QStandardItem *node, QList<QStandardItem *> &nodes)
{
    nodes.append(node);
    for (int row = 0; row < node->rowCount(); ++row)
        collectDepthFirst(node->child(row), nodes);
}
} // namespace

void SetNodeStateRecursive(QStandardItem *node, int state)
{
    setState(node, state);
    for (int row = 0; row < node->rowCount(); ++row)
        SetNodeStateRecursive(node->child(row), state);
}

int ComputeParentState(QStandardItem *node)
{
    int result = 0;
    for (int row = 0; row < node->rowCount(); ++row) {
        QStandardItem *child = node->child(row);
        if (child->hasChildren())
            setState(child, ComputeParentState(child));
        const int c = stateOf(child);
        // Continues rather than breaks, because later children with children of their own still
        // need their states recomputed.
        if (result == PartlyTicked)
            continue;
        // Children 2 and 2 give 2, while 2 and 1 give 5; a partly ticked child makes the result 5
        // at once.
        if ((result == Ticked && c == Unticked) || (result == Unticked && c == Ticked) || c == PartlyTicked)
            result = PartlyTicked;
        else
            result = c;
    }
    return result;
}

void RecomputeParentStates(QStandardItemModel *tree)
{
    QList<QStandardItem *> nodes;
    QStandardItem *root = tree->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        collectDepthFirst(root->child(row), nodes);
    // The list holds parents before their children, so walking it backwards settles each child
    // first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        QStandardItem *node = *it;
        if (node->hasChildren() && !node->data(NodeObjectRole).isValid())
            setState(node, ComputeParentState(node));
    }
}

void TreeNodeCheckToggle(QStandardItemModel *tree, QStandardItem *node, int unticked, int optionOn,
                         int optionOff, int ticked)
{
    const int state = stateOf(node);
    // A click on a partly ticked node ticks the whole branch.
    if (state == unticked || state == PartlyTicked) {
        SetNodeStateRecursive(node, ticked);
    } else if (state == ticked) {
        SetNodeStateRecursive(node, unticked);
    } else if (state == optionOff) {
        // Top-level items have no parent(), so their siblings are found under the invisible root.
        // An option that is already on matches no branch and stays on.
        QStandardItem *parent = node->parent() ? node->parent() : tree->invisibleRootItem();
        for (int row = 0; row < parent->rowCount(); ++row) {
            QStandardItem *sibling = parent->child(row);
            const int siblingState = stateOf(sibling);
            // Only option items form the group: with siblings 4, 3, 2, a click on the second gives
            // 3, 4, 2.
            if (siblingState == optionOff || siblingState == optionOn)
                setState(sibling, optionOff);
        }
        setState(node, optionOn);
    }
    RecomputeParentStates(tree);
}
