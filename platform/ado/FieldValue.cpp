/*
 * Converts the driver's value on each read, whatever type it arrived in. Each read deals with null
 * first, then uses the value's own type, and falls back to its text where the driver delivered
 * one.
 */
#include "FieldValue.h"

#include "DateTimeText.h"

namespace qelvo::ado {

QString FieldValue::toText() const
{
    if (isNull())
        return {};
    switch (m_value.typeId()) {
    case QMetaType::QDateTime:
        return dateTimeText(m_value.toDateTime());
    case QMetaType::QDate:
        return m_value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray:
        return QString::fromUtf8(m_value.toByteArray());
    default:
        return m_value.toString();
    }
}

int FieldValue::toInt(bool *ok) const
{
    bool converted = true;
    const qint64 value = toInt64(&converted);
    // A number beyond the int range is reported through ok, although toInt64 itself converted it.
    if (ok)
        *ok = converted && value >= INT_MIN && value <= INT_MAX;
    return converted ? int(value) : 0;
}

qint64 FieldValue::toInt64(bool *ok) const
{
    if (ok)
        *ok = true;
    if (isNull())
        return 0;
    bool converted = false;
    qint64 value = m_value.toLongLong(&converted);
    if (!converted) {
        // Texts such as "12.7" fail as integers and are read as a real number, then cut to 12.
        const double real = m_value.toString().trimmed().toDouble(&converted);
        value = converted ? qint64(real) : 0;
    }
    if (ok)
        *ok = converted;
    return value;
}

double FieldValue::toDouble(bool *ok) const
{
    if (ok)
        *ok = true;
    if (isNull())
        return 0.0;
    bool converted = false;
    double value = m_value.toDouble(&converted);
    // The second attempt works on the trimmed text.
    if (!converted)
        value = m_value.toString().trimmed().toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? value : 0.0;
}

bool FieldValue::toBool() const
{
    if (isNull())
        return false;
    switch (m_value.typeId()) {
    case QMetaType::Bool:
        return m_value.toBool();
    case QMetaType::QString: {
        const QString text = m_value.toString().trimmed();
        // Texts are compared, not calculated: "1" is true but "2" is false, while the number 2 is
        // true.
        return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    default:
        return m_value.toDouble() != 0.0;
    }
}

QDateTime FieldValue::toDateTime() const
{
    if (isNull())
        return {};
    if (m_value.typeId() == QMetaType::QDateTime)
        return m_value.toDateTime();
    // A plain date reads as the start of its day in local time.
    if (m_value.typeId() == QMetaType::QDate)
        return m_value.toDate().startOfDay();
    return parseDateTimeText(m_value.toString());
}

QByteArray FieldValue::toBytes() const
{
    if (isNull())
        return {};
    return m_value.toByteArray();
}

} // namespace qelvo::ado
