#pragma once

#include "platform/ado/Parameters.h"

#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

// A temporary table of the session (both back ends drop it with the connection) shaped like
// a table of the main catalog: rows are copied in by column name, changed there and copied
// on into a table. Names come from the program. Every step stops the user's operation on a
// database error (StopOnDatabaseError); the table is dropped again when this object goes.
class SessionTempTable
{
public:
    SessionTempTable(qelvo::ado::Connection &connection, const QString &name, const QString &shapeTable);
    ~SessionTempTable();
    SessionTempTable(const SessionTempTable &) = delete;
    SessionTempTable &operator=(const SessionTempTable &) = delete;

    // Drops a leftover table of the same name and creates the empty one.
    void create();
    // Copies the columns that source shares with the shape from the rows of source that
    // the condition (with its parameters) selects; the number of rows copied.
    int fill(const QString &source, const QString &condition, const qelvo::ado::Parameters &parameters);
    // Runs "UPDATE <name> SET <assignments>" with the parameters.
    void update(const QString &assignments, const qelvo::ado::Parameters &parameters);
    // Inserts every row into target, column by column name.
    void insertInto(const QString &target);
    void drop();

    QString name() const { return m_name; }

private:
    QStringList sharedColumns(const QString &table);

    qelvo::ado::Connection &m_connection;
    QString m_name;
    QString m_shape;
    bool m_created = false;
};
