/*
 * Builds the dialog's controls in code and moves two texts between members and controls: into the
 * controls when the run starts, back into the members at either button.
 */
#include "CAddTypeDlg.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/NumberedControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAddTypeDlg::CAddTypeDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_label(Numbered(new QLabel(this), CaptionLabel)),
      m_name(Numbered(new QLineEdit(this), NameEdit))
{
    setWindowTitle(QStringLiteral("增加类型"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_label);
    row->addWidget(m_name, 1);
    const ButtonRow buttons =
        MakeButtonRow(this, OkButton, QStringLiteral("确定"), CancelButton, QStringLiteral("取消"));
    buttons.confirm->setDefault(true);
    connect(buttons.confirm, &QPushButton::clicked, this, [this] { TakeTexts(OkButton); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { TakeTexts(CancelButton); });
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addLayout(buttons.row);
    setMinimumWidth(280);
}

int CAddTypeDlg::DoModal()
{
    // With a run set in place of the window's, the dialog is only created and that run's return
    // value becomes the result.
    if (ClassRunner<CAddTypeDlg>::Get()) {
        Create();
        return ClassRunner<CAddTypeDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

bool CAddTypeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Filled here and not in the constructor, because the opener sets both members after
    // constructing the dialog.
    m_label->setText(m_sCaption);
    m_name->setText(m_sName);
    return true;
}

void CAddTypeDlg::TakeTexts(int result)
{
    // Read before the dialog ends, so the opener finds the texts when DoModal returns.
    m_sCaption = m_label->text();
    m_sName = m_name->text();
    EndDialog(result);
}
