#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

// An attachment just uploaded for binding: a row of the picture catalog's JqFileStorage
// without an owner yet. The binding dialogs hold their changes here until OK.
struct UploadedAttachment
{
    QString key;
    QString fileName;
    QString fileType;
    QString sizeKb;
    QString user;
    QString date;
    // While it is being bound: the owning sheet's key, its number and style number.
    QString ownerKey;
    QString sheetNo;
    QString styleNo;

    bool isBound() const { return !sheetNo.isEmpty(); }
};

// The attachments of the keys, in upload order.
QList<UploadedAttachment> LoadUploadedAttachments(qelvo::ado::Connection &connection,
                                                  const QStringList &keys);

// One transaction: the bound attachments take their owners and lose their binding notes
// (cMemo, and cType when clearStyle), then every upload of the user without an owner from
// the server's today goes. Joins the connection's transaction when one is open.
void StoreAttachmentBindings(qelvo::ado::Connection &connection, const QString &userCode,
                             const QList<UploadedAttachment> &attachments, bool clearStyle);

// Deletes the user's uploads without an owner from the server's today.
void DeleteTodaysUnboundUploads(qelvo::ado::Connection &connection, const QString &userCode);

// JqFileStorage of the picture catalog, as the main connection names it.
QString AttachmentStoreTable();
