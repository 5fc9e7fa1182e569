// The users of the drawing program and their rights in the shared user table SysUserDef.
#include "CSQLDataSetBase.h"

#include "AfxMessageBox.h"
#include "StringResources.h"

namespace {

const QString users = QStringLiteral("SysUserDef");
const QString userCodeColumn = QStringLiteral("cUserCode");
const QString defaultBranchCode = QStringLiteral("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}");

// The six right flags and the administrator flag, in the order of the arguments.
RowValues &withRights(RowValues &values, const QString &search, const QString &erase, const QString &destroy,
                      const QString &audit, const QString &output, const QString &editMaterial,
                      const QString &governor)
{
    return values.text(QStringLiteral("bN_Search"), search)
        .text(QStringLiteral("bN_Delete"), erase)
        .text(QStringLiteral("bN_Destroyed"), destroy)
        .text(QStringLiteral("bN_Audit"), audit)
        .text(QStringLiteral("bN_Output"), output)
        .text(QStringLiteral("bN_EditMaterial"), editMaterial)
        .text(QStringLiteral("IsGovernor"), governor);
}

} // namespace

void CSQLDataSetBase::AddRightManageInfo(QString userCode, QString userName, QString password,
                                         QString empCode, QString search, QString erase, QString destroy,
                                         QString audit, QString output, QString editMaterial,
                                         QString governor)
{
    RowValues values;
    values.text(userCodeColumn, userCode)
        .text(QStringLiteral("cUserName"), userName)
        .text(QStringLiteral("cPassword"), password)
        .text(QStringLiteral("cEmpCode"), empCode);
    withRights(values, search, erase, destroy, audit, output, editMaterial, governor)
        .text(QStringLiteral("bN_User"), QStringLiteral("1"))
        .text(QStringLiteral("cBranchCode"), defaultBranchCode)
        .text(QStringLiteral("bActive"), QStringLiteral("1"));
    m_bError = AddTableRow(users, values, OperationReport::formA(users)) ? 0 : 1;
}

void CSQLDataSetBase::EditRightManage(QString userCode, QString userName, QString password, QString search,
                                      QString erase, QString destroy, QString audit, QString output,
                                      QString editMaterial, QString governor)
{
    RowValues values;
    values.text(userCodeColumn, userCode)
        .text(QStringLiteral("cUserName"), userName)
        .text(QStringLiteral("cPassword"), password);
    withRights(values, search, erase, destroy, audit, output, editMaterial, governor);
    const EditOutcome outcome =
        EditRowByKey(users, userCodeColumn, userCode, values, OperationReport::formA(users), false);
    m_bError = outcome == EditOutcome::Failed || outcome == EditOutcome::Unstored ? 1 : 0;
}

void CSQLDataSetBase::EditModifPass(QString userCode, QString password)
{
    RowValues values;
    values.text(QStringLiteral("cPassword"), password);
    if (EditRowByKey(users, userCodeColumn, userCode, values, OperationReport::formA(users), false) ==
        EditOutcome::NoRow)
        AfxShowMessageBox(AfxGetAppTitle(), StringResources::instance().text(IDS_PIN_ERROR), MB_OK);
}

int CSQLDataSetBase::CheckUserCodeAndOldPass(QString userCode, QString password)
{
    return HasRow(QStringLiteral("SELECT * FROM SysUserDef WHERE cUserCode = ? AND cPassword = ?"),
                  QVariantList{userCode, password});
}

bool CSQLDataSetBase::CheckUserCode(QString userCode)
{
    return DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM SysUserDef WHERE cUserCode = ?"),
                          QVariantList{userCode}) != 0;
}

int CSQLDataSetBase::IsTBXUser(QString userCode)
{
    if (!SelectCountedRow(users, userCodeColumn, userCode))
        return 0;
    return GetFieldValueB(QStringLiteral("bN_User"));
}

ST_USERNAME_AND_BRANCHCODE CSQLDataSetBase::GetUserNameAndBranchCode(QString userCode)
{
    ST_USERNAME_AND_BRANCHCODE user;
    if (!SelectCountedRow(users, userCodeColumn, userCode))
        return user;
    user.cUserName = GetFieldValue(QStringLiteral("cUserName"));
    user.cBranchCode = GetFieldValue(QStringLiteral("cBranchCode"));
    return user;
}
