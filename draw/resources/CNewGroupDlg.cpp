#include "CNewGroupDlg.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CNewGroupDlg::CNewGroupDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_edit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("新分组名称"));
    SetControlId(m_edit, NameEdit);
    m_edit->setMinimumWidth(220);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_edit);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_strName = m_edit->text();
        EndDialog(IDOK);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(IDCANCEL); });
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
