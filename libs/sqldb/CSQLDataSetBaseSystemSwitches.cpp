// The name of a user by code (SysUserDef) and the integer switches of the system settings
// row (QoSetSystem).
#include "CSQLDataSetBase.h"

QString CSQLDataSetBase::DaoGetUserNameWCode(QString userCode)
{
    const SqlParameters byCode(QVariantList{userCode});
    if (!DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM SysUserDef WHERE cUserCode = ?"), byCode))
        return QString();
    return GetCurStrFieldVal(QStringLiteral("SELECT * FROM SysUserDef WHERE cUserCode = ?"),
                             QStringLiteral("cUserName"), byCode);
}

void CSQLDataSetBase::UpDateQoSetSystem(QString sql, int c22, int c21, int i1, int c23, int c24,
                                        const SqlParameters &parameters)
{
    RowValues values;
    values.integer(QStringLiteral("c22"), c22)
        .integer(QStringLiteral("c21"), c21)
        .integer(QStringLiteral("i1"), i1)
        .integer(QStringLiteral("c23"), c23)
        .integer(QStringLiteral("c24"), c24);
    EditFirstRow(sql, parameters, values, OperationReport::formA(QStringLiteral("TBX_FITTINGS")), true);
}
