/*
 * Runs the name box that the style type dialogs share. OnInitDialog fills the box; OnConfirm reads
 * it back and chains FindParent, NameIsFree and Write, and ends the dialog when all three succeed.
 * The subclass supplies the parent key, which serves both the name test and the insert. The two
 * database steps work on the shared theApp.m_dataSet, so both read m_bError before closing it.
 */
#include "CNormalTypeNameDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CNormalTypeNameDlg::CNormalTypeNameDlg(int templateId, const QString &caption, const QString &label,
                                       int takenText)
    : CBCGPBaseLanguageDlg(templateId, nullptr), m_nTakenText(takenText),
      m_editName(Numbered(new QLineEdit(this), 1390))
{
    setWindowTitle(caption);
    PlaceInDialogUnits(Numbered(new QLabel(label, this), 1030), 19, 12, 37, 8);
    PlaceInDialogUnits(m_editName, 65, 9, 88, 14);
    auto *confirm = Numbered(new QPushButton(QStringLiteral("确定"), this), ResultSaved);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), ResultCancelled);
    PlaceInDialogUnits(confirm, 26, 37, 50, 14);
    PlaceInDialogUnits(cancel, 92, 37, 50, 14);
    confirm->setDefault(true);
    // A QPushButton in a dialog is autoDefault, so with focus on it Enter would cancel instead of
    // confirm.
    cancel->setAutoDefault(false);
    connect(confirm, &QPushButton::clicked, this, &CNormalTypeNameDlg::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancelled); });
    setFixedSize(DialogUnitsX(175), DialogUnitsY(63));
}

bool CNormalTypeNameDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (m_nMode == Edit)
        m_strName = m_strOldName;
    m_editName->setText(m_strName);
    m_editName->setFocus();
    return true;
}

bool CNormalTypeNameDlg::NameIsFree(const QString &parentKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    QString sql = QStringLiteral("SELECT COUNT(*) AS num FROM JqNormalType WHERE cTypeName = ? AND ");
    QVariantList values{m_strName};
    // A top node may hold NULL or an empty string in PreMID. Comparing with an empty value would
    // miss the NULL rows, so COALESCE covers both.
    if (parentKey.isEmpty()) {
        sql += QStringLiteral("COALESCE(PreMID, '') = ''");
    } else {
        sql += QStringLiteral("PreMID = ?");
        values << parentKey;
    }
    const bool taken = data.DBIsHaveRecord(sql, SqlParameters(values));
    const bool failed = data.m_bError;
    data.Close();
    // A failed query proves nothing about the name, so it blocks the write without the message of
    // a taken name.
    if (failed)
        return false;
    if (taken)
        AfxSourcerMessageBox(m_nTakenText, MB_OK | MB_ICONEXCLAMATION, 0);
    return !taken;
}

bool CNormalTypeNameDlg::Write(const QString &parentKey)
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    // The insert gives no MID and leaves it to the database; the rename changes the name alone and
    // keeps the node under its parent.
    if (m_nMode == Add)
        data.ExecSql(
            QStringLiteral("INSERT INTO JqNormalType (PreMID, cTypeName, cBranchCode) VALUES (?, ?, ?)"),
            SqlParameters(
                QVariantList{parentKey, m_strName, QLatin1String(CSketchloomDoc::NewRowBranchCode)}));
    else if (m_nMode == Edit)
        data.ExecSql(QStringLiteral("UPDATE JqNormalType SET cTypeName = ? WHERE MID = ?"),
                     SqlParameters(QVariantList{m_strName, m_strTypeMID}));
    else
        return true;
    const bool written = !data.m_bError;
    data.Close();
    return written;
}

void CNormalTypeNameDlg::OnConfirm()
{
    m_strName = m_editName->text();
    if (m_strName.isEmpty()) {
        AfxSourcerMessageBox(IDS_TYPE_NAME_EMPTY, MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    QString parentKey;
    // The order matters: no test without a parent, and no write without a free name.
    if (!FindParent(&parentKey) || !NameIsFree(parentKey) || !Write(parentKey))
        return;
    EndDialog(ResultSaved);
}
