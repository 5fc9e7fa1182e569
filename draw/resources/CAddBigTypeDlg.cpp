/*
 * Carries a name, a label and a caption between public strings and the controls of a modal dialog.
 * The caller fills the strings before DoModal, OnInitDialog puts them into the controls, and OnOK
 * reads name and label back before it ends the dialog. Cancel bypasses OnOK, so the strings keep
 * the caller's values.
 */
#include "CAddBigTypeDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddBigTypeDlg::CAddBigTypeDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pName(new QLineEdit(this)),
      m_pLabel(new QLabel(QStringLiteral("大类名称:"), this))
{
    setWindowTitle(QStringLiteral("增加大类"));
    SetControlId(m_pName, NameId);
    SetControlId(m_pLabel, LabelId);
    m_pName->setMinimumWidth(200);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(ok, ResultOk);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, 1103);
    // With neither button taking Enter for itself, the key reaches keyPressEvent and means OK even
    // while Cancel has the focus.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    auto *form = new QFormLayout(this);
    form->addRow(m_pLabel, m_pName);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &CAddBigTypeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CAddBigTypeDlg::reject);
}

bool CAddBigTypeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_pName->setText(m_strName);
    m_pLabel->setText(m_strLabel);
    // An empty caption keeps the constructor's title, while an empty name or label is copied as it
    // is.
    if (!m_strCaption.isEmpty())
        setWindowTitle(m_strCaption);
    return true;
}

int CAddBigTypeDlg::DoModal()
{
    // The window is created before the choice, so a runner set in place of the modal loop receives
    // a created dialog.
    Create();
    return ClassRunner<CAddBigTypeDlg>::Get() ? ClassRunner<CAddBigTypeDlg>::Get()(*this)
                                              : CBCGPBaseLanguageDlg::DoModal();
}

void CAddBigTypeDlg::OnOK()
{
    m_strName = m_pName->text();
    m_strLabel = m_pLabel->text();
    EndDialog(ResultOk);
}

void CAddBigTypeDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Handled here and not passed on; other keys, Escape among them, go to the base class.
        OnOK();
        return;
    }
    CBCGPBaseLanguageDlg::keyPressEvent(event);
}
