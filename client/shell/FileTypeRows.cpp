/*
 * Keeps the file types and each user's choice of them as rows of one table, FilePathExt, told
 * apart by iType. A typed extension passes through StoredName for storing and ExtensionKey for
 * comparing, so case is kept on display but ignored in duplicate checks. A user's choice is stored
 * as kind-4 rows whose LID is the MID of a type row; OpenForUser turns these into ticks and
 * StoreEnabled writes them back.
 */
#include "FileTypeRows.h"

#include "KeyText.h"

#include <Connection.h>
#include <FieldValue.h>

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

QString FileTypeRows::StoredName(const QString &typed)
{
    const QString name = typed.trimmed();
    // "PDF " becomes ".PDF" and ".pdf" stays as it is. Empty input stays empty rather than
    // becoming a lone dot, which SaveRefusal relies on to report a missing extension.
    if (name.isEmpty() || name.startsWith(u'.'))
        return name;
    return u'.' + name;
}

QString FileTypeRows::ExtensionKey(const QString &typed)
{
    return StoredName(typed).toLower();
}

bool FileTypeRows::OpenForUser(const QString &user)
{
    // The ticks live on the shared type rows, so those of the previous user are cleared first. If
    // the clearing fails, the second update does not run.
    return connection_.execute(
               u"UPDATE FilePathExt SET bCheck = 0, cTemplateName = NULL WHERE iType = 0"_s) >= 0 &&
           connection_.execute(u"UPDATE FilePathExt SET bCheck = 1 WHERE iType = 0 AND MID IN "
                               u"(SELECT LID FROM FilePathExt WHERE iType = 4 AND cLogUser = ?)"_s,
                               QVariantList{user}) >= 0;
}

bool FileTypeRows::StoreEnabled(const QString &user, const QStringList &typeMids)
{
    // A transaction is opened only when none is running; inside a caller's transaction, commit or
    // rollback is left to the caller.
    const bool ownTransaction = !connection_.inTransaction() && connection_.beginTransaction();
    bool stored = connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 4 AND cLogUser = ?"_s,
                                      QVariantList{user}) >= 0;
    for (const QString &mid : typeMids) {
        if (!stored)
            break;
        // An insert must affect a row to count as stored. The first failure ends the loop, and an
        // own transaction then also restores the deleted rows.
        stored =
            connection_.execute(u"INSERT INTO FilePathExt (MID, LID, iType, cLogUser) VALUES (?, ?, 4, ?)"_s,
                                QVariantList{NewGuidText(), mid, user}) > 0;
    }
    if (ownTransaction)
        stored ? connection_.commit() : connection_.rollback();
    return stored;
}

int FileTypeRows::SaveRefusal(const QString &mid, const QString &typed, const QString &fileType)
{
    const QString key = ExtensionKey(typed);
    if (key.isEmpty())
        return 28;
    // Excluding the row's own MID lets an existing type be saved again under its unchanged
    // extension.
    const QVariant other = connection_.scalar(
        u"SELECT COUNT(*) FROM FilePathExt WHERE iType = 0 AND LOWER(cName) = ? AND MID <> ?"_s,
        QVariantList{key, mid});
    if (other.toInt() > 0)
        return 29;
    if (fileType.trimmed().isEmpty())
        return 30;
    return 0;
}

bool FileTypeRows::HasExtension(const QString &extension)
{
    return connection_
               .scalar(u"SELECT COUNT(*) FROM FilePathExt WHERE iType = 0 AND LOWER(cName) = ?"_s,
                       QVariantList{ExtensionKey(extension)})
               .toInt() > 0;
}

bool FileTypeRows::AppendType(const QString &name, const QString &fileType, const QString &maker)
{
    return connection_.execute(
               u"INSERT INTO FilePathExt (MID, iType, cName, cFileType, bType, bCheck, cMaker, "
               u"tMakeDate) VALUES (?, 0, ?, ?, 0, 1, ?, ?)"_s,
               QVariantList{NewGuidText(), name,
                            fileType.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(fileType),
                            maker, connection_.serverTime()}) > 0;
}

int FileTypeRows::DeleteType(const QString &mid)
{
    const QVariant system =
        connection_.scalar(u"SELECT bSys FROM FilePathExt WHERE MID = ?"_s, QVariantList{mid});
    // A NULL bSys counts as an ordinary row that may be deleted.
    if (!system.isNull() && qelvo::ado::FieldValue(system).toBool())
        return 60;
    connection_.execute(u"DELETE FROM FilePathExt WHERE MID = ?"_s, QVariantList{mid});
    connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 3 AND cPreMID = ?"_s, QVariantList{mid});
    connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 4 AND LID = ?"_s, QVariantList{mid});
    return 0;
}

QStringList FileTypeRows::AddDroppedFiles(const QStringList &files, const QString &maker)
{
    QStringList added;
    for (const QString &file : files) {
        if (file.size() > 255)
            continue;
        // Only the part after the last dot counts: "a.tar.gz" gives "gz".
        const QString suffix = QFileInfo(file).suffix();
        if (suffix.isEmpty())
            continue;
        const QString extension = u'.' + suffix;
        // The table is asked again for each file, so a row added earlier in the same drop is
        // found: "A.PDF" and "b.pdf" add just ".PDF".
        if (HasExtension(extension))
            continue;
        if (AppendType(extension, {}, maker))
            added.append(extension);
    }
    return added;
}
