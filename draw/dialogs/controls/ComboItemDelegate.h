// Draws the entries of an owner-drawn combo box through their entry objects, 15 pixels high.
#pragma once

#include <QAbstractItemDelegate>

class COwnerDrawComboBase;

class ComboItemDelegate : public QAbstractItemDelegate
{
public:
    static constexpr int EntryHeight = 15;

    explicit ComboItemDelegate(COwnerDrawComboBase *combo);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    COwnerDrawComboBase *m_combo;
};
