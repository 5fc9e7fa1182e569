/*
 * Reads, binds and purges the rows of the attachment table over a connection the caller passes in.
 * LoadUploadedAttachments turns rows into the in-memory list, and StoreAttachmentBindings writes
 * the owners from such a list back and ends with DeleteTodaysUnboundUploads inside its own
 * transaction. The statements name their table through AttachmentStoreTable and pass keys and user
 * codes as bound parameters.
 */
#include "UploadedAttachments.h"

#include "DatabaseErrorStop.h"
#include "ScopedTransaction.h"

#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Dialect.h"
#include "platform/ado/Parameters.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString AttachmentStoreTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqFileStorage"_s);
}

QList<UploadedAttachment> LoadUploadedAttachments(qelvo::ado::Connection &connection, const QStringList &keys)
{
    QList<UploadedAttachment> attachments;
    // An IN list needs at least one entry, so an empty key list returns before any SQL is built.
    if (keys.isEmpty())
        return attachments;
    QVariantList values;
    for (const QString &key : keys)
        values << key;
    qelvo::ado::Recordset rows = SelectOrStop(
        connection,
        u"SELECT MID, LID, FileName, FileSize, FileType, FileUser, FileDate, cMemo, cType FROM %1 "
        "WHERE MID IN (%2)"_s.arg(AttachmentStoreTable(), qelvo::ado::Placeholders(keys.size())),
        values);
    // The initialiser is positional and follows the struct's member order, not the SELECT's. cMemo
    // lands in sheetNo and cType in styleNo, so a row with a memo already counts as bound.
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        attachments << UploadedAttachment{
            rows.field(u"MID"_s).toText(),      rows.field(u"FileName"_s).toText(),
            rows.field(u"FileType"_s).toText(), rows.field(u"FileSize"_s).toText(),
            rows.field(u"FileUser"_s).toText(), rows.field(u"FileDate"_s).toText(),
            rows.field(u"LID"_s).toText(),      rows.field(u"cMemo"_s).toText(),
            rows.field(u"cType"_s).toText()};
    // The query has no ORDER BY, so the order of the keys is restored here: keys {b, a} give b
    // first, whatever order the rows came in.
    std::stable_sort(attachments.begin(), attachments.end(),
                     [&keys](const UploadedAttachment &a, const UploadedAttachment &b) {
                         return keys.indexOf(a.key) < keys.indexOf(b.key);
                     });
    return attachments;
}

void DeleteTodaysUnboundUploads(qelvo::ado::Connection &connection, const QString &userCode)
{
    const qelvo::ado::Dialect &dialect = connection.dialect();
    // COALESCE lets a NULL owner match like an empty one. Both days are computed in SQL from the
    // server's time, so the client's clock plays no part.
    ExecuteOrStop(
        connection,
        u"DELETE FROM %1 WHERE COALESCE(LID, '') = '' AND FileUser = ? AND %2 = %3"_s.arg(
            AttachmentStoreTable(), dialect.dayText(u"FileDate"_s), dialect.dayText(dialect.serverTime())),
        QVariantList{userCode});
}

void StoreAttachmentBindings(qelvo::ado::Connection &connection, const QString &userCode,
                             const QList<UploadedAttachment> &attachments, bool clearStyle)
{
    ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
    const QString notes = clearStyle ? u"cMemo = NULL, cType = NULL"_s : u"cMemo = NULL"_s;
    for (const UploadedAttachment &attachment : attachments) {
        // Bound is judged by sheetNo while ownerKey is what gets written, so a dialog has to set
        // the two together.
        if (attachment.isBound())
            ExecuteOrStop(connection,
                          u"UPDATE %1 SET LID = ?, %2 WHERE MID = ?"_s.arg(AttachmentStoreTable(), notes),
                          QVariantList{attachment.ownerKey, attachment.key});
    }
    // Must follow the updates: a row uploaded today and bound just above now has its LID and
    // escapes the delete, which would otherwise take it.
    DeleteTodaysUnboundUploads(connection, userCode);
    transaction.commit();
}
