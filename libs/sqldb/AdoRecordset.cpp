#include "AdoRecordset.h"

namespace {

const QString notOpen = QStringLiteral("The operation is not allowed when the object is closed.");

} // namespace

bool AdoRecordset::open(const std::shared_ptr<qelvo::ado::Connection> &connection, const QString &sql,
                        const qelvo::ado::Parameters &parameters)
{
    close();
    if (!connection || !connection->isOpen())
        return fail(QStringLiteral("The connection is not open."));
    auto rows = std::make_unique<qelvo::ado::Recordset>(*connection);
    if (!rows->open(sql, parameters))
        return fail(rows->errorText());
    if (rows->fieldCount() > 0) {
        m_connection = connection;
        m_rows = std::move(rows);
    }
    return true;
}

void AdoRecordset::close()
{
    m_rows.reset();
    m_connection.reset();
}

bool AdoRecordset::fail(const QString &text) const
{
    m_error = text;
    return false;
}

bool AdoRecordset::check(bool ok) const
{
    return ok || fail(m_rows->errorText());
}

bool AdoRecordset::requireOpen() const
{
    return m_rows || fail(notOpen);
}

bool AdoRecordset::isEof() const
{
    return !m_rows || m_rows->isEof();
}

bool AdoRecordset::isBof() const
{
    return !m_rows || m_rows->isBof();
}

bool AdoRecordset::moveFirst()
{
    return requireOpen() && check(m_rows->moveFirst());
}

bool AdoRecordset::moveLast()
{
    return requireOpen() && check(m_rows->moveLast());
}

bool AdoRecordset::moveNext()
{
    return requireOpen() && check(m_rows->moveNext());
}

bool AdoRecordset::movePrevious()
{
    return requireOpen() && check(m_rows->movePrevious());
}

bool AdoRecordset::move(int offset)
{
    return requireOpen() && check(m_rows->move(offset));
}

int AdoRecordset::recordCount() const
{
    return m_rows ? m_rows->recordCount() : -1;
}

int AdoRecordset::fieldCount() const
{
    return m_rows ? m_rows->fieldCount() : 0;
}

QString AdoRecordset::fieldName(int index) const
{
    if (!requireOpen())
        return QString();
    if (index < 0 || index >= m_rows->fieldCount()) {
        fail(QStringLiteral("The selection has no field %1.").arg(index));
        return QString();
    }
    return m_rows->fieldName(index);
}

qelvo::ado::FieldValue AdoRecordset::field(const QString &name, bool *ok, qelvo::ado::FieldType *type) const
{
    *ok = false;
    if (!requireOpen())
        return {};
    const int index = m_rows->fieldIndex(name);
    if (index < 0) {
        m_rows->field(name, ok);
        check(*ok);
        return {};
    }
    return field(index, ok, type);
}

qelvo::ado::FieldValue AdoRecordset::field(int index, bool *ok, qelvo::ado::FieldType *type) const
{
    *ok = false;
    if (!requireOpen())
        return {};
    const QVariant *value = m_rows->currentValue(index);
    if (!value) {
        m_rows->field(index, ok);
        check(*ok);
        return {};
    }
    *ok = true;
    if (type)
        *type = m_rows->fieldType(index);
    return qelvo::ado::FieldValue(*value);
}

bool AdoRecordset::setField(const QString &name, const QVariant &value)
{
    return requireOpen() && check(m_rows->setField(name, value));
}

bool AdoRecordset::setField(int index, const QVariant &value)
{
    return requireOpen() && check(m_rows->setField(index, value));
}

bool AdoRecordset::addNew()
{
    return requireOpen() && check(m_rows->addNew());
}

bool AdoRecordset::update()
{
    return requireOpen() && check(m_rows->update());
}

void AdoRecordset::cancelUpdate()
{
    if (m_rows)
        m_rows->cancelUpdate();
}
