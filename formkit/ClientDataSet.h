#pragma once

#include <Parameters.h>
#include <Recordset.h>

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace qelvo::ado {
class Connection;
}

// The client's data set over one selection, as its windows use it: open on a statement
// with parameters, a cursor, fields, edit / insert / post / cancel / delete (editing only
// between edit or insert and post or cancel), locate, filters, cached updates applied in
// one transaction, and signals for every change so models and windows can follow.
// Failures give false and leave the reason in errorText().
class ClientDataSet final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
public:
    enum class State
    {
        Inactive,
        Browse,
        Edit,
        Insert
    };
    enum LocateOption
    {
        NoOptions = 0,
        CaseInsensitive = 1,
        PartialKey = 2
    };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    using Filter = qelvo::ado::Recordset::Filter;

    explicit ClientDataSet(QObject *parent = nullptr);
    ~ClientDataSet() override;

    // Tag 0 binds the data set to the main catalog's connection, 1 to the picture catalog's.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    void setConnection(qelvo::ado::Connection *connection);
    qelvo::ado::Connection *connection() const { return connection_; }

    bool open(const QString &sql, const qelvo::ado::Parameters &parameters = {});
    // The statement the data set was opened on, and its bound values.
    QString statement() const { return sql_; }
    const qelvo::ado::Parameters &statementParameters() const { return parameters_; }
    // Runs the statement again; the cursor returns to the same position when it can.
    bool requery();
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    // A row is being edited or inserted.
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    int recordCount() const { return int(rows_.size()); }
    // 0-based; -1 when there is no current row.
    int recNo() const;
    bool isBof() const;
    bool isEof() const;
    bool isEmpty() const { return rows_.isEmpty(); }
    // Moves post a pending edit first; false (cursor unchanged) when that fails.
    bool first();
    bool last();
    bool next();
    bool prior();
    bool moveTo(int row);

    QStringList fieldNames() const { return fieldNames_; }
    int fieldIndex(const QString &name) const;
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    qelvo::ado::FieldValue field(const QString &name) const;
    // The value of any row without moving the cursor.
    QVariant value(int row, int column) const;

    bool edit();
    bool append();
    bool setFieldValue(const QString &name, const QVariant &value);
    bool setFieldValue(int column, const QVariant &value);
    bool post();
    void cancel();
    bool deleteRecord();

    // Moves to the first row whose fields equal the values; texts without regard to case
    // with CaseInsensitive, and as beginnings with PartialKey.
    bool locate(const QStringList &fields, const QVariantList &values, LocateOptions options = NoOptions);
    // Shows only the rows the filter accepts (the filter reads fields of the row it is given).
    bool setFilter(const Filter &filter);
    // Shows only the rows whose field matches the LIKE pattern, without regard to case.
    bool setLikeFilter(const QString &fieldName, const QString &pattern);
    bool clearFilter();
    bool isFiltered() const { return filtered_; }

    void setCachedUpdates(bool on);
    bool cachedUpdates() const;
    bool hasPendingUpdates() const;
    // Writes every cached change in one transaction. When it fails the database stays as
    // it was and the changes stay cached.
    bool applyUpdates();
    void cancelUpdates();

    QString errorText() const { return errorText_; }

signals:
    void aboutToReset();
    void reset();
    void aboutToInsertRow(int row);
    void rowInserted(int row);
    void aboutToRemoveRow(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentChanged(int row);
    void stateChanged(ClientDataSet::State state);

private:
    bool fail(const QString &text);
    bool failFromRecordset();
    bool requireActive();
    bool requireEditing();
    bool leaveEditing();
    void setState(State state);
    QList<QVariant> currentValues() const;
    void rebuildRows();
    void resetRows();
    bool moveCursor(int row);

    qelvo::ado::Connection *connection_ = nullptr;
    std::unique_ptr<qelvo::ado::Recordset> recordset_;
    QString sql_;
    qelvo::ado::Parameters parameters_;
    QStringList fieldNames_;
    QList<QList<QVariant>> rows_;
    QList<QVariant> editSnapshot_;
    State state_ = State::Inactive;
    bool cached_ = false;
    bool filtered_ = false;
    int tag_ = 0;
    QString errorText_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ClientDataSet::LocateOptions)

// Whether the data set has a field of that name (both trimmed and compared in lower
// case); false without a data set.
bool DataSetHasField(const QString &fieldName, const ClientDataSet *dataSet);
