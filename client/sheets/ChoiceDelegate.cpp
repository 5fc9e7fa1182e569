/*
 * Carries a cell's text into a combo box and the box's text back to the model; the choices are
 * read when an editor is created, so setChoices affects later editors only.
 */
#include "ChoiceDelegate.h"

#include <QComboBox>

ChoiceDelegate::ChoiceDelegate(bool pickOnly, QObject *parent)
    : QStyledItemDelegate(parent), m_pickOnly(pickOnly)
{
}

QWidget *ChoiceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                      const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setEditable(!m_pickOnly);
    if (m_pickOnly)
        box->addItem(QString());
    box->addItems(m_choices);
    return box;
}

void ChoiceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // findText returns -1 for a text that is not a choice, which becomes 0, the blank entry.
    if (m_pickOnly)
        box->setCurrentIndex(qMax(0, box->findText(text)));
    else
        box->setCurrentText(text);
}

void ChoiceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}
