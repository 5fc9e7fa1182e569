// Field values, updates and single-value queries of the recordset wrapper.
#include "CSQLDataSetBase.h"

#include "AfxConvert.h"
#include "AfxMessageBox.h"
#include "ColumnRules.h"

#include "platform/CodePage.h"
#include "platform/ado/DateTimeText.h"

#include <QLocale>

using qelvo::ado::FieldType;
using qelvo::ado::FieldValue;

namespace {

// Takes the place of the recordset's errorText() wherever m_pRecordset is null and there is no
// object to ask.
const QString noRecordset = QStringLiteral("The operation is not allowed when the object is closed.");

// A date-time of a time column, or invalid when it holds none.
QDateTime timeOf(FieldType type, const FieldValue &value)
{
    // The type of the held value is looked at first: a date or date-time counts as a time whatever
    // the column. Text is parsed only in a DateTime column, so text that merely looks like a date
    // in a text column stays text.
    const int id = value.value().typeId();
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return value.toDateTime();
    if (type == FieldType::DateTime && id == QMetaType::QString)
        return qelvo::ado::parseDateTimeText(value.value().toString());
    // An invalid QDateTime tells GetFieldValue(int) to fall back to the plain text of the value.
    return {};
}

// Asks for a Flag column as well as a true value, so an integer column holding 1 gives false, as
// does a null flag.
bool isTrueFlag(FieldType type, const FieldValue &value)
{
    return type == FieldType::Flag && !value.isNull() && value.toBool();
}

} // namespace

// Reports nothing itself but hands the error text back, so each caller can choose: FieldFailed, a
// message alone, or silence as in DBIsHaveRecord.
FieldValue CSQLDataSetBase::ReadField(const QString &field, bool &ok, QString &error, FieldType *type)
{
    // Set before the first return so that ok is definite on each path. Without a recordset type is
    // not written, which is why callers start theirs at FieldType::Text.
    ok = false;
    if (!m_pRecordset) {
        error = noRecordset;
        return {};
    }
    FieldValue value = m_pRecordset->field(field, &ok, type);
    if (!ok)
        error = m_pRecordset->errorText();
    return value;
}

FieldValue CSQLDataSetBase::ReadField(int position, bool &ok, QString &error, FieldType *type)
{
    ok = false;
    if (!m_pRecordset) {
        error = noRecordset;
        return {};
    }
    FieldValue value = m_pRecordset->field(position, &ok, type);
    if (!ok)
        error = m_pRecordset->errorText();
    return value;
}

// Sets the value in the current row only; storing it takes a later Update(). m_bError is left
// alone here: SetFieldValue sets it on failure, PutCollect does not.
bool CSQLDataSetBase::WriteField(const QString &field, const QVariant &value, QString &error)
{
    if (!m_pRecordset) {
        error = noRecordset;
        return false;
    }
    if (m_pRecordset->setField(field, value))
        return true;
    error = m_pRecordset->errorText();
    return false;
}

// A later successful read or write of a field does not put m_bError back to 0, so the flag covers
// a whole run of field calls.
void CSQLDataSetBase::FieldFailed(const QString &error)
{
    m_bError = 1;
    AfxReportFormB(error);
}

FieldValue CSQLDataSetBase::ReadFieldReported(const QString &field, bool &ok, FieldType *type)
{
    QString error;
    FieldValue value = ReadField(field, ok, error, type);
    if (!ok)
        FieldFailed(error);
    return value;
}

// An empty result can be an empty value or a failed read; only the failure sets m_bError and shows
// a message.
QString CSQLDataSetBase::GetFieldValue(QString field)
{
    bool ok = false;
    FieldType type = FieldType::Text;
    const FieldValue value = ReadFieldReported(field, ok, &type);
    if (!ok)
        return QString();
    // A time column gets the text of dateTimeText; when that gives nothing, the value's ordinary
    // text is used instead.
    if (type == FieldType::DateTime) {
        const QString time = qelvo::ado::dateTimeText(value.value());
        if (!time.isEmpty())
            return time;
    }
    return value.toText();
}

// Times come out in the short format of the system locale here, but in the form of dateTimeText
// when read by name. The two overloads are therefore not interchangeable where the text is
// compared or parsed again.
QString CSQLDataSetBase::GetFieldValue(int position)
{
    bool ok = false;
    QString error;
    FieldType type = FieldType::Text;
    const FieldValue value = ReadField(position, ok, error, &type);
    if (!ok) {
        FieldFailed(error);
        return QString();
    }
    if (value.isNull())
        return QString();
    const QDateTime time = timeOf(type, value);
    if (time.isValid())
        return QLocale::system().toString(time, QLocale::ShortFormat);
    return value.toText();
}

// A stored 0 and a failure both return 0; m_bError tells them apart.
int CSQLDataSetBase::GetFieldValueN(QString field)
{
    bool ok = false;
    const FieldValue value = ReadFieldReported(field, ok, nullptr);
    if (!ok)
        return 0;
    // ok is used again, now for the conversion. The field itself was read, so the recordset has no
    // error to offer and the message is made here.
    const int number = value.toInt(&ok);
    if (!ok)
        FieldFailed(QStringLiteral("The value of %1 is not an integer.").arg(field));
    return ok ? number : 0;
}

double CSQLDataSetBase::GetFieldValueD(QString field)
{
    bool ok = false;
    const FieldValue value = ReadFieldReported(field, ok, nullptr);
    if (!ok)
        return 0.0;
    const double number = value.toDouble(&ok);
    if (!ok)
        FieldFailed(QStringLiteral("The value of %1 is not a number.").arg(field));
    return ok ? number : 0.0;
}

// Returns 0 for a false flag, a null, a column of another type and a failed read; of these only
// the failed read is reported.
int CSQLDataSetBase::GetFieldValueB(QString field)
{
    bool ok = false;
    FieldType type = FieldType::Text;
    const FieldValue value = ReadFieldReported(field, ok, &type);
    return ok && isTrueFlag(type, value) ? 1 : 0;
}

// Gives two answers: the return says whether the field could be read, result holds the flag. A
// false flag returns 1 with result false, a failed read 0 with result false.
int CSQLDataSetBase::GetCollect(long position, bool &result)
{
    bool ok = false;
    QString error;
    FieldType type = FieldType::Text;
    const FieldValue value = ReadField(int(position), ok, error, &type);
    result = ok && isTrueFlag(type, value);
    if (!ok) {
        FieldFailed(error);
        return 0;
    }
    return 1;
}

int CSQLDataSetBase::GetCollect(const char *field, bool &result)
{
    // The name arrives as bytes in the system code page and must be decoded before the lookup; a
    // null pointer is taken as an empty name.
    const QString name = CodePage::system().toUnicode(QByteArray(field ? field : ""));
    bool ok = false;
    FieldType type = FieldType::Text;
    const FieldValue value = ReadFieldReported(name, ok, &type);
    result = ok && isTrueFlag(type, value);
    return ok ? 1 : 0;
}

// Failure is told by the return value 0 alone, with no message and no change to m_bError. The same
// holds for the overload by name.
int CSQLDataSetBase::PutCollect(long position, bool value)
{
    return m_pRecordset && m_pRecordset->setField(int(position), value) ? 1 : 0;
}

int CSQLDataSetBase::PutCollect(QString field, bool value)
{
    QString error;
    return WriteField(field, value, error) ? 1 : 0;
}

namespace {

int adoTypeOf(FieldType type)
{
    // There is no default, so a compiler can warn when FieldType gains a member. Text leaves the
    // switch and shares the adVarWChar at the end with any value not listed.
    switch (type) {
    case FieldType::Integer:
        return adInteger;
    case FieldType::Real:
        return adDouble;
    case FieldType::Flag:
        return adBoolean;
    case FieldType::DateTime:
        return adDBTimeStamp;
    case FieldType::Blob:
        return adLongVarBinary;
    case FieldType::Text:
        break;
    }
    return adVarWChar;
}

} // namespace

int CSQLDataSetBase::GetFieldType(long position)
{
    // The range is checked on the long, before the cast to int could cut it. A missing recordset
    // and a bad position both give adEmpty.
    if (!m_pRecordset || position < 0 || position >= m_pRecordset->fieldCount())
        return adEmpty;
    return adoTypeOf(m_pRecordset->fieldType(int(position)));
}

int CSQLDataSetBase::GetFieldType(QString field)
{
    // The index goes through the range check of the other overload, so a negative one ends as
    // adEmpty.
    return m_pRecordset ? GetFieldType(long(m_pRecordset->fieldIndex(field))) : adEmpty;
}

QString CSQLDataSetBase::LoadListColumnStr(long position)
{
    // A bad position is reported, but m_bError stays as it was, unlike in SetFieldValue by
    // position.
    if (!m_pRecordset || position < 0 || position >= m_pRecordset->fieldCount()) {
        AfxReportFormB(m_pRecordset ? QStringLiteral("The selection has no field %1.").arg(position)
                                    : noRecordset);
        return QString();
    }
    return m_pRecordset->fieldName(int(position));
}

void CSQLDataSetBase::SetFieldValue(QString field, QString text)
{
    // Empty text leaves the field as it is, so this overload can't be used to clear a column.
    if (text.isEmpty())
        return;
    QVariant value;
    QString error;
    const FieldType type =
        m_pRecordset ? m_pRecordset->fieldType(m_pRecordset->fieldIndex(field)) : FieldType::Text;
    // The text is converted to suit the column before it is written, and a failed conversion skips
    // the write. Both steps fill the same error, so one report serves them.
    if (!textForColumn(type, field, text, value, error) || !WriteField(field, value, error))
        FieldFailed(error);
}

void CSQLDataSetBase::SetFieldValue(unsigned position, QString text)
{
    if (text.isEmpty())
        return;
    // position is unsigned, so the upper bound is the only one to check. The write then goes by
    // the field's name.
    if (!m_pRecordset || position >= unsigned(m_pRecordset->fieldCount())) {
        FieldFailed(m_pRecordset ? QStringLiteral("The selection has no field %1.").arg(position)
                                 : noRecordset);
        return;
    }
    SetFieldValue(m_pRecordset->fieldName(int(position)), text);
}

// Writes 0 like any other number, whereas the double overload skips it.
void CSQLDataSetBase::SetFieldValue(QString field, int value)
{
    QString error;
    if (!WriteField(field, value, error))
        FieldFailed(error);
}

void CSQLDataSetBase::SetFieldValue(QString field, double value, int report)
{
    // Zero means nothing to write: the field keeps its value, and 0.0 can't be stored through this
    // overload.
    if (value == 0.0)
        return;
    QString error;
    if (WriteField(field, value, error))
        return;
    // The flag is set even when report is 0; report decides on the message alone, which is why
    // FieldFailed is not used.
    m_bError = 1;
    if (report)
        AfxReportFormB(error);
}

bool CSQLDataSetBase::Update()
{
    if (m_pRecordset && m_pRecordset->update())
        return true;
    FieldFailed(m_pRecordset ? m_pRecordset->errorText() : noRecordset);
    return false;
}

// Changes just the row the recordset stands on after opening; further rows of the selection stay
// as they are. With empty text SetFieldValue writes nothing.
void CSQLDataSetBase::UpDataDBFieldVal(QString sql, QString field, QString text,
                                       const SqlParameters &parameters)
{
    Open(QString(), sql, parameters);
    if (IsEof())
        return;
    SetFieldValue(field, text);
    Update();
    Close();
}

void CSQLDataSetBase::UpDataDBFieldVal(QString sql, QString field, int value, const SqlParameters &parameters)
{
    Open(QString(), sql, parameters);
    if (IsEof())
        return;
    SetFieldValue(field, value);
    Update();
    Close();
}

// Returns the first field of the first row, so sql has to do the counting itself, as SELECT
// COUNT(*) does. A query for the rows themselves whose first field holds 42 would return 42,
// however many rows there are.
long CSQLDataSetBase::GetRowsCount(QString sql, const SqlParameters &parameters)
{
    const QString caption = QStringLiteral("錯誤提示");
    Open(QString(), sql, parameters);
    // Tested before IsEof() so that a selection that did not open is flagged and reported, while
    // an open but empty one returns 0 quietly.
    if (!IsOpen()) {
        m_bError = 1;
        AfxReportFormA(caption, m_pRecordset ? m_pRecordset->errorText() : noRecordset);
        return 0;
    }
    if (IsEof())
        return 0;
    bool ok = false;
    const FieldValue value = m_pRecordset->field(0, &ok);
    const int count = ok ? value.toInt(&ok) : 0;
    if (!ok) {
        m_bError = 1;
        AfxReportFormA(caption, m_pRecordset->errorText());
        return 0;
    }
    return count;
}

// sql has to name its result num, as in SELECT COUNT(*) AS num, because the value is read by that
// name.
int CSQLDataSetBase::GetDBRecordNum(QString sql, const SqlParameters &parameters)
{
    ExecSql(sql, parameters);
    bool ok = false;
    QString error;
    const FieldValue value = ReadField(QStringLiteral("num"), ok, error);
    if (!ok) {
        AfxReportFormB(error);
        return 0;
    }
    return AfxAtoI(value.toText());
}

// Needs a column num as well, but a failed read shows no message: 0 means either no record or no
// answer. A num of 3 gives 1.
int CSQLDataSetBase::DBIsHaveRecord(QString sql, const SqlParameters &parameters)
{
    ExecSql(sql, parameters);
    bool ok = false;
    QString error;
    const FieldValue value = ReadField(QStringLiteral("num"), ok, error);
    return ok && AfxAtoI(value.toText()) > 0 ? 1 : 0;
}

int CSQLDataSetBase::IsCurFieldReturnInfo(QString sql, QString field, const SqlParameters &parameters)
{
    ExecSql(sql, parameters);
    return GetFieldValueB(field);
}

QString CSQLDataSetBase::GetCurStrFieldVal(QString sql, QString field, const SqlParameters &parameters)
{
    ExecSql(sql, parameters);
    return GetFieldValue(field);
}
