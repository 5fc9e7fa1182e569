#pragma once

#include <QList>
#include <QTreeView>

#include <functional>

class ClientDataSet;
class ClientDataSetModel;
class GridFilterModel;
class TickColumnModel;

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
    // The background of a field's cells, e.g. a colour swatch (an invalid colour: none).
    void setCellColour(std::function<QColor(int row, const QString &field)> colour)
    {
        m_cellColour = std::move(colour);
    }
    QColor cellColour(int row, int column) const;
    // The text a field's value shows as (a null text: the value itself).
    void setCellText(std::function<QString(const QString &field, const QVariant &value)> text)
    {
        m_cellText = std::move(text);
    }
    QString cellText(int column, const QVariant &value) const;
    // A check-box column of ticks kept in memory by the key field's values; a Column whose
    // field is TickField places it. Call before the data set is opened.
    TickColumnModel *enableTicks(const QString &keyField);
    TickColumnModel *ticks() const { return m_ticks; }
    static constexpr const char *TickField = "bSelected";
    // The field of the grid's current column; empty without one.
    QString focusedField() const;
    // The data-set row shown in the grid's row.
    int dataSetRow(const QModelIndex &index) const;
    // A cell still open hands its text to its row and closes.
    void commitOpenEditor();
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
    std::function<QColor(int row, const QString &field)> m_cellColour;
    std::function<QString(const QString &field, const QVariant &value)> m_cellText;
    TickColumnModel *m_ticks = nullptr;
};
