/*
 * Finds the entry object by row number in the combo box and lets it draw itself; a row without an
 * object stays unpainted.
 */
#include "ComboItemDelegate.h"

#include "CComboItem.h"
#include "COwnerDrawComboBase.h"

#include <QPainter>

ComboItemDelegate::ComboItemDelegate(COwnerDrawComboBase *combo)
    : QAbstractItemDelegate(combo), m_combo(combo)
{
}

void ComboItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const CComboItem *item = m_combo->ItemObject(index.row());
    if (!item)
        return;
    // The view's painter serves other rows too, so the clip and the entry's settings must be
    // undone.
    painter->save();
    painter->setClipRect(option.rect);
    item->DrawItem(*painter, option.rect, option.state.testFlag(QStyle::State_Selected));
    painter->restore();
}

QSize ComboItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), EntryHeight);
}
