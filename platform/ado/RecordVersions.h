#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qelvo::ado {

class Connection;
class Dialect;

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

// The key of one side of a template sheet's size chart (kind JqMeasure): the sheet editor's
// chart, the size-chart window and the drawing program's spec rows stamp it.
QString SizeChartSideKey(const QString &sheet, bool afterWashing);

// The record's stamp now; version 0 when it has none. The kind names the table, the key
// the record (with a suffix for a part of it, such as one side of a chart).
RecordStamp Read(Connection &connection, const QString &kind, const QString &key);
// The stamps of every record of the kind that has one, by key (a list read at once).
QHash<QString, RecordStamp> ReadKind(Connection &connection, const QString &kind);
// Raises the stamp from the version the editor started from to the next one as user, in
// the caller's transaction; on Written, stamp holds the new one.
Raise RaiseFrom(Connection &connection, const QString &kind, const QString &key, RecordStamp &stamp,
                const QString &user);
// RaiseFrom for an editor's save: when refused, savedBy holds the stamp of the save that came
// first (who and when), for the refusal the user reads.
Raise Claim(Connection &connection, const QString &kind, const QString &key, RecordStamp &stamp,
            const QString &user, RecordStamp &savedBy);
// The words every refused save starts with: "该<record>已被[<who>]于[<when>]修改并保存,".
QString SavedByOtherText(const QString &record, const RecordStamp &savedBy);
// The words of a save whose record another user deleted: "该<record>已被[<who>]于[<when>]删除,"
// ("该<record>已被删除," when the delete left no stamp).
QString DeletedByOtherText(const QString &record, const RecordStamp &deletedBy);
// Raises the stamp from whatever version it holds (a first one when it has none) as user, in
// the caller's transaction: for a write that changes the record without an editor's stamp
// (an import over it, a command on a list), so that an editor that read it before is refused.
// False when the statement failed.
bool RaiseAny(Connection &connection, const QString &kind, const QString &key, const QString &user);
bool RaiseAny(Connection &connection, const QString &kind, const QStringList &keys, const QString &user);
// The same for every key that keysQuery (one column named RecordKey, with the values bound)
// selects, in one statement: for a write over many records at once.
bool RaiseAnyOf(Connection &connection, const QString &kind, const QString &keysQuery,
                const QVariantList &values, const QString &user);
// Its statement, for a batch of statements run in one transaction: bound with the kind, the
// user, then keysQuery's values.
QString RaiseAnyOfStatement(const Dialect &dialect, const QString &keysQuery);

} // namespace RecordVersions

} // namespace qelvo::ado
