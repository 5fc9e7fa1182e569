#pragma once

#include <QList>
#include <QTreeView>

#include <functional>

class ClientDataSet;
class ClientDataSetModel;
class GridFilterModel;

// A grid over a client data set for the browser's dialogs: the named columns in their
// order (width 0: hidden), an optional filter row, the data set's cursor following the
// grid's current row, and a row colour chosen by the owner.
class DataSetGrid final : public QTreeView
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString caption;
        int width = 0; // 0: hidden
    };

    DataSetGrid(ClientDataSet *dataSet, const QString &objectName, QList<Column> columns, QWidget *parent);

    ClientDataSet *dataSet() const { return m_dataSet; }
    ClientDataSetModel *sourceModel() const { return m_model; }
    void setFilterRowVisible(bool visible);
    // The text colour of a data-set row (an invalid colour: the default).
    void setRowColour(std::function<QColor(int row)> colour) { m_rowColour = std::move(colour); }
    QColor rowColour(int row) const { return m_rowColour ? m_rowColour(row) : QColor(); }
    // The field of the grid's current column; empty without one.
    QString focusedField() const;
    // The data-set row shown in the grid's row.
    int dataSetRow(const QModelIndex &index) const;
    // Lays the columns out again after the data set was opened.
    void arrangeColumns();

signals:
    // A double click on a row (after the cursor moved to it).
    void rowDoubleClicked();

private:
    void followCurrentRow(const QModelIndex &current);
    void showDataSetRow(int row);

    ClientDataSet *m_dataSet;
    ClientDataSetModel *m_model;
    GridFilterModel *m_filter;
    QList<Column> m_columns;
    std::function<QColor(int row)> m_rowColour;
};
