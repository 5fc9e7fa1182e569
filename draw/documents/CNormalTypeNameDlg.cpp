#include "CNormalTypeNameDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CNormalTypeNameDlg::CNormalTypeNameDlg(int templateId, const QString &caption)
    : CBCGPBaseLanguageDlg(templateId, nullptr), m_editName(new QLineEdit(this)),
      m_btnOK(new QPushButton(QStringLiteral("确定"), this))
{
    setWindowTitle(caption);
    SetControlId(m_editName, 1000);
    SetControlId(m_btnOK, IDOK);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    m_btnOK->setDefault(true);
    connect(m_btnOK, &QPushButton::clicked, this, &CNormalTypeNameDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CNormalTypeNameDlg::reject);
    connect(m_editName, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_btnOK->setEnabled(!text.trimmed().isEmpty()); });
    auto *name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("名称:"), this));
    name->addWidget(m_editName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(name);
    column->addLayout(buttons);
    setMinimumWidth(300);
}

bool CNormalTypeNameDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_editName->setText(m_strName);
    m_btnOK->setEnabled(!m_strName.trimmed().isEmpty());
    m_editName->setFocus();
    return true;
}

bool CNormalTypeNameDlg::OnOK()
{
    m_strName = m_editName->text().trimmed();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (m_strName.isEmpty() || !data.m_pConnection)
        return false;
    if (m_nMode == Edit) {
        if (m_strKey.isEmpty())
            return false;
        data.ExecSql(QStringLiteral("UPDATE JqNormalType SET cTypeName = ? WHERE MID = ?"),
                     SqlParameters(QVariantList{m_strName, m_strKey}));
    } else {
        const QString parent = ParentKey();
        if (parent.isEmpty())
            return false;
        data.ExecSql(
            QStringLiteral("INSERT INTO JqNormalType (PreMID, cTypeName, cBranchCode) VALUES (?, ?, ?)"),
            SqlParameters(QVariantList{parent, m_strName, QLatin1String(CSketchloomDoc::NewRowBranchCode)}));
    }
    if (data.m_bError)
        return false;
    EndDialog(ResultSaved);
    return true;
}
