#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// One grid of the size chart over its lines in memory: the line layout's columns in band
// order (see SizeChartModel::Columns), the size columns captioned by their sizes, the base
// size's columns marked. Cells are typed in only while the chart is edited.
class SizeChartModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit SizeChartModel(QObject *parent);

    // The line layout's column names in grid order.
    static const QStringList &Columns();
    static int ColumnOf(const QString &field);

    QList<QVariantMap> lines;

    void setSizes(const QStringList &sizes);
    QStringList sizes() const { return m_sizes; }
    void setEditing(bool editing) { m_editing = editing; }
    bool editing() const { return m_editing; }
    // The base position's columns get the base-size style; 0 for none.
    void setBasePosition(int position);
    int basePosition() const { return m_base; }
    // The increment tab takes no keys in the base position's increment.
    void setIncrementMode(bool on) { m_incrementMode = on; }
    void setToleranceCaption(const QString &caption);
    QString toleranceCaption() const { return m_tolerance; }
    void refresh();
    void refreshLine(int line);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Whether measurements are inch fractions; decimal numbers only when it answers false.
    std::function<bool()> inchMode = [] { return false; };

signals:
    // A typed measurement that is none; the cell keeps its value.
    void refused(const QString &message);
    // A cell of the line was typed in (the line is then posted).
    void lineEdited(int line);

private:
    bool isBaseColumn(int column) const;

    QStringList m_sizes;
    bool m_editing = false;
    bool m_incrementMode = false;
    int m_base = 0;
    QString m_tolerance = QStringLiteral("+");
};
