#include "ClientDataSet.h"

#include "LikePattern.h"

#include <Connection.h>

using qelvo::ado::FieldValue;
using qelvo::ado::Recordset;

ClientDataSet::ClientDataSet(QObject *parent) : QObject(parent) {}

ClientDataSet::~ClientDataSet() = default;

void ClientDataSet::setConnection(qelvo::ado::Connection *connection)
{
    close();
    connection_ = connection;
}

bool ClientDataSet::fail(const QString &text)
{
    errorText_ = text;
    return false;
}

bool ClientDataSet::failFromRecordset()
{
    return fail(recordset_->errorText());
}

bool ClientDataSet::requireActive()
{
    return isActive() || fail(QStringLiteral("The data set is not open."));
}

bool ClientDataSet::requireEditing()
{
    return state_ == State::Edit || state_ == State::Insert ||
           fail(QStringLiteral("The data set is not in edit or insert mode."));
}

void ClientDataSet::setState(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

bool ClientDataSet::open(const QString &sql, const qelvo::ado::Parameters &parameters)
{
    close();
    if (!connection_)
        return fail(QStringLiteral("The data set has no connection."));
    auto recordset = std::make_unique<Recordset>(*connection_);
    recordset->setBatchUpdates(cached_);
    if (!recordset->open(sql, parameters))
        return fail(recordset->errorText());
    recordset_ = std::move(recordset);
    sql_ = sql;
    parameters_ = parameters;
    fieldNames_.clear();
    for (int i = 0; i < recordset_->fieldCount(); ++i)
        fieldNames_.append(recordset_->fieldName(i));
    filtered_ = false;
    errorText_.clear();
    emit aboutToReset();
    state_ = State::Browse;
    rebuildRows();
    emit reset();
    emit stateChanged(state_);
    emit currentChanged(recNo());
    return true;
}

bool ClientDataSet::requery()
{
    if (!requireActive())
        return false;
    const int position = recNo();
    const QString sql = sql_;
    const qelvo::ado::Parameters parameters = parameters_;
    if (!open(sql, parameters))
        return false;
    if (position > 0)
        moveTo(qMin(position, recordCount() - 1));
    return true;
}

void ClientDataSet::close()
{
    if (!isActive())
        return;
    emit aboutToReset();
    recordset_.reset();
    rows_.clear();
    fieldNames_.clear();
    filtered_ = false;
    state_ = State::Inactive;
    emit reset();
    emit stateChanged(state_);
}

int ClientDataSet::recNo() const
{
    return recordset_ && recordset_->hasCurrentRow() ? recordset_->position() : -1;
}

bool ClientDataSet::isBof() const
{
    return !recordset_ || recordset_->isBof() || rows_.isEmpty();
}

bool ClientDataSet::isEof() const
{
    return !recordset_ || recordset_->isEof() || rows_.isEmpty();
}

QList<QVariant> ClientDataSet::currentValues() const
{
    QList<QVariant> values;
    for (int i = 0; i < recordset_->fieldCount(); ++i)
        values.append(recordset_->field(i).value());
    return values;
}

void ClientDataSet::rebuildRows()
{
    rows_.clear();
    const int position = recordset_->position();
    for (int row = 0; row < recordset_->recordCount(); ++row) {
        recordset_->moveTo(row);
        rows_.append(currentValues());
    }
    recordset_->moveTo(rows_.isEmpty() ? -1 : qBound(0, position, int(rows_.size()) - 1));
}

void ClientDataSet::resetRows()
{
    emit aboutToReset();
    rebuildRows();
    emit reset();
    emit currentChanged(recNo());
}

bool ClientDataSet::leaveEditing()
{
    return state_ == State::Browse || post();
}

bool ClientDataSet::moveCursor(int row)
{
    if (!requireActive() || !leaveEditing())
        return false;
    if (rows_.isEmpty())
        return false;
    const int target = qBound(0, row, int(rows_.size()) - 1);
    if (!recordset_->moveTo(target))
        return failFromRecordset();
    emit currentChanged(target);
    return true;
}

bool ClientDataSet::first()
{
    return moveCursor(0);
}

bool ClientDataSet::last()
{
    return moveCursor(recordCount() - 1);
}

bool ClientDataSet::next()
{
    if (!requireActive() || !leaveEditing())
        return false;
    const int target = recordset_->position() + 1;
    if (target >= recordCount()) {
        recordset_->moveTo(recordCount());
        return false;
    }
    return moveCursor(target);
}

bool ClientDataSet::prior()
{
    if (!requireActive() || !leaveEditing())
        return false;
    const int target = qMin(recordset_->position(), recordCount()) - 1;
    if (target < 0) {
        recordset_->moveTo(-1);
        return false;
    }
    return moveCursor(target);
}

bool ClientDataSet::moveTo(int row)
{
    return moveCursor(row);
}

int ClientDataSet::fieldIndex(const QString &name) const
{
    for (int i = 0; i < fieldNames_.size(); ++i) {
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

FieldValue ClientDataSet::field(const QString &name) const
{
    return recordset_ ? recordset_->field(name) : FieldValue();
}

QVariant ClientDataSet::value(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= fieldNames_.size())
        return {};
    return rows_[row][column];
}

bool ClientDataSet::edit()
{
    if (!requireActive())
        return false;
    if (state_ != State::Browse)
        return true;
    if (recNo() < 0)
        return fail(QStringLiteral("There is no current row to edit."));
    editSnapshot_ = rows_[recNo()];
    setState(State::Edit);
    return true;
}

bool ClientDataSet::append()
{
    if (!requireActive() || !leaveEditing())
        return false;
    const int row = recordCount();
    if (!recordset_->addNew())
        return failFromRecordset();
    emit aboutToInsertRow(row);
    rows_.append(QList<QVariant>(fieldNames_.size()));
    emit rowInserted(row);
    setState(State::Insert);
    emit currentChanged(row);
    return true;
}

bool ClientDataSet::setFieldValue(const QString &name, const QVariant &value)
{
    const int column = fieldIndex(name);
    if (column < 0)
        return fail(QStringLiteral("The data set has no field \"%1\".").arg(name));
    return setFieldValue(column, value);
}

bool ClientDataSet::setFieldValue(int column, const QVariant &value)
{
    if (!requireActive() || !requireEditing())
        return false;
    if (!recordset_->setField(column, value))
        return failFromRecordset();
    const int row = recNo();
    rows_[row][column] = recordset_->field(column).value();
    emit rowChanged(row);
    return true;
}

bool ClientDataSet::post()
{
    if (!requireActive())
        return false;
    if (state_ == State::Browse)
        return true;
    if (!recordset_->update())
        return failFromRecordset();
    const int row = recNo();
    rows_[row] = currentValues();
    editSnapshot_.clear();
    setState(State::Browse);
    emit rowChanged(row);
    return true;
}

void ClientDataSet::cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    const int row = recNo();
    if (state_ == State::Insert) {
        recordset_->cancelUpdate();
        emit aboutToRemoveRow(row);
        rows_.removeAt(row);
        emit rowRemoved(row);
    } else {
        recordset_->cancelUpdate();
        // A row edited before in this cache keeps those values: put back the ones the
        // edit began with.
        if (currentValues() != editSnapshot_) {
            for (int column = 0; column < editSnapshot_.size(); ++column)
                recordset_->setField(column, editSnapshot_[column]);
            recordset_->update();
        }
        rows_[row] = currentValues();
        emit rowChanged(row);
    }
    editSnapshot_.clear();
    setState(State::Browse);
    emit currentChanged(recNo());
}

bool ClientDataSet::deleteRecord()
{
    if (!requireActive())
        return false;
    if (state_ == State::Insert) {
        cancel();
        return true;
    }
    if (state_ == State::Edit)
        cancel();
    const int row = recNo();
    if (row < 0)
        return fail(QStringLiteral("There is no current row to delete."));
    if (!recordset_->deleteCurrent())
        return failFromRecordset();
    emit aboutToRemoveRow(row);
    rows_.removeAt(row);
    emit rowRemoved(row);
    emit currentChanged(recNo());
    return true;
}

namespace {
bool sameValue(const QVariant &candidate, const QVariant &wanted, ClientDataSet::LocateOptions options)
{
    if (candidate.isNull() || wanted.isNull())
        return candidate.isNull() && wanted.isNull();
    if (wanted.typeId() == QMetaType::QString || candidate.typeId() == QMetaType::QString) {
        const QString text = FieldValue(candidate).toText();
        const QString key = wanted.toString();
        const auto sensitivity =
            options.testFlag(ClientDataSet::CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return options.testFlag(ClientDataSet::PartialKey) ? text.startsWith(key, sensitivity)
                                                           : text.compare(key, sensitivity) == 0;
    }
    return QVariant::compare(candidate, wanted) == QPartialOrdering::Equivalent;
}
} // namespace

bool ClientDataSet::locate(const QStringList &fields, const QVariantList &values, LocateOptions options)
{
    if (!requireActive())
        return false;
    if (fields.size() != values.size() || fields.isEmpty())
        return fail(QStringLiteral("Locate needs one value for each field."));
    QList<int> columns;
    for (const QString &name : fields) {
        const int column = fieldIndex(name);
        if (column < 0)
            return fail(QStringLiteral("The data set has no field \"%1\".").arg(name));
        columns.append(column);
    }
    if (!leaveEditing())
        return false;
    for (int row = 0; row < rows_.size(); ++row) {
        bool all = true;
        for (int i = 0; i < columns.size() && all; ++i)
            all = sameValue(rows_[row][columns[i]], values[i], options);
        if (all)
            return moveCursor(row);
    }
    return false;
}

bool ClientDataSet::setFilter(const Filter &filter)
{
    if (!requireActive() || !leaveEditing())
        return false;
    recordset_->setFilter(filter);
    filtered_ = true;
    resetRows();
    return true;
}

bool ClientDataSet::setLikeFilter(const QString &fieldName, const QString &pattern)
{
    if (fieldIndex(fieldName) < 0)
        return fail(QStringLiteral("The data set has no field \"%1\".").arg(fieldName));
    const QRegularExpression expression = LikePattern(pattern);
    return setFilter([fieldName, expression](const Recordset &rows) {
        const FieldValue value = rows.field(fieldName);
        return !value.isNull() && expression.match(value.toText()).hasMatch();
    });
}

bool ClientDataSet::clearFilter()
{
    if (!requireActive() || !leaveEditing())
        return false;
    recordset_->clearFilter();
    filtered_ = false;
    resetRows();
    return true;
}

void ClientDataSet::setCachedUpdates(bool on)
{
    cached_ = on;
    if (recordset_)
        recordset_->setBatchUpdates(on);
}

bool ClientDataSet::cachedUpdates() const
{
    return cached_;
}

bool ClientDataSet::hasPendingUpdates() const
{
    return recordset_ &&
           (recordset_->hasPendingUpdates() || state_ == State::Edit || state_ == State::Insert);
}

bool ClientDataSet::applyUpdates()
{
    if (!requireActive() || !leaveEditing())
        return false;
    if (!recordset_->updateBatch())
        return failFromRecordset();
    resetRows();
    return true;
}

void ClientDataSet::cancelUpdates()
{
    if (!isActive())
        return;
    if (state_ != State::Browse)
        cancel();
    recordset_->cancelBatch();
    resetRows();
}

bool DataSetHasField(const QString &fieldName, const ClientDataSet *dataSet)
{
    if (!dataSet)
        return false;
    const QString wanted = fieldName.trimmed().toLower();
    const QStringList names = dataSet->fieldNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &name) { return name.trimmed().toLower() == wanted; });
}
