#include "CCheckComboBox.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>

CCheckComboBox::CCheckComboBox(QWidget *parent) : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    view()->viewport()->installEventFilter(this);
}

int CCheckComboBox::AddString(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    m_model->appendRow(item);
    return m_model->rowCount() - 1;
}

void CCheckComboBox::SetCheck(int index, bool checked)
{
    if (QStandardItem *item = m_model->item(index)) {
        item->setData(checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        update();
    }
}

bool CCheckComboBox::GetCheck(int index) const
{
    const QStandardItem *item = m_model->item(index);
    return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CCheckComboBox::CheckAll(bool checked)
{
    for (int index = 0; index < m_model->rowCount(); ++index)
        SetCheck(index, checked);
}

QString CCheckComboBox::CheckedText() const
{
    QStringList texts;
    for (int index = 0; index < m_model->rowCount(); ++index)
        if (GetCheck(index))
            texts << m_model->item(index)->text();
    return texts.join(QStringLiteral(", "));
}

void CCheckComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = CheckedText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool CCheckComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = view()->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (index.isValid())
            SetCheck(index.row(), !GetCheck(index.row()));
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
