#include "DocTreeLabelDelegate.h"

#include <QLineEdit>

DocTreeLabelDelegate::DocTreeLabelDelegate(EndEdit endEdit, QObject *parent)
    : QStyledItemDelegate(parent), m_endEdit(std::move(endEdit))
{
}

void DocTreeLabelDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (const auto *line = qobject_cast<QLineEdit *>(editor))
        m_endEdit(index, line->text());
}
