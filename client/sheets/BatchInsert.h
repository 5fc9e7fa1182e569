#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace qelvo::ado {
class Connection;
}

// Inserts the rows (values in the columns' order) with multi-row statements of up to a
// hundred rows each, every value bound. Stops the user's operation on a database error.
void InsertRowsInBatches(qelvo::ado::Connection &connection, const QString &table, const QStringList &columns,
                         const QList<QVariantList> &rows);
