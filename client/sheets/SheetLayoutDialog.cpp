#include "SheetLayoutDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
enum Column
{
    Caption,
    Group,
    Order,
    Shown
};
} // namespace

SheetLayoutDialog::SheetLayoutDialog(const QList<SheetLayout::Item> &items, QWidget *parent)
    : QDialog(parent), m_items(items)
{
    setObjectName(u"SheetLayoutDialog"_s);
    setWindowTitle(u"设置"_s);
    auto *layout = new QVBoxLayout(this);
    m_table = new QTableWidget(int(items.size()), 4, this);
    m_table->setHorizontalHeaderLabels({u"项目"_s, u"分组"_s, u"顺序"_s, u"显示"_s});
    m_table->verticalHeader()->hide();
    for (int row = 0; row < items.size(); ++row) {
        const SheetLayout::Item &item = items.at(row);
        auto *caption = new QTableWidgetItem(item.caption);
        caption->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(row, Caption, caption);
        m_table->setItem(row, Group, new QTableWidgetItem(item.group));
        auto *order = new QTableWidgetItem;
        order->setData(Qt::EditRole, item.order);
        m_table->setItem(row, Order, order);
        auto *shown = new QTableWidgetItem;
        shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        shown->setCheckState(item.visible ? Qt::Checked : Qt::Unchecked);
        m_table->setItem(row, Shown, shown);
    }
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 480);
}

QList<SheetLayout::Item> SheetLayoutDialog::arrangement() const
{
    QList<SheetLayout::Item> result = m_items;
    for (int row = 0; row < result.size(); ++row) {
        SheetLayout::Item &item = result[row];
        const QString group = m_table->item(row, Group)->text().trimmed();
        if (!group.isEmpty())
            item.group = group;
        item.order = m_table->item(row, Order)->data(Qt::EditRole).toInt();
        item.visible = m_table->item(row, Shown)->checkState() == Qt::Checked;
    }
    return result;
}
