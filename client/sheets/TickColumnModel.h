#pragma once

#include <QIdentityProxyModel>
#include <QSet>
#include <QString>

class ClientDataSet;

// One check-box column after the data set's fields: the ticks of a picking list, kept by
// the rows' keys in memory only, so two dialogs never share them and no row is written.
// A tick follows its row when the data set reads its rows anew.
class TickColumnModel final : public QIdentityProxyModel
{
    Q_OBJECT
public:
    TickColumnModel(ClientDataSet *dataSet, const QString &keyField, QObject *parent);

    int tickColumn() const;
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    void clearTicks();
    // The keys of the ticked rows in the data set's order.
    QStringList tickedKeys() const;
    // Every ticked key, also of rows not listed now, in the order they were ticked.
    QStringList allTickedKeys() const { return m_tickOrder; }
    int tickedCount() const { return int(tickedKeys().size()); }

    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

signals:
    void ticksChanged();

private:
    QString keyOf(int row) const;

    ClientDataSet *m_dataSet;
    QString m_keyField;
    QString m_caption;
    QSet<QString> m_ticked;
    QStringList m_tickOrder;
};
