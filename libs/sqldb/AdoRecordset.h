#pragma once
// The recordset object of the wrapper: exists before it is opened and is opened on a
// connection by its statement, like the ADO Recordset object with its active connection.
// Closed, it has no rows and its moves and field accesses fail with an error text.
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <memory>

class AdoRecordset
{
public:
    AdoRecordset() = default;

    // Opens the statement on the connection. A statement that gives no columns (an update,
    // an insertion, a definition) leaves the recordset closed and still succeeds.
    bool open(const std::shared_ptr<qelvo::ado::Connection> &connection, const QString &sql,
              const qelvo::ado::Parameters &parameters);
    void close();
    bool isOpen() const { return m_rows != nullptr; }

    bool isEof() const;
    bool isBof() const;
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool move(int offset);
    int recordCount() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    // -1 when the recordset is closed or has no such field.
    int fieldIndex(const QString &name) const { return m_rows ? m_rows->fieldIndex(name) : -1; }
    // What the database declares the field to hold (Text when there is no such field).
    qelvo::ado::FieldType fieldType(int index) const
    {
        return m_rows ? m_rows->fieldType(index) : qelvo::ado::FieldType::Text;
    }
    // ok is false (with errorText()) without a current row or without such a field; type,
    // when given, receives the field's type.
    qelvo::ado::FieldValue field(const QString &name, bool *ok, qelvo::ado::FieldType *type = nullptr) const;
    qelvo::ado::FieldValue field(int index, bool *ok, qelvo::ado::FieldType *type = nullptr) const;
    bool setField(const QString &name, const QVariant &value);
    bool setField(int index, const QVariant &value);

    bool addNew();
    bool update();
    // Drops a pending edit or an added row that was not stored.
    void cancelUpdate();

    QString errorText() const { return m_error; }
    bool fail(const QString &text) const;

private:
    bool check(bool ok) const;
    bool requireOpen() const;

    std::shared_ptr<qelvo::ado::Connection> m_connection;
    std::unique_ptr<qelvo::ado::Recordset> m_rows;
    mutable QString m_error;
};
