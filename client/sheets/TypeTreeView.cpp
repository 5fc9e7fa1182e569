#include "TypeTreeView.h"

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
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (takes && dropped)
        dropped(m_dragged, target);
}
