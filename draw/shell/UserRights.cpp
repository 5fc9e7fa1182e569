#include "UserRights.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/CSQLDataSetBase.h"

namespace {

const QString MaterialForm = QStringLiteral("TMaterialForm");

// The role's module mark and the form's button resource mark for one module kind; the
// values in order: user, branch, form, kind (role), form, kind, button kind, kind (button).
QString maskedMarks()
{
    return QStringLiteral(
        "((SELECT MAX(CAST(r.sModuleMark AS INTEGER)) FROM jqerpsys.SystemRole r"
        " JOIN SysUserRoleDef u ON r.sRoleName = u.cSysRoleName"
        " WHERE u.cUserCode = ? AND r.cBranchCode = ? AND r.sModuleClassName = ? AND r.iType = ?"
        " AND CAST(r.sModuleMark AS INTEGER) <> 0)"
        " & (SELECT MAX(m.iModuleResMark) FROM jqerpsys.ModuleRes m"
        " WHERE m.sModuleClassName = ? AND m.iType = ? AND m.sModuleResName ="
        " (SELECT MAX(p.cShowName) FROM jqerpsys.SysPeriod p"
        " WHERE p.bIsButton = 1 AND p.cClassName = ? AND p.iType = ?)))");
}

} // namespace

void LoadUserRights(CSQLDataSetBase &dataSet, const QString &loginUser, UserRights &rights)
{
    // IsGovernor is a flag column whose name does not say so: read it under a flag name.
    dataSet.ExecSql(
        QStringLiteral("SELECT bN_Audit, bN_EditMaterial, IsGovernor AS bN_IsGovernor, bN_Destroyed,"
                       " bN_Search, bN_Delete FROM SysUserDef WHERE cUserCode = ?"),
        QVariantList{loginUser});
    rights.m_bAudit = dataSet.GetFieldValueB(QStringLiteral("bN_Audit"));
    rights.m_bEditMaterial = dataSet.GetFieldValueB(QStringLiteral("bN_EditMaterial"));
    rights.m_bGovernor = dataSet.GetFieldValueB(QStringLiteral("bN_IsGovernor"));
    rights.m_bDestroyed = dataSet.GetFieldValueB(QStringLiteral("bN_Destroyed"));
    rights.m_bSearch = dataSet.GetFieldValueB(QStringLiteral("bN_Search"));
    rights.m_bDelete = dataSet.GetFieldValueB(QStringLiteral("bN_Delete"));
}

void LoadAddMaterialRights(CSQLDataSetBase &dataSet, const QString &loginUser, UserRights &rights)
{
    if (rights.m_bEditMaterial == 1) {
        for (int &right : rights.m_bAddMaterial)
            right = 1;
        return;
    }
    const QString sql = QStringLiteral("SELECT (%1 | %1) AS sHaveAddRight").arg(maskedMarks());
    const QString branch = QLatin1String(RoleBranchCode);
    for (int kind = 0; kind < 3; ++kind) {
        QVariantList values;
        for (const int moduleKind : {5, 1})
            values << loginUser << branch << MaterialForm << moduleKind << MaterialForm << moduleKind
                   << QString::number(kind) << moduleKind;
        const QString value = dataSet.GetCurStrFieldVal(sql, QStringLiteral("sHaveAddRight"), values);
        rights.m_bAddMaterial[kind] = AfxAtoI(value) != 0 ? 1 : 0;
    }
}
