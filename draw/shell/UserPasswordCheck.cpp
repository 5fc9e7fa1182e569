#include "UserPasswordCheck.h"

#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/StoredPassword.h"

bool CheckUserPassword(CSQLDataSetBase &dataSet, const QString &userCode, const QString &password)
{
    return dataSet.DBIsHaveRecord(
               QStringLiteral("SELECT COUNT(*) AS num FROM SysUserDef WHERE cUserCode = ? AND cPassWord = ?"),
               QVariantList{userCode, StoredPassword().storedText(userCode, password)}) == 1;
}

std::optional<QString> MatchingPassword(CSQLDataSetBase &dataSet, const QString &userCode,
                                        const QString &typed)
{
    if (CheckUserPassword(dataSet, userCode, typed))
        return typed;
    if (CheckUserPassword(dataSet, userCode, typed.toLower()))
        return typed.toLower();
    return std::nullopt;
}
