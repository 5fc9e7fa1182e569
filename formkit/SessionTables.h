#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}

// Drops a leftover temporary table of the name on the connection and creates it empty in
// the shape of a table of the main catalog; both back ends drop it with the connection.
// False (with the reason in the connection's errorText()) for a name that is no table name or
// a failed statement.
bool CreateSessionTempTable(qelvo::ado::Connection &connection, const QString &name,
                            const QString &shapeTable);
