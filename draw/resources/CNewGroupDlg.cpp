#include "CNewGroupDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/NumberedControls.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CNewGroupDlg::CNewGroupDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("新分组名称"));
    SetControlId(m_edit, NameEdit);
    m_edit->setMinimumWidth(220);
    const ButtonRow buttons =
        MakeButtonRow(this, IDOK, QStringLiteral("确定"), IDCANCEL, QStringLiteral("取消"));
    buttons.confirm->setDefault(true);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_edit);
    column->addLayout(buttons.row);
    connect(buttons.confirm, &QPushButton::clicked, this, [this] {
        m_strName = m_edit->text();
        EndDialog(IDOK);
    });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
}

bool CNewGroupDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (m_bPartCaption) {
        const QString caption = AfxStrToUniCodeStr(61539);
        setWindowTitle(caption.isEmpty() ? QStringLiteral("新配件名称") : caption);
    }
    m_edit->setText(m_strName);
    return true;
}
