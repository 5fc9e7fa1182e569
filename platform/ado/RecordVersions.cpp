/*
 * Keeps one version row per kind and key, so that a save can tell whether someone else saved the
 * record since it was read. Read delivers the stamp a caller holds while editing, and Claim or
 * RaiseFrom raises the version only if that stamp is still current. The RaiseAny functions raise
 * it unconditionally, which makes stamps held elsewhere outdated.
 */
#include "RecordVersions.h"

#include "Connection.h"
#include "DateTimeText.h"
#include "Dialect.h"

#include <QSqlQuery>

#include <algorithm>

namespace qelvo::ado::RecordVersions {

// The two sides of one sheet get separate keys, so saving "S1/before" does not outdate a stamp of
// "S1/after".
QString SizeChartSideKey(const QString &sheet, bool afterWashing)
{
    return sheet + (afterWashing ? QStringLiteral("/after") : QStringLiteral("/before"));
}

RecordStamp Read(Connection &connection, const QString &kind, const QString &key)
{
    RecordStamp stamp;
    const std::unique_ptr<QSqlQuery> row = connection.select(
        QStringLiteral(
            "SELECT iVersion, cModifyMan, tModifyDate FROM QoRecordVersion WHERE cKind = ? AND cKey = ?"),
        QVariantList{kind, key});
    // A missing row and a failed selection look the same to the caller: both give the default
    // stamp.
    if (row && row->next()) {
        stamp.version = row->value(0).toInt();
        stamp.man = row->value(1).toString();
        stamp.time = dateTimeText(row->value(2));
    }
    return stamp;
}

QHash<QString, RecordStamp> ReadKind(Connection &connection, const QString &kind)
{
    QHash<QString, RecordStamp> stamps;
    const std::unique_ptr<QSqlQuery> rows = connection.select(
        QStringLiteral("SELECT cKey, iVersion, cModifyMan, tModifyDate FROM QoRecordVersion WHERE cKind = ?"),
        QVariantList{kind});
    while (rows && rows->next())
        stamps.insert(
            rows->value(0).toString(),
            RecordStamp{rows->value(1).toInt(), rows->value(2).toString(), dateTimeText(rows->value(3))});
    return stamps;
}

// The version test sits in the statement itself, so no other save can slip in between test and
// write. If two users hold version 3, the first update makes it 4; the second finds no row with
// version 3, changes nothing and is refused.
Raise RaiseFrom(Connection &connection, const QString &kind, const QString &key, RecordStamp &stamp,
                const QString &user)
{
    const QString now = connection.serverTimeText();
    // A first stamp is inserted; a concurrent first insert makes this one change nothing.
    const int changed =
        stamp.version == 0
            ? connection.execute(
                  QStringLiteral("INSERT INTO QoRecordVersion (cKind, cKey, iVersion, cModifyMan, "
                                 "tModifyDate) VALUES (?, ?, 1, ?, ?) ON CONFLICT (cKind, cKey) "
                                 "DO NOTHING"),
                  QVariantList{kind, key, user, now})
            : connection.execute(
                  QStringLiteral("UPDATE QoRecordVersion SET iVersion = iVersion + 1, "
                                 "cModifyMan = ?, tModifyDate = ? WHERE cKind = ? AND cKey = ? "
                                 "AND iVersion = ?"),
                  QVariantList{user, now, kind, key, stamp.version});
    // A negative count means that the statement failed, zero that it ran but the stamp was
    // outdated.
    if (changed < 0)
        return Raise::Failed;
    if (changed == 0)
        return Raise::Refused;
    // Brings the caller's stamp level with the stored row, so the next save can start from it.
    // After a failure or refusal it stays as it was.
    stamp = RecordStamp{stamp.version + 1, user, now};
    return Raise::Written;
}

Raise Claim(Connection &connection, const QString &kind, const QString &key, RecordStamp &stamp,
            const QString &user, RecordStamp &savedBy)
{
    const Raise raised = RaiseFrom(connection, kind, key, stamp, user);
    // The stored stamp is read only after a refusal, to name who saved; otherwise savedBy is
    // cleared.
    savedBy = raised == Raise::Refused ? Read(connection, kind, key) : RecordStamp();
    return raised;
}

QString SavedByOtherText(const QString &record, const RecordStamp &savedBy)
{
    // One call fills in all three values, so a "%2" inside a record or user name is not replaced
    // in turn.
    return QStringLiteral("该%1已被[%2]于[%3]修改并保存,").arg(record, savedBy.man, savedBy.time);
}

QString DeletedByOtherText(const QString &record, const RecordStamp &deletedBy)
{
    // Without a known user the text leaves out name and time.
    if (deletedBy.man.isEmpty())
        return QStringLiteral("该%1已被删除,").arg(record);
    return QStringLiteral("该%1已被[%2]于[%3]删除,").arg(record, deletedBy.man, deletedBy.time);
}

// Inserts version 1 or adds 1 to the stored version without comparing it, so false means a failed
// statement, not a conflict.
bool RaiseAny(Connection &connection, const QString &kind, const QString &key, const QString &user)
{
    return connection.execute(
               QStringLiteral("INSERT INTO QoRecordVersion (cKind, cKey, iVersion, cModifyMan, tModifyDate) "
                              "VALUES (?, ?, 1, ?, ?) ON CONFLICT (cKind, cKey) DO UPDATE SET iVersion = "
                              "QoRecordVersion.iVersion + 1, cModifyMan = excluded.cModifyMan, "
                              "tModifyDate = excluded.tModifyDate"),
               QVariantList{kind, key, user, connection.serverTimeText()}) >= 0;
}

// keysQuery must name its column RecordKey and give each key once, since PostgreSQL refuses to
// update the same row twice in one such statement. Its own marks come after those for kind and
// user.
QString RaiseAnyOfStatement(const Dialect &dialect, const QString &keysQuery)
{
    // The WHERE keeps SQLite from reading ON CONFLICT as a join's condition.
    return QStringLiteral("INSERT INTO QoRecordVersion (cKind, cKey, iVersion, cModifyMan, tModifyDate) "
                          "SELECT ?, keyed.RecordKey, 1, ?, %1 FROM (%2) keyed WHERE keyed.RecordKey IS "
                          "NOT NULL ON CONFLICT (cKind, cKey) DO UPDATE SET iVersion = "
                          "QoRecordVersion.iVersion + 1, cModifyMan = excluded.cModifyMan, "
                          "tModifyDate = excluded.tModifyDate")
        .arg(dialect.serverTime(), keysQuery);
}

bool RaiseAnyOf(Connection &connection, const QString &kind, const QString &keysQuery,
                const QVariantList &values, const QString &user)
{
    // The order follows the marks in the statement: kind, user, then the values of keysQuery.
    return connection.execute(RaiseAnyOfStatement(connection.dialect(), keysQuery),
                              QVariantList{kind, user} + values) >= 0;
}

bool RaiseAny(Connection &connection, const QString &kind, const QStringList &keys, const QString &user)
{
    // Stops at the first failure; keys before it stay raised unless the caller rolls back. An
    // empty list gives true.
    return std::all_of(keys.cbegin(), keys.cend(),
                       [&](const QString &key) { return RaiseAny(connection, kind, key, user); });
}

} // namespace qelvo::ado::RecordVersions
