#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace qelvo::ado {

// One field of the current row with the typed reads and their null rules: a null reads as
// "", 0, 0.0, false, an invalid date-time and no bytes.
class FieldValue
{
public:
    FieldValue() = default;
    explicit FieldValue(const QVariant &value) : m_value(value) {}

    bool isNull() const { return m_value.isNull(); }
    const QVariant &value() const { return m_value; }

    // Date-times as "yyyy-MM-dd HH:mm:ss"; numbers in the C locale; texts unchanged.
    QString toText() const;
    // ok is false when the value is not null and is no number.
    int toInt(bool *ok = nullptr) const;
    qint64 toInt64(bool *ok = nullptr) const;
    double toDouble(bool *ok = nullptr) const;
    // Flags: any number other than 0, or the texts "1" and "true" (any case).
    bool toBool() const;
    // Date-time values, or the texts that parseDateTimeText reads.
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

private:
    QVariant m_value;
};

} // namespace qelvo::ado
