#include "FilePathExtRows.h"

#include "TSysMgr.h"

#include <Connection.h>
#include <FieldValue.h>

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

FilePathExtRows::FilePathExtRows(qelvo::ado::Connection &connection, const TSysMgr &sysMgr)
    : connection_(connection), sysMgr_(sysMgr)
{
}

QVariant FilePathExtRows::scalar(const QString &sql, const QVariantList &parameters)
{
    connection_.setErrorText({});
    const QVariant value = connection_.scalar(sql, parameters);
    if (!value.isValid() && !connection_.errorText().isEmpty())
        errorText_ = connection_.errorText();
    return value;
}

QString FilePathExtRows::GetFileTypeValue(const QString &ext)
{
    const QVariant type = scalar(u"SELECT cFileType FROM FilePathExt WHERE iType = 0 AND cName = ?"_s, {ext});
    return type.isNull() ? QString() : type.toString();
}

QString FilePathExtRows::GetFileTypeOfExt(const QString &ext)
{
    static const QList<std::pair<QString, int>> words = {
        {u"Pattern"_s, 66}, {u"Layout"_s, 67}, {u"PLT"_s, 68}, {u"Graph"_s, 69}, {u"Grading"_s, 102}};
    const QString type = GetFileTypeValue(ext);
    for (const auto &[value, text] : words) {
        if (type == value)
            return sysMgr_.Text(text);
    }
    return {};
}

bool FilePathExtRows::IsPatternExt(const QString &ext)
{
    return GetFileTypeValue(ext).compare(u"Pattern"_s, Qt::CaseInsensitive) == 0;
}

bool FilePathExtRows::IsLayoutExt(const QString &ext)
{
    return GetFileTypeValue(ext).compare(u"Layout"_s, Qt::CaseInsensitive) == 0;
}

QString FilePathExtRows::FileKindOfExt(const QString &ext)
{
    if (ext.compare(u".qof"_s, Qt::CaseInsensitive) == 0 || ext.compare(u".qom"_s, Qt::CaseInsensitive) == 0)
        return u"Totecraft"_s;
    return GetFileTypeValue(ext) == u"PLT"_s ? u"Mark"_s : u"Outer"_s;
}

void FilePathExtRows::GetEnabledExtensions(QStringList &list, const QString &userCode)
{
    const std::unique_ptr<QSqlQuery> query =
        connection_.select(u"SELECT DISTINCT cName FROM FilePathExt WHERE iType = 0 AND cFileType IS NOT "
                           u"NULL AND cFileType <> '' "
                           "AND MID IN (SELECT LID FROM FilePathExt WHERE iType = 4 AND cLogUser = ?)"_s,
                           QVariantList{userCode});
    if (!query) {
        errorText_ = connection_.errorText();
        return;
    }
    while (query->next())
        list.append(query->value(0).toString());
    query->finish();
}

bool FilePathExtRows::ReadSystemFlag(const QString &column, bool global)
{
    static const QStringList switches = {u"b1"_s,  u"b2"_s,  u"b3"_s,  u"b4"_s,  u"b5"_s,
                                         u"b6"_s,  u"b7"_s,  u"b8"_s,  u"b9"_s,  u"b10"_s,
                                         u"b11"_s, u"b12"_s, u"b13"_s, u"b14"_s, u"b15"_s};
    const QString name = column.toLower();
    if (!switches.contains(name) && !(name == u"bcheck"_s && !global)) {
        errorText_ = u"No settings switch is named \"%1\"."_s.arg(column);
        return false;
    }
    const QVariant value =
        scalar(u"SELECT "_s + name + u" FROM FilePathExt WHERE iType = ?"_s, {global ? 7 : 5});
    return !value.isNull() && qelvo::ado::FieldValue(value).toBool();
}

int FilePathExtRows::ReadSizeSettingRow(const QString &iTypeText, bool *ok)
{
    if (ok)
        *ok = true;
    bool isNumber = false;
    const int iType = iTypeText.trimmed().toInt(&isNumber);
    if (!isNumber) {
        if (ok)
            *ok = false;
        return 0;
    }
    const QVariant size = scalar(u"SELECT cSize FROM FilePathExt WHERE iType = ?"_s, {iType});
    const QString text = size.isNull() ? QString() : size.toString().trimmed();
    if (text.isEmpty())
        return 0;
    const int value = text.toInt(&isNumber);
    if (!isNumber) {
        if (ok)
            *ok = false;
        errorText_ = u"The size setting \"%1\" is not a whole number."_s.arg(text);
        return 0;
    }
    return value;
}

int FilePathExtRows::GetSizeSetting(int kind, int fallback)
{
    static const QList<std::pair<int, int>> rows = {{6, 20}, {8, 10}, {5, 3}};
    if (kind < 0 || kind >= rows.size())
        return fallback;
    const auto [iType, defaultValue] = rows[kind];
    const int value = ReadSizeSettingRow(QString::number(iType));
    return value == 0 ? defaultValue : value;
}
