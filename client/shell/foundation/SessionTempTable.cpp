/*
 * Carries rows through a temporary table by building SQL text and running it on the session's
 * connection. create() has to succeed before fill(), update() and insertInto(), which expect the
 * table to exist. Both copies use the list from sharedColumns(), so source and target may order
 * their columns differently or have extra ones.
 */
#include "SessionTempTable.h"

#include "DatabaseErrorStop.h"
#include "SessionTables.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"

namespace {

// Table names become part of the SQL text because they cannot be bound as parameters, so
// sharedColumns() checks the caller's name here before fill() or insertInto() uses it.
QString checkedName(const QString &name)
{
    if (!qelvo::ado::Identifier::isQualifiedName(name))
        StopOnDatabaseError(QStringLiteral("\"%1\" is no table name.").arg(name));
    return name;
}

} // namespace

SessionTempTable::SessionTempTable(qelvo::ado::Connection &connection, const QString &name,
                                   const QString &shapeTable)
    : m_connection(connection), m_name(name), m_shape(shapeTable)
{
}

SessionTempTable::~SessionTempTable()
{
    // Inside a transaction or on a closed connection the table is left to the end of the session.
    if (m_created && m_connection.isOpen() && !m_connection.inTransaction())
        m_connection.executeScript(QStringLiteral("DROP TABLE IF EXISTS %1").arg(m_name));
}

void SessionTempTable::create()
{
    if (!CreateSessionTempTable(m_connection, m_name, m_shape))
        StopOnDatabaseError(m_connection);
    m_created = true;
}

QStringList SessionTempTable::sharedColumns(const QString &table)
{
    const qelvo::ado::TableInfo shape = m_connection.tableInfo(m_shape);
    const qelvo::ado::TableInfo other = m_connection.tableInfo(checkedName(table));
    if (!other.exists())
        StopOnDatabaseError(QStringLiteral("There is no table \"%1\".").arg(table));
    QStringList columns;
    // With a shape of (MID, cName) and a table of (cName, cExtra, MID), the result is cName, MID.
    for (const QString &column : other.columns) {
        if (shape.hasColumn(column))
            columns << column;
    }
    return columns;
}

int SessionTempTable::fill(const QString &source, const QString &condition,
                           const qelvo::ado::Parameters &parameters)
{
    const QString columns = sharedColumns(source).join(QStringLiteral(", "));
    // Using %2 twice pairs each inserted column with the selected column of the same name.
    const int rows = m_connection.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                                              .arg(m_name, columns, source, condition),
                                          parameters);
    // Zero rows is a valid result; only a negative count means failure.
    if (rows < 0)
        StopOnDatabaseError(m_connection);
    return rows;
}

void SessionTempTable::update(const QString &assignments, const qelvo::ado::Parameters &parameters)
{
    if (m_connection.execute(QStringLiteral("UPDATE %1 SET %2").arg(m_name, assignments), parameters) < 0)
        StopOnDatabaseError(m_connection);
}

void SessionTempTable::insertInto(const QString &target)
{
    const QString columns = sharedColumns(target).join(QStringLiteral(", "));
    if (m_connection.execute(
            QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(target, columns, m_name)) < 0)
        StopOnDatabaseError(m_connection);
}

void SessionTempTable::drop()
{
    if (!m_connection.executeScript(QStringLiteral("DROP TABLE IF EXISTS %1").arg(m_name)))
        StopOnDatabaseError(m_connection);
    m_created = false;
}
