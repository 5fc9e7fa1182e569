/*
 * Records a file type and its program in three places: the settings file, the excluded paths and
 * the FilePathExt table. Register writes the first two, then has typeRowMid find or create the
 * shared type row, whose MID links the user's own enabling row to it. An empty MID is the failure
 * signal between the two methods.
 */
#include "FirstRunRegistration.h"
#include <memory>

#include "KeyText.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <Connection.h>
#include <IniFile.h>

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {
// An invalid QVariant means that there is no icon to store; typeRowMid tests for it with
// isValid().
QVariant iconBytes(const QString &file)
{
    QFile icon(file);
    if (file.isEmpty() || !icon.open(QIODevice::ReadOnly))
        return {};
    return icon.readAll();
}
} // namespace

// Accepts both separators whatever the platform: "C:\Apps\cad.exe" gives "C:\Apps\". A bare
// program name has no separator, so last is -1 and the result is empty.
QString ProgramFolderOf(const QString &program)
{
    const qsizetype last = std::max(program.lastIndexOf(u'/'), program.lastIndexOf(u'\\'));
    return program.left(last + 1);
}

FirstRunRegistration::FirstRunRegistration(qelvo::ado::Connection &connection, TSysMgr &sysMgr,
                                           const QString &user)
    : connection_(connection), sysMgr_(sysMgr), user_(user)
{
}

// Returns the MID of the type row for the extension, creating the row if needed, or an empty text
// on a database failure. A row that already has the right kind is returned as it is, and its icon
// isn't refreshed. A NULL iType counts as 0.
QString FirstRunRegistration::typeRowMid(const Entry &entry)
{
    const std::unique_ptr<QSqlQuery> found = connection_.select(
        u"SELECT MID, cFileType FROM FilePathExt WHERE COALESCE(iType, 0) = 0 AND cName = ?"_s,
        QVariantList{entry.extension});
    if (!found)
        return {};
    const QVariant icon = iconBytes(entry.iconFile);
    if (found->next()) {
        const QString mid = found->value(0).toString();
        if (found->value(1).toString() == entry.kind)
            return mid;
        // Two statements, so that a missing icon file leaves the stored iIcon alone instead of
        // overwriting it with NULL.
        const int updated =
            icon.isValid()
                ? connection_.execute(
                      u"UPDATE FilePathExt SET cFileType = ?, bCheck = 1, iType = 0, iIcon = ? WHERE MID = ?"_s,
                      QVariantList{entry.kind, icon, mid})
                : connection_.execute(
                      u"UPDATE FilePathExt SET cFileType = ?, bCheck = 1, iType = 0 WHERE MID = ?"_s,
                      QVariantList{entry.kind, mid});
        return updated < 0 ? QString() : mid;
    }
    const QString mid = NewGuidText();
    // Without an icon a NULL typed as a byte array is bound, which tells the driver the kind of
    // column it is for.
    const int inserted = connection_.execute(
        u"INSERT INTO FilePathExt (MID, cName, cFileType, bCheck, iType, iIcon) VALUES (?, ?, ?, 1, 0, ?)"_s,
        QVariantList{mid, entry.extension, entry.kind,
                     icon.isValid() ? icon : QVariant(QMetaType(QMetaType::QByteArray))});
    return inserted > 0 ? mid : QString();
}

// The settings file and the excluded path are written before the database is touched, so they
// remain even when the result is false. Repeating a call adds no second enabling row, because
// existing ones are counted first.
bool FirstRunRegistration::Register(const Entry &entry)
{
    IniFile(ClientSettingsFile::path(sysMgr_.programFolder()))
        .writeString(u"ExePath"_s, entry.extension, entry.program);
    if (!entry.program.isEmpty())
        sysMgr_.AddExcludedPath(ProgramFolderOf(entry.program));

    const QString mid = typeRowMid(entry);
    if (mid.isEmpty())
        return false;
    const QVariant enabled =
        connection_.scalar(u"SELECT COUNT(*) FROM FilePathExt WHERE iType = 4 AND cLogUser = ? AND LID = ?"_s,
                           QVariantList{user_, mid});
    if (!enabled.isValid())
        return false;
    if (enabled.toInt() > 0)
        return true;
    return connection_.execute(u"INSERT INTO FilePathExt (MID, iType, cLogUser, LID) VALUES (?, 4, ?, ?)"_s,
                               QVariantList{NewGuidText(), user_, mid}) > 0;
}
