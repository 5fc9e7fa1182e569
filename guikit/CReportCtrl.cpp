#include "CReportCtrl.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>

CReportCtrl::CReportCtrl(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setStretchLastSection(false);
}

bool CReportCtrl::SetColumnHeader(const QString &headings)
{
    QStringList names;
    QList<int> widths;
    for (const QString &pair : headings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype comma = pair.lastIndexOf(QLatin1Char(','));
        bool ok = false;
        const int width = comma > 0 ? pair.mid(comma + 1).trimmed().toInt(&ok) : -1;
        if (!ok || width < 0)
            return false;
        names.append(pair.left(comma));
        widths.append(width);
    }
    clear();
    setColumnCount(int(names.size()));
    setHeaderLabels(names);
    for (int column = 0; column < widths.size(); ++column) {
        setColumnHidden(column, widths.at(column) == 0);
        setColumnWidth(column, widths.at(column));
    }
    return true;
}

int CReportCtrl::InsertItem(const QStringList &texts)
{
    auto *item = new QTreeWidgetItem(texts);
    if (m_bCheckboxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    if (m_nItemHeight > 0)
        item->setSizeHint(0, QSize(0, m_nItemHeight));
    addTopLevelItem(item);
    return topLevelItemCount() - 1;
}

void CReportCtrl::SetCheckboxes(bool on)
{
    m_bCheckboxes = on;
}

bool CReportCtrl::GetCheck(int row) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void CReportCtrl::CheckItem(int row, bool checked)
{
    if (QTreeWidgetItem *item = topLevelItem(row))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CReportCtrl::UnCheckAllItems()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        CheckItem(row, false);
}

void CReportCtrl::SetIsSort(bool on)
{
    setSortingEnabled(on);
    header()->setSectionsClickable(on);
}

void CReportCtrl::SetItemHeight(int pixels)
{
    m_nItemHeight = pixels;
}

void CReportCtrl::SelectItem(int row)
{
    if (QTreeWidgetItem *item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
}

int CReportCtrl::HitTestRow(const QPoint &point, bool *onCheckBox) const
{
    const QModelIndex index = indexAt(point);
    if (onCheckBox)
        *onCheckBox = false;
    if (!index.isValid())
        return -1;
    if (onCheckBox && m_bCheckboxes && index.column() == 0) {
        QStyleOptionViewItem option;
        option.rect = visualRect(index);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
        *onCheckBox = box.adjusted(-2, -2, 2, 2).contains(point);
    }
    return indexOfTopLevelItem(itemFromIndex(index.siblingAtColumn(0)));
}

QString CReportCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    return item && column >= 0 && column < columnCount() ? item->text(column) : QString();
}

int CReportCtrl::GetFirstSelectedItem() const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            return row;
    return -1;
}

bool CReportCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= topLevelItemCount())
        return false;
    delete takeTopLevelItem(row);
    return true;
}
