#include "TreeCheckStates.h"
#include "StatusItems.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace TreeCheckStates;

namespace {
QStandardItem *node(QStandardItem *parent, int state)
{
    auto *item = new QStandardItem;
    setState(item, state);
    parent->appendRow(item);
    return item;
}
} // namespace

TEST(TreeCheckStates, ParentStateFromChildren)
{
    struct TreeCheckStatesCase
    {
        QList<int> children;
        int expected;
    };
    const TreeCheckStatesCase cases[] = {
        {{}, 0},        {{2, 2}, 2}, {{1, 1}, 1},    {{2, 1}, 5}, {{1, 2}, 5},
        {{2, 5, 2}, 5}, {{5, 1}, 5}, {{1, 2, 1}, 5}, {{4, 3}, 3}, {{2, 3}, 3},
    };
    for (const TreeCheckStatesCase &c : cases) {
        QStandardItemModel tree;
        QStandardItem *parent = node(tree.invisibleRootItem(), 0);
        for (int state : c.children)
            node(parent, state);
        EXPECT_EQ(ComputeParentState(parent), c.expected);
    }
}

TEST(TreeCheckStates, NestedChildrenAreRecomputedFirst)
{
    QStandardItemModel tree;
    QStandardItem *root = node(tree.invisibleRootItem(), 1);
    QStandardItem *branch = node(root, 1);
    node(branch, 2);
    node(branch, 2);
    node(root, 2);
    EXPECT_EQ(ComputeParentState(root), 2);
    EXPECT_EQ(stateOf(branch), 2);
}

TEST(TreeCheckStates, TickingAParentTicksItsDescendantsAndUpdatesAncestors)
{
    QStandardItemModel tree;
    QStandardItem *root = node(tree.invisibleRootItem(), 1);
    QStandardItem *a = node(root, 1);
    QStandardItem *a1 = node(a, 1);
    QStandardItem *a2 = node(a, 1);
    QStandardItem *b = node(root, 1);

    TreeNodeCheckToggle(&tree, a, 1, 4, 3, 2);
    EXPECT_EQ(stateOf(a), 2);
    EXPECT_EQ(stateOf(a1), 2);
    EXPECT_EQ(stateOf(a2), 2);
    EXPECT_EQ(stateOf(root), 5);

    TreeNodeCheckToggle(&tree, b, 1, 4, 3, 2);
    EXPECT_EQ(stateOf(root), 2);

    TreeNodeCheckToggle(&tree, a1, 1, 4, 3, 2);
    EXPECT_EQ(stateOf(a1), 1);
    EXPECT_EQ(stateOf(a), 5);
    EXPECT_EQ(stateOf(root), 5);

    TreeNodeCheckToggle(&tree, root, 1, 4, 3, 2);
    for (QStandardItem *item : {root, a, a1, a2, b})
        EXPECT_EQ(stateOf(item), 2);
}

TEST(TreeCheckStates, OptionsBehaveLikeRadioButtonsAmongSiblings)
{
    QStandardItemModel tree;
    QStandardItem *x = node(tree.invisibleRootItem(), 4);
    QStandardItem *y = node(tree.invisibleRootItem(), 3);
    QStandardItem *z = node(tree.invisibleRootItem(), 2);
    TreeNodeCheckToggle(&tree, y, 1, 4, 3, 2);
    EXPECT_EQ(stateOf(x), 3);
    EXPECT_EQ(stateOf(y), 4);
    EXPECT_EQ(stateOf(z), 2);
    TreeNodeCheckToggle(&tree, y, 1, 4, 3, 2);
    EXPECT_EQ(stateOf(y), 4);
}

TEST(TreeCheckStates, NodesWithARecordKeepTheirState)
{
    QStandardItemModel tree;
    QStandardItem *withRecord = node(tree.invisibleRootItem(), 1);
    withRecord->setData(QStringLiteral("{KEY}"), NodeObjectRole);
    node(withRecord, 2);
    QStandardItem *plain = node(tree.invisibleRootItem(), 1);
    node(plain, 2);
    RecomputeParentStates(&tree);
    EXPECT_EQ(stateOf(withRecord), 1);
    EXPECT_EQ(stateOf(plain), 2);
}

TEST(StatusItems, OneItemPerIndexInOrder)
{
    const FileTypeStatusLists lists{{QStringLiteral(".prj"), QStringLiteral(".mrk")},
                                    {QStringLiteral("打版文件"), QStringLiteral("排料文件")},
                                    {3, 7}};
    QComboBox combo;
    FillStatusComboItems(&combo, lists);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("排料文件"));
    EXPECT_EQ(combo.itemData(1).toString(), QStringLiteral(".mrk"));
    EXPECT_EQ(combo.itemData(0, StatusImageIndexRole).toInt(), 3);
    FillStatusComboItems(&combo, {});
    EXPECT_EQ(combo.count(), 2);
}
