#include "CSaveDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSaveDlg::CSaveDlg()
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_editName(new QLineEdit(this)),
      m_editTemplate(new QLineEdit(this)), m_editSort(new QLineEdit(this)), m_editRemark(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("保存文件"));
    m_editName->setMaxLength(NameLength);
    SetControlId(m_editName, 1014);
    SetControlId(m_editTemplate, 1015);
    SetControlId(m_editSort, 1016);
    SetControlId(m_editRemark, 1017);
    auto *save = new QPushButton(QStringLiteral("保存"), this);
    SetControlId(save, 1);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, 2);
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, [this] {
        if (OnSave())
            EndDialog(IDOK);
    });
    connect(cancel, &QPushButton::clicked, this, &CSaveDlg::reject);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("文件名称"), m_editName);
    fields->addRow(QStringLiteral("模板编号"), m_editTemplate);
    fields->addRow(QStringLiteral("分类"), m_editSort);
    fields->addRow(QStringLiteral("备注"), m_editRemark);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addLayout(buttons);
}

bool CSaveDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_editName->setFocus();
    return true;
}

bool CSaveDlg::OnSave()
{
    const QString name = m_editName->text().trimmed().left(NameLength);
    if (name.isEmpty() || m_strMID.isEmpty())
        return false;
    CSQLDataSetBase &data = theApp.m_dataSet;
    const QString fileName = name + QLatin1String(CSketchloomApp::DrawingExtension);
    data.DaoAddStyleToDB(m_strMID, QString(), QString(), QString(), m_strWorkingFile, QStringLiteral("Draw"),
                         QString(), fileName, theApp.m_strBranchCode, theApp.m_strUserName,
                         m_editTemplate->text(), theApp.m_strUserName, QString(),
                         QLatin1String(CSketchloomApp::DrawingExtension), QString());
    const SqlParameters key(QVariantList{m_strMID});
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_File WHERE MID = ?"), key))
        return false;
    data.ExecSql(QStringLiteral("UPDATE TBX_File SET cSort = ?, cDescription = ? WHERE MID = ?"),
                 SqlParameters(QVariantList{m_editSort->text(), m_editRemark->text(), m_strMID}));
    m_strFileName = name;
    return true;
}
