/*
 * Runs one selection through SQLite's C interface and turns its cells into Qt values. prepare
 * compiles the text, binds the parameters and notes the declared column types; next then steps
 * through the rows, and value and utf8 read the current one. A false from prepare leaves the
 * statement to the driver, while a false from next means the end or an error, which failed tells
 * apart. The object owns its statement but only borrows the database handle, which must stay open
 * as long as the object lives.
 */
#include "SqliteStatement.h"

#include "Dialect.h"

#include <sqlite3.h>

namespace qelvo::ado {

namespace {

// The value type the driver gives a column of this declared type.
QMetaType declaredMetaType(const char *declared)
{
    // Apart from "numeric", which may carry a size as in "numeric(10,2)", names must match whole.
    // SMALLINT, DATETIME and VARCHAR therefore all come out as text, and
    // SqliteDialect::needsDeclaredType has the declared type looked up for them.
    const QString type = QString::fromUtf8(declared).toLower();
    if (type == QLatin1String("integer") || type == QLatin1String("int"))
        return QMetaType::fromType<int>();
    if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("real") ||
        type.startsWith(QLatin1String("numeric")))
        return QMetaType::fromType<double>();
    if (type == QLatin1String("blob"))
        return QMetaType::fromType<QByteArray>();
    if (type == QLatin1String("boolean") || type == QLatin1String("bool"))
        return QMetaType::fromType<bool>();
    return QMetaType::fromType<QString>();
}

// The value type of a computed column, from the storage class of its first value.
QMetaType storedMetaType(int storageClass)
{
    // A null first value tells nothing about the column, so its type stays invalid.
    switch (storageClass) {
    case SQLITE_INTEGER:
        return QMetaType::fromType<int>();
    case SQLITE_FLOAT:
        return QMetaType::fromType<double>();
    case SQLITE_BLOB:
        return QMetaType::fromType<QByteArray>();
    case SQLITE_TEXT:
        return QMetaType::fromType<QString>();
    default:
        return QMetaType();
    }
}

QString utf8Text(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

} // namespace

SqliteStatement::~SqliteStatement()
{
    // Does nothing for a null pointer, so an object that never prepared a statement can be
    // destroyed too.
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::prepare(sqlite3 *db, const QString &sql, const Parameters &parameters,
                              const Dialect &dialect)
{
    m_db = db;
    const QByteArray text = sql.toUtf8();
    const char *rest = nullptr;
    // A text of blanks or comments alone prepares with SQLITE_OK but gives no statement, hence the
    // second test. The pointer is overwritten here, so one object prepares one statement in its
    // life.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_statement, &rest) != SQLITE_OK ||
        !m_statement)
        return false;
    // One statement only: anything but blanks after it is left to the driver.
    const QByteArray after = QByteArray(rest).trimmed();
    // "SELECT 1;;" leaves a ";" and passes; a second statement or a trailing comment does not.
    if (!after.isEmpty() && after != ";")
        return false;
    if (!bind(parameters, dialect))
        return false;
    m_columnCount = sqlite3_column_count(m_statement);
    m_fieldTypes.reserve(m_columnCount);
    for (int i = 0; i < m_columnCount; ++i) {
        // A computed column has no declared type. Its entry stays invalid until next() sees the
        // first row.
        const char *declared = sqlite3_column_decltype(m_statement, i);
        m_fieldTypes << (declared ? declaredMetaType(declared) : QMetaType());
    }
    return true;
}

bool SqliteStatement::bind(const Parameters &parameters, const Dialect &dialect)
{
    const int count = sqlite3_bind_parameter_count(m_statement);
    if (!parameters.named.isEmpty()) {
        if (!parameters.positional.isEmpty())
            return false;
        // Every placeholder takes the value of its name; values that no placeholder names are
        // left out, as the driver leaves them.
        for (int i = 1; i <= count; ++i) {
            const char *mark = sqlite3_bind_parameter_name(m_statement, i);
            if (!mark || *mark != ':')
                return false;
            // The name is looked up first without its colon, then with it, so the caller may have
            // stored it either way. A name used twice in the text is one parameter to SQLite, and
            // binding it once fills both places.
            const QString name = QString::fromUtf8(mark + 1);
            auto value = parameters.named.constFind(name);
            if (value == parameters.named.cend())
                value = parameters.named.constFind(u':' + name);
            if (value == parameters.named.cend() || !bindValue(i, dialect.bindable(*value)))
                return false;
        }
        return true;
    }
    // Also the way for a statement without parameters: an empty list matches a count of 0.
    if (parameters.positional.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        // Positional parameters are plain "?" marks, as the driver binds them.
        if (sqlite3_bind_parameter_name(m_statement, i + 1) ||
            !bindValue(i + 1, dialect.bindable(parameters.positional.at(i))))
            return false;
    }
    return true;
}

bool SqliteStatement::bindValue(int position, const QVariant &value)
{
    // Tested before the type, so a null number is stored as NULL and not as 0.
    if (value.isNull())
        return sqlite3_bind_null(m_statement, position) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // The integer types listed all fit into 64 signed bits. An unsigned 64-bit value need not,
        // and goes to the default.
        return sqlite3_bind_int64(m_statement, position, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(m_statement, position, value.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy; the local bytes are gone before the
        // first step reads them.
        return sqlite3_bind_blob64(m_statement, position, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        // The length is in bytes, not characters: 5 UTF-16 units are passed as 10.
        return sqlite3_bind_text16(m_statement, position, text.utf16(), int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default:
        // Other types are left to the driver's own conversions.
        return false;
    }
}

bool SqliteStatement::next()
{
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        if (!m_firstRowSeen) {
            m_firstRowSeen = true;
            // Only columns without a declared type are set, and only from the first row: a later
            // row with another storage class does not change the type already reported.
            for (int i = 0; i < m_columnCount; ++i) {
                if (!sqlite3_column_decltype(m_statement, i))
                    m_fieldTypes[i] = storedMetaType(sqlite3_column_type(m_statement, i));
            }
        }
        return true;
    }
    // The message belongs to the connection, and the next call on the same handle may replace it,
    // so it is copied at once.
    if (result != SQLITE_DONE)
        m_errorText = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

QSqlField SqliteStatement::field(int column) const
{
    // The name is the alias if the statement gives one. The table name is null for a computed
    // column, which utf8Text turns into a null string.
    return QSqlField(utf8Text(sqlite3_column_name(m_statement, column)), m_fieldTypes.at(column),
                     utf8Text(sqlite3_column_table_name(m_statement, column)));
}

QVariant SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        // The bytes are fetched before their count, since fetching may convert the cell and change
        // its length.
        const void *bytes = sqlite3_column_blob(m_statement, column);
        return QVariant(
            QByteArray(static_cast<const char *>(bytes), sqlite3_column_bytes(m_statement, column)));
    }
    case SQLITE_NULL:
        // The driver gives every null as a null text, whatever the column's type.
        return QVariant(QMetaType::fromType<QString>());
    default: {
        // The catalog keeps its texts in UTF-8: read as stored, they are decoded once, here,
        // with no UTF-16 copy made inside SQLite first.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)));
    }
    }
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    // Fetching a number as text converts the cell inside SQLite, after which its reported storage
    // class is undefined. A caller that wants both forms of a cell has to call value() first.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(text, text ? sqlite3_column_bytes(m_statement, column) : 0);
}

} // namespace qelvo::ado
