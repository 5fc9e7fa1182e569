#pragma once

#include <QMap>
#include <QSortFilterProxyModel>

// The filter of a grid's filter row: a row stays when every column's value matches the
// value typed for it. Text columns match as LIKE value + "%" without regard to case
// (the filter row puts a leading "%" in front, so the text matches anywhere); other
// columns match their display text exactly.
class GridFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setColumnFilter(int column, const QString &value);
    QString columnFilter(int column) const { return filters_.value(column); }
    void clearFilters();
    bool isTextColumn(int column) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QMap<int, QString> filters_;
};
