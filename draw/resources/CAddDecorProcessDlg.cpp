/*
 * Shows a picture with a line for its description and returns the text through a public string. A
 * caller can replace the picture before DoModal, which hands the created dialog to a set runner or
 * else to the base class's modal loop. OnOK is the gate on the way out: it stores the text first
 * and ends the dialog only if there is some.
 */
#include "CAddDecorProcessDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CCaptionButton.h"
#include "libs/sqldb/AfxTexts.h"
#include "platform/AppPaths.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddDecorProcessDlg::CAddDecorProcessDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pDescription(new QLineEdit(this)),
      m_pPicture(new CCaptionButton(this, PictureId))
{
    setWindowTitle(QStringLiteral("增加图饰工艺"));
    m_pPicture->setFixedSize(260, 180);
    // Gives the button a picture from the start; a later call with another path replaces it.
    SetPicturePath(AppPaths::inProgramFolder(QStringLiteral("stylewiseElementFile/element.emf")));
    SetControlId(m_pDescription, DescriptionId);
    m_pDescription->setMinimumWidth(260);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(ok, ResultOk);
    // Enter in the description presses this button and so passes through the check in OnOK.
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, 1103);
    auto *caption = new QLabel(QStringLiteral("图饰工艺描述:"), this);
    SetControlId(caption, DescriptionLabelId);
    auto *form = new QFormLayout(this);
    form->addRow(m_pPicture);
    form->addRow(caption, m_pDescription);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &CAddDecorProcessDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CAddDecorProcessDlg::reject);
}

void CAddDecorProcessDlg::SetPicturePath(const QString &path)
{
    m_pPicture->m_strPicturePath = path;
    // The path is a plain field, so the button has to be told to repaint.
    m_pPicture->update();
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
    // Only a zero-length text is refused; a single blank passes. The member is already overwritten
    // here, so it stays empty after a refusal until OK is pressed with a text.
    if (m_strDescription.isEmpty()) {
        AfxSourcerMessageBox(DescriptionMissingText, 0, 0);
        return;
    }
    EndDialog(ResultOk);
}
