#pragma once

#include "CellStore.h"
#include "FieldNames.h"
#include "FieldType.h"
#include "FieldValue.h"
#include "Parameters.h"
#include "StatementTable.h"

#include <QBitArray>
#include <QHash>
#include <QList>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace qelvo::ado {

class Connection;
class SqliteStatement;

// The result of one selection, read whole into memory, with a cursor over its rows.
// Rows are added, edited and deleted in memory and written back to the selection's base
// table by its primary key: at once by update() and deleteCurrent(), or, with batch
// updates on, all together by updateBatch() in one transaction. A single-table selection
// that leaves out the table's key gets it fetched behind its own columns, where no field
// name, count or position shows it.
class Recordset
{
public:
    enum class EditMode
    {
        None,
        Edit,
        AddNew,
    };
    using Filter = std::function<bool(const Recordset &)>;

    explicit Recordset(Connection &connection);

    bool open(const QString &sql, const Parameters &parameters = {});
    void close();
    bool isOpen() const { return m_open; }
    QString statement() const { return m_sql; }

    // Rows that pass the filter.
    int recordCount() const { return int(m_filter ? m_visible.size() : m_rows.size()); }
    // 0 for the first row; -1 before the first, recordCount() after the last.
    int position() const { return m_position; }
    bool isBof() const { return m_position < 0 || recordCount() == 0; }
    bool isEof() const { return m_position >= recordCount() || recordCount() == 0; }
    bool hasCurrentRow() const { return !isBof() && !isEof(); }

    // Moves write a pending edit of the row they leave first (as update()); when that fails
    // the cursor stays and the move gives false.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool move(int offset);
    bool moveTo(int position);

    int fieldCount() const { return m_fieldNames.size(); }
    QString fieldName(int index) const
    {
        return index >= 0 && index < fieldCount() ? m_fieldNames.at(index) : QString();
    }
    // Case-insensitive, the first of equal names; -1 when the selection has no such field.
    int fieldIndex(QStringView name) const { return m_fieldNames.indexOf(name); }
    // What the database declares the field to hold; Text for a position beyond the fields.
    FieldType fieldType(int index) const { return m_fieldTypes.value(index, FieldType::Text); }
    // The field of the current row; a null value and ok false (with errorText()) when there
    // is no current row or no such field.
    FieldValue field(const QString &name, bool *ok = nullptr) const;
    FieldValue field(int index, bool *ok = nullptr) const;
    // The value of the field in the current row, read in place; null without a current row
    // or without such a field (field() then tells why).
    const QVariant *currentValue(int index) const
    {
        const int row = rowIndex();
        return row >= 0 && index >= 0 && index < fieldCount() ? &m_cells.at(m_rows.at(row).first + index)
                                                              : nullptr;
    }
    // Sets a field of the current row; starts an edit of the row unless one is open.
    bool setField(const QString &name, const QVariant &value);
    bool setField(int index, const QVariant &value);

    // Appends an empty row and makes it current; update() inserts it.
    bool addNew();
    bool update();
    // Drops the pending edit or the added row.
    void cancelUpdate();
    bool deleteCurrent();
    EditMode editMode() const { return m_editMode; }

    // Moves to the first row whose field equals value (texts without regard to case).
    bool locate(const QString &name, const QVariant &value);
    // Shows only the rows the filter accepts; the cursor goes to the first of them.
    void setFilter(const Filter &filter);
    void clearFilter();

    void setBatchUpdates(bool on) { m_batch = on; }
    bool batchUpdates() const { return m_batch; }
    bool hasPendingUpdates() const;
    bool updateBatch();
    void cancelBatch();

    QString errorText() const { return m_errorText; }

private:
    enum class RowState
    {
        Unchanged,
        Modified,
        Inserted,
    };
    // Cells of all rows lie in one list; a row knows where its cells begin. Deleting a row
    // drops its entry only, so the cells of the other rows never move.
    struct Row
    {
        qsizetype first = 0;
        RowState state = RowState::Unchanged;
    };
    struct RowEdit
    {
        QList<QVariant> original; // values as last read from the database; empty for added rows
        QBitArray changed;
    };

    // PostgreSQL folds the names of unquoted columns to lower case; a name that the
    // statement spells in mixed case gets that spelling back.
    static QString spelledAsInStatement(const QString &name, const QString &sql);
    // The key columns of the selection's table that its column list leaves out.
    QStringList missingKeyColumns(const StatementTable::Selection &selection);
    // The key's cell: the hidden column fetched for it, else the field of its name.
    int keyField(const QString &key) const;
    int rowIndex() const
    {
        if (m_evaluatedRow >= 0)
            return m_evaluatedRow;
        if (m_position < 0 || m_position >= recordCount())
            return -1;
        return m_filter ? m_visible.at(m_position) : m_position;
    }
    void read(QSqlQuery &query, const QString &sql, const QStringList &hidden);
    bool read(SqliteStatement &statement, const QString &sql, const QStringList &hidden);
    void takeColumns(const QList<QSqlField> &fields, const QString &sql, const QStringList &hidden);
    void rebuildVisible();
    bool leaveRow();
    bool fail(const QString &text) const;
    bool resolveTable();
    bool writeRow(const Row &row);
    void changedFields(const Row &row, QStringList &columns, QVariantList &values) const;
    bool insertRow(const Row &row);
    bool updateRow(const Row &row);
    bool deleteByKey(const QList<QVariant> &keyValues);
    QList<QVariant> keyValues(const Row &row) const;
    void markClean(Row &row);
    QVariant &cell(const Row &row, int column) { return m_cells[row.first + column]; }
    void restoreOriginal(const Row &row);
    void removeRow(int index);

    Connection &m_connection;
    QString m_sql;
    bool m_open = false;
    FieldNames m_fieldNames;
    QList<FieldType> m_fieldTypes;
    QStringList m_hiddenKeys; // key columns fetched behind the fields, in this order
    int m_columnCount = 0;    // cells per row: the fields and the hidden keys
    CellStore m_cells;
    QList<Row> m_rows;
    QHash<qsizetype, RowEdit> m_edits; // by the row's first cell
    QList<int> m_visible;              // row indices passing the filter; all rows while there is none
    Filter m_filter;
    int m_position = -1;
    int m_evaluatedRow = -1; // the row a running filter looks at
    EditMode m_editMode = EditMode::None;
    bool m_batch = false;
    QList<QList<QVariant>> m_deletedKeys;
    QString m_table;
    QStringList m_keyColumns;
    QList<int> m_keyFields;
    QList<bool> m_tableHasField;
    mutable QString m_errorText;
};

} // namespace qelvo::ado
