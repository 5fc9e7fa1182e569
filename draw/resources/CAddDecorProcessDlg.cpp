#include "CAddDecorProcessDlg.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddDecorProcessDlg::CAddDecorProcessDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pDescription(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("增加图饰工艺"));
    SetControlId(m_pDescription, DescriptionId);
    m_pDescription->setMinimumWidth(260);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(ok, ResultOk);
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, 1103);
    auto *form = new QFormLayout(this);
    form->addRow(new QLabel(QStringLiteral("描述:"), this), m_pDescription);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &CAddDecorProcessDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CAddDecorProcessDlg::reject);
}

int CAddDecorProcessDlg::DoModal()
{
    Create();
    return ClassRunner<CAddDecorProcessDlg>::Get() ? ClassRunner<CAddDecorProcessDlg>::Get()(*this)
                                                   : CBCGPBaseLanguageDlg::DoModal();
}

void CAddDecorProcessDlg::OnOK()
{
    m_strDescription = m_pDescription->text();
    if (m_strDescription.isEmpty()) {
        AfxSourcerMessageBox(DescriptionMissingText, 0, 0);
        return;
    }
    EndDialog(ResultOk);
}
