#pragma once

#include <QHash>
#include <QString>

namespace qelvo::ado {

class Connection;

// The edit stamp of a record that users edit (a drawing, a sheet's header, one side of its
// size chart...): a version that every save raises, with the user who saved last and when.
// An editor keeps the stamp it opened the record with; its save raises the version from
// that one in a single statement that compares it, so of two saves that started from one
// version only the first is written, on either back end.
struct RecordStamp
{
    int version = 0; // 0: never saved under a stamp
    QString man;
    QString time; // "yyyy-MM-dd HH:mm:ss"
};

namespace RecordVersions {

enum class Raise
{
    Written,
    // Another save raised the version first: Read names who and when.
    Refused,
    Failed // the statement failed (errorText of the connection)
};

// The record's stamp now; version 0 when it has none. The kind names the table, the key
// the record (with a suffix for a part of it, such as one side of a chart).
RecordStamp Read(Connection &connection, const QString &kind, const QString &key);
// The stamps of every record of the kind that has one, by key (a list read at once).
QHash<QString, RecordStamp> ReadKind(Connection &connection, const QString &kind);
// Raises the stamp from the version the editor started from to the next one as user, in
// the caller's transaction; on Written, stamp holds the new one.
Raise RaiseFrom(Connection &connection, const QString &kind, const QString &key, RecordStamp &stamp,
                const QString &user);

} // namespace RecordVersions

} // namespace qelvo::ado
