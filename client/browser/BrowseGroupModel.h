#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

// One level of grouping over a flat list model: with a group column the top rows are the
// distinct values of that column in ascending order ("value (n)" in the label column, 0
// unless set) and the list's rows are their children, in list order; without one the list
// passes through flat.
class BrowseGroupModel final : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit BrowseGroupModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source);
    QAbstractItemModel *sourceModel() const { return m_source; }
    // -1 ungroups.
    void setGroupColumn(int column);
    int groupColumn() const { return m_groupColumn; }
    // The column whose cell of a group row shows the group's value and row count.
    void setLabelColumn(int column) { m_labelColumn = column; }
    int groupCount() const { return int(m_groups.size()); }
    QString groupValue(int group) const { return m_groups.value(group).value; }

    QModelIndex mapFromSource(const QModelIndex &source) const;
    QModelIndex mapToSource(const QModelIndex &index) const;
    // The list row behind an index; -1 for a group row.
    int sourceRow(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Group
    {
        QString value;
        QList<int> rows;
    };
    static constexpr quintptr GroupRow = 0;

    void rebuild();
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles);
    bool grouped() const { return m_groupColumn >= 0; }

    QAbstractItemModel *m_source = nullptr;
    int m_groupColumn = -1;
    int m_labelColumn = 0;
    QList<Group> m_groups;
    QList<int> m_groupOfRow;    // by source row
    QList<int> m_positionOfRow; // by source row: its row inside its group
};
