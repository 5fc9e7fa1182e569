#include "UserRightsStore.h"
#include <memory>

#include <Connection.h>

using namespace Qt::Literals::StringLiterals;

bool UserRightsStore::ReadUsers(QList<User> &users)
{
    users.clear();
    const std::unique_ptr<QSqlQuery> query =
        connection_.select(u"SELECT cUserCode, cUserName, cDesc FROM SysUserDef ORDER BY cUserCode"_s);
    if (!query)
        return false;
    while (query->next())
        users.append({query->value(0).toString(), query->value(1).toString(), query->value(2).toString()});
    return true;
}

UserRightsStore::Words UserRightsStore::ReadWords(const QString &userCode)
{
    Words words;
    const std::unique_ptr<QSqlQuery> query =
        connection_.select(u"SELECT iHelpUserRight, iHelpUserTabRight FROM SysUserDef WHERE cUserCode = ?"_s,
                           QVariantList{userCode});
    if (query && query->next()) {
        words.rights = query->value(0).toInt();
        words.modules = query->value(1).toInt();
    }
    return words;
}

bool UserRightsStore::update(const QString &column, const QString &userCode, int value)
{
    return connection_.execute(u"UPDATE SysUserDef SET "_s + column + u" = ? WHERE cUserCode = ?"_s,
                               QVariantList{value, userCode}) >= 0;
}

bool UserRightsStore::StoreRights(const QString &userCode, int rights)
{
    return update(u"iHelpUserRight"_s, userCode, rights);
}

bool UserRightsStore::StoreModules(const QString &userCode, int modules)
{
    return update(u"iHelpUserTabRight"_s, userCode, modules);
}

bool UserRightsStore::DeleteUser(const QString &userCode)
{
    if (connection_.execute(u"DELETE FROM JqEmployee WHERE cEmployeeCode = ?"_s, QVariantList{userCode}) < 0)
        return false;
    return connection_.execute(u"DELETE FROM SysUserDef WHERE cUserCode = ?"_s, QVariantList{userCode}) >= 0;
}
