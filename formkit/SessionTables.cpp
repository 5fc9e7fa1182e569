#include "SessionTables.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Identifier.h"

bool CreateSessionTempTable(qelvo::ado::Connection &connection, const QString &name,
                            const QString &shapeTable)
{
    for (const QString &table : {name, shapeTable}) {
        if (!qelvo::ado::Identifier::isQualifiedName(table)) {
            connection.setErrorText(QStringLiteral("\"%1\" is no table name.").arg(table));
            return false;
        }
    }
    // DDL runs unprepared: PostgreSQL prepares data statements only.
    return connection.executeScript(
        QStringLiteral("DROP TABLE IF EXISTS %1;CREATE TEMPORARY TABLE %1 AS SELECT * FROM %2 WHERE 1 = 0")
            .arg(name, shapeTable));
}
