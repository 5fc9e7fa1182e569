/*
 * Asks for a new name for the part in the active preview and carries the rename through.
 * OnInitDialog fills the edit from the part; OnOK checks the typed name and then renames the part,
 * writes its container, updates its database row and refreshes the tip. The part gets its name
 * first because the later steps read it from there. A refused name leaves the dialog open with the
 * edit focused.
 */
#include "CNameInputDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "textkit/ComponentTexts.h"
#include "draw/resources/panes/CDbResourceDlg.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/PlainFileName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Null when no preview is active. OnOK looks the part up again instead of relying on a pointer
// from the dialog's opening.
CZqPartDatas *ActivePart()
{
    CQoPartPreviewView *preview = CQoPartPreviewView::GetActivePreview();
    return preview ? preview->GetPartDatas() : nullptr;
}

} // namespace

CNameInputDlg::CNameInputDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_editName(NumberedControl<QLineEdit>(this, 1520))
{
    setWindowTitle(QStringLiteral("Dialog"));
    const ButtonRow buttons = MakeButtonRow(this, IDOK, ComponentTexts::text(QStringLiteral("sdxBtnOK")),
                                            IDCANCEL, ComponentTexts::text(QStringLiteral("sdxBtnCancel")));
    buttons.confirm->setDefault(true);
    auto *column = new QVBoxLayout(this);
    column->addWidget(StaticText(this, QStringLiteral("请输入名称")));
    column->addWidget(m_editName);
    column->addLayout(buttons.row);
    connect(buttons.confirm, &QPushButton::clicked, this, &CNameInputDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &CNameInputDlg::reject);
}

bool CNameInputDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Without an active part, m_strName keeps the value it already has and that value fills the
    // edit.
    if (const CZqPartDatas *part = ActivePart()) {
        m_strName = part->GetPartName();
        m_strCode2 = part->m_strClassCode;
        m_strCode1 = part->m_strFixNumber;
    }
    m_editName->setText(m_strName);
    return true;
}

void CNameInputDlg::OnOK()
{
    m_strName = m_editName->text();
    if (!AcceptName()) {
        m_editName->setFocus();
        return;
    }
    CZqPartDatas *part = ActivePart();
    // With no active part nothing is renamed or written, yet the dialog still ends as accepted.
    if (part) {
        part->SetPartName(m_strName);
        WriteContainer(*part);
        if (AfxGetActiveDoc())
            RenameResourceRow(part->GetPartName());
        ShowTip(*part);
    }
    EndDialog(ResultRenamed);
    if (!m_bBackstageMode)
        EndDialog(IDOK);
}

bool CNameInputDlg::AcceptName() const
{
    if (!IsPlainFileName(m_strName)) {
        AfxSourcerMessageBox(IDS_RESOURCE_NAME_UNUSABLE, MB_OK | MB_ICONEXCLAMATION, 0);
        return false;
    }
    // A new name passes without a question, as the message box is reached only when the container
    // exists. Confirming an unchanged name therefore also asks if the part was stored under it
    // before.
    return !CQoPartFile(ContainerKind).IsExistContainer(m_strName) ||
           AfxSourcerMessageBox(IDS_RESOURCE_CONTAINER_REPLACE, MB_YESNO | MB_ICONQUESTION, 0) == IDYES;
}

void CNameInputDlg::WriteContainer(CZqPartDatas &part) const
{
    CQoPartFile container(ContainerKind);
    // The part must already carry its new name, since that name chooses the container.
    container.OpenContainer(part.GetPartName(), 1);
    // The container owns what it holds; the preview keeps its part.
    container.AddPart(new CZqPartDatas(part));
    part.SetContainerName(container.GetContainerName());
    container.SaveContainer();
}

void CNameInputDlg::RenameResourceRow(const QString &name) const
{
    if (m_strResourceKey.isEmpty())
        return;
    // Name and key are bound as parameters, so a quote in the name stays part of the name.
    theApp.m_dataSet.ExecSql(QStringLiteral("UPDATE ResBank SET cName = ? WHERE MID = ?"),
                             SqlParameters(QVariantList{name, m_strResourceKey}));
}

void CNameInputDlg::ShowTip(const CZqPartDatas &part) const
{
    CQoPartPreviewView *preview = CQoPartPreviewView::GetActivePreview();
    if (!m_pOwner || !preview)
        return;
    // The tip has two lines, the name and the code. Class code AB and fix number 12 make the
    // second line end in AB12.
    const QString tip = AfxStrToUniCodeStr(IDS_RESOURCE_NAME_TIP) + part.GetPartName() +
                        QStringLiteral("\r\n") + AfxStrToUniCodeStr(IDS_RESOURCE_CODE_TIP) +
                        part.m_strClassCode + part.m_strFixNumber;
    m_pOwner->SetPreviewTip(preview, tip);
}
