#include "FileTypeRows.h"

#include "KeyText.h"

#include <Connection.h>
#include <FieldValue.h>
#include <ScopedTransaction.h>

#include <QFileInfo>
#include <QSqlQuery>

#include <memory>

using namespace Qt::Literals::StringLiterals;

const QList<std::pair<QString, int>> &FileTypeRows::TypeWords()
{
    static const QList<std::pair<QString, int>> words = {
        {u"Pattern"_s, 66}, {u"Layout"_s, 67}, {u"PLT"_s, 68}, {u"Graph"_s, 69}, {u"Grading"_s, 102}};
    return words;
}

QString FileTypeRows::StoredName(const QString &typed)
{
    const QString name = typed.trimmed();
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
    return connection_.execute(
               u"UPDATE FilePathExt SET bCheck = 0, cTemplateName = NULL WHERE iType = 0"_s) >= 0 &&
           connection_.execute(u"UPDATE FilePathExt SET bCheck = 1 WHERE iType = 0 AND MID IN "
                               u"(SELECT LID FROM FilePathExt WHERE iType = 4 AND cLogUser = ?)"_s,
                               QVariantList{user}) >= 0;
}

bool FileTypeRows::StoreEnabled(const QString &user, const QStringList &typeMids)
{
    return ScopedTransaction::Run(connection_, ScopedTransaction::Write, [&] {
        if (connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 4 AND cLogUser = ?"_s,
                                QVariantList{user}) < 0)
            return false;
        for (const QString &mid : typeMids)
            if (connection_.execute(
                    u"INSERT INTO FilePathExt (MID, LID, iType, cLogUser) VALUES (?, ?, 4, ?)"_s,
                    QVariantList{NewGuidText(), mid, user}) <= 0)
                return false;
        return true;
    });
}

int FileTypeRows::SaveRefusal(const QString &mid, const QString &typed, const QString &fileType)
{
    const QString key = ExtensionKey(typed);
    if (key.isEmpty())
        return 28;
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
    if (!system.isNull() && qelvo::ado::FieldValue(system).toBool())
        return 60;
    connection_.execute(u"DELETE FROM FilePathExt WHERE MID = ?"_s, QVariantList{mid});
    connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 3 AND cPreMID = ?"_s, QVariantList{mid});
    connection_.execute(u"DELETE FROM FilePathExt WHERE iType = 4 AND LID = ?"_s, QVariantList{mid});
    return 0;
}

namespace {
QVariant iconValue(const QByteArray &icon)
{
    return icon.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(icon);
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}
} // namespace

bool FileTypeRows::ReadTypes(QList<FileTypeRow> &rows)
{
    rows.clear();
    const std::unique_ptr<QSqlQuery> query =
        connection_.select(u"SELECT MID, iIcon, bCheck, cName, cFileType, cMemo, bSys FROM FilePathExt "
                           u"WHERE iType = 0 ORDER BY COALESCE(cFileType, ''), cName"_s);
    if (!query)
        return false;
    while (query->next()) {
        FileTypeRow row;
        row.mid = query->value(0).toString();
        row.icon = query->value(1).toByteArray();
        row.check = !query->value(2).isNull() && qelvo::ado::FieldValue(query->value(2)).toBool();
        row.name = query->value(3).toString();
        row.fileType = query->value(4).toString();
        row.memo = query->value(5).toString();
        row.system = !query->value(6).isNull() && qelvo::ado::FieldValue(query->value(6)).toBool();
        rows.append(row);
    }
    return true;
}

int FileTypeRows::CountTypes()
{
    return connection_.scalar(u"SELECT COUNT(*) FROM FilePathExt WHERE iType = 0"_s).toInt();
}

bool FileTypeRows::SaveType(const FileTypeRow &row, bool isNew, const QString &maker)
{
    const QString name = StoredName(row.name);
    if (isNew)
        return connection_.execute(
                   u"INSERT INTO FilePathExt (MID, iType, cName, cFileType, cMemo, bType, "
                   u"bCheck, iIcon, cMaker, tMakeDate) VALUES (?, 0, ?, ?, ?, 0, ?, ?, ?, ?)"_s,
                   QVariantList{row.mid, name, textOrNull(row.fileType), textOrNull(row.memo),
                                row.check ? 1 : 0, iconValue(row.icon), maker, connection_.serverTime()}) > 0;
    return connection_.execute(
               u"UPDATE FilePathExt SET cName = ?, cFileType = ?, cMemo = ?, bCheck = ?, iIcon = ? WHERE MID = ?"_s,
               QVariantList{name, textOrNull(row.fileType), textOrNull(row.memo), row.check ? 1 : 0,
                            iconValue(row.icon), row.mid}) >= 0;
}

bool FileTypeRows::StoreIcon(const QString &mid, const QByteArray &icon)
{
    return connection_.execute(u"UPDATE FilePathExt SET iIcon = ? WHERE MID = ?"_s,
                               QVariantList{iconValue(icon), mid}) >= 0;
}

QStringList FileTypeRows::AddDroppedFiles(const QStringList &files, const QString &maker)
{
    QStringList added;
    for (const QString &file : files) {
        if (file.size() > 255)
            continue;
        const QString suffix = QFileInfo(file).suffix();
        if (suffix.isEmpty())
            continue;
        const QString extension = u'.' + suffix;
        if (HasExtension(extension))
            continue;
        if (AppendType(extension, {}, maker))
            added.append(extension);
    }
    return added;
}
