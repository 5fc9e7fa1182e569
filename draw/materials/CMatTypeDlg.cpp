/*
 * Gathers and checks the data of one material category, but writes nothing to the database. Values
 * the caller sets before DoModal reach the controls through ShowMembers when the dialog opens.
 * OnOK reads them back with TakeControls, checks them and ends the dialog only when they pass. The
 * mode flags decide both which controls are locked and which siblings the duplicate check looks
 * at. After IDOK, TypedCategory turns the members into a record for the caller.
 */
#include "CMatTypeDlg.h"

#include "MaterialCategoryStore.h"
#include "MaterialContext.h"
#include "MaterialTexts.h"

#include "draw/colours/MaterialKinds.h"
#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CMatTypeDlg::CMatTypeDlg(MaterialContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_context(context),
      m_editSerialNo(Numbered(new QLineEdit(this), SerialNoEdit)),
      m_editTypeNo(Numbered(new QLineEdit(this), TypeNoEdit)),
      m_cmbType(Numbered(new QComboBox(this), KindCombo)),
      m_editTypeName(Numbered(new QLineEdit(this), TypeNameEdit)),
      m_editUnit(Numbered(new QLineEdit(this), UnitEdit)),
      m_editDescription(Numbered(new QPlainTextEdit(this), DescriptionEdit)),
      m_editRule(Numbered(new QLineEdit(this), RuleEdit))
{
    setWindowTitle(QStringLiteral("新增大类"));
    m_editRule->setReadOnly(true);
    m_editDescription->setFixedHeight(60);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("分类序号:"), m_editSerialNo);
    form->addRow(QStringLiteral("分类编码:"), m_editTypeNo);
    form->addRow(QStringLiteral("所属类型:"), m_cmbType);
    form->addRow(QStringLiteral("分类名称:"), m_editTypeName);
    form->addRow(QStringLiteral("单   位:"), m_editUnit);
    form->addRow(QStringLiteral("编码规则:"), m_editRule);
    form->addRow(QStringLiteral("描   述:"), m_editDescription);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确  定"), this), IDOK);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取  消"), this), IDCANCEL);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addLayout(buttons);
    setMinimumWidth(320);
    // Confirming goes through OnOK, the one place here that calls TakeControls, so cancelling does
    // not copy typed text into the members.
    connect(ok, &QPushButton::clicked, this, &CMatTypeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CMatTypeDlg::reject);
}

int CMatTypeDlg::DoModal()
{
    // With a runner set, Create and the runner replace the base class's DoModal, and the runner's
    // return value is the dialog's result.
    if (ClassRunner<CMatTypeDlg>::Get()) {
        Create();
        return ClassRunner<CMatTypeDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

bool CMatTypeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The order matters: the position in this list is the value of m_nType. Index 0 is text 61813,
    // 1 is 61812 and 2 is 61811; the kind locks below and GetMatTypeText in TypedCategory rely on
    // the same numbers.
    for (int text : {61813, 61812, 61811})
        m_cmbType->addItem(MaterialText(text));
    // Must follow the filling of the combo, which otherwise has no entry to select. It also undoes
    // Qt's automatic selection of the first entry: with m_nType at -1 nothing is selected and the
    // user has to choose.
    ShowMembers();
    // A new sub-category takes precedence over an edit if both flags are set. Either way the kind
    // is locked to m_nType, so the caller must set it first; a locked -1 would make OnOK refuse
    // every attempt.
    if (m_bNewSub) {
        m_cmbType->setCurrentIndex(m_nType);
        m_cmbType->setEnabled(false);
        setWindowTitle(MaterialText(61810));
    } else if (m_bEdit) {
        m_cmbType->setCurrentIndex(m_nType);
        m_cmbType->setEnabled(false);
        setWindowTitle(MaterialText(61809));
        // The edit writes neither, so nothing typed there could be kept.
        m_editSerialNo->setReadOnly(true);
        m_editDescription->setReadOnly(true);
    }
    // Runs after the mode branches and so overrides the kind they selected. With both restrictions
    // set, the hardware one below wins and index 1 stays.
    if (m_bMainMatOnly) {
        m_cmbType->setCurrentIndex(0);
        m_cmbType->setEnabled(false);
    }
    if (m_bHardwareOnly) {
        m_cmbType->setCurrentIndex(1);
        m_cmbType->setEnabled(false);
    }
    return true;
}

void CMatTypeDlg::TakeControls()
{
    m_sSerialNo = m_editSerialNo->text();
    m_sTypeNo = m_editTypeNo->text();
    // A disabled combo still reports its index, so a locked kind is read like a chosen one; -1
    // means that nothing is selected.
    m_nType = m_cmbType->currentIndex();
    m_sTypeName = m_editTypeName->text();
    m_sUnit = m_editUnit->text();
    m_sDescription = m_editDescription->toPlainText();
    m_sMatNoRule = m_editRule->text();
}

// Overwrites every control from the members. Text typed since the last TakeControls is lost, so
// OnOK takes the controls before it changes a member and shows them again.
void CMatTypeDlg::ShowMembers()
{
    m_editSerialNo->setText(m_sSerialNo);
    m_editTypeNo->setText(m_sTypeNo);
    m_cmbType->setCurrentIndex(m_nType);
    m_editTypeName->setText(m_sTypeName);
    m_editUnit->setText(m_sUnit);
    m_editDescription->setPlainText(m_sDescription);
    m_editRule->setText(m_sMatNoRule);
}

void CMatTypeDlg::Refuse(int message)
{
    m_context.ShowPopupMessage(614, MaterialText(61491), MaterialText(message), MaterialText(61745));
}

// Stops at the first failed check, reports that one alone and leaves the dialog open.
void CMatTypeDlg::OnOK()
{
    TakeControls();
    if (m_sTypeNo.isEmpty())
        return Refuse(61808);
    if (m_sTypeName.isEmpty())
        return Refuse(61807);
    if (m_nType == -1)
        return Refuse(61806);
    // Without any of the three mode flags the sibling checks are skipped and filled-in fields are
    // enough.
    if (m_bNewTop || m_bNewSub || m_bEdit) {
        const QString parent = m_bNewTop ? QString() : m_bNewSub ? m_sMID : m_sParentCode;
        // An edited category is left out of the count, or it would clash with itself. Editing key
        // B under parent A searches A except B; a new sub-category of A searches A with no
        // exception; a new top-level one searches the empty parent.
        const QString except = m_bEdit && !m_bNewTop && !m_bNewSub ? m_sMID : QString();
        MaterialCategoryStore store(m_context.DataSet());
        if (store.CountSiblingCodes(parent, m_sTypeNo, except) > 0) {
            Refuse(61805);
            // Only the clashing field is emptied. The other entries were taken into the members
            // above, so ShowMembers puts them back as typed.
            m_sTypeNo.clear();
            ShowMembers();
            m_editTypeNo->setFocus();
            return;
        }
        if (store.CountSiblingNames(parent, m_sTypeName, except) > 0) {
            Refuse(61804);
            m_sTypeName.clear();
            ShowMembers();
            m_editTypeName->setFocus();
            return;
        }
    }
    EndDialog(IDOK);
}

// Reads the members, not the controls, so it reflects the input as of the last TakeControls in
// OnOK.
MaterialCategory CMatTypeDlg::TypedCategory(const QString &parent) const
{
    MaterialCategory category;
    category.serialNo = m_sSerialNo;
    category.typeNo = m_sTypeNo;
    category.typeName = m_sTypeName;
    category.unit = m_sUnit;
    category.type = GetMatTypeText(m_nType);
    category.description = m_sDescription;
    category.parentCode = parent;
    return category;
}
