#pragma once

#include "SchemaSet.h"

#include <QStringList>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// Applies schema files to the catalog of a connection, each file once: the catalog keeps
// the names of the files applied to it in SchemaHistory. Each file runs in a transaction
// of its own, so a failing file leaves the catalog as it was before that file.
class SchemaApplier
{
public:
    explicit SchemaApplier(ado::Connection &connection) : m_connection(connection) {}

    // Applies the files not applied yet; their names go to applied.
    bool apply(const QList<SchemaFile> &files, QStringList *applied, QString *error);
    // The names of the files applied so far; empty when the catalog has no history.
    QStringList history();

private:
    bool ensureHistory(QString *error);

    ado::Connection &m_connection;
};

} // namespace qelvo::db
