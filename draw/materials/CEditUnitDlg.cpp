/*
 * Adds or edits one row of JqBasicUnit. The opener first calls PrepareAdd or PrepareEdit, which
 * set the mode and fill the members; OnInitDialog copies the members into the three boxes, and
 * OnOK reads the boxes back, refuses a duplicate and writes. The members are the exchange between
 * database and boxes, so preparing has to come before the dialog is initialised. Queries and
 * writes go through the data set of the MaterialContext.
 */
#include "CEditUnitDlg.h"

#include "MaterialContext.h"
#include "libs/sqldb/BoundText.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CEditUnitDlg::CEditUnitDlg(MaterialContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_context(context), m_editUnitNo(new QLineEdit(this)),
      m_editUnitName(new QLineEdit(this)), m_editUnitMark(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("基本单位"));
    SetControlId(m_editUnitNo, UnitNoEdit);
    SetControlId(m_editUnitName, UnitNameEdit);
    SetControlId(m_editUnitMark, UnitMarkEdit);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("单位编号:"), m_editUnitNo);
    form->addRow(QStringLiteral("单位名称:"), m_editUnitName);
    form->addRow(QStringLiteral("符号:"), m_editUnitMark);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
    setMinimumWidth(260);
    connect(ok, &QPushButton::clicked, this, &CEditUnitDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CEditUnitDlg::reject);
}

// The boxes are filled from the members here and nowhere else, so a Prepare call made after this
// point changes the members but not what the user sees.
bool CEditUnitDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_editUnitNo->setText(m_sUnitNo);
    m_editUnitName->setText(m_sUnitName);
    m_editUnitMark->setText(m_sUnitMark);
    return true;
}

void CEditUnitDlg::PrepareAdd()
{
    m_nMode = AddMode;
    m_sUnitNo.clear();
    m_sUnitName.clear();
    m_sUnitMark.clear();
}

// COALESCE makes a NULL cUnitName count as empty text, since a plain = matches no NULL. When
// ExecSql returns false the members keep what they held, and the mode is EditMode all the same.
void CEditUnitDlg::PrepareEdit(const QString &unitName)
{
    m_nMode = EditMode;
    CSQLDataSetBase &data = m_context.DataSet();
    const QString select = QStringLiteral("SELECT MID, cUnitNo, cUnitMark, cUnitName FROM JqBasicUnit WHERE "
                                          "COALESCE(cUnitName, '') = ? ORDER BY MID");
    if (!data.ExecSql(data.m_pConnection->dialect().limited(select, 1),
                      SqlParameters(QVariantList{BoundText(unitName)})))
        return;
    m_sUnitMID = data.GetFieldValue(QStringLiteral("MID"));
    m_sUnitNo = data.GetFieldValue(QStringLiteral("cUnitNo"));
    m_sUnitMark = data.GetFieldValue(QStringLiteral("cUnitMark"));
    m_sUnitName = data.GetFieldValue(QStringLiteral("cUnitName"));
    data.Close();
}

void CEditUnitDlg::OnOK()
{
    // Without a Prepare call there is nothing to write: the dialog closes with IDOK and the boxes
    // are not read back.
    if (m_nMode == NoMode) {
        EndDialog(IDOK);
        return;
    }
    m_sUnitNo = m_editUnitNo->text();
    m_sUnitName = m_editUnitName->text();
    m_sUnitMark = m_editUnitMark->text();
    CSQLDataSetBase &data = m_context.DataSet();
    // Another row with all three values; the edited row itself does not count.
    QString duplicates =
        QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicUnit WHERE COALESCE(cUnitNo, '') = ? "
                       "AND COALESCE(cUnitName, '') = ? AND COALESCE(cUnitMark, '') = ?");
    QVariantList values{BoundText(m_sUnitNo), BoundText(m_sUnitName), BoundText(m_sUnitMark)};
    // The row being edited still holds its old values, so without this condition saving it
    // unchanged would count the row itself and be refused.
    if (m_nMode == EditMode) {
        duplicates += QStringLiteral(" AND MID <> ?");
        values << m_sUnitMID;
    }
    // Units clash when all three texts agree: beside 01, 米, m a new 01, 米, cm passes, while a
    // second 01, 米, m is refused and the dialog stays open.
    if (data.GetDBRecordNum(duplicates, SqlParameters(values)) > 0) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("error"), MB_OK);
        return;
    }
    bool written = true;
    if (m_nMode == AddMode)
        written = data.DeleteSql(
            QStringLiteral(
                "INSERT INTO JqBasicUnit (MID, cUnitNo, cUnitName, cUnitMark) VALUES (?, ?, ?, ?)"),
            SqlParameters(QVariantList{AfxGuidToString(), m_sUnitNo, m_sUnitName, m_sUnitMark}));
    else if (!m_sUnitMID.isEmpty())
        written = data.DeleteSql(
            QStringLiteral("UPDATE JqBasicUnit SET cUnitNo = ?, cUnitName = ?, cUnitMark = ? WHERE MID = ?"),
            SqlParameters(QVariantList{m_sUnitNo, m_sUnitName, m_sUnitMark, m_sUnitMID}));
    // A write that failed keeps the dialog open, so the typed values are not lost.
    if (written)
        EndDialog(IDOK);
}
