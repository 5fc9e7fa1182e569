#include "CReportCtrl.h"

#include <QHeaderView>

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
    addTopLevelItem(new QTreeWidgetItem(texts));
    return topLevelItemCount() - 1;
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
