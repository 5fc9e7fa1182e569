#include "RecordVersions.h"

#include "Connection.h"
#include "DateTimeText.h"

#include <QSqlQuery>

namespace qelvo::ado::RecordVersions {

RecordStamp Read(Connection &connection, const QString &kind, const QString &key)
{
    RecordStamp stamp;
    const std::unique_ptr<QSqlQuery> row = connection.select(
        QStringLiteral(
            "SELECT iVersion, cModifyMan, tModifyDate FROM QoRecordVersion WHERE cKind = ? AND cKey = ?"),
        QVariantList{kind, key});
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
    if (changed < 0)
        return Raise::Failed;
    if (changed == 0)
        return Raise::Refused;
    stamp = RecordStamp{stamp.version + 1, user, now};
    return Raise::Written;
}

} // namespace qelvo::ado::RecordVersions
