#include "CRightEditDlg.h"

#include "RightsPopups.h"

#include "RightsTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/NumberedControls.h"
#include "guikit/ProgramPictures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void ShowPasswordPopup(int message)
{
    ShowRightsPopup(ProgramPictures::PopupPaperState, IDS_RIGHTS_ERROR_TITLE, message,
                    IDS_RIGHTS_EDIT_CAPTION);
}

} // namespace

const int CRightEditDlg::FlagChecks[7] = {SearchCheck, DeleteCheck,       DestroyCheck, AuditCheck,
                                          OutputCheck, EditMaterialCheck, GovernorCheck};

const CRightEditDlg::FlagMember CRightEditDlg::Flags[7] = {
    {SearchCheck, &CRightEditDlg::m_bSearch},    {OutputCheck, &CRightEditDlg::m_bOutput},
    {DeleteCheck, &CRightEditDlg::m_bDelete},    {AuditCheck, &CRightEditDlg::m_bAudit},
    {DestroyCheck, &CRightEditDlg::m_bDestroy},  {EditMaterialCheck, &CRightEditDlg::m_bEditMaterial},
    {GovernorCheck, &CRightEditDlg::m_bGovernor}};

CRightEditDlg::CRightEditDlg(int templateId, const QString &caption, const QString &okText, QWidget *parent)
    : CNumberedDialog(templateId, parent)
{
    setWindowTitle(caption);
    auto *column = new QVBoxLayout(this);
    auto *group = NumberedControl<QGroupBox>(this, DataGroup);
    group->setTitle(QStringLiteral("基本数据"));
    auto *grid = new QGridLayout(group);
    const struct
    {
        const char *label;
        int edit;
        bool password;
    } rows[] = {{"用户账号:", UserCodeEdit, false},
                {"姓名:", UserNameEdit, false},
                {"密码:", PasswordEdit, true},
                {"再输入密码:", PasswordAgainEdit, true}};
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[row].label), group), row, 0);
        auto *line = NumberedControl<QLineEdit>(group, rows[row].edit);
        if (rows[row].password)
            line->setEchoMode(QLineEdit::Password);
        grid->addWidget(line, row, 1, 1, 2);
    }
    auto *codeButton = NumberedControl<QPushButton>(group, CodeButton);
    codeButton->setText(QStringLiteral("…"));
    codeButton->setFixedWidth(28);
    grid->addWidget(codeButton, 0, 3);
    connect(codeButton, &QPushButton::clicked, this, [this] {
        if (m_pDocumentDialogs)
            m_pDocumentDialogs->PickEmployee(this,
                                             [this](const QString &name, const QString &code,
                                                    const QString &key) { OnPersonPicked(name, code, key); });
    });
    const struct
    {
        int id;
        const char *text;
        int row;
        int column;
    } checks[] = {{GovernorCheck, "管理员", 4, 0},      {SearchCheck, "查   询", 5, 0},
                  {DeleteCheck, "删   除", 6, 0},       {DestroyCheck, "销   毁", 7, 0},
                  {AuditCheck, "审   核", 4, 2},        {OutputCheck, "输   出", 5, 2},
                  {EditMaterialCheck, "编辑物料", 6, 2}};
    for (const auto &c : checks) {
        auto *box = NumberedControl<QCheckBox>(group, c.id);
        box->setText(QString::fromUtf8(c.text));
        grid->addWidget(box, c.row, c.column, 1, 2);
    }
    column->addWidget(group);
    const ButtonRow buttons = MakeButtonRow(this, OkButton, okText, CancelButton, QStringLiteral("取消"));
    buttons.confirm->setDefault(true);
    column->addLayout(buttons.row);
    connect(buttons.confirm, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &CRightEditDlg::reject);
}

QLineEdit *CRightEditDlg::edit(int id) const
{
    return qobject_cast<QLineEdit *>(FindControl(this, id));
}

QCheckBox *CRightEditDlg::check(int id) const
{
    return qobject_cast<QCheckBox *>(FindControl(this, id));
}

bool CRightEditDlg::OnInitDialog()
{
    UpdateData(false);
    FindControl(this, CodeButton)->setEnabled(m_pDocumentDialogs != nullptr);
    return true;
}

void CRightEditDlg::OnPersonPicked(const QString &name, const QString &code, const QString &key)
{
    edit(UserNameEdit)->setText(name);
    edit(UserCodeEdit)->setText(code);
    m_strEmpCode = key;
}

void CRightEditDlg::UpdateData(bool save)
{
    const struct
    {
        int id;
        QString *member;
    } texts[] = {{UserCodeEdit, &m_strUserCode},
                 {UserNameEdit, &m_strUserName},
                 {PasswordAgainEdit, &m_strPasswordAgain},
                 {PasswordEdit, &m_strPassword}};
    for (const auto &text : texts) {
        if (save)
            *text.member = edit(text.id)->text();
        else
            edit(text.id)->setText(*text.member);
    }
    for (const FlagMember &flag : Flags) {
        if (save)
            this->*flag.member = check(flag.id)->isChecked() ? 1 : 0;
        else
            check(flag.id)->setChecked(this->*flag.member != 0);
    }
}

bool CRightEditDlg::CheckPasswords(bool emptyAllowed)
{
    UpdateData(true);
    if (m_strPassword != m_strPasswordAgain) {
        ShowPasswordPopup(IDS_RIGHTS_PASSWORDS_DIFFER);
        m_strPassword.clear();
        m_strPasswordAgain.clear();
        UpdateData(false);
        return false;
    }
    if (m_strPassword.isEmpty() && !emptyAllowed) {
        UpdateData(false);
        ShowPasswordPopup(IDS_RIGHTS_PASSWORD_EMPTY);
        return false;
    }
    return true;
}
