/*
 * Reads a statement's whole result into one flat cell list and turns changes to its rows into
 * INSERT, UPDATE and DELETE statements. open() fills the list; a row knows only the index of its
 * first cell, and that number also keys its entry in m_edits. setField() and addNew() record there
 * what changed, update() writes or marks the row, and updateBatch() writes the marked ones.
 * Writing depends on resolveTable(), which finds the table and key from the statement open() kept.
 * With a filter set, the cursor counts visible rows, so rowIndex() translates it before a row is
 * touched.
 */
#include "Recordset.h"

#include "Connection.h"
#include "Identifier.h"
#include "ScopedTransaction.h"
#include "SqliteStatement.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qelvo::ado {

// Only a reference is kept, so the connection must outlive the recordset.
Recordset::Recordset(Connection &connection) : m_connection(connection) {}

// Closes the previous result first, so a failed open leaves the recordset closed and empty, with
// the reason in errorText().
bool Recordset::open(const QString &sql, const Parameters &parameters)
{
    close();
    const StatementTable::Selection selection = StatementTable::analyse(sql);
    const QStringList hidden = missingKeyColumns(selection);
    const QString statement = StatementTable::withColumns(sql, selection, hidden);
    // A null result here sends the same statement through QSqlQuery instead. Both branches fill
    // the cells through their own read().
    if (const std::unique_ptr<SqliteStatement> direct = m_connection.selectOnSqlite(statement, parameters)) {
        if (!read(*direct, sql, hidden))
            return false;
    } else {
        const std::unique_ptr<QSqlQuery> found = m_connection.select(statement, parameters);
        if (!found)
            return fail(m_connection.errorText());
        read(*found, sql, hidden);
    }
    // The caller's statement is kept, not the one widened by the hidden keys; resolveTable() later
    // looks for the table in it.
    m_sql = sql;
    m_open = true;
    m_position = m_rows.isEmpty() ? -1 : 0;
    return true;
}

void Recordset::read(QSqlQuery &query, const QString &sql, const QStringList &hidden)
{
    const QSqlRecord record = query.record();
    QList<QSqlField> fields;
    for (int i = 0; i < record.count(); ++i)
        fields << record.field(i);
    takeColumns(fields, sql, hidden);
    while (query.next()) {
        // The row takes the list's size before its cells are appended. With 3 cells per row, the
        // rows begin at 0, 3 and 6.
        m_rows.append(Row{m_cells.size(), RowState::Unchanged});
        for (int i = 0; i < m_columnCount; ++i)
            m_cells.append(query.value(i));
    }
    query.finish();
}

// Steps to the first row before asking for the columns, then loops from that row, so it is not
// skipped.
bool Recordset::read(SqliteStatement &statement, const QString &sql, const QStringList &hidden)
{
    // A computed column's type is known once its first value is.
    bool more = statement.next();
    QList<QSqlField> fields;
    for (int i = 0; i < statement.columnCount(); ++i)
        fields << statement.field(i);
    takeColumns(fields, sql, hidden);
    for (; more; more = statement.next()) {
        m_rows.append(Row{m_cells.size(), RowState::Unchanged});
        for (int i = 0; i < m_columnCount; ++i)
            m_cells.append(statement.value(i));
    }
    // next() gives false both at the end and on an error, so only failed() tells a complete result
    // from one cut short. A partial result is thrown away; the error text is fetched before that.
    if (!statement.failed())
        return true;
    const QString error = statement.errorText();
    close();
    return fail(error);
}

// Must run before any cell is stored, as it sets the number of cells per row. With 3 selected
// fields and 1 hidden key, m_columnCount is 4, but only 3 names and types are kept, which hides
// the last cell from fieldCount() and fieldIndex().
void Recordset::takeColumns(const QList<QSqlField> &fields, const QString &sql, const QStringList &hidden)
{
    m_columnCount = int(fields.size());
    QStringList names;
    for (int i = 0; i < m_columnCount - hidden.size(); ++i) {
        names << spelledAsInStatement(fields.at(i).name(), sql);
        m_fieldTypes << m_connection.fieldType(fields.at(i));
    }
    m_fieldNames.assign(names);
    m_hiddenKeys = hidden;
}

// Gives nothing when the statement has no usable single table, selects all columns or aggregates:
// the key is then already there, or a row of the result does not stand for one row of the table.
QStringList Recordset::missingKeyColumns(const StatementTable::Selection &selection)
{
    if (selection.table.isEmpty() || selection.selectsAll || selection.aggregates)
        return {};
    const TableInfo info = m_connection.tableInfo(selection.table);
    QStringList missing;
    for (const QString &key : info.keyColumns) {
        // One key column that is not a plain name gives up the whole list, since the names go into
        // the statement's text and part of a key would not identify a row.
        if (!Identifier::isName(key))
            return {};
        if (!selection.columns.contains(key, Qt::CaseInsensitive))
            missing << key;
    }
    return missing;
}

// A hidden key lies behind the fields, so its index is fieldCount() or more: with 3 fields the
// first one is 3. insertRow() relies on this to tell it from a visible field. Gives -1 when the
// key is in neither place.
int Recordset::keyField(const QString &key) const
{
    for (qsizetype i = 0; i < m_hiddenKeys.size(); ++i) {
        if (m_hiddenKeys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return fieldCount() + int(i);
    }
    return fieldIndex(key);
}

// A name with any capital is returned as it is. For "orderno", the statement "SELECT OrderNo FROM
// T" gives "OrderNo".
QString Recordset::spelledAsInStatement(const QString &name, const QString &sql)
{
    if (name != name.toLower())
        return name;
    const qsizetype at = sql.indexOf(name, 0, Qt::CaseInsensitive);
    if (at < 0)
        return name;
    const auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    const qsizetype end = at + name.size();
    // A hit inside a longer word is another name, so the database's spelling stays: "no" found in
    // "Note" is not taken.
    if ((at > 0 && isWordChar(sql.at(at - 1))) || (end < sql.size() && isWordChar(sql.at(end))))
        return name;
    return sql.mid(at, name.size());
}

// Drops pending edits and batch changes without writing them. The batch setting is not touched, so
// it also holds for the next open().
void Recordset::close()
{
    m_open = false;
    m_sql.clear();
    m_fieldNames.clear();
    m_fieldTypes.clear();
    m_hiddenKeys.clear();
    m_columnCount = 0;
    m_cells.clear();
    m_rows.clear();
    m_edits.clear();
    m_visible.clear();
    m_filter = nullptr;
    m_position = -1;
    m_editMode = EditMode::None;
    m_deletedKeys.clear();
    // resolveTable() takes a filled m_table as its cached answer, so it must not outlast the
    // statement it was found for.
    m_table.clear();
    m_keyColumns.clear();
    m_keyFields.clear();
    m_tableHasField.clear();
}

bool Recordset::leaveRow()
{
    return m_editMode == EditMode::None || update();
}

bool Recordset::moveFirst()
{
    return moveTo(0);
}

bool Recordset::moveLast()
{
    return moveTo(recordCount() - 1);
}

bool Recordset::moveNext()
{
    return moveTo(m_position + 1);
}

bool Recordset::movePrevious()
{
    return moveTo(m_position - 1);
}

bool Recordset::move(int offset)
{
    return moveTo(m_position + offset);
}

// Stops one step outside the rows at either end: with 5 rows, 9 becomes 5 (after the last) and -4
// becomes -1. Such a move still gives true, so loops must test isEof() or isBof().
bool Recordset::moveTo(int position)
{
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    // The pending edit belongs to the row under the cursor, so it is finished before m_position
    // changes.
    if (!leaveRow())
        return false;
    m_position = recordCount() == 0 ? -1 : qBound(-1, position, recordCount());
    return true;
}

FieldValue Recordset::field(const QString &name, bool *ok) const
{
    const int index = fieldIndex(name);
    if (index < 0) {
        if (ok)
            *ok = false;
        fail(QStringLiteral("The selection has no field \"%1\".").arg(name));
        return {};
    }
    return field(index, ok);
}

// While a filter runs, rowIndex() gives the row being tested, so a filter reads its fields through
// this method without moving the cursor.
FieldValue Recordset::field(int index, bool *ok) const
{
    const int row = rowIndex();
    const bool valid = row >= 0 && index >= 0 && index < fieldCount();
    if (ok)
        *ok = valid;
    if (!valid) {
        fail(row < 0 ? QStringLiteral("There is no current row (the cursor is at the start or the end).")
                     : QStringLiteral("The selection has no field %1.").arg(index));
        return {};
    }
    return FieldValue(m_cells.at(m_rows.at(row).first + index));
}

bool Recordset::setField(const QString &name, const QVariant &value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        return fail(QStringLiteral("The selection has no field \"%1\".").arg(name));
    return setField(index, value);
}

bool Recordset::setField(int index, const QVariant &value)
{
    const int row = rowIndex();
    if (row < 0)
        return fail(QStringLiteral("There is no current row (the cursor is at the start or the end)."));
    if (index < 0 || index >= fieldCount())
        return fail(QStringLiteral("The selection has no field %1.").arg(index));
    const Row &target = m_rows.at(row);
    if (m_editMode == EditMode::None)
        m_editMode = EditMode::Edit;
    // The first change to a row copies all its cells, hidden keys included. Later changes find
    // that entry and leave the copy alone, so it keeps the values last read or written, even over
    // several edits in a batch. An added row has its entry from addNew(), with no originals.
    auto edit = m_edits.find(target.first);
    if (edit == m_edits.end())
        edit = m_edits.insert(target.first,
                              RowEdit{m_cells.mid(target.first, m_columnCount), QBitArray(m_columnCount)});
    // The field counts as changed even when the new value equals the old one.
    edit->changed.setBit(index);
    cell(target, index) = value;
    return true;
}

bool Recordset::addNew()
{
    if (!m_open)
        return fail(QStringLiteral("The recordset is not open."));
    if (!leaveRow())
        return false;
    const Row row{m_cells.size(), RowState::Inserted};
    m_cells.appendEmpty(m_columnCount);
    m_edits.insert(row.first, RowEdit{{}, QBitArray(m_columnCount)});
    m_rows.append(row);
    // The new row is shown without asking the filter; otherwise the cursor could not stand on it.
    if (m_filter)
        m_visible.append(int(m_rows.size() - 1));
    m_position = recordCount() - 1;
    m_editMode = EditMode::AddNew;
    return true;
}

// Outside a batch, a failed write leaves the edit open, so the caller can correct the values or
// cancel. In a batch nothing is sent: the row is only marked.
bool Recordset::update()
{
    if (m_editMode == EditMode::None)
        return true;
    Row &row = m_rows[rowIndex()];
    if (m_batch) {
        // An added row stays Inserted, so that the batch later inserts it rather than updating a
        // row the table does not have.
        if (row.state == RowState::Unchanged)
            row.state = RowState::Modified;
        m_editMode = EditMode::None;
        return true;
    }
    if (!writeRow(row))
        return false;
    markClean(row);
    m_editMode = EditMode::None;
    return true;
}

void Recordset::cancelUpdate()
{
    if (m_editMode == EditMode::None)
        return;
    const int index = rowIndex();
    const Row row = m_rows.at(index);
    if (m_editMode == EditMode::AddNew) {
        removeRow(index);
    } else if (row.state == RowState::Unchanged) {
        restoreOriginal(row);
        m_edits.remove(row.first);
    }
    m_editMode = EditMode::None;
}

// Outside a batch the row leaves memory only after the database has deleted it; on failure it
// stays current.
bool Recordset::deleteCurrent()
{
    const int index = rowIndex();
    if (index < 0)
        return fail(QStringLiteral("There is no current row to delete."));
    const Row row = m_rows.at(index);
    // An Inserted row has not reached the database, so dropping it from memory is enough.
    if (row.state == RowState::Inserted) {
        removeRow(index);
        m_editMode = EditMode::None;
        return true;
    }
    // Must come before keyValues(), which reads the key positions found here.
    if (!resolveTable())
        return false;
    const QList<QVariant> keys = keyValues(row);
    if (m_batch)
        m_deletedKeys.append(keys);
    else if (!deleteByKey(keys))
        return false;
    removeRow(index);
    m_editMode = EditMode::None;
    return true;
}

// Expects index to be the current row's index in m_rows, because the filtered list drops its entry
// at m_position. The row's cells stay in m_cells unused.
void Recordset::removeRow(int index)
{
    m_edits.remove(m_rows.at(index).first);
    m_rows.removeAt(index);
    if (m_filter) {
        m_visible.removeAt(m_position);
        // Rows behind the removed one move up by one. With visible rows 1, 4, 6 and the cursor on
        // 4, removing it leaves 1, 6, which becomes 1, 5.
        for (int &visible : m_visible) {
            if (visible > index)
                --visible;
        }
    }
    // The cursor now stands on the row that followed. After the last row was removed it is past
    // the end, and with no rows left it is -1.
    if (m_position >= recordCount())
        m_position = recordCount();
    if (recordCount() == 0)
        m_position = -1;
}

// Searches the visible rows from the first one, not from the cursor. When nothing matches, the
// cursor stays and errorText() is not set; false can also mean that the pending edit could not be
// written.
bool Recordset::locate(const QString &name, const QVariant &value)
{
    const int index = fieldIndex(name);
    if (index < 0)
        return fail(QStringLiteral("The selection has no field \"%1\".").arg(name));
    // The type of the value sought decides the comparison: a string is matched against the cell's
    // text, and a null cell never matches it, not even an empty string. Other types must compare
    // as equivalent.
    const bool asText = value.typeId() == QMetaType::QString;
    for (int position = 0; position < recordCount(); ++position) {
        const int row = m_filter ? m_visible.at(position) : position;
        const QVariant &candidate = m_cells.at(m_rows.at(row).first + index);
        const bool same = asText ? !candidate.isNull() && FieldValue(candidate).toText().compare(
                                                              value.toString(), Qt::CaseInsensitive) == 0
                                 : QVariant::compare(candidate, value) == QPartialOrdering::Equivalent;
        if (same)
            return moveTo(position);
    }
    return false;
}

// When the pending edit cannot be written, the old filter stays in force. The filter runs here and
// in cancelBatch(), not after each edit, so a row changed later stays visible even if it would no
// longer pass.
void Recordset::setFilter(const Filter &filter)
{
    if (!leaveRow())
        return;
    m_filter = filter;
    rebuildVisible();
}

void Recordset::clearFilter()
{
    if (!leaveRow())
        return;
    m_filter = nullptr;
    m_visible.clear();
    m_position = m_rows.isEmpty() ? -1 : 0;
}

void Recordset::rebuildVisible()
{
    m_visible.clear();
    for (int row = 0; row < m_rows.size(); ++row) {
        // Makes rowIndex() answer with this row while the filter runs. It must return to -1
        // afterwards, or every later read and write would hit the last row tested.
        m_evaluatedRow = row;
        if (m_filter(*this))
            m_visible.append(row);
    }
    m_evaluatedRow = -1;
    m_position = m_visible.isEmpty() ? -1 : 0;
}

// An open edit counts too, although its row may not be marked yet.
bool Recordset::hasPendingUpdates() const
{
    if (!m_deletedKeys.isEmpty() || m_editMode != EditMode::None)
        return true;
    for (const Row &row : m_rows) {
        if (row.state != RowState::Unchanged)
            return true;
    }
    return false;
}

bool Recordset::updateBatch()
{
    if (!update())
        return false;
    if (!hasPendingUpdates())
        return true;
    // insertRow() overwrites cells with what the database returns. If a later statement fails,
    // those values belong to rows that were not stored, so the cells are put back. States, edits
    // and deleted keys are cleared only on success, which lets the batch be tried again.
    const CellStore cellsBefore = m_cells;
    const bool stored = ScopedTransaction::Run(
        m_connection, ScopedTransaction::Read,
        [&] {
            // Deletes go first, so an added row may reuse the key of a deleted one. Keys are
            // listed only after resolveTable() succeeded, so the table is known here.
            for (const QList<QVariant> &keys : m_deletedKeys)
                if (!deleteByKey(keys))
                    return false;
            for (qsizetype i = 0; i < m_rows.size(); ++i)
                if (m_rows.at(i).state != RowState::Unchanged && !writeRow(m_rows.at(i)))
                    return false;
            return true;
        },
        [this](Connection &failed) { fail(failed.errorText()); });
    if (!stored) {
        m_cells = cellsBefore;
        return false;
    }
    for (Row &row : m_rows)
        markClean(row);
    m_deletedKeys.clear();
    return true;
}

void Recordset::cancelBatch()
{
    m_editMode = EditMode::None;
    // Runs backwards so that removing a row does not shift those still to be visited.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        Row &row = m_rows[i];
        if (row.state == RowState::Inserted) {
            m_rows.removeAt(i);
        } else {
            restoreOriginal(row);
            row.state = RowState::Unchanged;
        }
    }
    m_edits.clear();
    m_deletedKeys.clear();
    // Removing added rows changes the row indices, so the filtered list has to be built anew.
    if (m_filter)
        rebuildVisible();
    else
        m_position = m_rows.isEmpty() ? -1 : 0;
}

// Dropping the edit makes the present cells the new baseline: the next edit copies them as
// originals, and keyValues() reads a changed key from them.
void Recordset::markClean(Row &row)
{
    row.state = RowState::Unchanged;
    m_edits.remove(row.first);
}

void Recordset::restoreOriginal(const Row &row)
{
    const auto edit = m_edits.constFind(row.first);
    // An added row has no originals to go back to.
    if (edit == m_edits.constEnd() || edit->original.isEmpty())
        return;
    for (int i = 0; i < m_columnCount; ++i)
        cell(row, i) = edit->original.at(i);
}

// Looks the table up once per open statement. Every key column must be found among the cells,
// since a WHERE on part of the key could hit several rows.
bool Recordset::resolveTable()
{
    if (!m_table.isEmpty())
        return true;
    QString reason;
    const QString table = StatementTable::find(m_sql, &reason);
    if (table.isEmpty())
        return fail(QStringLiteral("The rows of this selection cannot be written back: %1.").arg(reason));
    const TableInfo info = m_connection.tableInfo(table);
    if (!info.exists())
        return fail(QStringLiteral("The table \"%1\" does not exist.").arg(table));
    if (info.keyColumns.isEmpty())
        return fail(QStringLiteral("The table \"%1\" has no primary key to write rows back by.").arg(table));
    QList<int> keyFields;
    for (const QString &key : info.keyColumns) {
        const int index = keyField(key);
        if (index < 0)
            return fail(
                QStringLiteral("The selection does not carry the key column \"%1\" of the table \"%2\".")
                    .arg(key, table));
        keyFields << index;
    }
    m_tableHasField.clear();
    for (int i = 0; i < fieldCount(); ++i)
        m_tableHasField << info.hasColumn(m_fieldNames.at(i));
    // The members that mark the table as resolved are set after all checks, so a failed attempt is
    // repeated by the next call.
    m_table = table;
    m_keyColumns = info.keyColumns;
    m_keyFields = keyFields;
    return true;
}

// Takes the key as the database knows it. If a user changes key 7 to 9, the UPDATE sets 9 but must
// still look for 7. The values come in the order of m_keyColumns.
QList<QVariant> Recordset::keyValues(const Row &row) const
{
    const auto edit = m_edits.constFind(row.first);
    const bool edited = edit != m_edits.constEnd() && !edit->original.isEmpty();
    QList<QVariant> keys;
    for (int index : m_keyFields)
        keys << (edited ? edit->original.at(index) : m_cells.at(row.first + index));
    return keys;
}

bool Recordset::writeRow(const Row &row)
{
    if (!resolveTable())
        return false;
    const QBitArray changed = m_edits.value(row.first).changed;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        // Hidden cells have bits here but no entry in m_tableHasField. Their bits are never set,
        // so testing the bit first keeps the index in range. A computed or renamed field may be
        // read, but setting it stops the write before any statement runs.
        if (changed.testBit(i) && !m_tableHasField.at(i))
            return fail(QStringLiteral("The field \"%1\" is not a column of the table \"%2\".")
                            .arg(m_fieldNames.at(i), m_table));
    }
    return row.state == RowState::Inserted ? insertRow(row) : updateRow(row);
}

void Recordset::changedFields(const Row &row, QStringList &columns, QVariantList &values) const
{
    const QBitArray changed = m_edits.value(row.first).changed;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        if (changed.testBit(i)) {
            columns << m_fieldNames.at(i);
            values << m_cells.at(row.first + i);
        }
    }
}

// Names only the fields that were set, then copies the returned row into the cells, so values the
// database filled in, such as a generated key, are known for later updates and deletes.
bool Recordset::insertRow(const Row &row)
{
    QStringList columns;
    QVariantList values;
    changedFields(row, columns, values);
    const std::unique_ptr<QSqlQuery> inserted =
        m_connection.select(m_connection.dialect().insertReturning(m_table, columns), values);
    if (!inserted)
        return fail(m_connection.errorText());
    QSqlQuery &query = *inserted;
    if (query.next()) {
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            const QString name = record.fieldName(i);
            const int index = fieldIndex(name);
            if (index >= 0)
                cell(row, index) = query.value(i);
            const int key = keyField(name);
            // Only a hidden key has an index this high; a visible key was filled just above, and a
            // name found nowhere gives -1.
            if (key >= fieldCount())
                cell(row, key) = query.value(i);
        }
    }
    query.finish();
    return true;
}

bool Recordset::updateRow(const Row &row)
{
    QStringList assignments;
    QVariantList values;
    changedFields(row, assignments, values);
    // With nothing changed there is no SET list to build, and the row counts as written.
    if (assignments.isEmpty())
        return true;
    for (QString &assignment : assignments)
        assignment += QStringLiteral(" = ?");
    QStringList conditions;
    const QList<QVariant> keys = keyValues(row);
    for (qsizetype i = 0; i < m_keyColumns.size(); ++i) {
        conditions << m_keyColumns.at(i) + QStringLiteral(" = ?");
        // The values must follow the placeholders: first the assignments, then the key. Changing
        // Name and Qty of row 7 gives "SET Name = ?, Qty = ? WHERE Id = ?" with name, quantity, 7.
        values << keys.at(i);
    }
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(m_table, assignments.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND ")));
    const int affected = m_connection.execute(sql, values);
    if (affected < 0)
        return fail(m_connection.errorText());
    // A negative count is a failed statement; 0 means that no row has this key any more. In a
    // batch this fails the whole batch.
    if (affected != 1)
        return fail(
            QStringLiteral("The row to update was not found in \"%1\"; another user may have changed or "
                           "deleted it.")
                .arg(m_table));
    return true;
}

// Needs resolveTable() to have run, and the values in the order of m_keyColumns.
bool Recordset::deleteByKey(const QList<QVariant> &keyValues)
{
    QStringList conditions;
    for (const QString &key : std::as_const(m_keyColumns))
        conditions << key + QStringLiteral(" = ?");
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, conditions.join(QStringLiteral(" AND ")));
    const int changed = m_connection.execute(sql, QVariantList(keyValues));
    if (changed < 0)
        return fail(m_connection.errorText());
    if (changed != 1)
        return fail(
            QStringLiteral("The row to delete was not found in \"%1\"; another user may have deleted it.")
                .arg(m_table));
    return true;
}

// Gives false so that callers can record the reason and return in one step. It is const, with a
// mutable text, because field() reports errors too. Success does not clear the text, so
// errorText() only has meaning right after a failure.
bool Recordset::fail(const QString &text) const
{
    m_errorText = text;
    return false;
}

} // namespace qelvo::ado
