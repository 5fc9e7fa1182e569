/*
 * Fills and searches a three-level tree whose nodes carry nothing but their text, so the level of
 * an item tells what it stands for. Load merges equal texts exactly, whereas the searches ignore
 * case and take the first match.
 */
#include "StyleTree.h"

#include <QHash>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
QTreeWidgetItem *node(const QString &text)
{
    return new QTreeWidgetItem(QStringList{text});
}
} // namespace

void StyleTree::Load(QTreeWidget &tree, const QList<Row> &rows)
{
    const QSignalBlocker detached(&tree);
    tree.setUpdatesEnabled(false);
    tree.clear();
    QHash<QString, QTreeWidgetItem *> categories;
    QHash<QString, QTreeWidgetItem *> series;
    for (const Row &row : rows) {
        // operator[] adds a null entry for a new category, and the reference writes the created
        // node back into the hash. Later rows with the same text find it there.
        QTreeWidgetItem *&category = categories[row.category];
        if (!category) {
            category = node(row.category);
            tree.addTopLevelItem(category);
        }
        // The key includes the category, so a series "S1" under "A" and under "B" gives two nodes,
        // "A$S1" and "B$S1".
        QTreeWidgetItem *&pair = series[row.category + u'$' + row.series];
        if (!pair) {
            pair = node(row.series);
            category->addChild(pair);
        }
        // A row without a style number still creates its category and series. Style nodes are not
        // merged, so a repeated row adds a second one.
        if (!row.styleNo.isEmpty())
            pair->addChild(node(row.styleNo));
    }
    tree.setUpdatesEnabled(true);
}

QTreeWidgetItem *StyleTree::childNamed(const QTreeWidgetItem *parent, const QString &text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return parent->child(i);
    return nullptr;
}

QTreeWidgetItem *StyleTree::Find(const QTreeWidget &tree, const QString &category, const QString &series,
                                 int depth, const QString &styleNo)
{
    QTreeWidgetItem *found = nullptr;
    for (int i = 0; i < tree.topLevelItemCount() && !found; ++i)
        if (tree.topLevelItem(i)->text(0).compare(category, Qt::CaseInsensitive) == 0)
            found = tree.topLevelItem(i);
    if (!found || depth < 1)
        return found;
    QTreeWidgetItem *seriesNode = childNamed(found, series);
    if (!seriesNode)
        return found;
    if (depth < 2)
        return seriesNode;
    // A missing style falls back to its series, as a missing series falls back to the category
    // above, so the caller should check the level when it needs an exact hit.
    QTreeWidgetItem *style = childNamed(seriesNode, styleNo);
    return style ? style : seriesNode;
}

QTreeWidgetItem *StyleTree::FindStyleContaining(const QTreeWidget &tree, const QString &text)
{
    const QString wanted = text.toUpper();
    // The iterator takes a non-const tree, hence the cast; nothing is changed. An empty text is
    // contained in every name and finds the first style.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&tree)); *it; ++it)
        if (level(*it) == 2 && (*it)->text(0).toUpper().contains(wanted))
            return *it;
    return nullptr;
}

int StyleTree::level(const QTreeWidgetItem *item)
{
    int depth = 0;
    for (const QTreeWidgetItem *up = item ? item->parent() : nullptr; up; up = up->parent())
        ++depth;
    return depth;
}
