/*
 * Shows category rows as a tree and turns mouse and drag events into calls on three handlers that
 * the owner sets. A press records the key of the node under the mouse, the drag and drop events
 * test that key against the node under the cursor, and an accepted drop only reports the two keys.
 * Nodes are never moved here, so the tree changes only when it is filled again.
 */
#include "TypeTreeView.h"

#include "ClientDataSet.h"

#include <QDropEvent>
#include <QMouseEvent>

TypeTreeView::TypeTreeView(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setEditTriggers(NoEditTriggers);
    setDragDropMode(NoDragDrop);
}

QString TypeTreeView::keyOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, KeyRole).toString() : QString();
}

// Counts the steps up to the root: no item gives -1, a top item 0, its child 1.
int TypeTreeView::levelOf(const QTreeWidgetItem *item)
{
    int level = -1;
    for (; item; item = item->parent())
        ++level;
    return level;
}

QTreeWidgetItem *TypeTreeView::itemByKey(const QString &key) const
{
    for (QTreeWidgetItemIterator it(const_cast<TypeTreeView *>(this)); *it; ++it)
        if (keyOf(*it) == key)
            return *it;
    return nullptr;
}

void TypeTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    if (item && pressed)
        pressed(item);
    // A press on empty space stores an empty key, which makes takesDropAt refuse any drop.
    m_dragged = keyOf(item);
    QTreeWidget::mousePressEvent(event);
}

bool TypeTreeView::takesDropAt(const QPoint &position) const
{
    const QString target = keyOf(itemAt(position));
    return !m_dragged.isEmpty() && !target.isEmpty() && acceptsDrop && acceptsDrop(m_dragged, target);
}

void TypeTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() == this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TypeTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() == this && takesDropAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TypeTreeView::dropEvent(QDropEvent *event)
{
    const QString target = keyOf(itemAt(event->position().toPoint()));
    const bool takes = event->source() == this && takesDropAt(event->position().toPoint());
    // Reporting IgnoreAction keeps Qt's drag code from removing the dragged row, as it would after
    // a move.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (takes && dropped)
        dropped(m_dragged, target);
}

void TypeTreeView::fill(const ClientDataSet &types, const QString &parentField)
{
    clear();
    QHash<QString, QTreeWidgetItem *> items;
    QList<std::pair<QTreeWidgetItem *, QString>> parents;
    const int key = types.fieldIndex(QStringLiteral("MID"));
    const int parent = types.fieldIndex(parentField);
    const int name = types.fieldIndex(QStringLiteral("cTypeName"));
    for (int row = 0; row < types.recordCount(); ++row) {
        auto *item = new QTreeWidgetItem({types.value(row, name).toString()});
        item->setData(0, KeyRole, types.value(row, key).toString());
        items.insert(types.value(row, key).toString(), item);
        parents.append({item, types.value(row, parent).toString()});
    }
    // Linking waits until each row has its item, so a child may be listed before its parent. A row
    // that names itself as parent becomes a top item.
    for (const auto &[item, parentKey] : std::as_const(parents)) {
        if (QTreeWidgetItem *owner = items.value(parentKey); owner && owner != item)
            owner->addChild(item);
        else
            addTopLevelItem(item);
    }
    expandAll();
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}
